// What leaves the results window: the CSV reports and the images of
// corrected sheets, through their dialogs, and the merging of result files
// with the Combine Results window, on the files of real correction runs.
#include "app/core/globals.h"
#include "app/core/file_replace.h"
#include "app/core/lock_holder.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "correction/result_file.h"
#include "correction/result_file_change.h"
#include "mainwindow/window_factory.h"
#include "app/core/typed_number.h"
#include "results/combine_results.h"
#include "results/decimal_mark.h"
#include "results/correction_results.h"
#include "results/print_excel_results.h"
#include "results/print_image_results.h"
#include "results/result_merge.h"
#include "results/results_windows.h"
#include "tests/results/results_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/test_files.h"
#include <QDir>
#include <QMessageBox>
#include <QStyledItemDelegate>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
using test_files::answered_boxes;
using test_files::read_all;
using test_files::result_link;
using test_files::write_all;

const std::vector<permutations_answers> kVersions{{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}};

QByteArray row(const QByteArray &id, const QByteArray &name, const QByteArray &answers = "1,2,3,4,1")
{
    return "," + id + "," + name + "," + result_link(name) + ",1,02," + answers;
}

QTreeWidgetItem *row_of(const correction_results &w, const QString &id)
{
    const QList<QTreeWidgetItem *> rows = w.treeWidget->findItems(id, Qt::MatchExactly, kColumnId);
    return rows.isEmpty() ? nullptr : rows.first();
}

template <class T> T *top_level()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// The chooser answers with `answer` and keeps what it was asked.
struct chooser {
    QString answer;
    QList<ChooserRequest> asked;
    chooser()
    {
        set_chooser_hook([this](const ChooserRequest &r) {
            asked << r;
            return answer;
        });
    }
    ~chooser() { set_chooser_hook(nullptr); }
};

const QByteArray kTitles = "ID;NaME;SurnaME;Code;Group;Mark;Pass/Fail;Test Path;Correct Answers;Wrong Answers;"
                           "Blank Answers;Q1;Q2;Q3;Q4;Q5;\r\n";
}  // namespace

class TestResultsExports : public QObject {
    Q_OBJECT
    results_runs runs_;

    std::unique_ptr<correction_results> open(const QString &path, const std::vector<struct_student> &students = {})
    {
        std::vector<permutations_answers> v = kVersions;
        return std::make_unique<correction_results>(v, path, runs_.exam.exam, students, 1, nullptr);
    }

    // An older-form result file of one sheet named `name`, with that sheet's files beside it.
    QString older_form_file(const QString &folder, const QByteArray &name, const QByteArray &code = "1234")
    {
        QFile::copy(runs_.exam_run + "a.png_corrected.jpg", folder + name + "_corrected.jpg");
        QFile::copy(runs_.exam_run + "a.png_corrected.aio", folder + name + "_corrected.aio");
        const QString path = folder + "older.xm";
        write_all(path, code + "\r\nPAGE ID,ID,FILE NAME,EXAM LINK,CODE, GROUP,Q1,Q2,Q3,Q4,Q5,\r\n" + "3" +
                            row("33333333", name) + "\r\n");
        return path;
    }

private slots:
    void initTestCase()
    {
        if (!runs_.make())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
    }

    void cleanup() { __QS_decimal_point = "."; }

    // A test named with accents: the results, statistics images and
    // statistics table dialogs propose its name whole, never U+FFFD.
    void accented_test_named_in_each_dialog()
    {
        const QString test = QStringLiteral("F\u00edsica 2\u00ba Bachillerato");
        exam_parameters exam = runs_.exam.exam;
        exam.QS_test_name = test;
        std::vector<permutations_answers> v = kVersions;
        correction_results w(v, runs_.copy_run(runs_.exam_run), exam, {}, 1, nullptr);
        forget_save_folders();
        chooser pick;  // every dialog cancelled
        const struct {
            const char *what;
            std::function<void()> open;
            QString name;
        } dialogs[] = {
            {"results", [&] { w.print_csv_results_one_file(); }, "results_" + test + ".csv"},
            {"a statistics page", [&] { w.save_result(); }, "statistics_" + test + "_1.png"},
            {"every statistics page", [&] { w.save_overall_result(); }, "statistics_" + test + ".png"},
            {"the statistics table", [&] { w.export_statistics_csv(); }, "statistics_" + test + ".csv"},
        };
        for (const auto &d : dialogs) {
            d.open();
            QVERIFY2(pick.asked.last().start == QDir(user_own_folder()).filePath(d.name),
                     qPrintable(QString::fromLatin1(d.what) + ": " + pick.asked.last().start));
        }
    }

