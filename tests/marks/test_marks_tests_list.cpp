// The stand-alone editor: its list of scans from a file or a folder,
// switching between them without losing what was drawn, closing a file, all
// files and the window; and its opening from the main window's factory.
#include "app/file_chooser.h"
#include "mainwindow/window_factory.h"
#include "marks/diagram_items.h"
#include "marks/diagram_scene.h"
#include "marks/manual_marks_detector.h"
#include "marks/marks_windows.h"
#include "tests/marks/marks_fixture.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Compared word for word with what the editor asks when switching scans and when closing all
// files.
const QString kNotWritten = QStringLiteral("There are marks that have not been written in the image.");

// Answers the file chooser in place of a user. The hook reads path when the chooser is asked, so a
// test can change path between two presses. The lambda holds this, so the object has to stay where
// it is and outlive every press that asks for a file.
struct chosen_path {
    QString path;
    chosen_path() { set_chooser_hook([this](const ChooserRequest &) { return path; }); }
    ~chosen_path() { set_chooser_hook(nullptr); }
};

// Counts marks drawn but not yet burnt into the image by asking is_unburnt_mark about every item
// in the scene; each hit adds one.
int green_marks(manual_marks_detector *editor)
{
    int n = 0;
    for (QGraphicsItem *item : editor->scene()->items())
        n += is_unburnt_mark(item);
    return n;
}

// Ids as the tests below use them: 0 lists the folder of the chosen file, 1 adds the chosen file
// alone, 2 closes all, 3 closes the current one. A disabled button ignores click(), so check
// isEnabled() where that matters.
void press_dock(manual_marks_detector *editor, int id) { editor->dock_buttons()->button(id)->click(); }

// Reads the visible list, while files_of reads the editor's own record of open files. Tests
// compare both, because a row removed from one and not the other would make later row numbers
// point at the wrong scan.
QStringList rows_of(manual_marks_detector *editor)
{
    QStringList rows;
    for (int i = 0; i < editor->listWidget->count(); ++i)
        rows << editor->listWidget->item(i)->text();
    return rows;
}

QStringList files_of(manual_marks_detector *editor)
{
    QStringList names;
    for (const QFileInfo &f : editor->opened_files())
        names << f.fileName();
    return names;
}
}  // namespace

// The slots run in the order declared and share the three scans in dir_, so a test that alters one
// of them has to put it back.
class TestMarksTestsList : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QWidget main_window_;
    QString three_;  // a.png, b.png, c.png

    // The size is fixed because the tests click at fixed positions, the lowest at y = 740, which
    // must fall inside the window.
    manual_marks_detector *open_stand_alone()
    {
        auto *editor = new manual_marks_detector(&main_window_);
        editor->resize(1100, 850);
        editor->show();
        return editor;
    }

    // The editor listing the three scans, the first one shown.
    manual_marks_detector *open_three(chosen_path &chooser)
    {
        manual_marks_detector *editor = open_stand_alone();
        // Set before the press, since the hook is asked during the click. Choosing a.png brings in
        // b.png and c.png too, as button 0 lists the whole folder.
        chooser.path = three_ + "a.png";
        press_dock(editor, 0);
        return editor;
    }

