// The survey window's statistics: the CSV written by the window's export,
// byte for byte in both orders; the order switch with the page it paints;
// the recomputation; and, with ZORVIK_RESULTS_SHOTS set, the pages of a
// correction run of simulated survey scans and the Statistics tab as images.
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "correction/correction_progress.h"
#include "correction/folder_run.h"
#include "correction/latin1_text.h"
#include "correction/recorrection.h"
#include "correction/result_file.h"
#include "correction/sheet_engine.h"
#include "results/correction_results.h"
#include "results/statistics_pages.h"
#include "results/statistics_scene.h"
#include "tests/results/results_fixture.h"
#include "tests/support/test_files.h"
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// One question "How?" for the subjects S1 and S2, two boxes, code and group read.
encuesta_parameters one_question_survey()
{
    encuesta_parameters e;
    e.QS_code_in = "55";
    e.QS_num_questions = "1";
    e.QS_num_answers = "2";
    e.QS_use_ID = "1";
    e.QS_use_code = "1";
    e.QS_use_group = "1";
    e.QS_correct_file = "0";
    e.QS_test_kind = "2";
    e.QS_num_boxes = "2";
    e.QS_CODI_title = "Code";
    e.QS_group_title = "Group";
    e.vec_QS_questions = {"How?"};
    e.vec_QS_subject_titles = {"S1", "S2"};
    return e;
}

struct row {
    QString code, group;
    QStringList answers;  // one letter or blank per answer cell
};

// What the window shows as the statistics view's picture.
QImage shown_page(const correction_results &w)
{
    for (QGraphicsItem *item : w.scene_statistics->items())
        if (auto *pixmap = dynamic_cast<QGraphicsPixmapItem *>(item))
            return pixmap->pixmap().toImage();
    return QImage();
}

bool same_pixels(QImage a, QImage b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Two sheets of the survey, each box row marked in turn, scanned at 150 dpi into `in`.
bool write_two_sheets(const test_fixture &survey, const QString &in, unsigned seed)
{
    for (int n = 0; n < 2; ++n) {
        student_sheet s;
        s.id = {1, 2, 3, 4, 5, 6, 7, n};
        s.code = {0};
        s.group = {0, 0};
        for (size_t k = 0; k < survey.answer_boxes.size(); ++k)
            s.marks.push_back({int((k + size_t(n)) % 3)});
        scan_sim::scan_options o;
        o.seed = seed + unsigned(n);
        if (!write_scan(survey.scan(s, 150, o), in + QStringLiteral("r%1.png").arg(n)))
            return false;
    }
    return true;
}

}  // namespace

class TestSurveyStatisticsWindow : public QObject {
    Q_OBJECT
    results_runs runs_;
    QTemporaryDir dir_;
    int files_ = 0;
    QString chosen_;

    // A result file of the one-question survey with these sheets, in a folder of its own.
    QString survey_file(const std::vector<row> &rows)
    {
        const QString folder = dir_.filePath(QStringLiteral("run%1/").arg(++files_));
        QDir().mkpath(folder);
        QByteArray out = print_header_yaml("55", "1", "2");
        out += survey_title_line("DNI", "Q", 1, 1, {"S1", "S2"}).toLatin1() + "\r\n";
        int n = 0;
        for (const row &r : rows)
            out += result_row(QByteArray::number(n), "1234567" + QString::number(n), QStringLiteral("s%1.png").arg(n),
                              r.code, r.group, r.answers) +
                   "\r\n";
        const QString path = folder + "survey" + kResultFileSuffix;
        test_files::write_all(path, out);
        return path;
    }

    std::unique_ptr<correction_results> open(const QString &path, std::vector<permutations_answers> versions = {})
    {
        return std::make_unique<correction_results>(versions, path, one_question_survey(),
                                                    std::vector<struct_student>{}, 1, nullptr);
    }

