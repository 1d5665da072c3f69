// The results window on the result files of correction runs of simulated
// scans: construction, the settings header read and written back, the rows
// rewritten, failures that must leave the file as it was, the layout, the
// zoom by wheel, the wiring and the survey window.
#include "app/core/globals.h"
#include "app/message_box.h"
#include "app/core/file_replace.h"
#include "correction/folder_run.h"
#include "correction/result_file.h"
#include "correction/sheet_engine.h"
#include "mainwindow/user_config.h"
#include "results/correction_results.h"
#include "results/results_layout.h"
#include "tests/correction/correction_fixture.h"
#include "tests/support/read_only_folder.h"
#include "tests/results/results_fixture.h"
#include "tests/support/test_files.h"
#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

namespace {

using test_files::answered_boxes;
using test_files::read_all;
using test_files::result_link;
using test_files::write_all;


// Labels in the order of the columns, hidden ones included.
QStringList header_labels(const QTreeWidget *tree)
{
    QStringList labels;
    for (int c = 0; c < tree->columnCount(); ++c)
        labels << tree->headerItem()->text(c);
    return labels;
}
}  // namespace

// Each test opens windows on a copy of a simulated run or on rows it wrote itself, so what a
// window writes never reaches the runs that the other tests copy. The windows are often left
// unshown; only tests of layout, focus or painting show them.
class TestResultsWindow : public QObject {
    Q_OBJECT
    results_runs runs_;
    // A shorthand that refers into `runs_`, and so is declared after it.
    const test_fixture &exam_ = runs_.exam;
    // Returns the path of a fresh copy; tests may write to it, damage it or replace it.
    QString copy_run(const QString &run) { return runs_.copy_run(run); }
    QString exam_file(const QList<QByteArray> &rows, const QString &name = QStringLiteral("made.xm"))
    {
        return runs_.exam_file(rows, name);
    }
    QString folder_path(const QString &name) const { return runs_.path(name); }

    // Builds the window without showing it. `flag` 0 lets the saved preferences override the
    // settings in the file, 1 does not. `exam` may be null and then means the run's own exam.
    // `versions` is a copy, because the constructor changes the answer lists it receives; a test
    // that wants to see those changes calls the constructor itself.
    std::unique_ptr<correction_results> open_exam(const QString &path, std::vector<permutations_answers> versions,
                                                  int flag = 1, const exam_parameters *exam = nullptr,
                                                  const std::vector<struct_student> &students = {})
    {
        return std::make_unique<correction_results>(versions, path, exam ? *exam : exam_.exam, students, flag, nullptr);
    }

