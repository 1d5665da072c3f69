// The template print dialog: which buttons it shows, the one signal each
// button sends to the main window, and closing.
#include "sheets/print_general.h"
#include <QPointer>
#include <QTranslator>
#include <QtTest>

// Stands in for the main window: counts the calls of the slots the dialog connects to.
class main_window_stub : public QWidget {
    Q_OBJECT
public:
    // Kept in call order and compared as a whole list, so a missing call, a second call or a call
    // to another slot all fail the test.
    QStringList calls;
public slots:
    // Each slot logs its own name; the expected lists in the data table must spell it the same
    // way.
    void save_mask() { calls << "save_mask"; }
    void save_mask_statement() { calls << "save_mask_statement"; }
    void show_set_permutations_form() { calls << "show_set_permutations_form"; }
    void show_set_names_form() { calls << "show_set_names_form"; }
};

class test_print_general : public QObject {
    Q_OBJECT
private slots:
    void buttons_shown();
    void each_button_sends_one_signal_data();
    void each_button_sends_one_signal();
    void translated();
};

void test_print_general::buttons_shown()
{
    main_window_stub main;
    for (bool exam : {true, false}) {
        QScopedPointer<print_general> owned(new print_general(exam, &main));
        print_general &dialog = *owned;
        // The scoped pointer deletes the dialog at the end of each pass, so the dialog must not
        // delete itself as well.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print test templates"));
        QCOMPARE(dialog.size(), QSize(541, 495));
        // Equal limits mean the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        // The statements button is there only for an exam. isVisible() is true only once the
        // parent dialog is shown, so show() has to come before these checks.
        QCOMPARE(dialog.pushButton_print_statements->isVisible(), exam);
        QVERIFY(dialog.pushButton_print_answers->isVisible());
        QVERIFY(dialog.pushButton_redirect_set_permutations->isVisible());
        QVERIFY(dialog.pushButton_redirect_set_names->isVisible());
        QVERIFY(dialog.pushButton_cancel->isVisible());
        QVERIFY(dialog.label_3->isVisible());
    }
}

void test_print_general::each_button_sends_one_signal_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("print boxes") << "pushButton_print_answers" << QStringList{"save_mask"};
    QTest::newRow("print statements") << "pushButton_print_statements"
                                      << QStringList{"save_mask_statement"};
    QTest::newRow("versions") << "pushButton_redirect_set_permutations"
                              << QStringList{"show_set_permutations_form"};
    QTest::newRow("names") << "pushButton_redirect_set_names"
                           << QStringList{"show_set_names_form"};
    // Closing must reach no slot of the main window, hence the empty list.
    QTest::newRow("close") << "pushButton_cancel" << QStringList{};
}

void test_print_general::each_button_sends_one_signal()
{
    QFETCH(QString, button);
    QFETCH(QStringList, calls);
    main_window_stub main;
    main.show();
    // Nothing here deletes the dialog: it has to delete itself on closing, and the QPointer turns
    // null when it does.
    QPointer<print_general> dialog = new print_general(true, &main);
    dialog->show();
    dialog->activateWindow();
    // The last check is about which window is active, so the dialog must really have been active
    // before the click.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Looked up by object name, so the data table holds object names and not the texts on the
    // buttons.
    auto *b = dialog->findChild<QPushButton *>(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(main.calls, calls);
    // Retried while events are processed, because deletion on close is deferred to the event loop
    // and has not happened yet when the click returns.
    QTRY_VERIFY(dialog.isNull());  // closed and deleted
    // Every button, not just the closing one, must hand the focus back to the main window.
    QTRY_COMPARE(QApplication::activeWindow(), &main);
}

void test_print_general::translated()
{
    QTranslator catalan;
    QVERIFY(catalan.load(QStringLiteral(":/myresources/trans_ca.qm")));
    // Installed before the dialog is built, since the texts are read straight after construction
    // with no language change in between.
    QCoreApplication::installTranslator(&catalan);
    QScopedPointer<print_general> dialog(new print_general(true, nullptr));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Imprimir plantilles de l'examen"));
    QCOMPARE(dialog->pushButton_cancel->text(), QStringLiteral("Tanca"));
    QCoreApplication::removeTranslator(&catalan);
}

QTEST_MAIN(test_print_general)
#include "test_print_general.moc"
