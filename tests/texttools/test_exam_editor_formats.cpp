// The exam editor's format buttons open the real formatted-text editor over
// it, and Save and Close writes the formats back into the exam's field.
#include "../editors/editor_fixture.h"
#include "app/core/globals.h"
#include "app/message_box.h"
#include "connection/client_connection.h"
#include "editors/exam_editor.h"
#include "mainwindow/ventana_principal.h"
#include "texttools/text_editor.h"
#include "texttools/texttools_windows.h"
#include <QTextCursor>
#include <QtTest>

// Runs the exam editor and the formatted-text editor together, with real windows and button
// clicks. The main window and the connection are made once and shared, while each test builds its
// own exam editor and deletes it at the end. A test clicks a format button, finds the text editor
// with opened(), changes formats there, saves, waits for that editor to be destroyed and then
// reads the exam's field.
class TestExamEditorFormats : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFolders> folders;
    VentanaPrincipal *main_window = nullptr;
    ClientConnection *offline = nullptr;

    // Each call makes a new editor, which the caller deletes.
    myQtApp *new_editor()
    {
        return new myQtApp(__QS_path_user, QStringLiteral("teacher"), offline, {}, false, sample_labels(),
                           sample_bank({5}), struct_label_attributes(), main_window);
    }
    // The text editor the last click opened, once it shows.
    static text_editor *opened(myQtApp *exam)
    {
        text_editor *found = nullptr;
        for (text_editor *t : exam->findChildren<text_editor *>())
            if (t->isVisible())
                found = t;
        return found;
    }

private slots:
    void initTestCase()
    {
        folders = std::make_unique<EditorFolders>();
        // Answers every message box with Discard, so none can stop the run waiting for a user.
        set_message_hook([](const MessageRequest &) { return int(QMessageBox::Discard); });
        main_window = new VentanaPrincipal();
        offline = new ClientConnection();
        install_texttools_windows();
    }
    void cleanupTestCase()
    {
        delete main_window;
        delete offline;
        // The hook goes last, so a message raised while the window is being destroyed still gets
        // an answer.
        set_message_hook(nullptr);
    }

    void freeTextButton()
    {
        myQtApp *exam = new_editor();
        exam->show();
        QVERIFY(QTest::qWaitForWindowExposed(exam));
        exam->textEdit_title->setPlainText("Final exam");
        exam->pushButton_format->click();
        // The click returns while the text editor is still open, so the test can go on to operate
        // it.
        text_editor *t = opened(exam);
        QVERIFY(t);
        // Becomes null when the text editor is destroyed; after the save, t must not be used any
        // more.
        QPointer<text_editor> alive(t);
        QVERIFY(t->isWindow());
        QCOMPARE(t->windowModality(), Qt::ApplicationModal);
        QVERIFY(!t->textEdit->isReadOnly());
        QCOMPARE(t->textEdit->toPlainText(), QString("Final exam"));
        t->textEdit->selectAll();
        t->actionTextBold->trigger();
        t->pushButton_save_close->click();
        // Destruction may come only after a pass of the event loop, so it is waited for.
        QTRY_VERIFY(!alive);
        QTextCursor c(exam->textEdit_title->document());
        // charFormat() describes the character before the cursor, so position 1 reads the format
        // of the first letter.
        c.setPosition(1);
        QVERIFY(c.charFormat().font().bold());
        QCOMPARE(exam->textEdit_title->toPlainText(), QString("Final exam"));
        delete exam;
    }

    void formatOnlyButton()
    {
        myQtApp *exam = new_editor();
        exam->show();
        QVERIFY(QTest::qWaitForWindowExposed(exam));
        exam->checkBox_answers_style->setChecked(true);
        // Kept before the editor opens, to show afterwards that only the formats changed.
        const QString sample = exam->textEdit_answers_style->toPlainText();
        exam->pushButton_format_answers->click();
        text_editor *t = opened(exam);
        QVERIFY(t);
        QPointer<text_editor> alive(t);
        QVERIFY(t->textEdit->isReadOnly());
        // Typing must have no effect in the read-only field, while the alignment action below must
        // still work.
        QTest::keyClicks(t->textEdit, "typed");
        t->textEdit->selectAll();
        t->actionAlignCenter->trigger();
        t->pushButton_save_close->click();
        QTRY_VERIFY(!alive);
        QCOMPARE(exam->textEdit_answers_style->toPlainText(), sample);
        // The alignment is a block format, so it is read from the first paragraph and not from a
        // character.
        QCOMPARE(exam->textEdit_answers_style->document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
        delete exam;
    }
};

QTEST_MAIN(TestExamEditorFormats)
#include "test_exam_editor_formats.moc"