    // The bytes the window's statistics export writes, after the byte-order mark.
    QByteArray exported(correction_results &w)
    {
        chosen_ = dir_.filePath(QStringLiteral("statistics%1.csv").arg(++files_));
        QString message;
        set_message_hook([&](const MessageRequest &r) {
            message = r.text;
            return 0;
        });
        w.export_statistics_csv();
        set_message_hook(nullptr);
        if (message != "Results successfully exported to .csv file!!!")
            return "not exported: " + message.toUtf8();
        const QByteArray bytes = test_files::read_all(chosen_);
        return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : "no byte-order mark";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        set_chooser_hook([this](const ChooserRequest &) { return chosen_; });
        QLocale::setDefault(QLocale::c());
        set_statistics_clock([] { return QDateTime(QDate(2024, 1, 1), QTime(10, 0)); });
    }

    void cleanupTestCase()
    {
        set_chooser_hook(nullptr);
        set_statistics_clock(nullptr);
    }

    void cleanup()
    {
        __QS_decimal_point = ".";
        __b_forced_closed = false;
    }

    void golden_csv_in_both_orders()
    {
        auto w = open(survey_file({{"1", "05", {"A", "B"}}, {"1", "05", {"B", ""}}}));
        const QByteArray head =
            "NUMERIC RESULTS:\r\n\r\nOverall results:\r\n;Number of tests analyzed:    2\r\n"
            ";Number of tests has valid permutation:    0\r\n\r\n\r\n"
            "\r\n;Overall results taking into account all the permutations!!\r\n;;Number of tests: 0\r\n";
        const QByteArray by_question =
            head +
            "\r\n\r\n\r\nSELECTED BOX RESULTS\r\n\r\n\r\nUsed not answered questions (NA)\r\n\r\n"
            "\r\n;Permutation->;Code: 1;Group: 05;Permutation number tests: 2\r\n"
            ";;;;;Question ;Subjects ;A %;B %;NA %;\r\n;;;;;1;S1;50;50;0\r\n;;;;;1;S2;0;50;50\r\n"
            "\r\n;Overall results taking into account all the permutations!!\r\n;Number tests: 2\r\n"
            ";;;;;Question ;Subjects ;A %;B %;NA %;\r\n;;;;;1;S1;50;50;0\r\n;;;;;1;S2;0;50;50\r\n"
            "\r\n\r\nResults without (NA)\r\n\r\n"
            "\r\n;Permutation->;Code: 1;Group: 05;Permutation num_exams: 2\r\n"
            ";;;;;Question ;Subjects ;A %;B %;\r\n;;;;;1;S1;50;50;\r\n;;;;;1;S2;0;100;\r\n"
            "\r\n;Overall results taking into account all the permutations without NA!!!\r\n; ;Number of tests: 2\r\n"
            ";;;;;Question ;Subjects ;A %;B %;\r\n;;;;;1;S1;50;50;\r\n;;;;;1;S2;0;100;\r\n";
        QCOMPARE(exported(*w), by_question);

        w->checkBox_results_order_subject->setChecked(true);
        QByteArray by_subject = by_question;
        by_subject.replace(";;;;;Question ;Subjects ;", ";;;;;Subjects ;Question ;")
            .replace(";;;;;1;S1;", ";;;;;S1;1;")
            .replace(";;;;;1;S2;", ";;;;;S2;1;");
        QCOMPARE(exported(*w), by_subject);

        // Twice back: the first text again.
        w->checkBox_results_order_subject->setChecked(false);
        QCOMPARE(exported(*w), by_question);
    }

    // Versions count the sheets they match and score none: no version rows,
    // and the shares of the boxes keep the decimal comma.
    void versions_score_nothing_and_the_decimal_point()
    {
        __QS_decimal_point = ",";
        auto w = open(survey_file({{"1", "05", {"A", "B"}}, {"1", "05", {"B", ""}}, {"1", "05", {"A", "A"}}}),
                      {{0, 1, 5, {'A', 'B'}}});
        const QByteArray csv = exported(*w);
        QVERIFY2(csv.contains(";Number of tests has valid permutation:    3\r\n\r\n\r\n"), csv.constData());
        QVERIFY2(csv.contains("\r\n;Permutation->;Code: 1;Group: 05;Permutation number tests: 3\r\n"), csv.constData());
        QVERIFY2(csv.contains(";;;;;1;S1;\"66,7\";\"33,3\";0\r\n"), csv.constData());
        QVERIFY2(csv.contains(";;;;;1;S2;\"33,3\";\"33,3\";\"33,3\"\r\n"), csv.constData());
        QVERIFY2(csv.contains(";;;;;1;S1;\"66,7\";\"33,3\";\r\n"), csv.constData());
        QVERIFY2(!csv.contains("ZORVIK   ;Test Reference"), csv.constData());
        QVERIFY2(!csv.contains("correct %"), csv.constData());
        QCOMPARE(int(w->vec_vec_str_graph_res.size()), 6);
    }