    void reports_through_the_dialog()
    {
        const QString path = runs_.copy_run(runs_.exam_run);
        auto w = open(path);
        w->export_results_excel();
        auto *dialog = top_level<print_excel_results>();
        QVERIFY(dialog);
        chooser pick;
        answered_boxes boxes;
        pick.answer = runs_.folder() + "all";
        __QS_decimal_point = ",";
        forget_save_folders();
        dialog->pushButton_export_toExcel->click();
        // The first results saved are proposed in the documents, named after the
        // test (here its reference); the chosen name gets ".csv".
        QCOMPARE(pick.asked.first().start, QDir(user_own_folder()).filePath("results_1234.csv"));
        const QString went = QFileInfo(pick.answer).absolutePath() + "/";
        const QByteArray all = read_all(pick.answer + ".csv");
        QVERIFY(all.startsWith("\xEF\xBB\xBFTest reference: 1234\r\n\r\nThreshold mark pass/fail: 5\r\n\r\n"
                               "Questions discarded for each permutation:\r\n"
                               "Code: 1   Group: 02  ->  Questions evaluated: 5     Questions discarded: 0 ()\r\n"
                               "\r\n" +
                               kTitles));
        QVERIFY(all.contains(";1;02;\"2,67\";Failed;"));
        QCOMPARE(boxes.texts, QStringList{"Results successfully exported to .csv file!!!"});

        // The selected sheet, with its solutions and the outcome of each question.
        w->treeWidget->setCurrentItem(row_of(*w, "12345678"));
        dialog->checkBox_export_selected_file->setChecked(true);
        pick.answer = runs_.folder() + "one.csv";
        dialog->pushButton_export_toExcel->click();
        // The next starts where the last results went.
        QCOMPARE(pick.asked.last().start, went + "results_12345678__.csv");
        QVERIFY(read_all(pick.answer)
                    .endsWith("Solutions for this permutation;;;;;;;;;;;A;B;C;D;A;\r\n\r\n"
                              "Result: ;;;;;;;;;;;OK;OK;X;X;X;\r\n"));
        // A cancel says nothing; a file that cannot be written says so.
        boxes.texts.clear();
        pick.answer.clear();
        dialog->pushButton_export_toExcel->click();
        QVERIFY(boxes.texts.isEmpty());
        pick.answer = runs_.path("no/such/folder/x.csv");
        dialog->pushButton_export_toExcel->click();
        QCOMPARE(boxes.texts, QStringList{"Error writing file. Please, select a writable one."});
        // A full disk: the reason the system gave is said, and nothing is left there.
        FullDisk disk;
        disk.fill();
        boxes.texts.clear();
        boxes.informatives.clear();
        pick.answer = disk.folder() + "full.csv";
        dialog->pushButton_export_toExcel->click();
        QCOMPARE(boxes.texts, QStringList{"Error writing file. Please, select a writable one."});
        QVERIFY2(boxes.informatives.value(0).contains("No space left on device"), qPrintable(boxes.informatives.value(0)));
        QCOMPARE(disk.entries(), QStringList{});
        dialog->pushButton_cancel->click();
        QTRY_VERIFY(!top_level<print_excel_results>());
    }