    encuesta_parameters survey_record() const { return runs_.survey_record(); }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole class: without the drawn and corrected sheets
        // there is no result file to open.
        if (!runs_.make())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
        QCOMPARE(int(rows_of(runs_.exam_run + "1234" + kResultFileSuffix).size()), 2);
    }

    // Two tests set `__b_forced_closed` and leave it set while their window is destroyed; this
    // runs after that and clears it for the next test.
    void cleanup()
    {
        __b_forced_closed = false;
        vec_results_configuration.clear();
    }

    void fresh_header_and_rows_rewritten()
    {
        const QString path = copy_run(runs_.exam_run);
        const QList<QByteArray> before = rows_of(path);
        // Page, identifier, image, link, code, group, then five answers as numbers; the third is
        // blank and stays an empty field.
        QCOMPARE(before[0], "0,12345678,a.png," + result_link("a.png") + ",1,02,1,2,,3,4");
        // Opened with versions, it writes its settings header and changes no
        // row; closed without an edit, it writes nothing.
        auto w = open_exam(path, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
        QCOMPARE(w->treeWidget->topLevelItemCount(), 2);
        QVERIFY(w->file_read_whole());
        QCOMPARE(rows_of(path), before);
        // Taken after opening, when the settings header has already been written; the close must
        // not change a byte of it.
        const QByteArray opened = read_all(path);
        QVERIFY(w->close());
        QCOMPARE(read_all(path), opened);
        // The 35 lines up to "TEST RESULTS:". The qualitative lists have eleven fields, one for
        // each mark from 0 to 10, so an empty list is ten semicolons. A PERMUTATION line names
        // code and group, then the questions that count, then after the last colon the discarded
        // ones, here none.
        const QList<QByteArray> header{"%YAML:1.0",
                                       "TEST_CODE:1234",
                                       "NUM_QUESTIONS:5",
                                       "NUM_ANSWERS:4",
                                       "",
                                       "ALERTS_AS_ERROR:1",
                                       "DISPLAY_MARKS_IN_TEST:1",
                                       "RECOMPUTE_MARKS",
                                       "PUNCTUATION",
                                       "DECIMALS:2",
                                       "CORRECT_SCORE:1",
                                       "WRONG_SCORE:0.3333",
                                       "BLANK_SCORE:0",
                                       "USE_THRESHOLD_MARK:1",
                                       "THRESHOLD:5",
                                       "TEXT_APPROVED:Pass",
                                       "TEXT_FAILED:Failed",
                                       "STYLE",
                                       "NUMERIC:1",
                                       "MAX_MARK:10",
                                       "QUALITATIVE:0",
                                       "NUM_QUALITATIVE:1",
                                       "MARK_QUALITATIVE:0;1;2;3;4;5;6;7;8;9;10",
                                       "CORRESPONDENCE_QUALITATIVE:;;;;;;;;;;",
                                       "CORRESPONDENCE_TEXT:;;;;;;;;;;",
                                       "CUSTOM MARKS",
                                       "USE_CUSTOM_VALUES:0",
                                       "CUSTOM_MARK_VALUES:",
                                       "MANUAL_MARKS",
                                       "USE_MANUAL_MARKS:0",
                                       "CUSTOM_MANUAL_MARKS:",
                                       "DISCARD_QUESTIONS:",
                                       "PERMUTATION:1|02:1;2;3;4;5:",
                                       "",
                                       "TEST RESULTS:"};
        const QList<QByteArray> lines = lines_of(path);
        QCOMPARE(lines.mid(0, 35), header);
        QCOMPARE(lines[35], QByteArray("PAGE ID,ID,FILE NAME,EXAM LINK,CODE, GROUP,Q1,Q2,Q3,Q4,Q5,"));
        // Checked on the raw bytes, because the list of lines above does not show how the lines
        // end.
        QVERIFY(read_all(path).contains("TEST RESULTS:\r\nPAGE ID"));
        QCOMPARE(rows_of(path), before);
        // A second window reads what the first wrote and writes it unchanged.
        const QByteArray written = read_all(path);
        auto again = open_exam(path, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
        // save_text_results() returns 1 when the file is as it should be, also when nothing was
        // edited, and 0 when it could not write.
        QCOMPARE(again->save_text_results(), 1);
        QCOMPARE(read_all(path), written);
        // An edit rewrites its row alone, and of it only what was edited; the other row stays.
        for (int i = 0; i < again->treeWidget->topLevelItemCount(); ++i)
            if (again->treeWidget->topLevelItem(i)->text(kColumnTestPath).endsWith("a.png_corrected.jpg"))
                again->treeWidget->topLevelItem(i)->setText(kColumnCode, "2");
        QCOMPARE(again->save_text_results(), 1);
        QCOMPARE(rows_of(path), (QList<QByteArray>{"0,12345678,a.png," + result_link("a.png") + ",2,02,1,2,,3,4",
                                                   before[1]}));
        QVERIFY(again->close());
    }

    void hand_written_row_rewritten()
    {
        // A row no run would have written this way: a page number of 5, a blank inside the image
        // name and a "?" among the answers. All three must survive a save.
        const QString path = exam_file({"5,12345678,scan 01.png," + result_link("scan 01.png") + ",1,02,1,2,,?,3"});
        auto w = open_exam(path, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
        // The path shown is made from the folder of the result file, the image name and
        // "_corrected.jpg".
        QCOMPARE(w->treeWidget->topLevelItem(0)->text(kColumnTestPath),
                 QFileInfo(path).path() + "/scan 01.png_corrected.jpg");
        QCOMPARE(w->treeWidget->topLevelItem(0)->text(kFixedColumns + 3), QString("?"));
        const QList<QByteArray> by_hand = rows_of(path);
        QCOMPARE(w->save_text_results(), 1);
        QCOMPARE(rows_of(path), by_hand);
        // The tree shows letters and the file holds numbers: "B" comes out as 2 in the first
        // answer. The close does the writing here.
        w->treeWidget->topLevelItem(0)->setText(kFixedColumns, "B");
        QVERIFY(w->close());
        QCOMPARE(rows_of(path),
                 QList<QByteArray>{"5,12345678,scan 01.png," + result_link("scan 01.png") + ",1,02,2,2,,?,3"});
    }

    // An edit applied after another writer changed the file: the re-corrected
    // row keeps its new fields where the teacher changed none, a row added
    // meanwhile stays, and of two rows of one scan only the one edited changes.
    void edit_on_the_file_as_it_is_now()
    {
        // Two rows of one image, told apart only by their answers: the first starts with 1 and the
        // second is all 4, shown as D.
        const QByteArray a1 = "0,12345678,a.png," + result_link("a.png") + ",1,02,1,2,,3,4",
                         a2 = "0,12345678,a.png," + result_link("a.png") + ",1,02,4,4,4,4,4",
                         b = "0,87654321,b.png," + result_link("b.png") + ",2,05,4,3,2,1,1";
        const QString path = exam_file({a1, b, a2}, "two_of_a.xm");
        auto w = open_exam(path, {});
        QCOMPARE(w->treeWidget->topLevelItemCount(), 3);
        // b.png re-corrected (new page, answers) and c.png corrected behind the window's back.
        const QByteArray b_new = "3,87654321,b.png," + result_link("b.png") + ",2,05,1,1,1,1,2",
                         c = "0,11111111,c.png," + result_link("c.png") + ",1,02,2,2,2,2,2";
        // Both writes go to the file while the window still shows the rows it read at opening.
        QVERIFY(replace_rows_of_image(path, "b.png", b_new));
        QVERIFY(append_line_replacing(path, c));
        for (int i = 0; i < w->treeWidget->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = w->treeWidget->topLevelItem(i);
            // The row of b.png is tested first, because its old answers, still in the tree, also
            // begin with D; the second branch then finds only the second row of a.png.
            if (item->text(kColumnTestPath).endsWith("b.png_corrected.jpg"))
                item->setText(kColumnGroup, "07");
            else if (item->text(kFixedColumns) == "D")
                item->setText(kColumnCode, "2");
        }
        QCOMPARE(w->save_text_results(), 1);
        // Each edit lands on the file's present row: b.png keeps its new page 3 and its new
        // answers and gets group 07, the second row of a.png gets code 2, and the first row and
        // c.png are as they were.
        QCOMPARE(rows_of(path), (QList<QByteArray>{a1, "0,12345678,a.png," + result_link("a.png") + ",2,02,4,4,4,4,4",
                                                   "3,87654321,b.png," + result_link("b.png") + ",2,07,1,1,1,1,2",
                                                   c}));
        QVERIFY(w->close());
    }

    void survey_title_line_and_columns()
    {
        const QString path = copy_run(runs_.survey_run);
        std::vector<permutations_answers> versions;
        const encuesta_parameters record = survey_record();
        correction_results w(versions, path, record, {}, 1, nullptr);
        // Eleven fixed columns and one for each question and subject, two of each.
        QCOMPARE(w.treeWidget->columnCount(), 11 + 2 * 2);
        QCOMPARE(header_labels(w.treeWidget).mid(11), (QStringList{"Q1S1", "Q1S2", "Q2S1", "Q2S2"}));
        QVERIFY(!w.toolBox->isItemEnabled(1));
        QVERIFY(!w.pushButton_display_info->isEnabled());
        QVERIFY(!w.pushButton_display_info->isChecked());
        // isHidden() and not isVisible(): the window is never shown here, so nothing in it is
        // visible yet.
        QVERIFY(!w.comboBox_sub->isHidden());
        QCOMPARE(w.comboBox_sub->count(), 2);
        QCOMPARE(w.comboBox_res->count(), 3);
        QCOMPARE(w.save_text_results(), 1);
        QVERIFY(w.close());
        const QList<QByteArray> lines = lines_of(path);
        // The title line comes right after "TEST RESULTS:". It names the subjects in full, "Q1
        // Math", where the tree's header says "Q1S1".
        const qsizetype title = lines.indexOf("TEST RESULTS:") + 1;
        QVERIFY(lines[title].endsWith(",CODE, GROUP,Q1 Math,Q1 Art,Q2 Math,Q2 Art,"));
        QCOMPARE(rows_of(path).size(), 1);
        // Six fields before the answers, from page to group, and two questions by two subjects.
        QCOMPARE(rows_of(path).first().split(',').size(), 6 + 4);
    }

    // A survey's window on a file another writer renamed over its own reads
    // it again; a code applied at once writes into that file.
    void survey_window_on_a_replaced_file()
    {
        const QString path = copy_run(runs_.survey_run);
        std::vector<permutations_answers> versions;
        // The cells that mirror the file: identifier to group, and the answers. The columns
        // between them are left out of the comparison.
        const auto cells = [](const correction_results &r) {
            QStringList c;
            for (int i = 0; i < r.treeWidget->topLevelItemCount(); ++i)
                for (int k = kColumnId; k < r.treeWidget->columnCount(); ++k)
                    if (k <= kColumnGroup || k >= kFixedColumns)
                        c << r.treeWidget->topLevelItem(i)->text(k);
            return c;
        };
        correction_results w(versions, path, survey_record(), {}, 1, nullptr);
        const QByteArray row = rows_of(path).first();
        QList<QByteArray> answers = row.split(',');
        // Field 6 is the first answer, after page, identifier, image, link, code and group. It is
        // changed to another valid value, so the two contents differ in exactly one cell.
        answers[6] = answers[6] == "1" ? "2" : "1";
        const QByteArray other = answers.join(',');
        // The new content is put in place by a rename, so the window's path now leads to a
        // different file from the one it read.
        QVERIFY(write_file_replacing(path, read_all(copy_run(runs_.survey_run)).replace(row, other)));
        // The tree shows the number as a letter: 1 is A, 2 is B.
        const QString letter(QChar('A' + answers[6].toInt() - 1));
        // The window notices the change by itself, through the event loop, so the test waits for
        // the cell to change.
        QTRY_COMPARE(w.treeWidget->topLevelItem(0)->text(kFixedColumns), letter);
        w.treeWidget->setCurrentItem(w.treeWidget->topLevelItem(0));
        // Replaced again with no wait: the click below comes before the event loop has run, so the
        // apply must work on the file as it is now and not on what the tree shows.
        QVERIFY(write_file_replacing(path, read_all(path).replace(other, row)));
        w.checkBox_mod_code->setChecked(true);
        w.lineEdit_mod_code->setEnabled(true);
        w.lineEdit_mod_code->setText("3");
        w.button_edit_res_apply->click();
        // Field 6 is again the original answer, not the one the tree held at the click, and field
        // 4 has the new code.
        QCOMPARE(rows_of(path).first().split(',').value(6), row.split(',').value(6));
        QCOMPARE(rows_of(path).first().split(',').value(4), QByteArray("3"));
        // A window opened afresh shows what the file holds; the first window must have ended with
        // the same cells.
        correction_results fresh(versions, path, survey_record(), {}, 1, nullptr);
        QCOMPARE(cells(w), cells(fresh));
    }

    // A new result file's "Pass" and "Failed" are the program's own texts:
    // shown, and written back, in the teacher's language; a teacher's own stay.
    void pass_texts_in_the_teachers_language()
    {
        QTranslator spanish;
        QVERIFY(spanish.load(QStringLiteral(":/myresources/trans_es")));
        // Installed before the window is built, since the texts are chosen while the settings are
        // read.
        QApplication::installTranslator(&spanish);
        const QString path = copy_run(runs_.exam_run);
        auto w = open_exam(path, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
        QCOMPARE(w->lineEdit_approved->text(), QStringLiteral("Aprobado"));
        QCOMPARE(w->lineEdit_failed->text(), QStringLiteral("Suspenso"));
        QVERIFY(w->close());
        QVERIFY(lines_of(path).contains("TEXT_APPROVED:Aprobado"));
        QByteArray bytes = read_all(path);
        // Stands for a teacher's own wording: it is not the program's text in any form, so the
        // next window must leave it alone.
        bytes.replace("TEXT_APPROVED:Aprobado", "TEXT_APPROVED:Apto");
        QVERIFY(write_all(path, bytes));
        auto again = open_exam(path, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
        QApplication::removeTranslator(&spanish);
        QCOMPARE(again->lineEdit_approved->text(), QStringLiteral("Apto"));
        QCOMPARE(again->lineEdit_failed->text(), QStringLiteral("Suspenso"));
    }

    // Each row gives header lines as they might stand in a file and the lines the window must
    // write back. Values out of form are corrected or ignored, and the file still opens.
    void settings_read_and_written_back_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QList<QByteArray>>("written");
        // The separators inside the forced marks come from the program's globals, so the rows
        // follow if those change.
        const QByteArray R = __QS_sep_records.toLatin1(), F = __QS_sep_fields.toLatin1();
        // " 2" with its blank is not taken for 2, and the file comes back with three decimals.
        QTest::newRow("decimals with a blank") << QList<QByteArray>{"DECIMALS: 2"} << QList<QByteArray>{"DECIMALS:3"};
        // A score above 1 is brought down to 1, and one that is not a number becomes 0.
        QTest::newRow("score above its range")
            << QList<QByteArray>{"CORRECT_SCORE:2"} << QList<QByteArray>{"CORRECT_SCORE:1"};
        QTest::newRow("score no number") << QList<QByteArray>{"WRONG_SCORE:much"} << QList<QByteArray>{"WRONG_SCORE:0"};
        QTest::newRow("alerts as a word")
            << QList<QByteArray>{"ALERTS_AS_ERROR:yes"} << QList<QByteArray>{"ALERTS_AS_ERROR:0"};
        // 7 is no known value, so the 1 of the run's own header stands; 2 in the next row is known
        // and is kept.
        QTest::newRow("display 7 ignored")
            << QList<QByteArray>{"DISPLAY_MARKS_IN_TEST:7"} << QList<QByteArray>{"DISPLAY_MARKS_IN_TEST:1"};
        QTest::newRow("display marks only")
            << QList<QByteArray>{"DISPLAY_MARKS_IN_TEST:2"} << QList<QByteArray>{"DISPLAY_MARKS_IN_TEST:2"};
        QTest::newRow("marks trimmed") << QList<QByteArray>{"MARK_QUALITATIVE: 3 ;4"}
                                       << QList<QByteArray>{"MARK_QUALITATIVE:3;4"};
        // Three fields are given and eleven written: the list is filled with empty ones, ten
        // semicolons in all.
        QTest::newRow("bands") << QList<QByteArray>{"CORRESPONDENCE_QUALITATIVE:1,2;;3"}
                               << QList<QByteArray>{"CORRESPONDENCE_QUALITATIVE:1,2;;3;;;;;;;;"};
        // Only the first colon divides key from value; the later ones belong to the text.
        QTest::newRow("texts keep their colon")
            << QList<QByteArray>{"TEXT_APPROVED:Pass: yes", "CORRESPONDENCE_TEXT:A: top;B"}
            << QList<QByteArray>{"TEXT_APPROVED:Pass: yes", "CORRESPONDENCE_TEXT:A: top;B;;;;;;;;;"};
        // Written in order of value, not of entry: 5 before 7. "x" is no number, so its mark is
        // written empty, after the others.
        QTest::newRow("custom values") << QList<QByteArray>{"USE_CUSTOM_VALUES:1", "CUSTOM_MARK_VALUES:7;B|5;C|x;D"}
                                       << QList<QByteArray>{"USE_CUSTOM_VALUES:1", "CUSTOM_MARK_VALUES:5;C|7;B|;D"};
        // A record has five fields: the path and four values. The second record has only four and
        // is dropped, while the first keeps the colon in its path.
        QTest::newRow("forced marks") << QList<QByteArray>{"USE_MANUAL_MARKS:1",
                                                           "CUSTOM_MANUAL_MARKS:C:/s/a.png_corrected.jpg" + R + "3" +
                                                               R + "1" + R + "-1" + R + "-1" + F + "b.png" + R + "1" +
                                                               R + "2" + R + "3"}
                                      << QList<QByteArray>{"USE_MANUAL_MARKS:1",
                                                           "CUSTOM_MANUAL_MARKS:C:/s/a.png_corrected.jpg" + R + "3" +
                                                               R + "1" + R + "-1" + R + "-1"};
        // PERMUTATION_ALL applies to both versions and the later line for 2|05 replaces it there.
        // On writing, each version gets a line of its own.
        QTest::newRow("every version, then one")
            << QList<QByteArray>{"PERMUTATION_ALL:1;2;4:3;5", "PERMUTATION:2|05:1;2;3;4;5:"}
            << QList<QByteArray>{"PERMUTATION:1|02:1;2;4:3;5", "PERMUTATION:2|05:1;2;3;4;5:"};
        // The line names a version the window was not given, so it changes nothing and both
        // versions count all five questions.
        QTest::newRow("no such version") << QList<QByteArray>{"PERMUTATION:7|07:1:2;3;4;5"}
                                         << QList<QByteArray>{"PERMUTATION:1|02:1;2;3;4;5:",
                                                              "PERMUTATION:2|05:1;2;3;4;5:"};
    }
    void settings_read_and_written_back()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QList<QByteArray>, written);
        // The lines follow the run's own header, so they override it.
        const QString path = copy_run(runs_.exam_run);
        QByteArray bytes = read_all(path);
        // The blank line before "TEST RESULTS:" marks the end of the settings; the new lines go in
        // just ahead of it.
        bytes.replace("\r\n\r\nTEST RESULTS:", "\r\n" + lines.join("\r\n") + "\r\n\r\nTEST RESULTS:");
        QVERIFY(write_all(path, bytes));
        answered_boxes boxes;
        auto w = open_exam(path, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}, {0, 2, 5, {'D', 'C', 'B', 'A', 'A'}}});
        QCOMPARE(w->save_text_results(), 1);
        QVERIFY(w->close());
        const QList<QByteArray> out = lines_of(path);
        for (const QByteArray &line : written)
            QVERIFY2(out.contains(line), line.constData());
        QVERIFY(!out.contains("PERMUTATION_ALL:1;2;3;4;5:"));
        // One line further down than in a fresh header with a single version: two PERMUTATION
        // lines instead of one. The lines put in above are merged into the settings and not
        // carried along as extra ones.
        QCOMPARE(int(out.indexOf("TEST RESULTS:")), 35);
    }

    void writer_escapes_on_a_copy()
    {
        const QString path = copy_run(runs_.exam_run);
        auto w = open_exam(path, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
        QTableWidget *table = w->tableWidget_custom_mark_values;
        // With sorting on, the new row could move as soon as its first cell is set, and the second
        // cell would land in another row.
        table->setSortingEnabled(false);
        table->insertRow(0);
        auto *mark = new QTableWidgetItem;
        // Stored as a number and not as text, so that the column sorts by value.
        mark->setData(Qt::DisplayRole, 6.5);
        table->setItem(0, 0, mark);
        table->setItem(0, 1, new QTableWidgetItem("a;b|c:d"));
        w->lineEdit_correspondence_to_mark_1->setText("x;y");
        struct_force_manual_marks forced;
        // Both separators of the forced marks are put inside the path itself.
        forced.QS_test_path = "p" + __QS_sep_records + "q" + __QS_sep_fields + "r";
        forced.QS_final_mark = "8";
        w->vec_force_manual_marks = {forced};
        QCOMPARE(w->save_text_results(), 1);
        const QList<QByteArray> out = lines_of(path);
        // The "%" before the colon says that the values are escaped: ";" is %3B, "|" is %7C and
        // ":" is %3A. A key whose values need no escape is written without it.
        QVERIFY(out.contains("CUSTOM_MARK_VALUES%:6.5;a%3Bb%7Cc%3Ad"));
        // The field for mark 1 is the second of the eleven, after the one for mark 0, hence the
        // leading semicolon.
        QVERIFY(out.contains("CORRESPONDENCE_TEXT%:;x%3By;;;;;;;;;"));
        const QByteArray R = __QS_sep_records.toLatin1();
        // Here there is no escaping: the separators in the path are replaced by ";" and "|", and
        // the values not set are written as -1.
        QVERIFY(out.contains("CUSTOM_MANUAL_MARKS:p;q|r" + R + "-1" + R + "-1" + R + "-1" + R + "8"));
        // The replacement is made on a copy for the file; the path in memory must still match the
        // one in the tree.
        QCOMPARE(w->vec_force_manual_marks.front().QS_test_path, forced.QS_test_path);
    }

    void preferences_only_after_a_run()
    {
        const QString path = copy_run(runs_.exam_run);
        QByteArray bytes = read_all(path);
        // 3 in the file, 1 in the preferences and 2 by default, so the button that is checked
        // tells which of them was used.
        bytes.replace("DECIMALS:2", "DECIMALS:3");
        QVERIFY(write_all(path, bytes));
        vec_results_configuration = {"DECIMALS:1", "TEXT_FAILED:Suspens"};
        // With 1 the file's settings stand; with 0 the preferences win, for the decimals and for
        // the failed text alike.
        for (int flag : {1, 0}) {
            auto w = open_exam(path, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}}, flag);
            QCOMPARE(w->radioButton_1decimals->isChecked(), flag == 0);
            QCOMPARE(w->radioButton_3decimals->isChecked(), flag == 1);
            QCOMPARE(w->lineEdit_failed->text(), QString(flag == 0 ? "Suspens" : "Failed"));
        }
    }

    void unreadable_files_stay_as_they_are()
    {
        answered_boxes boxes;
        // The folder does not exist either, so nothing could be created there by accident unless
        // the folder were made too.
        const QString missing = folder_path("nowhere/1234_zorvik_result_global.xm");
        {
            auto w = open_exam(missing, {});
            QCOMPARE(w->treeWidget->topLevelItemCount(), 0);
            // The window opens empty and knows that it has not read its file; closing it must not
            // leave a new file behind.
            QVERIFY(!w->file_read_whole());
            QCOMPARE(w->brush_row_background, __QB_plain);
            QVERIFY(w->close());
        }
        QCOMPARE(boxes.texts, QStringList{"Could not open the input file. Please, select a correct one!!\n Error in "
                                          "file: " +
                                          missing});
        QVERIFY(!QFile::exists(missing));

        boxes.texts.clear();
        const QString empty = folder_path("empty_zorvik_result_global.xm");
        QVERIFY(write_all(empty, QByteArray()));
        {
            auto w = open_exam(empty, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
            // Refused with 0: what is in the window did not come from this file, so nothing may be
            // written over it.
            QCOMPARE(w->save_text_results(), 0);
            QVERIFY(w->close());
        }
        QCOMPARE(boxes.texts, QStringList{"Could not find the file type. Please, select a correct one!!\n Error in "
                                          "file: " +
                                          empty});
        QCOMPARE(QFileInfo(empty).size(), 0);

        // A header that ends before "TEST RESULTS:" is shown but never written.
        const QString cut = copy_run(runs_.exam_run);
        QByteArray bytes = read_all(cut);
        // Cut in the middle of the settings, so the line that opens the results and all the rows
        // are gone.
        bytes.truncate(bytes.indexOf("DISCARD_QUESTIONS"));
        QVERIFY(write_all(cut, bytes));
        {
            auto w = open_exam(cut, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
            QCOMPARE(w->treeWidget->topLevelItemCount(), 0);
            QVERIFY(w->close());
        }
        // The window holds no rows for this file; writing them back would make the loss of the
        // rest final.
        QCOMPARE(read_all(cut), bytes);
    }

    void failed_write_keeps_the_file_and_the_tree()
    {
        const QString folder = folder_path("locked");
        read_only_folder locked(folder);
        if (!locked.usable())
            QSKIP("no way to make a folder read-only for this user here");
        const QString path = folder + "/1234_zorvik_result_global.xm";
        // The file must be in place before the folder is locked, as no new file can be put there
        // afterwards.
        QVERIFY(QFile::copy(copy_run(runs_.exam_run), path));
        answered_boxes boxes;
        // Opening with versions recomputes the marks and rewrites the file once.
        auto w = open_exam(path, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
        const QByteArray before = read_all(path);
        QVERIFY(locked.lock());
        {
            // On a share that cannot be written, it still opens and shows, and
            // says nothing while it has nothing to change.
            auto reader = open_exam(path, {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
            QCOMPARE(reader->treeWidget->topLevelItemCount(), 2);
            QVERIFY(reader->close());
            QCOMPARE(boxes.texts, QStringList{});
        }
        // An edit that cannot reach the file: the save returns 0, one box names the path, and the
        // file keeps its bytes.
        w->treeWidget->topLevelItem(0)->setText(kFixedColumns, "C");
        QCOMPARE(w->save_text_results(), 0);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains(path));
        QCOMPARE(read_all(path), before);
        // The tree is not rolled back, so the teacher can still save the edit once the folder is
        // writable.
        QCOMPARE(w->treeWidget->topLevelItemCount(), 2);
        QCOMPARE(w->treeWidget->topLevelItem(0)->text(kFixedColumns), QString("C"));
        // Closing asks: try again (fails again), then close without saving.
        boxes.answers = {QMessageBox::Retry, QMessageBox::Discard};
        QVERIFY(w->close());
        QCOMPARE(boxes.asked, 2);
        QCOMPARE(read_all(path), before);
    }

    // Settings typed and not applied, as a teacher leaves them when the
    // connection drops: the close after the lost connection writes them as
    // the window's own close does, and the next opening marks by them.
    void forced_close_writes_what_a_close_writes()
    {
        // The pass with an ordinary close comes first and sets the standard for the forced one.
        const std::vector<permutations_answers> versions{{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}};
        QStringList after;
        for (const bool forced : {false, true}) {
            // Each pass starts from an untouched copy, so the second cannot pass on what the first
            // wrote.
            const QString path = copy_run(runs_.exam_run);
            auto w = open_exam(path, versions);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            // The value is typed and the focus stays in the box, so no later step confirms it; the
            // close must take it over by itself.
            w->spin_box_wrong->setFocus();
            w->spin_box_wrong->selectAll();
            QTest::keyClicks(w->spin_box_wrong, QStringLiteral("0,25"));
            w->lineEdit_approved->selectAll();
            QTest::keyClicks(w->lineEdit_approved, QStringLiteral("Apto"));
            // Set only around the close; the windows opened afterwards for checking must behave as
            // usual.
            __b_forced_closed = forced;
            QVERIFY(w->close());
            __b_forced_closed = false;
            // Typed with a comma and written with a point: the file's form does not depend on how
            // the number was entered.
            QVERIFY(lines_of(path).contains("WRONG_SCORE:0.25"));
            QVERIFY(lines_of(path).contains("TEXT_APPROVED:Apto"));
            auto again = open_exam(path, versions);
            QStringList shown;
            // Mark and result of each row as the next opening works them out from the settings
            // just saved.
            for (int i = 0; i < again->treeWidget->topLevelItemCount(); ++i)
                shown << again->treeWidget->topLevelItem(i)->text(kColumnMark) + QLatin1Char(' ') +
                             again->treeWidget->topLevelItem(i)->text(kColumnPassFail);
            QCOMPARE(again->lineEdit_approved->text(), QStringLiteral("Apto"));
            if (forced)
                QCOMPARE(shown, after);
            // Empty until the first pass ends, which is why only the forced pass compares.
            after = shown;
        }
    }

    void versions_and_the_question_count()
    {
        answered_boxes boxes;
        // Seven answers, three answers, and a second list for the same code 2 and group 7, for a
        // test of five questions.
        std::vector<permutations_answers> versions{{0, 2, 7, {'A', 'B', 'C', 'D', 'A', 'B', 'C'}},
                                                   {0, 3, 23, {'B', 'C', 'D'}},
                                                   {0, 2, 7, {'D', 'D', 'D', 'D', 'D'}}};
        correction_results w(versions, copy_run(runs_.exam_run), exam_.exam, {}, 1, nullptr);
        // One box for all the versions: it names the first count that does not fit, 7 against 5.
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains("\nPermutations questions number: 7"));
        QVERIFY(boxes.texts.first().contains("\nTest questions number: 5"));
        // The caller's list is cut or padded with A to the test's questions.
        QCOMPARE(versions[0].vec_answers, (std::vector<char>{'A', 'B', 'C', 'D', 'A'}));
        QCOMPARE(versions[1].vec_answers, (std::vector<char>{'B', 'C', 'D', 'A', 'A'}));
        // One chooser item and one discard record per code and group; counters per version given.
        QCOMPARE(w.comboBox_discard_permutation->count(), 2);
        QCOMPARE(w.comboBox_discard_permutation->itemText(0), QString("2 | 07"));
        QCOMPARE(w.comboBox_discard_permutation->itemText(1), QString("3 | 23"));
        QCOMPARE(w.vec_discard_questions.size(), size_t(2));
        QCOMPARE(w.vec_discard_questions[0].QS_group, QString("07"));
        QCOMPARE(w.vec_discard_questions[0].QSL_evaluated, (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(w.answer_correct.size(), size_t(3));
        // The first version is the one selected for discarding when the window opens.
        QCOMPARE(w.QS_discard_code + "|" + w.QS_discard_group, QString("2|07"));
        // Q + 11 columns.
        QCOMPARE(w.treeWidget->columnCount(), 16);
        // "Blank Answers" is the last of the eleven fixed columns; the questions follow it.
        QCOMPARE(header_labels(w.treeWidget).mid(10), (QStringList{"Blank Answers", "Q1", "Q2", "Q3", "Q4", "Q5"}));
        // One rectangle for each box of the sheet: five questions by four answers.
        QCOMPARE(w.vec_box_rects.size(), size_t(5 * 4));

        // A test without code or group: every version becomes (0, 0).
        exam_parameters plain = exam_.exam;
        // With neither in use, the codes 4 and 5 and the groups 9 and 1 no longer tell the
        // versions apart, so a single "0 | 00" is left.
        plain.QS_use_code = plain.QS_use_group = "0";
        std::vector<permutations_answers> two{{0, 4, 9, {'A'}}, {0, 5, 1, {'B'}}};
        correction_results p(two, copy_run(runs_.exam_run), plain, {}, 1, nullptr);
        QCOMPARE(p.comboBox_discard_permutation->count(), 1);
        QCOMPARE(p.comboBox_discard_permutation->itemText(0), QString("0 | 00"));
        QCOMPARE(p.vec_discard_questions.front().QS_code + p.vec_discard_questions.front().QS_group, QString("000"));
    }

    void names_by_identifier_prefix()
    {
        const QString path = exam_file({",00345678,a.png," + result_link("a.png") + ",1,02,1,2,3,4,1",
                                        ",12345678,b.png," + result_link("b.png") + ",1,02,1,2,3,4,1"});
        exam_parameters six = exam_.exam;
        // Six here gives the prefix "00", which fills the identifier up to eight characters.
        six.QS_test_enunciado = "6";
        const auto student = [](const QString &name, const QString &surname, const QString &id) {
            struct_student s;
            s.QS_name = name;
            s.QS_surname = surname;
            s.QS_id = id;
            return s;
        };
        const std::vector<struct_student> students{student("Ana", "Vidal", "12345678"),
                                                   student("Joan", "Puig", "99999999")};
        // Tells a row without a name, " ", from an identifier found on no row or on several.
        const auto name_of = [](const correction_results &w, const QString &id) {
            const QList<QTreeWidgetItem *> rows = w.treeWidget->findItems(id, Qt::MatchExactly, kColumnId);
            return rows.size() == 1 ? rows.first()->text(kColumnName) + " " + rows.first()->text(kColumnSurname)
                                    : QString("<no row>");
        };
        auto w = open_exam(path, {}, 1, &six, students);
        QCOMPARE(w->QS_id_zero_prefix, QString("00"));
        // With the prefix, the six digits after "00" are compared with the end of the student's
        // identifier: 345678 is the end of 12345678. The sheet that reads 12345678 does not begin
        // with "00" and gets no name, although it equals the identifier in full.
        QCOMPARE(name_of(*w, "00345678"), QString("Ana Vidal"));
        QCOMPARE(name_of(*w, "12345678"), QString(" "));
        QVERIFY(!w->treeWidget->isColumnHidden(kColumnName));
        // Without versions the mark columns are hidden and the mark pages disabled.
        QVERIFY(w->treeWidget->isColumnHidden(kColumnMark));
        QVERIFY(!w->toolBox->isItemEnabled(0));
        QVERIFY(!w->pushButton_display_marks->isEnabled());
        QVERIFY(!w->frame_edit_marks->isEnabled());

        // The exam's own setting leaves no prefix, so identifiers are compared whole and the two
        // results change places.
        exam_parameters eight = exam_.exam;
        auto e = open_exam(path, {}, 1, &eight, students);
        QCOMPARE(e->QS_id_zero_prefix, QString());
        QCOMPARE(name_of(*e, "00345678"), QString(" "));
        QCOMPARE(name_of(*e, "12345678"), QString("Ana Vidal"));
        // Without a list of students there are no names to show, and the column is hidden.
        auto none = open_exam(path, {});
        QVERIFY(none->treeWidget->isColumnHidden(kColumnName));
    }

    // The widths add up from the left: the tree begins at 11, and the inspector 5 after the tree's
    // end. In the first row 11 + 348 + 5 = 364, and 364 + 421 = 785, which is 5 before the menu at
    // 790.
    void geometry_rules_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("tree_height");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QRect>("inspector");
        QTest::addColumn<int>("tree_width");
        // The tab widget is 1090 wide: the menu at 790, the inspector 5 before it.
        QTest::newRow("form size, tall tree") << QSize(1110, 711) << 851 << true << QRect(364, 40, 421, 811) << 348;
        QTest::newRow("form size, tree 820") << QSize(1110, 711) << 820 << true << QRect(364, 40, 421, 820) << 348;
        // The smaller window gives a narrower inspector, 303, and the tree takes what is left: 11
        // + 466 + 5 = 482, and 482 + 303 = 785 again.
        QTest::newRow("800 x 600") << QSize(800, 600) << 851 << true << QRect(482, 40, 303, 584) << 466;
        // Hidden menu: the inspector ends 10 short of the tab widget's edge.
        QTest::newRow("menu hidden") << QSize(1110, 711) << 851 << false << QRect(659, 40, 421, 811) << 643;
    }
    void geometry_rules()
    {
        QFETCH(QSize, frame);
        QFETCH(int, tree_height);
        QFETCH(bool, menu);
        QFETCH(QRect, inspector);
        QFETCH(int, tree_width);
        inspector_geometry_in in;
        in.window_frame = frame;
        // The tree starts 40 from the top and ends 30 above the bottom, so the wanted tree height
        // comes out of the calculation.
        in.tab_widget = QSize(1090, tree_height + 30 + 40);
        // These sizes are the input; of the tree only its corner, 11 and 40, comes back unchanged
        // in the result.
        in.tree = QRect(11, 40, 341, 541);
        in.tool_box = QRect(787, 2, 290, 603);
        in.inspector = QRect(359, 40, 421, 541);
        in.zoom_frame = QSize(419, 41);
        in.alert_button_width = 37;
        in.menu_shown = menu;
        const inspector_geometry g = compute_inspector_geometry(in);
        QCOMPARE(g.inspector, inspector);
        QCOMPARE(g.tree, QRect(11, 40, tree_width, tree_height));
        QCOMPARE(g.tool_box, QRect(790, 2, 290, 40 + tree_height));
        // Centred over the inspector, 209 being half of 419 rounded down, and directly above it by
        // its own height of 41, which puts it at -1.
        QCOMPARE(g.zoom_frame, QPoint(inspector.x() + inspector.width() / 2 - 209, 40 - 41));
        // The right edge of the button lies on the right edge of the tree.
        QCOMPARE(g.alert_button_x, 11 + tree_width - 37);
        if (!menu)
            QCOMPARE(g.inspector.right() + 1, 1090 - 10);
    }

    // The rules tested above as numbers, now on a real window.
    void layout_follows_the_window_and_the_menu()
    {
        auto w = open_exam(copy_run(runs_.exam_run), {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
        w->resize(1110, 711);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Measured and not assumed: the width of the tab widget depends on the style's margins.
        const int tab = w->tabWidget->width();
        QCOMPARE(w->toolBox->x(), tab - 300);
        QCOMPARE(w->scrollArea_1->x() + w->scrollArea_1->width(), w->toolBox->x() - 5);
        QCOMPARE(w->inspector_panel->geometry(), QRect(QPoint(0, 0), w->scrollArea_1->size()));
        // Every resize starts the band editor's labels from their resting widths.
        w->resize(1000, 700);
        // The widths after a first resize to this size. Going away and coming back must give them
        // again; widths worked out from the previous ones would drift with every resize.
        const int label_width = w->label_8->width(), list_width = w->listWidget_numeric_mark->width();
        w->resize(1110, 711);
        w->resize(1000, 700);
        QCOMPARE(w->label_8->width(), label_width);
        QCOMPARE(w->listWidget_numeric_mark->width(), list_width);
        QTest::mouseClick(w->pushButton_show_menu, Qt::LeftButton);
        QVERIFY(!w->toolBox->isVisible());
        QVERIFY(!w->b_toolbox_menu_visible);
        // The inspector takes over the room of the hidden menu, up to 10 before the edge.
        QCOMPARE(w->scrollArea_1->x() + w->scrollArea_1->width(), w->tabWidget->width() - 10);
        QTest::mouseClick(w->pushButton_show_menu, Qt::LeftButton);
        QVERIFY(w->toolBox->isVisible());
        // The Statistics tab routes the wheel to its view and ends any drag.
        w->b_inspector_dragging = true;
        w->tabWidget->setCurrentIndex(1);
        QVERIFY(!w->b_inspector_tab);
        QVERIFY(!w->b_inspector_dragging);
        w->tabWidget->setCurrentIndex(0);
        QVERIFY(w->b_inspector_tab);
    }

    // A step is 1.25, and back 1 / 1.25 = 0.8. "consumed" says whether the window's filter keeps
    // the event from the view, which would otherwise scroll with it.
    void ctrl_wheel_zooms_once_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("delta");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("consumed");
        for (int tab : {0, 1}) {
            const QByteArray view = tab == 0 ? "inspector, " : "statistics, ";
            QTest::newRow(view + "120") << tab << 120 << Qt::KeyboardModifiers(Qt::ControlModifier) << 1.25 << true;
            QTest::newRow(view + "-120") << tab << -120 << Qt::KeyboardModifiers(Qt::ControlModifier) << 0.8 << true;
            // Three notches in one event are still one step.
            QTest::newRow(view + "360") << tab << 360 << Qt::KeyboardModifiers(Qt::ControlModifier) << 1.25 << true;
            // Half a notch makes no step, but it is taken all the same, so that the view does not
            // scroll while Ctrl is held.
            QTest::newRow(view + "60") << tab << 60 << Qt::KeyboardModifiers(Qt::ControlModifier) << 1.0 << true;
            // Ctrl must be the only modifier; with Shift, or with no key, the event is left to the
            // view.
            QTest::newRow(view + "Ctrl+Shift")
                << tab << 120 << (Qt::ControlModifier | Qt::ShiftModifier) << 1.0 << false;
            QTest::newRow(view + "no Ctrl") << tab << 120 << Qt::KeyboardModifiers() << 1.0 << false;
        }
    }
    void ctrl_wheel_zooms_once()
    {
        QFETCH(int, tab);
        QFETCH(int, delta);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(double, scale);
        QFETCH(bool, consumed);
        auto w = open_exam(copy_run(runs_.exam_run), {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->tabWidget->setCurrentIndex(tab);
        QGraphicsView *view = tab == 0 ? w->view_inspector : w->view_statistics;
        QGraphicsView *other = tab == 0 ? w->view_statistics : w->view_inspector;
        // The application's modifiers are the keyboard's: press them for real.
        const Qt::Key keys[] = {Qt::Key_Control, Qt::Key_Shift};
        const Qt::KeyboardModifier flags[] = {Qt::ControlModifier, Qt::ShiftModifier};
        Qt::KeyboardModifiers held;
        // Pressed one after the other, each event carrying the modifiers held so far, as a
        // keyboard sends them.
        for (int k = 0; k < 2; ++k)
            if (modifiers & flags[k]) {
                held |= flags[k];
                QTest::keyPress(w->windowHandle(), keys[k], held);
            }
        QCOMPARE(QApplication::keyboardModifiers(), modifiers);
        // The inspector opens fitted to its width: the step multiplies that scale.
        const double start = view->transform().m11();
        QWheelEvent wheel(QPointF(10, 10), view->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        // The filter is called directly, so its return value can be checked and the event is
        // handled exactly once.
        const bool filtered = w->eventFilter(view->viewport(), &wheel);
        QCOMPARE(filtered, consumed);
        QCOMPARE(view->transform().m11(), start * scale);
        // The other view's wheel is never taken.
        QVERIFY(!w->eventFilter(other->viewport(), &wheel));
        QVERIFY(!w->eventFilter(w->treeWidget->viewport(), &wheel));
        // Released in the reverse order, so that the next data row starts with no modifier held.
        for (int k = 1; k >= 0; --k)
            if (modifiers & flags[k]) {
                held &= ~Qt::KeyboardModifiers(flags[k]);
                QTest::keyRelease(w->windowHandle(), keys[k], held);
            }
    }

    void changed_item_becomes_current_and_survey_leaves_out_the_discard_wiring()
    {
        auto w = open_exam(copy_run(runs_.exam_run), {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
        // The recomputation at opening sorts the tree; its first row is then current.
        QCOMPARE(w->treeWidget->currentItem(), w->treeWidget->topLevelItem(0));
        // The first row of the file is 12345678, so finding 87654321 on top shows that the tree
        // was sorted.
        QCOMPARE(w->treeWidget->currentItem()->text(kColumnId), QString("87654321"));
        QTreeWidgetItem *second = w->treeWidget->topLevelItem(1);
        QVERIFY(second != w->treeWidget->currentItem());
        // A change made by code and not by a click: the row and the very column that changed
        // become current.
        second->setText(kFixedColumns + 1, "D");
        QCOMPARE(w->treeWidget->currentItem(), second);
        QCOMPARE(w->treeWidget->currentColumn(), kFixedColumns + 1);
        // disconnect() returns true only when there was something to disconnect, which makes it a
        // test of the wiring. The window is not used after this.
        QVERIFY(QObject::disconnect(w->comboBox_discard_permutation, &QComboBox::currentTextChanged, w.get(), nullptr));
        QVERIFY(QObject::disconnect(w->pushButton_recompute_discard, &QPushButton::clicked, w.get(), nullptr));

        std::vector<permutations_answers> versions{{0, 0, 0, {'A', 'A', 'A', 'A'}}};
        correction_results s(versions, copy_run(runs_.survey_run), survey_record(), {}, 1, nullptr);
        // For a survey the same two calls find nothing, while the discard button below is
        // connected.
        QVERIFY(!QObject::disconnect(s.comboBox_discard_permutation, &QComboBox::currentTextChanged, &s, nullptr));
        QVERIFY(!QObject::disconnect(s.pushButton_recompute_discard, &QPushButton::clicked, &s, nullptr));
        QVERIFY(QObject::disconnect(s.pushButton_discard, &QPushButton::clicked, &s, nullptr));
        QCOMPARE(s.comboBox_discard_permutation->count(), 1);
        QVERIFY(s.vec_discard_questions.empty());
        QVERIFY(!s.toolBox->isItemEnabled(1));
        // Its versions mark nothing: the Recompute Marks page is off as without
        // them; the default version still names the sheet's code and group.
        QVERIFY(!s.toolBox->isItemEnabled(0));
        QCOMPARE(s.exam_params.num_overall_exams_has_permutation, 1u);
        // Two questions by two subjects by three possible results.
        QCOMPARE(s.vec_box_rects.size(), size_t(2 * 2 * 3));
    }

    // At the window's opening size a class's marks read whole beside their
    // names, in each language: no digit of a mark is cut by its column or by
    // the tree's edge.
    void marks_read_whole_at_opening_size_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char *lang : {"en", "es", "ca"})
            QTest::newRow(lang) << QString::fromLatin1(lang);
    }
    void marks_read_whole_at_opening_size()
    {
        QFETCH(QString, lang);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/myresources/trans_") + lang));
        QApplication::installTranslator(&catalogue);
        // Runs on every way out, also when a check fails, and before the catalogue itself is
        // destroyed, as it is declared after it.
        const auto uninstall = qScopeGuard([&] { QApplication::removeTranslator(&catalogue); });
        const QString path = runs_.folder() + QStringLiteral("marks.xm");
        QVERIFY(print_header_csv_exam(path, 20, QStringLiteral("1234"), QStringLiteral("20"), QStringLiteral("4")));
        QByteArray text = read_all(path);
        // A quarter off for a wrong answer gives marks with two decimals, the widest ones the
        // column has to hold here.
        text.replace("WRONG_SCORE:0.3333", "WRONG_SCORE:0.25");
        // 20 right, 12 right and 1 wrong, 15 right and 3 wrong, of 20 questions.
        const auto answers = [](int right, int wrong) {
            QByteArray cells;
            for (int q = 0; q < 20; ++q)
                cells += q < right ? ",1" : q < right + wrong ? ",2" : ",";
            return cells;
        };
        const QList<std::pair<QByteArray, QByteArray>> sheets{
            {"12345678", answers(20, 0)}, {"23456789", answers(12, 1)}, {"34567890", answers(15, 3)}};
        std::vector<struct_student> students;
        // Each sheet gets a student with the same identifier, so every row carries a long name
        // that competes with the mark for room.
        for (const auto &[id, cells] : sheets) {
            text += "0," + id + ",s" + id + ".png," + result_link("s" + id + ".png") + ",1,02" + cells + "\n";
            students.push_back({QStringLiteral("María José"), QStringLiteral("Fernández de la Peña"), QString::fromLatin1(id),
                                1, 2, QString(), QString()});
        }
        write_all(path, text);
        exam_parameters exam = exam_.exam;
        // Must agree with the header and with the twenty answers of the version; otherwise the
        // list would be cut or padded and the marks would change.
        exam.QS_num_questions = QStringLiteral("20");
        auto w = open_exam(path, {{0, 1, 2, std::vector<char>(20, 'A')}}, 1, &exam, students);
        w->resize(1123, 711);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QStringList marks;
        for (int i = 0; i < w->treeWidget->topLevelItemCount(); ++i)
            marks << w->treeWidget->topLevelItem(i)->text(kColumnMark);
        // Sorted as text, which puts "10" before "5.88". The marks are (12 - 0.25) / 20 x 10 =
        // 5.875 and (15 - 0.75) / 20 x 10 = 7.125, rounded to 5.88 and 7.13.
        marks.sort();
        QCOMPARE(marks, QStringList({"10", "5.88", "7.13"}));
        QVERIFY(!w->treeWidget->isColumnHidden(kColumnName));
        const QStringList cut = window_shots::cut_cells(w->treeWidget);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        // Each mark is on screen, whole, inside the tree; the names give way, shown with "…".
        const QFontMetrics metrics(w->treeWidget->font());
        for (int i = 0; i < w->treeWidget->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = w->treeWidget->topLevelItem(i);
            // The item's rectangle cut down to the mark column; the large height only makes sure
            // that every row lies inside.
            const QRect cell = w->treeWidget->visualItemRect(item).intersected(
                QRect(w->treeWidget->header()->sectionViewportPosition(kColumnMark), 0,
                      w->treeWidget->columnWidth(kColumnMark), 100000));
            // Where the text itself ends, with 4 pixels to spare: a column can be wide enough and
            // still run past the tree's edge.
            const int ends = cell.left() + metrics.horizontalAdvance(item->text(kColumnMark)) + 4;
            QVERIFY2(ends < w->treeWidget->viewport()->width(),
                     qPrintable(QStringLiteral("%1 ends at %2 of %3")
                                    .arg(item->text(kColumnMark))
                                    .arg(ends)
                                    .arg(w->treeWidget->viewport()->width())));
        }
        // Still set while the window is destroyed at the end of this function; cleanup() clears it
        // afterwards.
        __b_forced_closed = true;
    }

    // With ZORVIK_RESULTS_SHOTS set to a folder the windows are saved there as
    // we look at them (ZORVIK_RESULTS_LANGUAGE: es or ca for a translation).
    void screenshots()
    {
        results_shots shots;
        // A run without the folder set does nothing here; these pictures are for people and check
        // little by themselves.
        if (!shots.active())
            QSKIP("no folder for screenshots");
        QVERIFY(shots.translated());
        // Marks with the decimal mark of the shots' language, as the program would show them.
        const QString language = qEnvironmentVariable("ZORVIK_RESULTS_LANGUAGE", QStringLiteral("en"));
        __QS_decimal_point = language_decimal_point(language);
        // The decimal point is a global and cleanup() does not restore it, so the guard does, also
        // after a failed check.
        const auto restore = qScopeGuard([] { __QS_decimal_point = QStringLiteral("."); });
        // A QVERIFY inside the lambda leaves only the lambda: the test is marked as failed, but
        // the remaining pictures are still taken.
        const auto shot = [&](QWidget *w, const QString &name, QSize size) {
            w->resize(size);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY(shots.save(w, name));
        };
        {
            auto w = open_exam(copy_run(runs_.exam_run), {{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}});
            shot(w.get(), "exam_1110", QSize(1110, 711));
            // Hides the menu for one picture; the second click brings it back before the pages of
            // the menu are shown.
            QTest::mouseClick(w->pushButton_show_menu, Qt::LeftButton);
            shot(w.get(), "exam_menu_hidden", QSize(1110, 711));
            QTest::mouseClick(w->pushButton_show_menu, Qt::LeftButton);
            w->toolBox->setCurrentIndex(0);
            shot(w.get(), "exam_800", QSize(800, 600));
            w->tabWidget_punctuation->setCurrentIndex(1);
            shot(w.get(), "exam_style", QSize(1110, 711));
            w->tabWidget_punctuation->setCurrentIndex(2);
            shot(w.get(), "exam_custom", QSize(1110, 711));
            w->toolBox->setCurrentIndex(1);
            shot(w.get(), "exam_discard", QSize(1110, 711));
            w->tabWidget->setCurrentIndex(1);
            shot(w.get(), "exam_statistics", QSize(1110, 711));
            // Set before the block ends, since the window is destroyed there.
            __b_forced_closed = true;
        }
        std::vector<permutations_answers> versions{{0, 0, 0, {'A', 'A', 'A', 'A'}}};
        correction_results s(versions, copy_run(runs_.survey_run), survey_record(), {}, 1, nullptr);
        // Page 2, because pages 0 and 1, for marks and discarded questions, are disabled for a
        // survey.
        s.toolBox->setCurrentIndex(2);
        shot(&s, "survey_1280", QSize(1280, 860));
    }
};

// Each of the two test classes has its own main(), so they are built as separate programs.
QTEST_MAIN(TestResultsWindow)
#include "test_results_window.moc"