    // One encoding in a result file whichever writer wrote it: a run of a
    // survey with accented subject titles, an Apply in the results window and
    // a re-correction leave every line in Latin-1; a file whose title line an
    // earlier run left in UTF-8 reads as the teacher typed it and is rewritten
    // in Latin-1 whole with the next change.
    void one_encoding_in_a_result_file()
    {
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
        test_fixture survey = make_survey_fixture("68", 2, 2, 3, true);
        // As the program holds them: the titles' UTF-8 bytes.
        survey.texts.subject_titles = {QStringLiteral("Física").toUtf8().toStdString(),
                                       QStringLiteral("Matemàtiques").toUtf8().toStdString()};
        const QString in = dir_.filePath("accents_in/"), out = dir_.filePath("accents_out/");
        QDir().mkpath(in);
        QDir().mkpath(out);
        QVERIFY(write_two_sheets(survey, in, 11));
        SilentProgress progress;
        QCOMPARE(run_encuesta_folder(in, survey.encuesta, out, survey.texts, progress).end, run_end::corrected);
        const QString file = out + "68" + kResultFileSuffix;
        const auto all_latin1 = [&] {
            const QByteArray content = test_files::read_all(file);
            return !content.isEmpty() && result_lines_in_latin1(content) == content;
        };
        QVERIFY(test_files::read_all(file).contains("Q1 F\xEDsica,"));
        QVERIFY(all_latin1());

        encuesta_parameters record = survey.encuesta;
        record.vec_QS_questions = {"q1", "q2"};
        record.vec_QS_subject_titles = {"Física", "Matemàtiques"};
        {
            std::vector<permutations_answers> versions;
            correction_results w(versions, file, record, {}, 1, nullptr);
            QCOMPARE(w.treeWidget->topLevelItemCount(), 2);
            w.treeWidget->setCurrentItem(w.treeWidget->topLevelItem(0));
            w.checkBox_mod_code->setChecked(true);
            w.lineEdit_mod_code->setText("1");
            w.button_edit_res_apply->click();
            QVERIFY(w.close());
        }
        QVERIFY(all_latin1());
        QVERIFY(test_files::read_all(file).contains("F\xEDsica"));

        std::vector<QString> corrected, skipped;
        std::vector<cv::Point> points;
        QCOMPARE(recorrect_encuesta_sheet({in + "r1.png", out, file, true}, survey.encuesta, survey.texts, corrected,
                                          skipped, points, progress),
                 recorrection_end::corrected);
        QVERIFY(all_latin1());

        // The title line as an earlier run wrote it, in UTF-8 beside Latin-1
        // rows, and a text of the header so too.
        QByteArray earlier = test_files::read_all(file);
        earlier.replace("F\xEDsica", "F\xC3\xADsica").replace("Matem\xE0tiques", "Matem\xC3\xA0tiques");
        const qsizetype approved = earlier.indexOf("TEXT_APPROVED:");
        QVERIFY(approved >= 0);
        earlier.replace(approved, earlier.indexOf('\r', approved) - approved, "TEXT_APPROVED:Molt b\xC3\xA9");
        QVERIFY(earlier.contains("\xC3\xAD"));
        QVERIFY(test_files::write_all(file, earlier));
        result_file_contents read;
        QCOMPARE(read_result_file(file, read), result_file_status::read);
        QVERIFY(std::find(read.header_lines.begin(), read.header_lines.end(), QStringLiteral("TEXT_APPROVED:Molt bé")) !=
                read.header_lines.end());
        QCOMPARE(recorrect_encuesta_sheet({in + "r0.png", out, file, true}, survey.encuesta, survey.texts, corrected,
                                          skipped, points, progress),
                 recorrection_end::corrected);
        QVERIFY(all_latin1());
        QVERIFY(test_files::read_all(file).contains("Q1 F\xEDsica,"));
        QVERIFY(test_files::read_all(file).contains("TEXT_APPROVED:Molt b\xE9\r\n"));
    }