    void one_report_per_sheet()
    {
        // Two sheets without names share one ID; a "/" in a name stays in its file's name.
        struct_student joan;
        joan.QS_name = "Jo/an";
        joan.QS_surname = "Pla";
        joan.QS_id = "33333333";
        auto w = open(
            runs_.exam_file({row("11111111", "s1.png"), row("11111111", "s2.png"), row("33333333", "s3.png")}), {joan});
        const QString folder = runs_.folder();
        chooser pick;
        pick.answer = folder;
        answered_boxes boxes;
        QCOMPARE(w->print_csv_results_per_test(), 1);
        QStringList files = QDir(folder).entryList(QDir::Files);
        files.sort();
        QCOMPARE(files, (QStringList{"results_11111111__.csv", "results_11111111___2.csv",
                                     "results_33333333_Jo_an_Pla.csv"}));
        QVERIFY(read_all(folder + "results_33333333_Jo_an_Pla.csv").contains("33333333;Jo/an;Pla;"));
        QCOMPARE(boxes.texts, QStringList{"Results successfully exported to .csv file!!!"});
        // Nothing chosen: nothing written, nothing said.
        pick.answer.clear();
        boxes.texts.clear();
        QCOMPARE(w->print_csv_results_per_test(), 0);
        QVERIFY(boxes.texts.isEmpty());
    }

    // A code or a group changed by Apply marks the row at once: the table,
    // the sheet's header and the CSV show the mark the file now holds, with
    // the decimal mark the report writes.
    void edited_code_and_group_mark_the_row_data()
    {
        QTest::addColumn<QString>("decimal_point");
        QTest::newRow("point") << ".";
        QTest::newRow("comma") << ",";
    }
    void edited_code_and_group_mark_the_row()
    {
        QFETCH(QString, decimal_point);
        __QS_decimal_point = decimal_point;
        // Version (1, 02) is answered all right; (2, 02) has only the second
        // answer right: 10/5 (1 - 4 * 0.3333) = -0.67.
        std::vector<permutations_answers> versions = kVersions;
        versions.push_back({1, 2, 2, {'B', 'B', 'B', 'B', 'B'}});
        const QByteArray lone = ",44444444,s4.png," + result_link("s4.png") + ",1,03,1,2,3,4,1";
        const QString path = runs_.exam_file({lone, row("55555555", "s5.png")});
        correction_results w(versions, path, runs_.exam.exam, {}, 1, nullptr);
        QTreeWidgetItem *item = row_of(w, "44444444");
        QVERIFY(item);
        QCOMPARE(item->text(kColumnMark), QString(" "));  // group 03 has no version
        chooser pick;
        answered_boxes boxes;
        using peek = QStyledItemDelegate;
        struct shown : peek {
            static QString of(QTreeWidget *tree, QTreeWidgetItem *cell, int column)
            {
                auto *d = qobject_cast<peek *>(tree->itemDelegateForIndex(tree->indexFromItem(cell, column)));
                QStyleOptionViewItem o;
                (d->*(&shown::initStyleOption))(&o, tree->indexFromItem(cell, column));
                return o.text;
            }
        };
        const auto apply = [&](QCheckBox *box, QLineEdit *edit, const QString &text) {
            w.treeWidget->setCurrentItem(item);
            box->setChecked(true);
            edit->setEnabled(true);
            edit->setText(text);
            w.button_edit_res_apply->click();
            box->setChecked(false);
            item = row_of(w, "44444444");
        };
        const struct {
            const char *what;
            QCheckBox *box;
            QLineEdit *edit;
            QString typed, mark;
        } steps[] = {{"group to 02", w.checkBox_mod_group, w.lineEdit_mod_group, "02", "10.00"},
                     {"code to 2", w.checkBox_mod_code, w.lineEdit_mod_code, "2", "-0.67"},
                     {"group to 11", w.checkBox_mod_group, w.lineEdit_mod_group, "11", " "}};
        for (const auto &step : steps) {
            apply(step.box, step.edit, step.typed);
            QVERIFY2(item, step.what);
            const QString mark = with_decimal_mark(step.mark, decimal_point);
            // The sheet's header computes its mark from its cells afresh.
            if (step.mark != " ")
                QCOMPARE(w.QS_sheet_mark_shown, mark);
            // The table shows the number the report writes.
            const QString table = shown::of(w.treeWidget, item, kColumnMark);
            QVERIFY2(step.mark == " " ? table.trimmed().isEmpty()
                                      : parse_typed_number(table) == parse_typed_number(step.mark),
                     qPrintable(QString(step.what) + ": " + table));
            pick.answer = runs_.folder() + "report.csv";
            QCOMPARE(w.print_csv_results_one_file(), 1);
            QByteArray line;
            for (const QByteArray &l : read_all(pick.answer).split('\n'))
                if (l.startsWith("44444444;"))
                    line = l;
            QCOMPARE(line.split(';').value(5).replace('"', ""), table.toLatin1());
        }
        // The file holds the last code and group.
        QVERIFY(read_all(path).contains(",s4.png,") && read_all(path).contains(",2,11,1,2,3,4,1"));
    }

