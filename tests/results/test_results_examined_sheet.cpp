// The results window at work on the files of correction runs of simulated
// scans: the marks in the tree and their recomputation, the Recompute Marks
// and Discard pages, the inspected sheet and its layers, editing through the
// real scene, forced marks, alerts, search and the display settings dialog.
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "correction/folder_run.h"
#include "correction/result_file.h"
#include "results/correction_results.h"
#include "results/custom_marks_import.h"
#include "results/inspector_scene.h"
#include "results/results_layout.h"
#include "results/print_excel_results.h"
#include "results/print_image_results.h"
#include "results/setting_results.h"
#include "results/sheet_painting.h"
#include "tests/results/results_fixture.h"
#include "tests/support/test_files.h"
#include "tests/support/survey_answer_pixels.h"
#include "viewers/image_viewer.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGraphicsView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <memory>
#include <opencv2/imgcodecs.hpp>

namespace {
using test_files::answered_boxes;
using test_files::read_all;
using test_files::result_link;
using test_files::write_all;

// The one version most tests correct against: the 1 is matched by a row's code "1", the 2 by its
// group "02", and the letters are the right answers to questions 1 to 5. Result files write
// answers as digits with 1 for A, so a perfect row would read 1,2,3,4,1.
const std::vector<permutations_answers> kVersions{{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}};

// Gives null both when the identifier is absent and when two rows share it, so a test never goes
// on with an arbitrary one of two. The match is on the whole text, unread digits such as
// "12?45678" included.
QTreeWidgetItem *row_of(const correction_results &w, const QString &id)
{
    const QList<QTreeWidgetItem *> rows = w.treeWidget->findItems(id, Qt::MatchExactly, kColumnId);
    return rows.size() == 1 ? rows.first() : nullptr;
}

// The identifier is the second comma field, since a row starts with its PAGE ID. A short line
// gives an empty field instead of an assertion, and the text returned when nothing matches makes a
// failed comparison readable.
QByteArray file_row_of(const QString &path, const QByteArray &id)
{
    for (const QByteArray &r : rows_of(path))
        if (r.split(',').value(1) == id)
            return r;
    return "<no row>";
}

// Builds a row with its PAGE ID left empty, which is why it starts with a comma. Tests that
// compare with a row written by a real run put "0" in front. The answers are one string with their
// own commas, so their number is up to the caller.
QByteArray row(const QByteArray &id, const QByteArray &name, const QByteArray &code, const QByteArray &group,
               const QByteArray &answers)
{
    return "," + id + "," + name + "," + test_files::result_link(name) + "," + code + "," + group + "," + answers;
}

// Counts the pixels whose three channels each differ by less than 50 from the colour; for pure red
// that means red from 206 up and green and blue up to 49. The margin absorbs the blur of JPEG
// compression, so the tests compare such counts with thresholds instead of expecting exact pixels.
int pixels_like(const QImage &image, const QRect &area, const QColor &colour)
{
    int n = 0;
    // The part of the area outside the image is dropped. A null image therefore leaves nothing to
    // scan and counts 0, so a file that failed to load cannot pass a test asking for more than
    // some number of pixels.
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 50 && std::abs(c.green() - colour.green()) < 50 &&
                std::abs(c.blue() - colour.blue()) < 50)
                ++n;
        }
    return n;
}

// A failed load shows up as a null image and not as an error here; callers notice it by its
// invalid format or by a pixel count of 0.
QImage jpeg(const QString &path)
{
    QImage image;
    image.load(path);
    return image;
}

// The centre of a box as the view shows it, with the layer's shift.
QPoint box_point(const correction_results &w, int box, int shift)
{
    // A box holds left, right, top, bottom, in that order. With 130, 150, 130, 140 and a shift of
    // 45 the scene point is (140, 180), which the view then maps through its current zoom and
    // scroll. The shift is 45 when the layer shown has the mark band on top and 0 when it has
    // none.
    const box_rect &b = w.vec_box_rects[size_t(box)];
    return w.view_inspector->mapFromScene(QPointF((b[0] + b[1]) / 2.0, (b[2] + b[3]) / 2.0 + shift));
}

// Keeps the order of the list, so a comparison with the result checks the sorting as well as the
// content.
QStringList texts_of(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Skips hidden windows, so a dialog already closed but not yet deleted is not found. Null when
// none is visible, which lets a test poll with QTRY_VERIFY both for a window to appear and for one
// to go.
template <class T> T *top_level()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}
}  // namespace

// Drives the window through its own widgets and checks three places after a step: the tree, the
// result file on disk and, where sheets are drawn, the image layers. The runs in runs_ are made
// once and shared, so tests that edit take their path from copy_run or exam_file, or write their
// own files, and keep the shared run as the starting point for the next test.
class TestResultsInspector : public QObject {
    Q_OBJECT
    results_runs runs_;

    // Opens the window without showing it, which is enough for tests that click buttons by code. A
    // null exam stands for the parameters of the shared run.
    std::unique_ptr<correction_results> open(const QString &path,
                                             const std::vector<permutations_answers> &versions = kVersions,
                                             const exam_parameters *exam = nullptr,
                                             const std::vector<struct_student> &students = {})
    {
        // The window gets a copy it may change, so the shared kVersions keeps its value from one
        // test to the next.
        std::vector<permutations_answers> v = versions;
        return std::make_unique<correction_results>(v, path, exam ? *exam : runs_.exam.exam, students, 1, nullptr);
    }

    // For tests that need real mouse positions, focus or a laid out view. Gives null when the
    // window is not exposed in time, so callers check the pointer before using it.
    std::unique_ptr<correction_results> shown(const QString &path)
    {
        auto w = open(path);
        w->resize(1110, 711);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        // Comes after the exposure because the fit depends on the size of the viewport, which is
        // settled only once the window is laid out. Points from box_point hold for the zoom set
        // here until a test changes it.
        w->fit_to_width_inspector();
        return w;
    }

private slots:
    // A skip raised in initTestCase skips the whole class, so the tests below can count on the
    // runs being there.
    void initTestCase()
    {
        if (!runs_.make())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
    }

    // QtTest calls it after each test function and each data row, also after a failed check has
    // left the function half way. What a test sets globally is therefore undone here and not just
    // at the end of that test.
    void cleanup()
    {
        // The hooks set by the tests capture local variables by reference. Left in place they
        // would be called in a later test with those variables gone.
        set_chooser_hook(nullptr);
        set_custom_marks_import_preview(nullptr);
        __b_forced_closed = false;
        // A press on a sheet outside edit mode opens a viewer as a separate top level window; one
        // left open would be found by top_level in a later test.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<ImageViewer *>(w))
                w->close();
    }