    // A survey with code and group fields and the versions window's default
    // version (code 0, group 00), corrected by the folder run from sheets
    // printed for that version: the sheets match it, and nothing in the
    // window, its statistics, their CSV or the report speaks of marks.
    void survey_run_with_versions_shows_no_marks()
    {
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
        const test_fixture survey = make_survey_fixture("66", 2, 2, 3, true);
        const QString in = dir_.filePath("coded_in/"), out = dir_.filePath("coded_out/");
        QDir().mkpath(in);
        QDir().mkpath(out);
        QVERIFY(write_two_sheets(survey, in, 7));
        SilentProgress progress;
        QCOMPARE(run_encuesta_folder(in, survey.encuesta, out, survey.texts, progress).end, run_end::corrected);
        encuesta_parameters record = survey.encuesta;
        record.vec_QS_questions = {"q1", "q2"};
        record.vec_QS_subject_titles = {"Física", "Art"};
        record.QS_CODI_title = "Code";
        record.QS_group_title = "Group";
        std::vector<permutations_answers> versions{{0, 0, 0, std::vector<char>(4, 'A')}};
        correction_results w(versions, out + "66" + kResultFileSuffix, record, {}, 1, nullptr);
        QCOMPARE(w.treeWidget->topLevelItemCount(), 2);

        // The window: mark columns hidden and empty, no mark tools, no mark band.
        for (int c : {int(kColumnMark), int(kColumnPassFail), int(kColumnCorrect), int(kColumnWrong),
                      int(kColumnBlank)}) {
            QVERIFY(w.treeWidget->isColumnHidden(c));
            for (int r = 0; r < 2; ++r)
                QVERIFY(w.treeWidget->topLevelItem(r)->text(c).trimmed().isEmpty());
        }
        QVERIFY(!w.toolBox->isItemEnabled(0));
        QVERIFY(!w.pushButton_display_marks->isEnabled());
        QVERIFY(!w.frame_edit_marks->isEnabled());

        // The statistics: the default version matches both sheets; no mark text on any page.
        QCOMPARE(w.exam_params.num_overall_exams_has_permutation, 2u);
        const QStringList marks_words{"Approved", "Fail", "Pass", "Mark", "Percentage", "correct", "wrong",
                                      "0 tests associated"};
        for (const statistics_page &page : w.vec_vec_str_graph_res)
            for (const struct_graphical_results &e : page) {
                for (const QString &word : marks_words)
                    QVERIFY2(!e.QS_text.contains(word, Qt::CaseInsensitive), qPrintable(e.QS_text));
                for (const QString &piece : e.vec_piece_names)
                    QVERIFY2(piece != "Approved" && piece != "Fail" && piece != "correct", qPrintable(piece));
            }
        const QByteArray csv = exported(w);
        QVERIFY2(csv.contains(";Number of tests has valid permutation:    2\r\n"), csv.constData());
        for (const QString &word : marks_words)
            QVERIFY2(!csv.contains(word.toUtf8()), qPrintable(word));

        // The report of every sheet: no threshold, no mark columns.
        chosen_ = dir_.filePath("report.csv");
        set_message_hook([](const MessageRequest &) { return 0; });
        QCOMPARE(w.print_csv_results_one_file(), 1);
        set_message_hook(nullptr);
        const QByteArray report = test_files::read_all(chosen_);
        for (const char *word : {"Threshold", "Mark", "Pass/Fail", "Correct Answers", "Wrong Answers"})
            QVERIFY2(!report.contains(word), report.constData());
        QVERIFY2(report.contains("Test Path;Q1S1;"), report.constData());

        // An answer changed on the edit page: the statistics follow it, still without marks.
        const QByteArray before = exported(w);
        QTreeWidgetItem *first = w.treeWidget->topLevelItem(0);
        w.treeWidget->setCurrentItem(first);
        w.checkBox_mod_res->setChecked(true);
        w.spinBox_ques->setValue(1);
        w.comboBox_sub->setCurrentIndex(0);
        w.comboBox_res->setCurrentIndex(first->text(kFixedColumns) == "C" ? 0 : 2);
        w.modify_result();
        const QByteArray after = exported(w);
        QVERIFY(after != before);
        QVERIFY(!after.contains("Approved"));
    }