    // A name past the file system's limit is cut at whole characters, with
    // its temporary's, and two such stay apart; a file that cannot be written
    // keeps none of the others from being written, and the end names it.
    void long_names_and_a_file_that_cannot_be_written()
    {
        struct_student longest, eva;
        longest.QS_name = QString(95, QChar(0xE1));
        longest.QS_surname = QString(95, QChar(0xF1));
        longest.QS_id = "11111111";
        eva.QS_name = "Eva";
        eva.QS_surname = "Gil";
        eva.QS_id = "33333333";
        auto w = open(runs_.exam_file({row("11111111", "s1.png"), row("11111111", "s2.png"), row("33333333", "s3.png")}),
                      {longest, eva});
        const QString folder = runs_.folder();
        // A folder where Eva's file would go.
        QVERIFY(QDir().mkpath(folder + "results_33333333_Eva_Gil.csv"));
        chooser pick;
        pick.answer = folder;
        answered_boxes boxes;
        QCOMPARE(w->print_csv_results_per_test(), 0);
        const QString stem = "results_11111111_" + longest.QS_name + "_";
        const QStringList files = QDir(folder).entryList(QDir::Files);
        QCOMPARE(files.size(), 2);
        for (const QString &f : files) {
            QVERIFY2(QFile::encodeName(f).size() <= 255, qPrintable(f));
            QVERIFY2(f.startsWith(stem + QString(20, QChar(0xF1))) && f.endsWith(".csv"), qPrintable(f));
            QVERIFY(read_all(folder + f).contains("11111111;"));
        }
        QCOMPARE(boxes.texts, QStringList{"1 of 3 files could not be written."});
        QVERIFY2(boxes.informatives.last().startsWith(folder + "results_33333333_Eva_Gil.csv: "),
                 qPrintable(boxes.informatives.last()));
    }

    // Another writer renamed a file over the window's, another pupil's
    // answers changed in it; an ID applied before the window heard of it is
    // written into that file, and the table shows the marks it holds, as a
    // window opened afresh on it does.
    void edited_id_over_a_replaced_file()
    {
        const QByteArray others = row("55555555", "s5.png"), changed = row("55555555", "s5.png", "2,3,4,1,2");
        const QString path = runs_.exam_file({row("44444444", "s4.png"), others});
        auto w = open(path);
        const auto marks = [](const correction_results &r) {
            QStringList m;
            for (int i = 0; i < r.treeWidget->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *item = r.treeWidget->topLevelItem(i);
                m << item->text(kColumnId) + "=" + item->text(kColumnMark);
            }
            m.sort();
            return m;
        };
        const QStringList before = marks(*w);
        QVERIFY(write_file_replacing(path, read_all(path).replace(others, changed)));
        w->treeWidget->setCurrentItem(row_of(*w, "44444444"));
        w->checkBox_mod_id->setChecked(true);
        w->lineEdit_mod_id->setEnabled(true);
        w->lineEdit_mod_id->setText("44444445");
        w->button_edit_res_apply->click();
        QVERIFY(read_all(path).contains(changed) && read_all(path).contains(",44444445,s4.png,"));
        auto fresh = open(path);
        QVERIFY(marks(*fresh) != before);
        QCOMPARE(marks(*w), marks(*fresh));
        QVERIFY(w->treeWidget->currentItem() && w->treeWidget->currentItem()->text(kColumnId) == "44444445");
    }