private slots:
    void initTestCase()
    {
        // Messages and titles are compared as English text, so the language is settled before any
        // editor is built.
        use_shot_language();
        three_ = dir_.filePath("three/");
        QDir().mkpath(three_);
        // 900x1300 is upright and above the 795x1124 minimum, so these scans are neither refused
        // nor turned on opening.
        for (const char *n : {"a.png", "b.png", "c.png"})
            QVERIFY(framed_sheet(900, 1300).save(three_ + n));
    }

    void files_and_folders_listed()
    {
        const QString folder = dir_.filePath("mixed/");
        QDir().mkpath(folder);
        QVERIFY(framed_sheet(900, 1300).save(folder + "b.png"));
        // The capital extension checks that images are recognised whatever the case of their
        // suffix.
        QVERIFY(framed_sheet(900, 1300).save(folder + "A.JPG"));
        QFile notes(folder + "notes.txt");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        // This folder has no image but does have a file, so the chooser has something to return.
        const QString empty = dir_.filePath("empty/");
        QDir().mkpath(empty);
        QFile other(empty + "readme.txt");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        chosen_path chooser;
        answered_boxes boxes;
        manual_marks_detector *editor = open_stand_alone();
        QVERIFY(editor->dockWidget_list_names->isVisible());
        QVERIFY(!editor->pushButton_correct->isVisible());
        QVERIFY(!editor->dockWidget->isEnabled());
        QVERIFY(!editor->dock_buttons()->button(3)->isEnabled());
        QVERIFY(!editor->test_shown());
        choose_tool(editor, 11);  // nothing to turn yet
        QVERIFY(!editor->tool_buttons()->button(11)->isChecked());

        // A text file is chosen on purpose: it only points to the folder, and must not appear
        // among the rows itself.
        chooser.path = folder + "notes.txt";
        press_dock(editor, 0);
        QCOMPARE(rows_of(editor), (QStringList{"A.JPG", "b.png"}));
        QCOMPARE(files_of(editor), (QStringList{"A.JPG", "b.png"}));
        QCOMPARE(editor->listWidget->currentRow(), 0);
        QCOMPARE(editor->path_test(), folder + "A.JPG");
        QVERIFY(editor->dockWidget->isEnabled());
        QVERIFY(editor->dock_buttons()->button(2)->isEnabled());
        save_shot(editor, "stand_alone_list");

        chooser.path = empty + "readme.txt";
        press_dock(editor, 0);
        QCOMPARE(boxes.texts, QStringList{"Empty folder. Please, try again."});
        QCOMPARE(boxes.informatives, QStringList{"No readable images to open."});
        // A folder without images leaves the earlier list as it was.
        QCOMPARE(rows_of(editor).size(), 2);

        // A file too small is refused; the sheet shown stays.
        boxes.texts.clear();
        boxes.informatives.clear();
        const QString small = dir_.filePath("small.png");
        // One pixel under the minimum width of 795, with a height of 1200 that passes, so width
        // alone causes the refusal.
        QVERIFY(framed_sheet(794, 1200).save(small));
        chooser.path = small;
        press_dock(editor, 1);
        QCOMPARE(boxes.texts, QStringList{"Error opening the test image. Please, try again."});
        QCOMPARE(boxes.informatives,
                 QStringList{"Test image is too small to be analyzed by the system. Minimum size: 795x1124 pixels."});
        QCOMPARE(editor->path_test(), folder + "A.JPG");
        // The refused file still gets a row, although the scan shown does not change.
        QCOMPARE(rows_of(editor).last(), QString("small.png"));

        // A landscape one is turned upright and written back.
        const QString landscape = dir_.filePath("landscape.png");
        // Turned upright this is 795x1124, exactly the minimum, so it also shows that the limit is
        // inclusive and applies to the turned image.
        QVERIFY(framed_sheet(1124, 795).save(landscape));
        chooser.path = landscape;
        press_dock(editor, 1);
        QCOMPARE(editor->path_test(), landscape);
        QCOMPARE(QImage(landscape).size(), QSize(795, 1124));
        // Rows are A.JPG 0, b.png 1, small.png 2 and landscape.png 3; the refused file counts.
        QCOMPARE(editor->selected_test(), 3);
        delete editor;
    }

    void switching_asks_before_drawing_is_lost()
    {
        chosen_path chooser;
        answered_boxes boxes;
        manual_marks_detector *editor = open_three(chooser);
        QCOMPARE(editor->path_test(), three_ + "a.png");
        choose_tool(editor, 2);
        click(editor, {120, 120});
        QCOMPARE(green_marks(editor), 1);

        // The answer has to be set first, because the question is asked and answered inside
        // setCurrentRow.
        boxes.answer = QMessageBox::Cancel;
        editor->listWidget->setCurrentRow(1);
        // Exactly one text: putting the highlight back on row 0 after Cancel must not ask a second
        // time.
        QCOMPARE(boxes.texts, QStringList{kNotWritten});
        QCOMPARE(boxes.informatives, QStringList{"Do you want to change without saving?"});
        QCOMPARE(editor->listWidget->currentRow(), 0);
        QCOMPARE(editor->path_test(), three_ + "a.png");
        QCOMPARE(green_marks(editor), 1);

        boxes.answer = QMessageBox::Ok;
        // Taken before the switch, to show that Ok drops the mark without writing a.png.
        const QByteArray a_bytes = file_bytes(three_ + "a.png");
        editor->listWidget->setCurrentRow(1);
        QCOMPARE(editor->path_test(), three_ + "b.png");
        QCOMPARE(green_marks(editor), 0);
        QCOMPARE(file_bytes(three_ + "a.png"), a_bytes);

        // A scan only looked at keeps its bytes; one rubbed is written back.
        boxes.texts.clear();
        const QByteArray b_bytes = file_bytes(three_ + "b.png");
        // The time is checked as well as the bytes, since saving identical content again would
        // leave the bytes equal.
        const QDateTime b_time = QFileInfo(three_ + "b.png").lastModified();
        editor->listWidget->setCurrentRow(2);
        QCOMPARE(file_bytes(three_ + "b.png"), b_bytes);
        QCOMPARE(QFileInfo(three_ + "b.png").lastModified(), b_time);
        choose_tool(editor, 1);
        const QPoint stroke(520, 740);  // into the sheet's lower block of ink
        // Turns the click position into an image pixel by taking off the sheet's offset. It is
        // worked out while c.png is still shown, and has no zoom factor, so it holds only at one
        // to one.
        const QPoint in_sheet = stroke - QPoint(editor->offset_x(), editor->offset_y());
        click(editor, stroke);
        editor->listWidget->setCurrentRow(0);
        // Rubbing alone raises no question: the switch saves it by itself, unlike green marks.
        QVERIFY(boxes.texts.isEmpty());
        const QImage c(three_ + "c.png");
        QCOMPARE(c.pixel(in_sheet), qRgb(255, 255, 255));
        // QImage comparison also looks at the pixel format, so the loaded file is converted to
        // keep a mere format difference from passing as a change.
        QVERIFY(c.convertToFormat(QImage::Format_RGB32) != framed_sheet(900, 1300));
        // Puts the clean sheet back for the tests that follow.
        QVERIFY(framed_sheet(900, 1300).save(three_ + "c.png"));
        delete editor;
    }

    void closing_files()
    {
        chosen_path chooser;
        answered_boxes boxes;
        manual_marks_detector *editor = open_three(chooser);
        // Close file on the middle row: the highlighted neighbour is the one shown.
        editor->listWidget->setCurrentRow(1);
        QCOMPARE(editor->path_test(), three_ + "b.png");
        press_dock(editor, 3);
        QCOMPARE(rows_of(editor), (QStringList{"a.png", "c.png"}));
        QCOMPARE(files_of(editor), (QStringList{"a.png", "c.png"}));
        // With b.png gone from row 1, c.png moves up from row 2 into its place. The highlight, the
        // path and selected_test() must all agree on it.
        QCOMPARE(editor->listWidget->currentRow(), 1);
        QCOMPARE(editor->path_test(), three_ + "c.png");
        QCOMPARE(editor->selected_test(), 1);
        QVERIFY(boxes.texts.isEmpty());

        // Close all with green marks: Cancel keeps everything.
        choose_tool(editor, 2);
        click(editor, {120, 120});
        boxes.answer = QMessageBox::Cancel;
        press_dock(editor, 2);
        QCOMPARE(boxes.texts, QStringList{kNotWritten});
        QCOMPARE(rows_of(editor).size(), 2);
        QCOMPARE(green_marks(editor), 1);

        boxes.answer = QMessageBox::Ok;
        press_dock(editor, 2);
        QVERIFY(rows_of(editor).isEmpty());
        QVERIFY(editor->opened_files().isEmpty());
        QVERIFY(editor->path_test().isEmpty());
        // The value selected_test() gives when no scan is selected.
        QCOMPARE(editor->selected_test(), -1000);
        QVERIFY(!editor->test_shown());
        QVERIFY(!editor->has_unburnt_marks());
        QVERIFY(!editor->zoom_in_action()->isEnabled());
        QVERIFY(!editor->fit_action()->isEnabled());
        QVERIFY(!editor->dock_buttons()->button(2)->isEnabled());
        // One question for the cancelled press and one for the accepted press, none beyond those.
        QCOMPARE(boxes.texts, (QStringList{kNotWritten, kNotWritten}));
        // With nothing shown the image commands do nothing.
        choose_tool(editor, 8);
        editor->pushButton_save->click();
        editor->pushButton_check_corners->click();
        // Still the two earlier texts, so neither save nor the corner check opened a box.
        QCOMPARE(boxes.texts.size(), 2);

        // Close file on the last row left empties the list like Close all.
        chooser.path = three_ + "b.png";
        // Also shows that the list can be filled again after Close all.
        press_dock(editor, 1);
        QCOMPARE(rows_of(editor), QStringList{"b.png"});
        press_dock(editor, 3);
        QVERIFY(rows_of(editor).isEmpty());
        QVERIFY(editor->close());
    }

    void closing_the_window()
    {
        chosen_path chooser;
        answered_boxes boxes;
        // A QPointer turns null once the editor is destroyed, which the end of this test waits
        // for.
        QPointer<manual_marks_detector> editor = open_three(chooser);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        choose_tool(editor, 2);
        click(editor, {120, 120});
        boxes.answer = QMessageBox::Cancel;
        // Alt+F4 asks the same question as the close button.
        editor->show();
        editor->activateWindow();
        // The key press needs an active window, and activation arrives from the window system only
        // after a while.
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QTest::keyClick(editor, Qt::Key_F4, Qt::AltModifier);
        QCOMPARE(boxes.informatives, QStringList{"Do you want to close without saving?"});
        QVERIFY(editor->isVisible());
        boxes.informatives.clear();
        // close() returns false when the window refuses to close, here because of Cancel.
        QVERIFY(!editor->close());
        QCOMPARE(boxes.informatives, QStringList{"Do you want to close without saving?"});

        // Burnt marks not saved are not lost without the question either.
        editor->pushButton_print_marks->click();
        // Burning leaves no green marks, so the question that follows must come from the unsaved
        // image.
        QVERIFY(!editor->has_unburnt_marks());
        QVERIFY(!editor->close());
        // Only informatives was cleared above, so texts holds all three questions: Alt+F4, the
        // first close() and the one after burning.
        QCOMPARE(boxes.texts.size(), 3);
        // Read after burning, so the later comparison shows that closing with Ok writes nothing to
        // the file.
        const QByteArray a_bytes = file_bytes(three_ + "a.png");
        boxes.answer = QMessageBox::Ok;
        QTest::keyClick(editor, Qt::Key_F4, Qt::AltModifier);
        // isNull() is tested first because the editor may already be gone, and isVisible() would
        // then go through a null pointer.
        QTRY_VERIFY(editor.isNull() || !editor->isVisible());
        QCOMPARE(file_bytes(three_ + "a.png"), a_bytes);
        // WA_DeleteOnClose deletes through the event loop, so the pointer can turn null a little
        // after the window hides.
        QTRY_VERIFY(editor.isNull());
    }

    void opened_from_the_main_window()
    {
        // Registers the editor with the factory, so it has to come before create_window.
        install_marks_windows();
        window_request request;
        request.kind = window_kind::manual_marks_editor;
        QWidget *w = default_window_factory()->create_window(request, nullptr);
        auto *editor = qobject_cast<manual_marks_detector *>(w);
        // The cast gives null for any other class; stopping here keeps the lines below from using
        // it.
        QVERIFY(editor);
        QVERIFY(editor->isWindow());
        QCOMPARE(editor->windowTitle(), QString("Zorvik Test Image Editor"));
        QCOMPARE(editor->dock_buttons()->buttons().size(), 4);
        QCOMPARE(editor->tool_buttons()->buttons().size(), 13);
        QCOMPARE(editor->kind_of_test(), 0);
        // Created without a parent, so the test has to delete it.
        delete editor;
    }
};

// Builds the QApplication before the test object, which is needed because main_window_ is a
// QWidget held as a member.
QTEST_MAIN(TestMarksTestsList)
#include "test_marks_tests_list.moc"