    void marks_in_the_tree_and_the_alert_option()
    {
        // The first row has two right answers (A, C), an unread one, a blank and a wrong D in
        // question 5. The second has a half read group and the third an unread code, so neither
        // belongs to a known version even though their answers match the key.
        const QString path = runs_.exam_file({row("11111111", "s1.png", "1", "02", "1,?,3,,4"),
                                              row("22222222", "s2.png", "1", "0?", "1,2,3,4,1"),
                                              row("33333333", "s3.png", "?", "02", "1,2,3,4,1")});
        // A partly read group does not take the version of group 0.
        auto w = open(path, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}, {0, 1, 0, {'A', 'B', 'C', 'D', 'A'}}});
        QTreeWidgetItem *counted = row_of(*w, "11111111");
        // The unread answer counts as wrong here: 2 right, 2 wrong, 1 blank. With 10 points over 5
        // questions and 0.3333 taken off for a wrong one, 10 / 5 x (2 - 2 x 0.3333) = 2.67.
        QCOMPARE(counted->data(kColumnMark, Qt::DisplayRole), QVariant(2.67));
        QCOMPARE(counted->text(kColumnCorrect) + counted->text(kColumnWrong) + counted->text(kColumnBlank),
                 QString("221"));
        QCOMPARE(counted->text(kColumnPassFail), QString("Failed"));
        // Without a version nothing can be counted, and the computed cells hold one space, not an
        // empty text and not 0.
        for (const char *id : {"22222222", "33333333"})
            for (int c :
                 {int(kColumnMark), int(kColumnPassFail), int(kColumnCorrect), int(kColumnWrong), int(kColumnBlank)})
                QCOMPARE(row_of(*w, id)->text(c), QString(" "));
        // Either alert option recomputes at once and reaches the file.
        w->radioButton_alert2->click();
        // The unread answer now counts as blank, so there is one wrong answer less to subtract: 10
        // / 5 x (2 - 0.3333) = 3.33.
        QCOMPARE(counted->data(kColumnMark, Qt::DisplayRole), QVariant(3.33));
        QCOMPARE(counted->text(kColumnWrong) + counted->text(kColumnBlank), QString("12"));
        QVERIFY(lines_of(path).contains("ALERTS_AS_ERROR:0"));
        w->radioButton_alert->click();
        QCOMPARE(counted->data(kColumnMark, Qt::DisplayRole), QVariant(2.67));
        // The selected row stays selected through a recomputation that sorts.
        w->treeWidget->setCurrentItem(row_of(*w, "22222222"));
        // With sorting on, rewriting cells may move rows, so the selection has to follow the item
        // and not its position. The button clicked next is already checked; click() still emits
        // clicked, though no toggle takes place.
        w->treeWidget->sortByColumn(0, Qt::AscendingOrder);
        w->radioButton_alert->click();
        QCOMPARE(w->treeWidget->selectedItems(), QList<QTreeWidgetItem *>{row_of(*w, "22222222")});
    }

    // Follows a question from the evaluated list to the discarded one and back. The lists and
    // vec_discard_questions change at the move, while the marks wait for the recompute button.
    void discarded_questions_page()
    {
        const QString path = runs_.copy_run(runs_.exam_run);
        auto w = open(path);
        QTreeWidgetItem *a = row_of(*w, "12345678");
        QCOMPARE(a->text(kColumnMark), QString("2.67"));
        // Question 3, left blank on the sheet, discarded for version 1 | 02.
        QCOMPARE(w->comboBox_discard_permutation->currentText(), QString("1 | 02"));
        // Question 5 is selected before question 3 on purpose: the discarded list must come out as
        // 3, 5 in question order, whatever the order of selection.
        w->listWidget_question_evaluate->item(4)->setSelected(true);
        w->listWidget_question_evaluate->item(2)->setSelected(true);
        w->pushButton_discard->click();
        QCOMPARE(texts_of(w->listWidget_questions_discard), (QStringList{"3", "5"}));
        QCOMPARE(w->vec_discard_questions.front().QSL_evaluated, (QStringList{"1", "2", "4"}));
        // Nothing counts it before a recomputation.
        QCOMPARE(a->text(kColumnMark), QString("2.67"));
        w->pushButton_recompute_discard->click();
        // A, B right and C wrong of 1, 2 and 4: 10 / 3 x (2 - 0.3333).
        QCOMPARE(a->text(kColumnMark), QString("5.56"));
        // The line in the file names the version, then the evaluated questions, then the discarded
        // ones, the numbers parted by semicolons.
        QVERIFY(lines_of(path).contains("PERMUTATION:1|02:1;2;4:3;5"));
        QCOMPARE(texts_of(w->listWidget_questions_discard), (QStringList{"3", "5"}));
        w->listWidget_questions_discard->item(0)->setSelected(true);
        w->pushButton_no_discard->click();
        // Question 3 returns to its place between 2 and 4 instead of being appended at the end;
        // question 5 stays discarded.
        QCOMPARE(texts_of(w->listWidget_question_evaluate), (QStringList{"1", "2", "3", "4"}));
    }

    // What a teacher types in a score box, then Recompute: the value used, or
    // the message and the value the box had.
    void typed_numbers_on_the_recompute_page_data()
    {
        // The box column picks the spin box, "max" for the maximum mark and anything else for the
        // wrong score. Line and mark are what the file and the tree must show afterwards; an empty
        // message means that no message box may appear.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("message");
        // With 0.25 taken off for a wrong answer the sheet of 2 right and 2 wrong gets 10 / 5 x (2
        // - 0.5) = 3. The file is written with a point whichever separator was typed.
        QTest::newRow("decimal comma") << "wrong" << "0,25" << QByteArray("WRONG_SCORE:0.25") << "3" << "";
        QTest::newRow("decimal point") << "wrong" << "0.25" << QByteArray("WRONG_SCORE:0.25") << "3" << "";
        // On a refusal both the file and the mark keep the former score, 0.3333 and 2.67.
        QTest::newRow("below the range") << "wrong" << "-1" << QByteArray("WRONG_SCORE:0.3333") << "2.67"
                                         << "\"-1\" is outside the range of this field, from 0.0000 to 1.0000.";
        // The same text as in the next row, read there as 150. In a field that ends at 1 it is
        // refused, and the message quotes "1,5", without the exponent.
        QTest::newRow("above the range") << "wrong" << "1,5e2" << QByteArray("WRONG_SCORE:0.3333") << "2.67"
                                         << "\"1,5\" is outside the range of this field";
        // A maximum of 150 gives 150 / 5 x (2 - 0.6666) = 40 after rounding to two decimals.
        QTest::newRow("exponent in range") << "max" << "1,5e2" << QByteArray("MAX_MARK:150") << "40" << "";
        QTest::newRow("letters") << "wrong" << "abc" << QByteArray("WRONG_SCORE:0.3333") << "2.67"
                                 << "\"a\" is not a number.";
        QTest::newRow("empty") << "wrong" << "" << QByteArray("WRONG_SCORE:0.3333") << "2.67"
                               << "This field needs a number.";
    }
    // The numbers are typed key by key into the focused spin box, because setValue would bypass
    // the reading of the text that is being tested.
    void typed_numbers_on_the_recompute_page()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QByteArray, line);
        QFETCH(QString, mark);
        QFETCH(QString, message);
        // Whatever the machine's locale.
        const QLocale machine;
        // Set before the window is built, since widgets take the default locale when they are
        // created. Catalan writes a decimal comma, so the rows with a point test the other
        // separator.
        QLocale::setDefault(QLocale(QLocale::Catalan, QLocale::Spain));
        const QString path = runs_.copy_run(runs_.exam_run);
        auto w = shown(path);
        QVERIFY(w);
        // A widget has the focus only inside the active window, so without this wait the check of
        // hasFocus below could fail for reasons that have nothing to do with the spin box.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->toolBox->setCurrentIndex(0);
        w->tabWidget_punctuation->setCurrentIndex(0);
        QDoubleSpinBox *spin = box == "max" ? w->doubleSpinBox_max_mark : w->spin_box_wrong;
        answered_boxes boxes;
        spin->setFocus(Qt::MouseFocusReason);
        QVERIFY(spin->hasFocus());
        // The first key then replaces the old number instead of being inserted into it.
        spin->selectAll();
        // Typing an empty text would send no key at all; Backspace over the selection is what
        // leaves the field empty.
        if (typed.isEmpty())
            QTest::keyClick(spin, Qt::Key_Backspace);
        else
            QTest::keyClicks(spin, typed);
        // A mouse press is used instead of click() because it passes through the event handling
        // that can take the focus from the spin box, as it happens for a user.
        QTest::mouseClick(w->button_recompute, Qt::LeftButton);
        // The default locale is global to the program, so it goes back before the checks on
        // messages and marks, any of which may leave the function.
        QLocale::setDefault(machine);
        if (message.isEmpty()) {
            // Pending events run first, so a message that was only queued still gets the chance to
            // appear and fail the check.
            QCoreApplication::processEvents();
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
        } else {
            // The message may come later than the click, hence the wait. The count of exactly 1
            // also rules out the same refusal being reported twice.
            QTRY_COMPARE(boxes.texts.size(), 1);
            // Some rows of the table hold just the start of the message, so the start is what is
            // compared.
            QVERIFY2(boxes.texts[0].startsWith(message), qPrintable(boxes.texts[0]));
        }
        QVERIFY(lines_of(path).contains(line));
        QCOMPARE(row_of(*w, "12345678")->text(kColumnMark), mark);
    }

    // Every text of the settings goes to the result file as Latin-1: what it
    // cannot hold is refused at the apply, the file left as it was.
    void settings_texts_beyond_latin1()
    {
        const QString path = runs_.copy_run(runs_.exam_run);
        auto w = open(path);
        // An apply with nothing changed writes the settings once, so that the bytes read next are
        // a full saved state to compare with after the refusal.
        w->button_recompute->click();
        const QByteArray before = read_all(path);
        answered_boxes boxes;
        w->lineEdit_approved->setText(QString::fromUtf8("Apte ✓"));
        // A valid change made along with the invalid text. With a threshold of 2 the mark 2.67
        // would pass, so the row still reading "Failed" below shows that a refused apply takes
        // over none of the fields.
        w->spin_box_threshold->setValue(2);
        w->button_recompute->click();
        // The character named, as it has no nearest one to write.
        QCOMPARE(boxes.texts, QStringList{QString::fromUtf8("The field \"Text for approved\" holds characters that "
                                                            "cannot be written in the result file: \"✓\" (check mark).")});
        QCOMPARE(boxes.informatives, QStringList{"Please, change them and apply again."});
        QCOMPARE(read_all(path), before);
        QCOMPARE(row_of(*w, "12345678")->text(kColumnPassFail), QString("Failed"));
        w->lineEdit_approved->setText(QString::fromUtf8("Apte ü"));
        // The character Ŀ is outside Latin-1. The field with suffix 3 is called qualitative mark 4
        // in the message, since the widgets count from 0.
        w->lineEdit_correspondence_to_mark_3->setText(QString::fromUtf8("Ŀ"));
        // The style button goes through the same check as the recompute button, so a text cannot
        // reach the file by the other way.
        w->button_recompute_style->click();
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY(boxes.texts[1].startsWith("The field \"Text of qualitative mark 4\""));
        w->lineEdit_correspondence_to_mark_3->setText("B");
        w->button_recompute->click();
        // Still two messages: with both texts valid the apply goes through, and the threshold of 2
        // left in its box finally makes 2.67 a pass.
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(row_of(*w, "12345678")->text(kColumnPassFail), QString::fromUtf8("Apte ü"));
        // One byte, 0xFC, stands for ü in Latin-1; in UTF-8 it would be two.
        QVERIFY(lines_of(path).contains("TEXT_APPROVED:Apte \xfc"));
    }

    void band_moves_and_the_apply_of_every_band()
    {
        auto w = open(runs_.copy_run(runs_.exam_run));
        QListWidget *source = w->listWidget_numeric_mark;
        QListWidget *band = w->listWidget_marks_added;
        // The band editor works in the qualitative style.
        w->radioButton_letters->click();
        // Selected with 7 ahead of 3, so the order 3, 7 in the band comes from sorting by value
        // and not from the clicks.
        source->item(7)->setSelected(true);
        source->item(3)->setSelected(true);
        w->pushButton_add_mark->click();
        QCOMPARE(texts_of(band), (QStringList{"3", "7"}));
        // An equal value goes after the values already there.
        source->addItem("07");
        source->clearSelection();
        // The added item is the last one of the source list, wherever its index ended up after the
        // two removals.
        source->item(source->count() - 1)->setSelected(true);
        w->pushButton_add_mark->click();
        QCOMPARE(texts_of(band), (QStringList{"3", "7", "07"}));
        band->clearSelection();
        band->item(0)->setSelected(true);
        w->pushButton_remove_mark->click();
        // The 3 goes back between 2 and 4. Sorting is by number, since as text 10 would come
        // before 2. The 7 is missing because it is still in the band.
        QCOMPARE(texts_of(source), (QStringList{"0", "1", "2", "3", "4", "5", "6", "8", "9", "10"}));

        // Three rows shown; the hidden band 5 still counts at the apply.
        w->spinBox_qualitative->setValue(3);
        QVERIFY(w->listWidget_marks_added_5->isHidden());
        // The item is put in by code because the row of this band is hidden. The apply has to read
        // it all the same, as hiding a row does not empty it.
        w->listWidget_marks_added_5->addItem("2");
        w->lineEdit_correspondence_to_mark_5->setText("E");
        QCOMPARE(row_of(*w, "12345678")->text(kColumnMark), QString("2.67"));
        w->button_recompute_style->click();
        // The apply stores all eleven bands, not the three on view.
        QCOMPARE(w->vec_band_marks.size(), size_t(11));
        QCOMPARE(w->vec_band_marks[5], std::vector<int>{2});
        QCOMPARE(w->vec_band_texts[5], QString("E"));
        // The mark 2.67 takes the text of the band that holds 2. Pass or fail still follows from
        // the number behind the text.
        QCOMPARE(row_of(*w, "12345678")->text(kColumnMark), QString("E"));
        QCOMPARE(row_of(*w, "12345678")->text(kColumnPassFail), QString("Failed"));
    }

    void custom_values_table()
    {
        const QString path = runs_.copy_run(runs_.exam_run);
        auto w = open(path);
        QTableWidget *table = w->tableWidget_custom_mark_values;
        w->checkBox_use_custom_marks_values->click();
        QVERIFY(table->isEnabled());
        QVERIFY(w->pushButton_add_row_custom_value->isEnabled());
        // Export depends on there being rows, while adding a row needs only the option switched
        // on.
        QVERIFY(!w->pushButton_export_excel_custom_values->isEnabled());
        w->pushButton_add_row_custom_value->click();
        w->pushButton_add_row_custom_value->click();
        QCOMPARE(table->rowCount(), 2);
        // A new row starts with "0" in both cells, so it has items that can be edited at once, and
        // it becomes the current row.
        QCOMPARE(table->item(1, 0)->text() + table->item(1, 1)->text(), QString("00"));
        QCOMPARE(table->currentRow(), 1);
        QVERIFY(w->pushButton_export_excel_custom_values->isEnabled());
        // With sorting on, a new text in a cell could move its row in between two setText calls,
        // and the next call would then write into another row.
        table->setSortingEnabled(false);
        table->item(0, 0)->setText("5");
        table->item(0, 1)->setText("Pass");
        table->item(1, 0)->setText("7");
        table->item(1, 1)->setText("Good");
        // Given without an extension; the export adds ".csv", as the name read back below shows.
        const QString csv_file = runs_.folder() + "custom";
        // Answers the request for a file to save and gives an empty name to requests of another
        // kind.
        set_chooser_hook(
            [&](const ChooserRequest &r) { return r.kind == ChooserRequest::SaveFile ? csv_file : QString(); });
        answered_boxes boxes;
        w->pushButton_export_excel_custom_values->click();
        // The file starts with a UTF-8 byte order mark, parts the cells with semicolons and ends
        // lines with CR LF, forms that spreadsheets read directly where the comma is the decimal
        // sign.
        QCOMPARE(read_all(csv_file + ".csv"), QByteArray("\xEF\xBB\xBFMark;Value\r\n5;Pass\r\n7;Good\r\n"));
        QCOMPARE(boxes.texts, QStringList{"Table successfully exported!!!"});
        // A mark typed in the table takes a decimal comma; what is no number is refused.
        table->setCurrentCell(1, 0);
        // Types through the cell's own editor, because setText on the item would skip the reading
        // of the number. Return commits the editor. A failed QVERIFY in here leaves only the
        // lambda, so the comparisons after each call are what stops the test.
        const auto type_mark = [&](const QString &typed) {
            table->editItem(table->item(1, 0));
            auto *editor = table->viewport()->findChild<QLineEdit *>();
            QVERIFY(editor);
            editor->setText(typed);
            QTest::keyClick(editor, Qt::Key_Return);
        };
        type_mark("7,5");
        // The cell holds the number 7.5 and not the text "7,5", which is why the value is compared
        // and not its string.
        QTRY_COMPARE(table->item(1, 0)->data(Qt::DisplayRole), QVariant(7.5));
        type_mark("siete");
        // The first box in the count is the one from the export. The refused word leaves the cell
        // at 7.5, the last valid value.
        QTRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts[1], QString("\"siete\" is not a number. A number takes a decimal comma or a decimal "
                                         "point, as in 0,25 or 0.25."));
        QCOMPARE(table->item(1, 0)->data(Qt::DisplayRole), QVariant(7.5));
        // The nearest value's text: 2.67 is nearest to 5.
        w->button_apply_custom_marks->click();
        // The distance from 2.67 to 5 is 2.33 and to 7.5 it is 4.83, so the text beside 5 is used.
        QCOMPARE(row_of(*w, "12345678")->data(kColumnMark, Qt::DisplayRole), QVariant(QString("Pass")));
        // The pairs are joined by a bar, with mark and value parted by a semicolon, and the
        // decimal point is written although a comma was typed.
        QVERIFY(lines_of(path).contains("CUSTOM_MARK_VALUES:5;Pass|7.5;Good"));

        // The import hands its lines and guess to the preview, when there is one.
        const QString import = runs_.folder() + "import.csv";
        QVERIFY(write_all(import, "Mark\tValue\n9\tTop\n"));
        set_chooser_hook([&](const ChooserRequest &) { return import; });
        // First import with no preview set, to cover that case too. The row count further down
        // shows that the table still has its two rows after both imports.
        w->pushButton_import_excel_custom_values->click();
        custom_marks_import_request seen;
        // The preview just stores the request, so the tab guessed as delimiter, the lines and the
        // captions can be compared afterwards without a dialog.
        set_custom_marks_import_preview([&](const custom_marks_import_request &r) { seen = r; });
        w->pushButton_import_excel_custom_values->click();
        QCOMPARE(seen.delimiter, QString("\t"));
        QCOMPARE(seen.lines, (QStringList{"Mark\tValue", "9\tTop"}));
        QCOMPARE(seen.table, table);
        QCOMPARE(seen.captions, (QStringList{"Mark", "Value"}));

        // Removing: the row with a selected cell, then everything after asking.
        table->clearSelection();
        // One selected cell is enough to remove its row, in the value column as well as in the
        // mark column. The current row then moves to the one that is left.
        table->item(1, 1)->setSelected(true);
        w->pushButton_remove_row_custom_value->click();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->currentRow(), 0);
        // Cancel must leave the remaining row alone; with Ok the table is emptied and also
        // disabled, together with the export button.
        boxes.answers = {QMessageBox::Cancel};
        w->pushButton_remove_all_rows_custom_value->click();
        QCOMPARE(table->rowCount(), 1);
        boxes.answers = {QMessageBox::Ok};
        boxes.asked = 0;
        w->pushButton_remove_all_rows_custom_value->click();
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(!table->isEnabled());
        QVERIFY(!w->pushButton_export_excel_custom_values->isEnabled());
    }

    void inspected_sheet_on_its_layers()
    {
        // A row whose image file does not exist, used at the end to see what is drawn when the
        // sheet cannot be loaded.
        const QString missing = row("44444444", "gone.png", "1", "02", "1,2,3,4,1");
        const QString path = runs_.copy_run(runs_.exam_run);
        QVERIFY(append_line_replacing(path, missing.toLatin1()));
        auto w = open(path);
        w->treeWidget->setCurrentItem(row_of(*w, "12345678"));
        QVERIFY(w->b_sheet_loaded);
        // The sheet is 1124 rows high and a band 45. Both bands make 1214, the band of marks alone
        // 1169. The mask on show has 1214 rows, so the layer with both bands is the one displayed
        // at the start.
        QCOMPARE(w->Qim_marks_info.size(), QSize(795, 1214));
        QCOMPARE(w->Qim_marks.size(), QSize(795, 1169));
        QCOMPARE(w->Qim_shown_mask.size(), QSize(795, 1214));
        // Box 0 (question 1, A) lies 45 rows lower on the layers with the top band.
        const box_rect &first = w->vec_box_rects[0];
        // The masks carry the index of a box in their pixels, which is how a mouse position is
        // turned into a box. The layers without the top band have the box at its own coordinates,
        // hence no shift in the next two lines.
        QCOMPARE(box_index_of(w->Qim_marks_info_mask.pixel(first[0], first[2] + 45)), 0);
        QCOMPARE(box_index_of(w->Qim_corrected_mask.pixel(first[0], first[2])), 0);
        QCOMPARE(box_index_of(w->Qim_info_mask.pixel(first[0], first[2])), 0);
        // The band has a dark edge at its outer corner and a light inside. The second band begins
        // at row 1169, which is 45 + 1124, below the sheet.
        QCOMPARE(w->Qim_marks_info.pixelColor(0, 0), QColor(60, 60, 60));
        QCOMPARE(w->Qim_marks_info.pixelColor(5, 5), QColor(230, 230, 230));
        QCOMPARE(w->Qim_marks_info.pixelColor(5, 1169 + 5), QColor(230, 230, 230));
        // Its green ring is painted on the layer, not in the corrected image.
        const QRect ring(first[0] - 8, first[2] - 13, 36, 36);
        // The same square in the corrected image is counted too, so that green already present
        // there is not taken for the ring.
        QVERIFY(pixels_like(w->Qim_marks_info, ring.translated(0, 45), QColor(0, 250, 0)) >
                pixels_like(w->Qim_corrected, ring, QColor(0, 250, 0)) + 30);
        // The sheet of no version: the red message in the top band of the marks layer.
        w->treeWidget->setCurrentItem(row_of(*w, "87654321"));
        QCOMPARE(w->Qim_shown_mask.size(), QSize(795, 1169));
        QVERIFY(pixels_like(w->Qim_marks, QRect(20, 5, 600, 35), QColor(250, 0, 0)) > 30);
        // The display buttons choose the layer.
        w->treeWidget->setCurrentItem(row_of(*w, "12345678"));
        // The button is a toggle and turns the info band off, which leaves 1214 - 45 = 1169 rows.
        // Turning the marks off as well leaves the bare sheet of 1124, where the boxes need no
        // shift.
        w->pushButton_display_info->click();
        QCOMPARE(w->Qim_shown_mask.size(), QSize(795, 1169));
        w->pushButton_display_marks->click();
        QCOMPARE(w->Qim_shown_mask.size(), QSize(795, 1124));
        QCOMPARE(box_index_of(w->Qim_shown_mask.pixel(first[0], first[2])), 0);
        // A sheet whose image is gone shows a blank page with no boxes.
        w->treeWidget->setCurrentItem(row_of(*w, "44444444"));
        QVERIFY(!w->b_sheet_loaded);
        QCOMPARE(w->Qim_corrected.pixelColor(400, 500), QColor(Qt::white));
        // The index -1 stands for no box. The mask is cleared along with the image, so no box of
        // the sheet shown before can still be clicked.
        QCOMPARE(box_index_of(w->Qim_shown_mask.pixel(first[0], first[2])), -1);
    }

    void editing_through_the_scene()
    {
        const QString path = runs_.copy_run(runs_.exam_run);
        auto w = shown(path);
        QVERIFY(w);
        QTreeWidgetItem *a = row_of(*w, "12345678");
        w->treeWidget->setCurrentItem(a);
        const QString image = a->text(kColumnTestPath);
        // The bytes of the image are kept because an edit has to change the JPEG on disk as well
        // as the row in the file.
        const QByteArray before = read_all(image);
        // Edit mode by its tool; the pointer tool stays.
        w->buttonGroupInspector->button(9)->click();
        QVERIFY(w->b_edit_results);
        // Edit mode is a switch beside the tools and not a tool of its own, so the current tool
        // keeps its number.
        QCOMPARE(w->i32_inspector_tool, 0);
        QWidget *viewport = w->view_inspector->viewport();
        // Question 3 (blank on the sheet), box C: 2 x 4 + 2.
        QTest::mouseMove(viewport, box_point(*w, 10, 45));
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(viewport, w->view_inspector->mapFromScene(QPointF(5, 600)));
        QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, box_point(*w, 10, 45));
        // Answer cells follow the fixed columns, one for each question counted from 0, so question
        // 3 is at + 2. The key for it is C, which raises the right answers from 2 to 3.
        QCOMPARE(a->text(kFixedColumns + 2), QString("C"));
        // Its row changes in that answer alone: its PAGE ID stays.
        QCOMPARE(a->text(kColumnCorrect), QString("3"));
        QCOMPARE(file_row_of(path, "12345678"), "0" + row("12345678", "a.png", "1", "02", "1,2,3,3,4"));
        const QImage edited = jpeg(image);
        QVERIFY(read_all(image) != before);
        QCOMPARE(edited.format() == QImage::Format_Invalid, false);
        const box_rect &c = w->vec_box_rects[10];
        // The red of the new ring is counted now, as the measure for how much of it may remain
        // once the answer is taken back.
        const int red = pixels_like(edited, QRect(c[0] - 8, c[2] - 13, 36, 36), QColor(255, 0, 0));
        QVERIFY(red > 20);
        // The same box again blanks the answer and rings it white.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, box_point(*w, 10, 45));
        QCOMPARE(a->text(kFixedColumns + 2), QString(" "));
        // A blanked answer is written as a space between its commas, not as nothing.
        QCOMPARE(file_row_of(path, "12345678"), "0" + row("12345678", "a.png", "1", "02", "1,2, ,3,4"));
        // What the JPEG blurred round the red ring stays.
        QVERIFY(pixels_like(jpeg(image), QRect(c[0] - 8, c[2] - 13, 36, 36), QColor(255, 0, 0)) < red / 3);
        // Box 13: row 3, box 1, so question 4 becomes B; the right button does nothing.
        QTest::mouseClick(viewport, Qt::RightButton, {}, box_point(*w, 13, 45));
        QCOMPARE(a->text(kFixedColumns + 3), QString("C"));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, box_point(*w, 13, 45));
        QCOMPARE(a->text(kFixedColumns + 3), QString("B"));
        // Off a box nothing changes; off edit mode a press opens the viewer.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, w->view_inspector->mapFromScene(QPointF(5, 600)));
        QCOMPARE(file_row_of(path, "12345678"), "0" + row("12345678", "a.png", "1", "02", "1,2, ,2,4"));
        w->buttonGroupInspector->button(9)->click();
        QVERIFY(!w->b_edit_results);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, box_point(*w, 10, 45));
        // The viewer may open after the click has returned, so it is waited for.
        QTRY_VERIFY(top_level<ImageViewer>());
        top_level<ImageViewer>()->close();
    }

    void zoom_and_fit_tools()
    {
        auto w = shown(runs_.copy_run(runs_.exam_run));
        QVERIFY(w);
        QWidget *viewport = w->view_inspector->viewport();
        const double start = w->fl64_scale_inspector;
        w->buttonGroupInspector->button(4)->click();
        QCOMPARE(w->i32_inspector_tool, 4);
        QVERIFY(!w->buttonGroupInspector->button(0)->isChecked());
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(50, 50));
        // Zooming in multiplies the scale by 1.25 and zooming out by 0.8, so one of each comes
        // back to the start. QCOMPARE allows for the rounding of doubles.
        QCOMPARE(w->fl64_scale_inspector, start * 1.25);
        w->buttonGroupInspector->button(5)->click();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(w->fl64_scale_inspector, start);
        // A double click zooms out twice: its first press and the double click.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(50, 50));
        // Two steps out from the start give 0.8 x 0.8 = 0.64.
        QCOMPARE(w->view_inspector->transform().m11(), start * 0.64);
        // Fit window stretches and leaves the tool; original size is 1.
        w->buttonGroupInspector->button(3)->click();
        QVERIFY(!w->buttonGroupInspector->button(3)->isChecked());
        QVERIFY(w->buttonGroupInspector->button(5)->isChecked());
        QCOMPARE(w->i32_inspector_tool, 5);
        // Fitting the window scales width and height separately, so the sheet may be distorted.
        // The scale kept by the window is the horizontal one.
        QVERIFY(w->view_inspector->transform().m11() != w->view_inspector->transform().m22());
        QCOMPARE(w->fl64_scale_inspector, w->view_inspector->transform().m11());
        w->buttonGroupInspector->button(7)->click();
        QCOMPARE(w->fl64_scale_inspector, 1.0);
        QCOMPARE(w->view_inspector->transform().m11(), 1.0);
        w->buttonGroupInspector->button(6)->click();
        // The hand drag shows the view's own open hand.
        QCOMPARE(w->view_inspector->dragMode(), QGraphicsView::ScrollHandDrag);
        QCOMPARE(viewport->cursor().shape(), Qt::OpenHandCursor);
    }

    // Checks the step from a box row to a question when the exam has two rows for each: a
    // question's first row is twice its index, and clicks on its second row are ignored.
    void rows_of_a_correction_file()
    {
        // Two box rows per question: the second row's boxes change nothing.
        exam_parameters two_rows = runs_.exam.exam;
        // The parameters are a copy, so the shared exam keeps its single row per question.
        two_rows.QS_correct_file = "1";
        const QString folder = runs_.folder();
        QVERIFY(QFile::copy(runs_.exam_run + "a.png_corrected.jpg", folder + "s.png_corrected.jpg"));
        QByteArray boxes;
        // Ten rows of four boxes, two rows for each of five questions, written as left, right,
        // top, bottom. Row 2, letter 1 becomes 130,150,160,170. The box file goes by the same name
        // as the image.
        for (int r = 0; r < 10; ++r)
            for (int l = 0; l < 4; ++l)
                boxes += QByteArray::number(100 + 30 * l) + "," + QByteArray::number(120 + 30 * l) + "," +
                         QByteArray::number(100 + 30 * r) + "," + QByteArray::number(110 + 30 * r) + "\r\n";
        QVERIFY(write_all(folder + "s.png_corrected.aio", boxes));
        const QString path = folder + "1234_zorvik_result_global.xm";
        QVERIFY(QFile::copy(runs_.exam_file({row("55555555", "s.png", "1", "02", "1,2,3,4,1")}), path));
        auto w = open(path, kVersions, &two_rows);
        QCOMPARE(w->vec_box_rects.size(), size_t(40));
        w->resize(1110, 711);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->fit_to_width_inspector();
        QTreeWidgetItem *s = row_of(*w, "55555555");
        w->treeWidget->setCurrentItem(s);
        w->buttonGroupInspector->button(9)->click();
        // The file is dated a day back so that rewriting it with the very same bytes would still
        // show up in its modification time.
        const QDateTime old = QDateTime::currentDateTime().addDays(-1);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        // A copy of the answer cells taken before the click, to compare them one by one
        // afterwards.
        const QStringList cells = [&] {
            QStringList out;
            for (int c = kFixedColumns; c < w->treeWidget->columnCount(); ++c)
                out << s->text(c);
            return out;
        }();
        const QByteArray file = read_all(path);
        // Box 5: row 1 (the second row of question 1), letter B: nothing
        // changes, in the tree or in the file.
        QTest::mouseClick(w->view_inspector->viewport(), Qt::LeftButton, {}, box_point(*w, 5, 45));
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(s->text(kFixedColumns + c), cells[c]);
        QCOMPARE(read_all(path), file);
        QCOMPARE(QFileInfo(path).lastModified(), old);
        // Box 9: row 2, the first row of question 2.
        QTest::mouseClick(w->view_inspector->viewport(), Qt::LeftButton, {}, box_point(*w, 9, 45));
        // Box 9 is 2 x 4 + 1, letter B, which is what the row already had for question 2. Clicking
        // the chosen box takes the answer away.
        QCOMPARE(s->text(kFixedColumns + 1), QString(" "));
        // "Modify result " with question 3 changes box row 4, the third question's cell.
        w->buttonGroupInspector->button(9)->click();
        w->checkBox_mod_res->setChecked(true);
        w->spinBox_ques->setValue(3);
        // The list counts from 0, so index 1 is B. Question 3 had C, which makes the change
        // visible.
        w->comboBox_res->setCurrentIndex(1);
        w->button_edit_res_apply->click();
        QCOMPARE(s->text(kFixedColumns + 2), QString("B"));
    }

    // Scans named with characters Latin-1 lacks, or with a comma, are renamed
    // by the run; "ü" is Latin-1 and stays. Every row opens its own image.
    void scans_named_beyond_latin1_open_their_images()
    {
        const QString in = runs_.folder(), out = runs_.folder();
        const QStringList names{QStringLiteral("Scan \u2013 \u0141ukasz.png"), QStringLiteral("M\u00fcller.png"),
                                QStringLiteral("Ana, 2.png"), QStringLiteral("plain.png")};
        for (int k = 0; k < names.size(); ++k) {
            // The last digit of the identifier and the fifth answer follow k, so the sheets differ
            // and each row can be found again as 1111111k. Code 1 and group 02 are those of the
            // known version.
            student_sheet sheet{{1, 1, 1, 1, 1, 1, 1, k}, {1}, {0, 2}, {{0}, {1}, {2}, {3}, {k % 4}}};
            scan_sim::scan_options o;
            o.seed = unsigned(20 + k);
            QVERIFY(write_scan(runs_.exam.scan(sheet, 150, o), in + names[k]));
        }
        SilentProgress progress;
        const folder_run_outcome run = run_exam_folder(in, runs_.exam.exam, out, progress);
        QCOMPARE(int(run.end), int(run_end::corrected));
        QCOMPARE(run.vec_corrected.size(), size_t(4));
        QCOMPARE(run.vec_renamed.size(), size_t(2));
        // A renamed scan changes its name in the input folder itself, with no file left under the
        // old one, and the list of corrected scans uses the new name.
        for (const renamed_scan &r : run.vec_renamed) {
            QVERIFY2(r.from == names[0] || r.from == names[2], qPrintable(r.from));
            QVERIFY(QFile::exists(in + r.to));
            QVERIFY(!QFile::exists(in + r.from));
            QVERIFY2(std::find(run.vec_corrected.begin(), run.vec_corrected.end(), r.to) != run.vec_corrected.end(),
                     qPrintable(r.to));
        }
        QVERIFY(std::find(run.vec_corrected.begin(), run.vec_corrected.end(), names[1]) != run.vec_corrected.end());

        auto w = open(run.QS_File_zorvik);
        QCOMPARE(w->treeWidget->topLevelItemCount(), 4);
        for (int k = 0; k < names.size(); ++k) {
            QTreeWidgetItem *item = row_of(*w, QStringLiteral("1111111%1").arg(k));
            QVERIFY2(item, qPrintable(QString::number(k)));
            w->treeWidget->setCurrentItem(item);
            QVERIFY2(w->b_sheet_loaded, qPrintable(item->text(kColumnTestPath)));
            // The flag alone would not tell a real sheet from a blank page; more than 1000 black
            // pixels show that the printed form is there.
            QVERIFY(pixels_like(w->Qim_corrected, QRect(0, 0, 795, 1124), QColor(Qt::black)) > 1000);
        }
    }

    // The reading rings a survey's answers in red, as an exam's; the
    // inspector and the exported image show them in the survey colour, as the
    // correction summary and the marks editor do.
    void survey_sheet_drawn_as_on_every_path()
    {
        const QString path = runs_.copy_run(runs_.survey_run);
        const encuesta_parameters survey = runs_.survey_record();
        const int answers = survey.QS_num_boxes.toInt();
        std::vector<permutations_answers> versions;
        correction_results w(versions, path, survey, {}, 1, nullptr);
        QTreeWidgetItem *item = w.treeWidget->topLevelItem(0);
        QVERIFY(item);
        w.treeWidget->setCurrentItem(item);
        QVERIFY(w.b_sheet_loaded);
        const QString image = item->text(kColumnTestPath);
        const QColor red(255, 0, 0);
        // The file on disk has the answers in red. The next two checks show that the colour is
        // changed in the image held by the window and none of the red is left there.
        QVERIFY(survey_answer_pixels(jpeg(image), image, path, answers, red) > 500);
        QCOMPARE(survey_answer_pixels(w.Qim_corrected, image, path, answers, red), 0);
        QVERIFY(survey_answer_pixels(w.Qim_corrected, image, path, answers, __QC_survey_answer) > 500);
        // PNG keeps pixels exactly, so the colours read back are those that were exported.
        const QString exported = runs_.folder() + "survey_sheet.png";
        set_chooser_hook([&](const ChooserRequest &) { return exported; });
        answered_boxes boxes;
        w.export_selected_sheet_image();
        set_chooser_hook(nullptr);
        const QImage out(exported);
        QCOMPARE(out.size(), w.Qim_corrected.size());
        QCOMPARE(survey_answer_pixels(out, image, path, answers, red), 0);
        QVERIFY(survey_answer_pixels(out, image, path, answers, __QC_survey_answer) > 500);
    }

    // A correction stopped half way is settled before the rows are shown:
    // undone when its row is not in the file, finished when it is.
    void half_done_correction_settled_on_opening()
    {
        const QString path = runs_.copy_run(runs_.exam_run);
        const QString folder = QFileInfo(path).absolutePath() + "/";
        const QString image = folder + "a.png_corrected.jpg";
        // The image as it was before the interrupted correction, which opening the window has to
        // bring back in the first case.
        const QByteArray old_image = read_all(image);
        // A plain white page stands in for the corrected image, so that its bytes surely differ
        // from the old ones.
        QImage other(795, 1124, QImage::Format_RGB32);
        other.fill(Qt::white);
        QVERIFY(other.save(folder + ".a.png_corrected.jpg.new", "JPG"));
        const QByteArray new_image = read_all(folder + ".a.png_corrected.jpg.new");
        // Stopped with the new image in place and the old aside, before the row.
        QVERIFY(QFile::rename(image, folder + ".a.png_corrected.jpg.old"));
        QVERIFY(QFile::rename(folder + ".a.png_corrected.jpg.new", image));
        // The row written down for the pending correction has answers that the result file does
        // not have. That difference is what tells the opening to go back to the old image.
        QVERIFY(write_all(folder + ".a.png_corrected.row", "11\n" + row("12345678", "a.png", "1", "02", "4,4,4,4,4")));
        // A temporary file an earlier writer left long ago.
        QVERIFY(write_all(folder + "." + QFileInfo(path).fileName() + ".x1.tmp", "half"));
        // One minute beyond the limit for stale files, so that it counts as abandoned and not as
        // in use by another writer.
        QVERIFY(test_files::age_file(folder + "." + QFileInfo(path).fileName() + ".x1.tmp", kStaleSeconds + 60));
        {
            auto w = open(path);
            QCOMPARE(read_all(image), old_image);
            // All the files of the correction begin with a dot, so an empty list means that the
            // old image, the noted row and the aged temporary file are gone.
            QCOMPARE(QDir(folder).entryList(QStringList{".*"}, QDir::Files | QDir::Hidden), QStringList{});
        }
        // Stopped with the row in and the new image still beside its place.
        QVERIFY(write_all(folder + ".a.png_corrected.jpg.new", new_image));
        // The noted row is copied from the result file, so the two match and the correction counts
        // as done but for its image. Opening then has to move the new image into place.
        QVERIFY(write_all(folder + ".a.png_corrected.row", "11\n" + file_row_of(path, "12345678")));
        auto w = open(path);
        QCOMPARE(read_all(image), new_image);
        QCOMPARE(QDir(folder).entryList(QStringList{".*"}, QDir::Files | QDir::Hidden), QStringList{});
    }

    void survey_click_decoding()
    {
        // Five boxes, three subjects, ten questions: box 37 is box 2 of subject 1 of question 2.
        encuesta_parameters survey = runs_.survey_record();
        // The counts are kept as text in the parameters. QS_num_answers holds the number of
        // subjects here, so one question takes 3 x 5 = 15 boxes and the sheet 150.
        survey.QS_num_boxes = "5";
        survey.QS_num_questions = "10";
        survey.QS_num_answers = "3";
        survey.vec_QS_questions = std::vector<QString>(10, "q");
        survey.vec_QS_subject_titles = {"S1", "S2", "S3"};
        const QString folder = runs_.folder();
        QImage blank(795, 1124, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(blank.save(folder + "p.png_corrected.jpg"));
        QByteArray boxes;
        for (int i = 0; i < 150; ++i)
            boxes += QByteArray::number(20 + (i % 15) * 50) + "," + QByteArray::number(40 + (i % 15) * 50) + "," +
                     QByteArray::number(20 + (i / 15) * 40) + "," + QByteArray::number(30 + (i / 15) * 40) + "\r\n";
        QVERIFY(write_all(folder + "p.png_corrected.aio", boxes));
        QByteArray answers;
        // One answer for each question and subject, 10 x 3 = 30, first all the subjects of a
        // question and then the next question.
        for (int c = 0; c < 30; ++c)
            answers += (c ? "," : "") + QByteArray("1");
        const QString path = folder + "77_zorvik_result_global.xm";
        QVERIFY(write_all(path, "77\r\nPAGE ID,ID\r\n" + row("11223344", "p.png", "0", "00", answers) + "\r\n"));
        std::vector<permutations_answers> versions{{0, 0, 0, std::vector<char>(30, 'A')}};
        correction_results w(versions, path, survey, {}, 1, nullptr);
        w.resize(1110, 711);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.fit_to_width_inspector();
        w.treeWidget->setCurrentItem(w.treeWidget->topLevelItem(0));
        w.buttonGroupInspector->button(9)->click();
        // A survey's sheet has no mark band above it, versions or not.
        QVERIFY(!w.pushButton_display_marks->isChecked());
        QTest::mouseClick(w.view_inspector->viewport(), Qt::LeftButton, {}, box_point(w, 37, 0));
        // Question 2 and subject 1 give the cell 2 x 3 + 1 = 7 after the fixed columns. Box 2 is
        // the letter C, in place of the A that was there.
        QCOMPARE(w.treeWidget->topLevelItem(0)->text(kFixedColumns + 2 * 3 + 1), QString("C"));
    }

    void identification_edits_data()
    {
        // The identifier is cut to its last characters, as many as the sheet has columns, and then
        // filled with zeros on the left up to 8. The name expected is that of the student found
        // for the result, name and surname joined by a space.
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("8 columns, short") << "8"
                                          << "123"
                                          << "00000123"
                                          << "Ana Pla";
        // No student ends in these digits, so both name cells hold one space, and with the space
        // that joins them the text is three spaces long.
        QTest::newRow("8 columns, long") << "8"
                                         << "1234567890"
                                         << "34567890"
                                         << "   ";
        QTest::newRow("5 columns, short") << "5"
                                          << "123"
                                          << "00000123"
                                          << "Ana Pla";
        // Of 1234567 the last five are kept, 34567. The student listed as 99934567 is still found,
        // because with five columns just the last five digits can be compared.
        QTest::newRow("5 columns, long") << "5"
                                         << "1234567"
                                         << "00034567"
                                         << "Joan Puig";
        // The question mark is kept in its place and filled up like a digit; the result matches no
        // student.
        QTest::newRow("unread digit kept") << "8"
                                           << "12?4"
                                           << "000012?4"
                                           << "   ";
    }
    void identification_edits()
    {
        QFETCH(QString, digits);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, name);
        exam_parameters exam = runs_.exam.exam;
        exam.QS_test_enunciado = digits;
        const auto student = [](const QString &first, const QString &last, const QString &id) {
            struct_student s;
            s.QS_name = first;
            s.QS_surname = last;
            s.QS_id = id;
            return s;
        };
        const QString path = runs_.copy_run(runs_.exam_run);
        auto w = open(path, kVersions, &exam, {student("Ana", "Pla", "00000123"), student("Joan", "Puig", "99934567")});
        QTreeWidgetItem *a = w->treeWidget->topLevelItem(0);
        w->treeWidget->setCurrentItem(a);
        // The name of the scan is what remains of the image path after removing "_corrected.jpg",
        // which has 14 characters. It must be reworked if that ending changes.
        const QByteArray image = a->text(kColumnTestPath).section('/', -1).chopped(14).toLatin1();
        w->checkBox_mod_id->setChecked(true);
        w->lineEdit_mod_id->setText(typed);
        w->button_edit_res_apply->click();
        QCOMPARE(a->text(kColumnId), stored);
        QCOMPARE(a->text(kColumnName) + " " + a->text(kColumnSurname), name);
        // The row keeps its PAGE ID: only the identifier was edited.
        QVERIFY(file_row_of(path, stored.toLatin1()).startsWith("0," + stored.toLatin1() + "," + image + ","));
        // A comma would split the row: refused, nothing changes.
        answered_boxes boxes;
        w->checkBox_mod_id->setChecked(false);
        w->checkBox_mod_code->setChecked(true);
        w->lineEdit_mod_code->setText("1,2");
        w->button_edit_res_apply->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(a->text(kColumnCode) != "1,2");
        // Typed as it is otherwise.
        w->lineEdit_mod_code->setText("?");
        w->button_edit_res_apply->click();
        QCOMPARE(a->text(kColumnCode), QString("?"));
        // What the result file cannot hold is refused where it is typed: the
        // tree and the file keep what they had.
        const QByteArray file = read_all(path);
        // The ß does fit in Latin-1 and is valid by itself. It is applied together with a group
        // that does not fit, and the code staying at "?" shows that one refused field holds back
        // the others.
        w->lineEdit_mod_code->setText(QString::fromUtf8("ß"));
        w->checkBox_mod_group->setChecked(true);
        w->lineEdit_mod_group->setText(QString::fromUtf8("Ł1"));
        w->button_edit_res_apply->click();
        QCOMPARE(boxes.texts.size(), 2);
        // Named, with the Latin letter to write in its place.
        QCOMPARE(boxes.texts[1], w->treeWidget->headerItem()->text(kColumnGroup).prepend("The field \"") +
                                     QString::fromUtf8("\" holds characters that cannot be written in the result "
                                                       "file: \"Ł\" (latin capital letter l with stroke)."));
        // Unlike the check mark, Ł has a plain letter close to it, so the message proposes that
        // letter.
        QCOMPARE(boxes.informatives[1], QString::fromUtf8("Write \"L\" for \"Ł\". Please, change them and apply again."));
        QCOMPARE(a->text(kColumnCode), QString("?"));
        QCOMPARE(read_all(path), file);
    }

    void forced_marks()
    {
        const QString path = runs_.copy_run(runs_.exam_run);
        auto w = open(path);
        QTreeWidgetItem *a = row_of(*w, "12345678");
        w->treeWidget->setCurrentItem(a);
        QVERIFY(!w->frame_edit_marks->isEnabled());
        w->checkBox_mod_marks->click();
        QVERIFY(w->b_use_manual_marks);
        QVERIFY(w->frame_edit_marks->isEnabled());
        // Switching the option on opens the fields but forces nothing yet; a record appears when
        // values are applied.
        QVERIFY(w->vec_force_manual_marks.empty());
        w->checkBox_mod_final_mark->setChecked(true);
        // A forced mark typed with a decimal comma passes as the number it is.
        w->lineEdit_mod_final_mark->setText("7,5");
        w->button_edit_marks_apply->click();
        // The cell shows the mark as it was typed, while pass or fail is decided from the number
        // 7.5.
        QCOMPARE(a->text(kColumnMark), QString("7,5"));
        QCOMPARE(a->text(kColumnPassFail), QString("Pass"));
        {
            answered_boxes boxes;
            // The raised dot is part of Latin-1, so the message names the check mark alone. The
            // mark already forced stays in place.
            w->lineEdit_mod_final_mark->setText(QString::fromUtf8("Excel·lent ✓"));
            w->button_edit_marks_apply->click();
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY(boxes.texts[0].endsWith(
                QString::fromUtf8("holds characters that cannot be written in the result file: \"✓\" (check mark).")));
            QCOMPARE(a->text(kColumnMark), QString("7,5"));
        }
        w->lineEdit_mod_final_mark->setText("8");
        w->button_edit_marks_apply->click();
        QCOMPARE(a->text(kColumnMark), QString("8"));
        QCOMPARE(a->text(kColumnPassFail), QString("Pass"));
        QVERIFY(!w->pushButton_test_alert->isHidden());
        const QByteArray R = __QS_sep_records.toLatin1();
        // A record is the image path and four values, with the mark last. The value -1 means not
        // forced, so that 0 remains free as a value of its own.
        const QByteArray forced =
            "CUSTOM_MANUAL_MARKS:" + a->text(kColumnTestPath).toLatin1() + R + "-1" + R + "-1" + R + "-1" + R + "8";
        QVERIFY(lines_of(path).contains("USE_MANUAL_MARKS:1"));
        QVERIFY(lines_of(path).contains(forced));
        // A forced count of 0 is forced, and comes back so.
        w->checkBox_mod_final_mark->setChecked(false);
        w->checkBox_mod_num_correct_boxes->setChecked(true);
        w->spinBox_num_correct->setValue(0);
        w->button_edit_marks_apply->click();
        QCOMPARE(a->text(kColumnCorrect), QString("0"));
        // Moving to another row and back makes the fields load again from the record, which is
        // where a 0 taken for "not forced" would come to light.
        w->treeWidget->setCurrentItem(row_of(*w, "87654321"));
        w->treeWidget->setCurrentItem(a);
        QVERIFY(w->checkBox_mod_num_correct_boxes->isChecked());
        QCOMPARE(w->spinBox_num_correct->value(), 0);
        // The sheet of no version cannot be forced.
        w->treeWidget->setCurrentItem(row_of(*w, "87654321"));
        QVERIFY(!w->frame_edit_marks->isEnabled());
        // Nothing checked removes the record.
        w->treeWidget->setCurrentItem(a);
        w->checkBox_mod_num_correct_boxes->setChecked(false);
        w->button_edit_marks_apply->click();
        QVERIFY(w->vec_force_manual_marks.empty());
        // The line stays in the file with nothing after the colon, and the count goes back to the
        // 2 that follow from the answers.
        QVERIFY(lines_of(path).contains("CUSTOM_MANUAL_MARKS:"));
        QCOMPARE(a->text(kColumnCorrect), QString("2"));
        // Off: the marks without forced values, the file untouched until the next save.
        const QByteArray before = read_all(path);
        w->checkBox_mod_marks->click();
        QVERIFY(!w->b_use_manual_marks);
        QCOMPARE(read_all(path), before);
    }

    void alerts_counted_and_stepped()
    {
        {
            // One unread digit in the identifier and one unread answer in the same row: two alerts
            // but one sheet. The second row has none.
            const QString path = runs_.exam_file(
                {row("12?45678", "s1.png", "1", "02", "1,2,?,4,1"), row("22222222", "s2.png", "1", "02", "1,2,3,4,1")});
            auto w = open(path);
            w->button_alerts->click();
            QCOMPARE(w->textEdit_alert->toPlainText(), QString("There are 2 alerts, distributed in 1 tests."));
            QCOMPARE(w->button_alerts->text(), QString("Hide Alerts"));
            QTreeWidgetItem *r = row_of(*w, "12?45678");
            // The blue channel is enough to tell the colours apart: 24 in a cell with an alert,
            // 138 in the other cells of such a row, and 220 further down for the alert being
            // visited.
            QCOMPARE(r->background(0).color().blue(), 24);
            QCOMPARE(r->background(1).color().blue(), 138);
            w->button_alerts->click();
            // Hiding the alerts gives the cells the window's normal row colour again.
            QCOMPARE(r->background(0), w->brush_row_background);
        }
        // Alert cells at (2, 0), (2, 14) and (5, 12) in tree order.
        QList<QByteArray> rows;
        // The file name is the first digit of the identifier. Sorting by identifier puts the rows
        // in a known order, on which the positions expected below depend.
        for (const char *id : {"10000000", "20000000", "3000?000", "40000000", "50000000", "60000000"})
            rows << row(id, QByteArray(id).left(1) + ".png", "1", "02",
                        QByteArray(id) == "3000?000"   ? "1,2,3,?,1"
                        : QByteArray(id) == "60000000" ? "1,?,3,4,1"
                                                       : "1,2,3,4,1");
        auto w = open(runs_.exam_file(rows));
        w->treeWidget->sortByColumn(0, Qt::AscendingOrder);
        w->button_alerts->click();
        QCOMPARE(w->textEdit_alert->toPlainText(), QString("There are 3 alerts, distributed in 2 tests."));
        // Position in the tree as a point, with the row as x and the column as y.
        const auto at = [&] {
            return QPoint(w->treeWidget->indexOfTopLevelItem(w->treeWidget->currentItem()),
                          w->treeWidget->currentColumn());
        };
        w->treeWidget->setCurrentItem(w->treeWidget->topLevelItem(0));
        w->button_next_alert->click();
        QCOMPARE(at(), QPoint(2, 0));
        QCOMPARE(w->treeWidget->topLevelItem(2)->background(0).color().blue(), 220);
        // The last position is repeated in both lists because stepping beyond either end stays
        // where it is and does not wrap round.
        const QList<QPoint> forward{{2, 14}, {5, 12}, {5, 12}}, back{{2, 14}, {2, 0}, {2, 0}};
        for (const QPoint &p : forward) {
            w->button_next_alert->click();
            QCOMPARE(at(), p);
        }
        for (const QPoint &p : back) {
            w->button_previous_alert->click();
            QCOMPARE(at(), p);
        }
        w->button_last_alert->click();
        QCOMPARE(at(), QPoint(5, 12));
        w->button_first_alert->click();
        QCOMPARE(at(), QPoint(2, 0));
        // A corrected alert takes the row colour at the next step, a row without any turns white.
        w->treeWidget->topLevelItem(5)->setText(12, "B");
        w->button_first_alert->click();
        QCOMPARE(w->treeWidget->topLevelItem(5)->background(0), __QB_plain);
    }

    void search_over_the_tree()
    {
        const auto student = [](const QString &first, const QString &id) {
            struct_student s;
            s.QS_name = first;
            s.QS_surname = "Vidal";
            s.QS_id = id;
            return s;
        };
        // Upper and lower case are mixed on purpose: "ana" has to match "Ana" and also the end of
        // "JOHANA".
        auto w = open(runs_.copy_run(runs_.exam_run), kVersions, nullptr,
                      {student("Ana", "12345678"), student("JOHANA", "87654321")});
        w->button_search->click();
        QVERIFY(!w->lineEdit_search->isHidden());
        QCOMPARE(w->lineEdit_search->text(), QString());
        w->lineEdit_search->setText("ana");
        w->button_search_text->click();
        QCOMPARE(w->list_search_results.size(), 2);
        // The search starts on its first result, so there is a next one but no previous one. With
        // two results a single step turns this round.
        QVERIFY(w->button_next_search->isEnabled());
        QVERIFY(!w->button_previous_search->isEnabled());
        w->button_next_search->click();
        QCOMPARE(w->treeWidget->currentItem(), w->list_search_results[1]);
        QVERIFY(!w->button_next_search->isEnabled());
        QVERIFY(w->button_previous_search->isEnabled());
        w->lineEdit_search->setText("zzz");
        w->button_search_text->click();
        QVERIFY(!w->label_text_not_found->isHidden());
        // The note that nothing was found goes away as soon as the text is edited, without a new
        // search.
        QTest::keyClick(w->lineEdit_search, Qt::Key_Backspace);
        QVERIFY(w->label_text_not_found->isHidden());
    }

    void display_settings_dialog()
    {
        auto w = open(runs_.copy_run(runs_.exam_run));
        w->treeWidget->setCurrentItem(row_of(*w, "12345678"));
        w->open_settings_form();
        auto *d = top_level<setting_results>();
        QVERIFY(d);
        QVERIFY(d->checkBox_show_marks->isChecked());
        QVERIFY(!d->checkBox_mod_marks->isChecked());
        // The dialog acts on the window at the moment of the click, in its flags as well as in its
        // own check box on the main window.
        d->checkBox_show_marks->click();
        QVERIFY(!w->b_show_marks);
        d->checkBox_mod_marks->click();
        QVERIFY(w->b_use_manual_marks);
        QVERIFY(w->checkBox_mod_marks->isChecked());
        // Cancel just closes the dialog and takes nothing back, as the mark option still being off
        // when it opens again shows.
        d->pushButton_cancel->click();
        QTRY_VERIFY(!top_level<setting_results>());
        w->open_settings_form();
        d = top_level<setting_results>();
        QVERIFY(!d->checkBox_show_marks->isChecked());
        d->close();
    }

    // With ZORVIK_RESULTS_SHOTS set to a folder the windows are saved there as
    // we look at them (ZORVIK_RESULTS_LANGUAGE: es or ca for a translation).
    void screenshots()
    {
        results_shots shots;
        if (!shots.active())
            QSKIP("no folder for screenshots");
        QVERIFY(shots.translated());
        // A failed QVERIFY leaves just this lambda, so the remaining pictures are still taken and
        // the test is reported as failed.
        const auto shot = [&](QWidget *w, const QString &name) { QVERIFY(shots.save(w, name)); };
        auto w = shown(runs_.copy_run(runs_.exam_run));
        QVERIFY(w);
        w->pushButton_display_solutions->click();
        w->treeWidget->setCurrentItem(row_of(*w, "12345678"));
        w->toolBox->setCurrentIndex(2);
        shot(w.get(), "inspector_exam");
        w->treeWidget->setCurrentItem(row_of(*w, "87654321"));
        shot(w.get(), "inspector_no_version");
        w->open_settings_form();
        shot(top_level<setting_results>(), "dialog_settings");
        // Each dialog is closed before the next picture, so that it does not lie over the window.
        top_level<setting_results>()->close();
        w->export_results_excel();
        shot(top_level<print_excel_results>(), "dialog_reports");
        top_level<print_excel_results>()->close();
        w->open_export_images_form();
        shot(top_level<print_image_results>(), "dialog_images");
        top_level<print_image_results>()->close();
        std::vector<permutations_answers> versions{{0, 0, 0, {'A', 'B', 'C', 'A'}}};
        correction_results s(versions, runs_.copy_run(runs_.survey_run), runs_.survey_record(), {}, 1, nullptr);
        s.resize(1110, 711);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.fit_to_width_inspector();
        s.treeWidget->setCurrentItem(s.treeWidget->topLevelItem(0));
        shot(&s, "inspector_survey");
    }
};

// Supplies a main with a QApplication, which the widgets need. The moc file is included at the end
// of the source because the class with Q_OBJECT is declared here and not in a header.
QTEST_MAIN(TestResultsInspector)
#include "test_results_examined_sheet.moc"