    void images_of_corrected_sheets()
    {
        const QString path = runs_.copy_run(runs_.exam_run);
        auto w = open(path);
        w->treeWidget->setCurrentItem(row_of(*w, "12345678"));
        w->open_export_images_form();
        auto *dialog = top_level<print_image_results>();
        QVERIFY(dialog);
        const QString folder = runs_.folder();
        chooser pick;
        pick.answer = folder;
        answered_boxes boxes;
        dialog->pushButton_export_images->click();
        QStringList files = QDir(folder).entryList(QDir::Files);
        files.sort();
        QCOMPARE(files, (QStringList{"a.png_corrected.jpg_test.jpg", "b.png_corrected.jpg_test.jpg"}));
        for (const QString &f : files) {
            QImage exported;
            QVERIFY(exported.load(folder + f));
            QCOMPARE(exported.size(), QSize(795, 1214));
        }
        QCOMPARE(boxes.texts, QStringList{"Corrected tests successfully exported!!!"});
        // The inspector shows the selected sheet again.
        QCOMPARE(w->treeWidget->currentItem(), row_of(*w, "12345678"));
        QCOMPARE(w->Qim_shown_mask.size(), QSize(795, 1214));

        // The selected sheet alone; both bands off: the corrected image as it is.
        w->pushButton_display_marks->click();
        w->pushButton_display_info->click();
        dialog->checkBox_export_selected_file->setChecked(true);
        pick.answer = folder + "one";
        dialog->pushButton_export_images->click();
        // Proposed where the last export went.
        QCOMPARE(pick.asked.last().start, folder + "sheet_12345678__.jpg");
        QImage one;
        QVERIFY(one.load(folder + "one.jpg"));
        QCOMPARE(one.size(), w->Qim_corrected.size());
        pick.answer = folder + "two.xyz";
        dialog->pushButton_export_images->click();
        QVERIFY(QFile::exists(folder + "two.xyz.jpg"));

        // Failures are reported, and no success box follows them.
        boxes.texts.clear();
        dialog->checkBox_export_all->setChecked(true);
        pick.answer = runs_.path("no/such/folder");
        dialog->pushButton_export_images->click();
        QCOMPARE(boxes.texts, QStringList{"2 of 2 files could not be written."});
        boxes.texts.clear();
        pick.answer = "/";
        dialog->pushButton_export_images->click();
        QCOMPARE(boxes.texts, QStringList{"Error while selecting the file. Please, select a correct one."});
        dialog->close();
    }