    void the_order_switch_keeps_the_page_and_a_recomputation_goes_to_page_0()
    {
        auto w = open(survey_file({{"1", "05", {"A", "B"}}, {"2", "06", {"B", ""}}, {"3", "07", {"A", "A"}}}));
        QCOMPARE(int(w->vec_vec_str_graph_res.size()), 10);
        // Opened on the pages per combination, with NA or without as the box says.
        w->checkBox_use_NC->setChecked(false);
        w->show_stat_perm_results();
        QCOMPARE(w->ui32_current_page, 6u);
        w->show_next_statistic();
        QCOMPARE(w->ui32_current_page, 7u);
        const QImage before = shown_page(*w);
        QVERIFY(same_pixels(before, w->render_statistics_page_of(7)));
        QCOMPARE(w->vec_vec_str_graph_res[7][6].QS_text, QString("Subject: S1"));

        w->checkBox_results_order_subject->setChecked(true);
        QVERIFY(!w->b_order_by_question);
        QCOMPARE(w->ui32_current_page, 7u);
        QCOMPARE(w->vec_vec_str_graph_res[7][6].QS_text, QString("Question 1"));
        QVERIFY(same_pixels(shown_page(*w), w->render_statistics_page_of(7)));
        QVERIFY(!same_pixels(shown_page(*w), before));
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);

        w->recompute_marks();
        QCOMPARE(w->ui32_current_page, 0u);
        QVERIFY(same_pixels(shown_page(*w), w->render_statistics_page_of(0)));
        QCOMPARE(w->exam_params.num_permutations_counted, 3u);
        QCOMPARE(w->exam_params.num_questions_counted, 2u);
    }

    // With ZORVIK_RESULTS_SHOTS set to a folder: the pages of a correction
    // run of simulated scans in both orders, and the Statistics tab.
    void screenshots()
    {
        results_shots shots;
        if (!shots.active())
            QSKIP("no folder for screenshots");
        if (!runs_.make())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
        std::vector<permutations_answers> versions{{0, 0, 0, {'A', 'B', 'C', 'A'}}};
        correction_results w(versions, runs_.copy_run(runs_.survey_run), runs_.survey_record(), {}, 1, nullptr);
        for (bool by_subject : {false, true}) {
            w.checkBox_results_order_subject->setChecked(by_subject);
            const QString order = by_subject ? "by_subject" : "by_question";
            const std::pair<const char *, quint32> pages[] = {{"overall", 0},
                                                              {"version", w.ui32_page_perm_first},
                                                              {"all_versions", w.ui32_page_perm_overall},
                                                              {"with_NA", w.ui32_page_boxes_first},
                                                              {"without_NA", w.ui32_page_boxes_no_NA_first}};
            for (const auto &[name, index] : pages)
                QVERIFY(w.render_statistics_page_of(index).save(shots.file("survey_page_" + order + "_" + name)));
        }
        w.tabWidget->setCurrentIndex(1);
        w.resize(1280, 860);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.checkBox_use_NC->setChecked(true);
        w.show_stat_perm_results();
        QVERIFY(shots.save(&w, "survey_statistics"));
        __b_forced_closed = true;
    }
};

QTEST_MAIN(TestSurveyStatisticsWindow)
#include "test_survey_statistics_window.moc"