    void result_file_checks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("header");
        const QByteArray head = "%YAML:1.0\r\nTEST_CODE:1234\r\n";
        QTest::newRow("exam") << 1 << head + "NUM_QUESTIONS:5\r\nNUM_ANSWERS:4\r\nTEST RESULTS:\r\n" << 1 << true;
        QTest::newRow("code with a blank")
            << 1 << QByteArray("%YAML:1.0\r\nTEST_CODE: 1234\r\nNUM_QUESTIONS:5\r\nNUM_ANSWERS:4\r\n") << -1 << true;
        QTest::newRow("exam answers differ") << 1 << head + "NUM_QUESTIONS:5\r\nNUM_ANSWERS:9\r\n" << 1 << true;
        QTest::newRow("exam questions differ") << 1 << head + "NUM_QUESTIONS:6\r\nNUM_ANSWERS:4\r\n" << -2 << true;
        QTest::newRow("survey answers differ") << 2 << head + "NUM_QUESTIONS:5\r\nNUM_ANSWERS:3\r\n" << -2 << true;
        QTest::newRow("survey questions differ") << 2 << head + "NUM_QUESTIONS:2\r\nNUM_ANSWERS:4\r\n" << -2 << true;
        QTest::newRow("survey") << 2 << head + "NUM_QUESTIONS:5\r\nNUM_ANSWERS:4\r\n" << 1 << true;
        const QByteArray twelve = "PAGE ID,ID,FILE NAME,EXAM LINK,CODE, GROUP,Q1,Q2,Q3,Q4,Q5,";
        QTest::newRow("older form") << 1 << "1234\r\n" + twelve + "\r\n" << 1 << false;
        QTest::newRow("older form, q + 6")
            << 1 << QByteArray("1234\r\nPAGE ID,ID,FILE NAME,EXAM LINK,CODE, GROUP,Q1,Q2,Q3,Q4,\r\n") << -2 << false;
        QTest::newRow("older form, other code") << 1 << "4321\r\n" + twelve + "\r\n" << -1 << false;
        QTest::newRow("older form, code alone") << 1 << QByteArray("1234\r\n") << 1 << false;
        QTest::newRow("empty") << 1 << QByteArray() << 0 << false;
    }
    void result_file_checks()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        QFETCH(bool, header);
        const QString path = runs_.folder() + "checked.xm";
        QVERIFY(write_all(path, content));
        const result_check c = check_result_file(path, "1234", kind, 5, 4);
        QCOMPARE(c.result, result);
        QCOMPARE(c.has_header, result == 1 && header);
        QCOMPARE(c.message.isEmpty(), result == 1);
    }

    // An output whose lock a live writer keeps past the wait: the merge
    // names that writer and the wait, not the folder's permissions, and
    // writes nothing.
    void merging_into_a_file_a_live_writer_holds()
    {
        const QString first = runs_.copy_run(runs_.exam_run);
        const QString out_folder = runs_.folder();
        const QString out = out_folder + "merged.xm";
        writer_lock holder;
        QVERIFY(holder.try_take(result_lock_path(out), true));
        const QString words = holder_words(read_all(result_lock_path(out)));
        QVERIFY(!words.isEmpty());
        const merge_outcome m =
            merge_result_files({{first, QFileInfo(first).absolutePath() + "/", true}}, out, out_folder);
        QCOMPARE(int(m.result), int(merge_outcome::output_unwritable));
        QVERIFY2(m.message.contains(words) && m.message.contains(QString::number(kHolderWaitSeconds)) &&
                     !m.message.contains("permissions"),
                 qPrintable(m.message));
        QVERIFY(!QFile::exists(out));
    }

    void merging_result_files()
    {
        const QString first = runs_.copy_run(runs_.exam_run);
        const QString first_folder = QFileInfo(first).absolutePath() + "/";
        const QString older = older_form_file(runs_.folder(), "c.png");
        const QString older_folder = QFileInfo(older).absolutePath() + "/";
        const QString out_folder = runs_.folder();
        const QString out = out_folder + "merged.xm";
        const std::vector<merge_input> inputs{{first, first_folder, true}, {older, older_folder, false}};
        merge_outcome m = merge_result_files(inputs, out, out_folder);
        QCOMPARE(int(m.result), int(merge_outcome::merged));
        QVERIFY(m.failed_copies.isEmpty());
        // The first file's header through its title line, its rows, then the other's rows.
        QList<QByteArray> expected = lines_of(first);
        expected << lines_of(older).mid(2);
        QCOMPARE(lines_of(out), expected);
        for (const char *f :
             {"a.png_corrected.jpg", "a.png_corrected.aio", "b.png_corrected.jpg", "c.png_corrected.aio"})
            QVERIFY2(QFile::exists(out_folder + f), f);

        // Again into the same folder: the files there are the same, nothing is replaced.
        const QByteArray before = read_all(out_folder + "c.png_corrected.jpg");
        QCOMPARE(int(merge_result_files(inputs, out, out_folder).result), int(merge_outcome::merged));
        QCOMPARE(read_all(out_folder + "c.png_corrected.jpg"), before);

        // A different file under a name already there stops it, and the earlier output stays.
        const QByteArray merged = read_all(out);
        QVERIFY(write_all(out_folder + "c.png_corrected.aio", "1,2,3,4\r\n"));
        m = merge_result_files(inputs, out, out_folder);
        QCOMPARE(int(m.result), int(merge_outcome::clash));
        QVERIFY(m.message.endsWith(out_folder + "c.png_corrected.aio"));
        QCOMPARE(read_all(out), merged);
        // Two inputs whose sheets share a name but not their files.
        const QString other = older_form_file(runs_.folder(), "a.png");
        QVERIFY(write_all(QFileInfo(other).absolutePath() + "/a.png_corrected.aio", "9,9,9,9\r\n"));
        m = merge_result_files({{first, first_folder, true}, {other, QFileInfo(other).absolutePath() + "/", false}},
                               runs_.folder() + "x.xm", runs_.folder());
        QCOMPARE(int(m.result), int(merge_outcome::clash));
        // Named, with what to do: another output folder would clash the same.
        QVERIFY2(m.message.startsWith("These sheets are in more than one input file") &&
                     m.message.contains(": a.png (ID 33333333).") && m.message.contains("leave out of the list one of the input files") &&
                     !m.message.contains("another output folder"),
                 qPrintable(m.message));

        // The output may not be one of the inputs; an input gone at merge time writes nothing.
        QCOMPARE(int(merge_result_files(inputs, older, out_folder).result), int(merge_outcome::output_is_input));
        QCOMPARE(int(merge_result_files({inputs[0], {runs_.path("gone.xm"), "", false}}, out, out_folder).result),
                 int(merge_outcome::input_unreadable));
        QCOMPARE(read_all(out), merged);

        // A FILE NAME that is no file name of its folder gets no copies and is reported.
        const QString odd = runs_.folder() + "odd.xm";
        QVERIFY(write_all(odd, "1234\r\nPAGE ID,ID,FILE NAME,EXAM LINK,CODE, GROUP,Q1,Q2,Q3,Q4,Q5,\r\n" +
                                   row("44444444", "../up.png") + "\r\n"));
        m = merge_result_files({inputs[0], {odd, QFileInfo(odd).absolutePath() + "/", false}}, runs_.folder() + "y.xm",
                               runs_.folder());
        QCOMPARE(int(m.result), int(merge_outcome::merged));
        QCOMPARE(m.unsafe_names, QStringList{"../up.png"});
    }

    void combine_window()
    {
        install_results_windows();
        window_request request;
        request.kind = window_kind::combine_results;
        request.test_code = "1234";
        request.test_kind = 1;
        request.num_questions = 5;
        request.num_answers = 4;
        std::unique_ptr<QWidget> made(window_factory()->create_window(request, nullptr));
        auto *w = qobject_cast<combine_results *>(made.get());
        QVERIFY(w);
        QCOMPARE(w->label_code->text(), QString("Test reference: 1234"));
        QVERIFY(!w->pushButton_do->isEnabled());
        const QString first = runs_.copy_run(runs_.exam_run);
        const QString older = older_form_file(runs_.folder(), "c.png");
        const QString wrong = older_form_file(runs_.folder(), "d.png", "9999");
        chooser pick;
        answered_boxes boxes;
        // The same file twice is listed once; a file of another test is refused.
        pick.answer = first + "\n" + older + "\n" + first + "\n" + wrong;
        w->pushButton_browse->click();
        QCOMPARE(w->listWidget->count(), 2);
        QCOMPARE(w->QS_list_path_files_in, (QStringList{first, older}));
        // Each row names its file with its folder.
        QCOMPARE(w->listWidget->item(0)->text(), QDir::toNativeSeparators(first));
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().startsWith("File code doesn't match the test code."));
        QVERIFY(w->pushButton_do->isEnabled());
        boxes.texts.clear();
        w->pushButton_do->click();
        QCOMPARE(boxes.texts, QStringList{"Output file is empty. Please, select one !!"});
        const QString out = runs_.folder() + "merged";
        pick.answer = out;
        w->pushButton_browse_output->click();
        QCOMPARE(w->lineEdit_output->text(), QString("merged.xm"));
        boxes.texts.clear();
        w->pushButton_do->click();
        QCOMPARE(boxes.texts, QStringList{"Files correctly combined!!!"});
        QCOMPARE(rows_of(out + ".xm").size(), 3);
        // A path typed into the field is the output: a name alone beside the last one, a web address refused.
        w->lineEdit_output->setText("typed");
        boxes.texts.clear();
        w->pushButton_do->click();
        QCOMPARE(boxes.texts, QStringList{"Files correctly combined!!!"});
        QCOMPARE(rows_of(QFileInfo(out).absolutePath() + "/typed.xm").size(), 3);
        QCOMPARE(w->lineEdit_output->text(), QString("typed.xm"));
        const QString elsewhere = runs_.folder() + "elsewhere.xm";
        w->lineEdit_output->setText(QDir::toNativeSeparators(elsewhere));
        w->pushButton_do->click();
        QCOMPARE(rows_of(elsewhere).size(), 3);
        w->lineEdit_output->setText("https://example.com/merged.xm");
        boxes.texts.clear();
        w->pushButton_do->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().startsWith("https://example.com/merged.xm is not a file of this computer."),
                 qPrintable(boxes.texts.first()));
        // A file already there, typed (a name alone: beside the last output): replaced only when she says so.
        const QString kept = QFileInfo(elsewhere).absolutePath() + "/kept.xm";
        QVERIFY(write_all(kept, "not to lose"));
        w->lineEdit_output->setText("kept");
        boxes.texts.clear();
        boxes.answers = {int(QMessageBox::Cancel)};
        boxes.asked = 0;
        w->pushButton_do->click();
        QCOMPARE(boxes.texts,
                 QStringList{QDir::toNativeSeparators(kept) + " already exists. Do you want to replace it?"});
        QCOMPARE(read_all(kept), QByteArray("not to lose"));
        boxes.answers.clear();
        w->pushButton_do->click();
        QCOMPARE(rows_of(kept).size(), 3);
        // The output chosen as one of the inputs is refused.
        pick.answer = older;
        w->pushButton_browse_output->click();
        boxes.texts.clear();
        w->pushButton_do->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().startsWith("The output file is one of the input files."));
        // Deleting keeps the rows and the paths in step.
        w->listWidget->item(0)->setSelected(true);
        w->pushButton_delete->click();
        QCOMPARE(w->QS_list_path_files_in, QStringList{older});
        QCOMPARE(w->listWidget->item(0)->text(), QDir::toNativeSeparators(older));
        boxes.texts.clear();
        w->pushButton_do->click();
        QCOMPARE(boxes.texts, QStringList{"Please, select at least 2 input files to merge!!"});
        w->listWidget->item(0)->setSelected(true);
        w->pushButton_delete->click();
        QVERIFY(!w->pushButton_do->isEnabled());
    }

    // With ZORVIK_RESULTS_SHOTS set, the combine window and an exported image are saved there.
    void screenshots()
    {
        results_shots shots;
        if (!shots.active())
            QSKIP("no folder for screenshots");
        QVERIFY(shots.translated());
        combine_results w("1234", 1, 5, 4, nullptr);
        chooser pick;
        // Two inputs of the same name in two folders, and a third.
        pick.answer = runs_.copy_run(runs_.exam_run) + "\n" + runs_.copy_run(runs_.exam_run) + "\n" +
                      older_form_file(runs_.folder(), "c.png");
        w.pushButton_browse->click();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(shots.save(&w, "combine"));
        {
            // What Combine says of the sheets its inputs hold twice, and of an address typed as the output.
            const QString twice = older_form_file(runs_.folder(), "a.png");
            QVERIFY(write_all(QFileInfo(twice).absolutePath() + "/a.png_corrected.aio", "9,9,9,9\r\n"));
            const QString first = w.QS_list_path_files_in.value(0);
            const merge_outcome m = merge_result_files(
                {{first, QFileInfo(first).absolutePath() + "/", true}, {twice, QFileInfo(twice).absolutePath() + "/", false}},
                runs_.folder() + "x.xm", runs_.folder());
            QStringList said{m.message};
            answered_boxes boxes;
            w.lineEdit_output->setText("https://example.com/merged.xm");
            w.pushButton_do->click();
            said << boxes.texts;
            for (int k = 0; k < said.size(); ++k) {
                QMessageBox box(&w);
                MessageRequest request;
                request.text = said[k];
                fill_message_box(box, request);
                box.show();
                QVERIFY(QTest::qWaitForWindowExposed(&box));
                QVERIFY(shots.save(&box, QStringLiteral("combine_said_%1").arg(k + 1)));
            }
        }
        auto r = open(runs_.copy_run(runs_.exam_run));
        r->treeWidget->setCurrentItem(row_of(*r, "12345678"));
        pick.answer = shots.file("exported").chopped(4) + ".jpg";
        answered_boxes boxes;
        r->export_selected_sheet_image();
    }
};

QTEST_MAIN(TestResultsExports)
#include "test_results_exports.moc"
