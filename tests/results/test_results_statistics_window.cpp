// The Statistics tab of an exam's results window, offscreen, on real result
// files: the statistics CSV byte for byte through its export, the kinds of
// page and their navigation, the tools, zoom and fits, the page images, and
// the pages of a correction run of simulated scans as we look at them.
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "app/file_chooser.h"
#include "correction/result_file.h"
#include "results/correction_results.h"
#include "results/statistics_pages.h"
#include "results/statistics_scene.h"
#include "tests/results/results_fixture.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/test_files.h"
#include "viewers/image_viewer.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QImageReader>
#include <QtTest>
#include <memory>

namespace {
using test_files::answered_boxes;
using test_files::read_all;
using test_files::result_link;

// Builds one result line: an empty page field, identifier, image name, link, code, group, then the
// answers as numbers, 1 for A and so on, with nothing for a blank. The image name takes the first
// digit of `id`, so "11111111" gives "s1.png"; two rows whose identifiers begin alike would share
// one image.
QByteArray row(const QByteArray &id, const QByteArray &code, const QByteArray &group, const QByteArray &answers)
{
    const QByteArray name = "s" + id.left(1) + ".png";
    return "," + id + "," + name + "," + result_link(name) + "," + code + "," + group + "," + answers;
}

// Two versions of three questions: code 1 group 3 (A B C), code 2 group 12 (D C B).
std::vector<permutations_answers> two_versions()
{
    // In each entry the second number is the code and the third the group, which the rows below
    // write with two digits, "03" and "12".
    return {{1, 1, 3, {'A', 'B', 'C'}}, {2, 2, 12, {'D', 'C', 'B'}}};
}

// Against the versions above: three right; two right and one wrong; one right, one blank and one
// wrong; and a sheet with code "?", which belongs to no version. With 0.3333 taken off for a wrong
// answer the marks are 10, (2 - 0.3333) / 3 x 10 = 5.56 and (1 - 0.3333) / 3 x 10 = 2.22, so two
// of the three marked sheets pass.
const QList<QByteArray> kFourSheets{row("11111111", "1", "03", "1,2,3"), row("22222222", "1", "03", "1,2,4"),
                                    row("33333333", "2", "12", "4,,1"), row("44444444", "?", "12", "1,1,1")};

// The chooser answers with `answer`.
struct chooser {
    QString answer;
    // Every request received, in order, so that a test can check the filter and the name suggested
    // to the user.
    QList<ChooserRequest> asked;
    explicit chooser(const QString &a) : answer(a)
    {
        // The hook keeps `this`, so the object must stay where it was built while the hook is set;
        // that is why each chooser lives in a block or a loop body of its own.
        set_chooser_hook([this](const ChooserRequest &r) {
            asked << r;
            return answer;
        });
    }
    // Takes the hook away, so that no later request reaches a destroyed object.
    ~chooser() { set_chooser_hook(nullptr); }
};

QByteArray image_format(const QString &path)
{
    QImageReader reader(path);
    // Judge by the bytes, not by the file name: these tests ask whether the data written agrees
    // with the extension.
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

// Returns the first shown window of type T, or null. Hidden ones are passed over because a closed
// window may still exist for a while.
template <class T> T *visible_top_level()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}
}  // namespace

// Each private slot is a test with a window of its own; they share only `runs_`, which
// initTestCase() fills once, and the program's globals, which cleanup() puts back.
class TestResultsStatisticsWindow : public QObject {
    Q_OBJECT
    results_runs runs_;

    // The run's exam cut down to three questions, to agree with the header of made_file() and the
    // answer lists of two_versions().
    exam_parameters three_questions() const
    {
        exam_parameters e = runs_.exam.exam;
        e.QS_num_questions = "3";
        e.QS_num_answers = "4";
        // The title carries its UTF-8 bytes as one character each; the golden CSV expects the same
        // two bytes for the accented letter.
        e.QS_CODI_title = utf8_as_latin1(QString::fromUtf8("Código"));
        e.QS_group_title = "Grupo";
        return e;
    }

    // A result file of three questions with these rows, in a folder of its own.
    QString made_file(const QList<QByteArray> &rows)
    {
        const QString path = runs_.folder() + "made.xm";
        // The question count goes in twice, as a number and as text, and the two must agree.
        print_header_csv_exam(path, 3, "1234", "3", "4");
        for (const QByteArray &r : rows)
            append_line_replacing(path, r);
        return path;
    }

    // Opens the window at a fixed size, shown and on its Statistics tab, with no students.
    // `versions` is taken by value because the constructor may cut or pad the answer lists it is
    // given.
    std::unique_ptr<correction_results> open(const QString &path, std::vector<permutations_answers> versions,
                                             const exam_parameters &exam)
    {
        auto w = std::make_unique<correction_results>(versions, path, exam, std::vector<struct_student>{}, 1, nullptr);
        w->resize(1110, 711);
        w->show();
        w->tabWidget->setCurrentIndex(1);
        return w;
    }

    // Twelve pages: 0 overall, 1 and 2 the two versions, 3 all versions, 4 to 6 the selected boxes
    // of the three code and group pairs found on the sheets, 7 their total, and 8 to 11 the same
    // four without blanks. The pair "?" and 12 has box pages but no version page.
    std::unique_ptr<correction_results> open_four_sheets()
    {
        return open(made_file(kFourSheets), two_versions(), three_questions());
    }

private slots:
    void initTestCase()
    {
        // The page date names its day and month in the program's language.
        QLocale::setDefault(QLocale::c());
        // A fixed clock, since the date stands on the statistics pages and in the golden CSV.
        set_statistics_clock([] { return QDateTime(QDate(2024, 3, 4), QTime(10, 20, 30)); });
        QVERIFY(runs_.make());
    }

    void date_in_the_teachers_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("date");
        QTest::newRow("en") << "en" << "Mon Mar 4 10:20:30 2024";
        QTest::newRow("es") << "es" << "lun mar 4 10:20:30 2024";
        QTest::newRow("ca") << "ca" << "dl. març 4 10:20:30 2024";
    }
    void date_in_the_teachers_language()
    {
        // The default locale is put back before the comparison, because a failing QCOMPARE leaves
        // the function at once and the next test would inherit the language.
        QFETCH(QString, language);
        QFETCH(QString, date);
        QLocale::setDefault(QLocale(language));
        const QString shown = statistics_date_text();
        QLocale::setDefault(QLocale::c());
        QCOMPARE(shown, date);
    }

    // Runs after every test, also after one that failed half way, so a decimal comma set by the
    // golden test does not reach the next.
    void cleanup()
    {
        __QS_decimal_point = ".";
        vec_results_configuration.clear();
    }

    void golden_statistics_csv()
    {
        // Set before the window is built, so that nothing formatted at opening still carries a
        // point.
        __QS_decimal_point = ",";
        answered_boxes boxes;
        auto w = open_four_sheets();
        const QString out = runs_.folder() + "stats.csv";
        {
            // The block ends the chooser, and with it the hook, before the next one is made.
            chooser c(out);
            w->export_statistics_csv();
            QCOMPARE(c.asked.size(), 1);
            QCOMPARE(c.asked[0].filter, QString("*.csv"));
            // A name of its own, outside the program's data folder.
            QCOMPARE(QFileInfo(c.asked[0].start).fileName(), QString("statistics_1234.csv"));
            QVERIFY(!c.asked[0].start.startsWith(w->QS_path_results_folder));
        }
        QCOMPARE(boxes.texts, QStringList{"Results successfully exported to .csv file!!!"});
        // Marks count the three sheets with a version, selected boxes all four: question 1 has A
        // on three sheets and D on one, 75 and 25. Question 2 has B twice, A once and one blank:
        // 25, 50 and 25 with NA, but 33,3 and 66,7 of three answers without. Version 2 has no
        // answer at all there, hence "---" and not a division by zero. Numbers with a decimal
        // comma are quoted. The literals are split after \xb3 because the "d" that follows is a
        // hexadecimal digit and would join the escape.
        const char *const lines[] = {
            "NUMERIC RESULTS:",
            "",
            "Overall results:",
            ";Number of tests analyzed:    4",
            ";Number of tests has valid permutation:    3",
            ";Approved % ;Fail %",
            ";\"66,7\";\"33,3\"",
            ";Detailed marks: %",
            ";;0 <->1;1 <-> 2;2 <-> 3;3 <-> 4;4 <-> 5;5 <-> 6;6 <-> 7;7 <-> 8;8 <-> 9;9 <-> 10",
            "; ;0;0;\"33,3\";0;0;\"33,3\";0;0;0;\"33,3\";",
            "",
            "",
            "Permutation mark: ",
            ";C\xc3\xb3" "digo ;Grupo: ;Number of tests:;Approved % ;Fail% ;0 <->1;1 <-> 2;2 <-> 3;3 <-> 4;4 <-> 5;"
            "5 <-> 6;6 <-> 7;7 <-> 8;8 <-> 9;9 <-> 10",
            ";1;03;2;100;0;0;0;0;0;0;50;0;0;0;50;",
            ";2;12;1;0;100;0;0;100;0;0;0;0;0;0;0;",
            "",
            "",
            "Marks per question: ",
            "",
            "ZORVIK   ;Test Reference: 1234;Mon Mar 4 10:20:30 2024",
            "",
            "",
            ";Permutation->;C\xc3\xb3" "digo: 1;Grupo: 03;Permutation number tests: 2",
            ";;;;;Question;correct % ;wrong % ;blank %",
            ";;;;;1;100;0;0",
            ";;;;;2;100;0;0",
            ";;;;;3;50;50;0",
            "ZORVIK   ;Test Reference: 1234;Mon Mar 4 10:20:30 2024",
            "",
            "",
            ";Permutation->;C\xc3\xb3" "digo: 2;Grupo: 12;Permutation number tests: 1",
            ";;;;;Question;correct % ;wrong % ;blank %",
            ";;;;;1;100;0;0",
            ";;;;;2;0;0;100",
            ";;;;;3;0;100;0",
            "",
            ";Overall results taking into account all the permutations!!",
            ";;Number of tests: 3",
            ";;;;;Question;correct % ;wrong % ;blank %",
            ";;;;;1;100;0;0",
            ";;;;;2;\"66,7\";0;\"33,3\"",
            ";;;;;3;\"33,3\";\"66,7\";0",
            "",
            "",
            "",
            "SELECTED BOX RESULTS",
            "",
            "",
            "Used not answered questions (NA)",
            "",
            "",
            ";Permutation->;C\xc3\xb3" "digo: 1;Grupo: 03;Permutation number tests: 2",
            ";;;;;Question ;A %;B %;C %;D %;NA %;",
            ";;;;;1;100;0;0;0;0",
            ";;;;;2;0;100;0;0;0",
            ";;;;;3;0;0;50;50;0",
            "",
            ";Permutation->;C\xc3\xb3" "digo: 2;Grupo: 12;Permutation number tests: 1",
            ";;;;;Question ;A %;B %;C %;D %;NA %;",
            ";;;;;1;0;0;0;100;0",
            ";;;;;2;0;0;0;0;100",
            ";;;;;3;100;0;0;0;0",
            "",
            ";Permutation not detected->;C\xc3\xb3" "digo: ?;Grupo: 12;Permutation number tests: 1",
            ";;;;;Question ;A %;B %;C %;D %;NA %;",
            ";;;;;1;100;0;0;0;0",
            ";;;;;2;100;0;0;0;0",
            ";;;;;3;100;0;0;0;0",
            "",
            ";Overall results taking into account all the permutations!!",
            ";Number tests: 4",
            ";;;;;Question ;A %;B %;C %;D %;NA %;",
            ";;;;;1;75;0;0;25;0",
            ";;;;;2;25;50;0;0;25",
            ";;;;;3;50;0;25;25;0",
            "",
            "",
            "Results without (NA)",
            "",
            "",
            ";Permutation->;C\xc3\xb3" "digo: 1;Grupo: 03;Permutation num_exams: 2",
            ";;;;;Question ;A %;B %;C %;D %;",
            ";;;;;1;100;0;0;0;",
            ";;;;;2;0;100;0;0;",
            ";;;;;3;0;0;50;50;",
            "",
            ";Permutation->;C\xc3\xb3" "digo: 2;Grupo: 12;Permutation num_exams: 1",
            ";;;;;Question ;A %;B %;C %;D %;",
            ";;;;;1;0;0;0;100;",
            ";;;;;2;---;---;---;---;",
            ";;;;;3;100;0;0;0;",
            "",
            ";Permutation not detected->;C\xc3\xb3" "digo: ?;Grupo: 12;Permutation number tests: 1",
            ";;;;;Question ;A %;B %;C %;D %;",
            ";;;;;1;100;0;0;0;",
            ";;;;;2;100;0;0;0;",
            ";;;;;3;100;0;0;0;",
            "",
            ";Overall results taking into account all the permutations without NA",
            "; ;Number of tests: 4",
            ";;;;;Question ;A %;B %;C %;D %;",
            ";;;;;1;75;0;0;25;",
            ";;;;;2;\"33,3\";\"66,7\";0;0;",
            ";;;;;3;50;0;25;25;",
        };
        // The export begins with the UTF-8 byte order mark and ends each line, the last one too,
        // with CR LF.
        QByteArray golden("\xEF\xBB\xBF");
        for (const char *l : lines)
            golden += QByteArray(l) + "\r\n";
        const QByteArray written = read_all(out);
        // Compared line by line first, so that a failure shows the one line that differs. The loop
        // stops at the shorter list; a difference in length alone is left to the comparison of the
        // whole below.
        if (written != golden) {
            const QList<QByteArray> a = written.split('\n'), b = golden.split('\n');
            for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
                QCOMPARE(a[i], b[i]);
        }
        QCOMPARE(written, golden);

        // A folder that cannot be written: reported, nothing claimed.
        read_only_folder locked(runs_.folder() + "locked");
        // The golden comparison has already been made here; only the refused write is skipped
        // where the folder cannot be locked.
        if (!locked.usable() || !locked.lock())
            QSKIP("no read-only folder here");
        // A collector of its own, so that `refused.texts` holds the failure and not the success
        // reported earlier.
        answered_boxes refused;
        chooser c(runs_.folder() + "locked/stats.csv");
        w->export_statistics_csv();
        QCOMPARE(refused.texts, QStringList{"Unable to open .csv file. Please, select a new one!!!"});
    }

    // Walks the page map of open_four_sheets(). Each radio button sets a range of pages and shows
    // its first; the arrows move inside that range and are disabled at its ends.
    void kinds_of_page_and_their_ranges()
    {
        answered_boxes boxes;
        auto w = open_four_sheets();
        QCOMPARE(w->vec_vec_str_graph_res.size(), size_t(12));
        QVERIFY(w->radioButton_ov_res->isChecked());
        QCOMPARE(w->ui32_current_page, 0u);
        // The overall kind is the single page 0, so there is nowhere to go either way.
        QVERIFY(!w->pushButton_next->isEnabled());
        QVERIFY(!w->pushButton_previous->isEnabled());

        w->radioButton_perm_res->click();
        QCOMPARE(w->ui32_current_page, 1u);
        QVERIFY(w->pushButton_next->isEnabled());
        QVERIFY(!w->pushButton_previous->isEnabled());
        w->pushButton_next->click();
        QCOMPARE(w->ui32_current_page, 2u);
        QVERIFY(!w->pushButton_next->isEnabled());
        QVERIFY(w->pushButton_previous->isEnabled());
        // Called directly, past the disabled button: the method itself must stop at the last page
        // of the range.
        w->show_next_statistic();
        QCOMPARE(w->ui32_current_page, 2u);
        w->pushButton_previous->click();
        QCOMPARE(w->ui32_current_page, 1u);
        QVERIFY(!w->pushButton_previous->isEnabled());
        QVERIFY(w->pushButton_next->isEnabled());
        w->radioButton_ov_perm_res->click();
        QCOMPARE(w->ui32_current_page, 3u);

        // The NA switch moves only on selected-box pages.
        w->checkBox_use_NC->setChecked(false);
        QCOMPARE(w->ui32_current_page, 3u);
        // The switch was turned off on another kind of page, yet it counts now: the range is 8 to
        // 10 and not 4 to 6.
        w->radioButton_perm_res_stat->click();
        QCOMPARE(w->ui32_current_page, 8u);
        QCOMPARE(w->ui32_last_page, 10u);
        // Moves to page 9. Turning NA back on goes to the first page of the other range, 4, and
        // not to the matching page 5.
        w->pushButton_next->click();
        w->checkBox_use_NC->setChecked(true);
        QCOMPARE(w->ui32_current_page, 4u);
        QCOMPARE(w->ui32_last_page, 6u);
        w->radioButton_ov_perm_res_stat->click();
        QCOMPARE(w->ui32_current_page, 7u);
        // The page of all the sheets has its counterpart at the end of the pages without NA: 7
        // becomes 11.
        w->checkBox_use_NC->setChecked(false);
        QCOMPARE(w->ui32_current_page, 11u);

        // One pixmap shows the current page at its size, however often it is painted.
        w->paint_graphs_label(11);
        // Painted twice because a page added without removing the one before would leave two items
        // in the scene.
        w->paint_graphs_label(11);
        QCOMPARE(w->scene_statistics->items().size(), 1);
        QCOMPARE(w->view_statistics->sceneRect(),
                 QRectF(0, 0, w->vec_page_width[11], w->vec_page_height[11]));
        // The page size is set on the view alone; the scene's own rectangle stays at one by one,
        // whatever page is shown.
        QCOMPARE(w->scene_statistics->sceneRect(), QRectF(0, 0, 1, 1));

        // A recomputation shows page 0 again; the range stays.
        w->radioButton_perm_res->click();
        w->button_recompute->click();
        QCOMPARE(w->ui32_current_page, 0u);
        QCOMPARE(w->ui32_first_page, 1u);
        QCOMPARE(w->ui32_last_page, 2u);
    }

    void one_version_and_a_shrinking_build()
    {
        answered_boxes boxes;
        // One code with groups 03 and 04: two pairs on the sheets, of which only the first is a
        // version. That makes 2 + 1 + 2 x (2 + 1) = 9 pages, 0 to 8.
        const QString path = made_file({row("11111111", "1", "03", "1,2,3"), row("22222222", "1", "04", "1,2,3")});
        auto w = open(path, {two_versions()[0]}, three_questions());
        w->radioButton_perm_res->click();
        QVERIFY(!w->pushButton_next->isEnabled());
        QVERIFY(!w->pushButton_previous->isEnabled());
        // The last page of the pages without NA, then a build with one identity fewer.
        w->checkBox_use_NC->setChecked(false);
        w->radioButton_ov_perm_res_stat->click();
        QCOMPARE(w->ui32_current_page, 8u);
        // Zeroing this count makes the next build leave out one pair: 2 + 1 + 2 x (1 + 1) = 7
        // pages.
        w->exam_params.vec_count_exams_permutations[1][4] = 0;
        w->load_graphical_results_exam(w->exam_params, w->answer_correct, w->answer_blank, w->answer_wrong,
                                       w->vec_permutations, w->exam_parameters_in);
        QCOMPARE(w->vec_vec_str_graph_res.size(), size_t(7));
        // Page 8 was shown and no longer exists; the page and its range must come down to 6 or
        // less, or they would index past the end of the page lists.
        QVERIFY(w->ui32_last_page <= 6u);
        QVERIFY(w->ui32_current_page <= 6u);
        QCOMPARE(w->scene_statistics->items().size(), 1);
    }

    void tools_zoom_and_fits()
    {
        answered_boxes boxes;
        auto w = open_four_sheets();
        // The fits divide by the size of the viewport, which is settled only once the window is on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QButtonGroup *tools = w->buttonGroupStatistics;
        QVERIFY(tools);
        QCOMPARE(tools->buttons().size(), 6);
        // The Statistics tab starts with the pointer.
        QVERIFY(tools->button(0)->isChecked());
        // The button ids are not the tool numbers: button 0 stands for tool 4 and button 4 for
        // tool 2, while 6 is 6 in both.
        QCOMPARE(w->i32_statistics_tool, 4);

        w->fit_to_width();
        const double fit = w->fl64_scale_statistics;
        QVERIFY(fit > 0);
        QCOMPARE(fit, double(w->view_statistics->viewport()->width()) / w->vec_page_width[0]);
        w->zoomIn();
        w->zoomIn();
        // Two steps of 1.25 multiply: 1.25 x 1.25 = 1.5625. The fit below sets the scale anew
        // instead of multiplying it.
        QCOMPARE(w->fl64_scale_statistics, fit * 1.5625);
        QCOMPARE(w->view_statistics->transform().m11(), fit * 1.5625);
        w->fit_to_width();
        QCOMPARE(w->fl64_scale_statistics, fit);

        tools->button(6)->click();
        QCOMPARE(w->view_statistics->dragMode(), QGraphicsView::ScrollHandDrag);
        // Buttons 2 and 3 act once and are no tools: after the click the hand is still the checked
        // button and the drag mode is unchanged.
        tools->button(2)->click();
        QVERIFY(tools->button(6)->isChecked());
        QVERIFY(!tools->button(2)->isChecked());
        QCOMPARE(w->i32_statistics_tool, 6);
        QCOMPARE(w->view_statistics->dragMode(), QGraphicsView::ScrollHandDrag);
        tools->button(3)->click();
        QVERIFY(!tools->button(3)->isChecked());
        const QRect viewport = w->view_statistics->viewport()->rect();
        // The whole page fits when the smaller of the two ratios is taken; the larger would push
        // one side out of view.
        QCOMPARE(w->fl64_scale_statistics,
                 std::min(double(viewport.width()) / w->vec_page_width[0],
                          double(viewport.height()) / w->vec_page_height[0]));

        // The zoom-in tool zooms on a press and twice on a double click.
        tools->button(4)->click();
        QCOMPARE(w->i32_statistics_tool, 2);
        const double before = w->fl64_scale_statistics;
        QWidget *vp = w->view_statistics->viewport();
        QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(w->fl64_scale_statistics, before * 1.25);
        // Sent straight to the scene, so no press comes with it and it adds one step. In a real
        // double click the first press has already made the other.
        QGraphicsSceneMouseEvent twice(QEvent::GraphicsSceneMouseDoubleClick);
        twice.setButton(Qt::LeftButton);
        QCoreApplication::sendEvent(w->scene_statistics, &twice);
        QCOMPARE(w->fl64_scale_statistics, before * 1.25 * 1.25);
        QTest::mouseClick(vp, Qt::RightButton, {}, QPoint(20, 20));
        QGraphicsSceneMouseEvent right(QEvent::GraphicsSceneMouseDoubleClick);
        right.setButton(Qt::RightButton);
        QCoreApplication::sendEvent(w->scene_statistics, &right);
        QCOMPARE(w->fl64_scale_statistics, before * 1.25 * 1.25);

        // The pointer opens the page in the image viewer; a right click does nothing.
        tools->button(0)->click();
        QTest::mouseClick(vp, Qt::RightButton, {}, QPoint(20, 20));
        QVERIFY(!visible_top_level<ImageViewer>());
        QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(20, 20));
        // The viewer may open only after a turn of the event loop, so this waits for it; the
        // pointer is fetched afterwards, when it cannot be null.
        QTRY_VERIFY(visible_top_level<ImageViewer>());
        ImageViewer *viewer = visible_top_level<ImageViewer>();
        QCOMPARE(viewer->windowModality(), Qt::ApplicationModal);
        // The viewer gets the page at its own size, not at the scale of the Statistics view.
        QCOMPARE(viewer->imageLabel()->pixmap().size(), QSize(w->vec_page_width[0], w->vec_page_height[0]));
        viewer->close();
        QTRY_VERIFY(!visible_top_level<ImageViewer>());
    }

    void page_images()
    {
        answered_boxes boxes;
        // Two versions and one identity: eight pages.
        auto w = open(made_file({kFourSheets[0], kFourSheets[1]}), two_versions(), three_questions());
        const QString folder = runs_.folder();
        {
            chooser c(folder + "page.jpg");
            w->save_result();
            QCOMPARE(c.asked[0].filter, QString("Images (*.png *.jpg)"));
            // The suggested name counts pages from 1, so page 0 is offered as "_1".
            QCOMPARE(QFileInfo(c.asked[0].start).fileName(), QString("statistics_1234_1.png"));
            QVERIFY(!c.asked[0].start.startsWith(w->QS_path_results_folder));
        }
        QCOMPARE(image_format(folder + "page.jpg"), QByteArray("jpeg"));
        QCOMPARE(QImage(folder + "page.jpg").size(), QSize(w->vec_page_width[0], w->vec_page_height[0]));
        // Only .png and .jpg are kept, in either case of letters. "page" becomes "page.png",
        // "page.bmp" becomes "page.bmp.png", and "PAGE.PNG" stays.
        for (const QString &name : {QString("page"), QString("page.bmp"), QString("PAGE.PNG")}) {
            chooser c(folder + name);
            w->save_result();
        }
        QCOMPARE(image_format(folder + "page.png"), QByteArray("png"));
        QVERIFY(!QFile::exists(folder + "page"));
        QCOMPARE(image_format(folder + "page.bmp.png"), QByteArray("png"));
        QCOMPARE(image_format(folder + "PAGE.PNG"), QByteArray("png"));
        QCOMPARE(boxes.texts, QStringList(4, "Result successfully exported!!!"));

        {
            // Saving all the pages puts the page number and the total before the extension:
            // "stats.png" becomes "stats_1_8.png" to "stats_8_8.png".
            chooser c(folder + "stats.png");
            w->save_overall_result();
        }
        QCOMPARE(w->vec_vec_str_graph_res.size(), size_t(8));
        for (int i = 1; i <= 8; ++i) {
            const QString page = folder + QString("stats_%1_8.png").arg(i);
            QCOMPARE(image_format(page), QByteArray("png"));
            QCOMPARE(QImage(page).height(), w->vec_page_height[size_t(i - 1)]);
        }
        QVERIFY(!QFile::exists(folder + "stats_9_8.png"));
        QCOMPARE(boxes.texts.last(), QString("All results successfully exported!!!"));

        read_only_folder locked(folder + "locked");
        if (!locked.usable() || !locked.lock())
            QSKIP("no read-only folder here");
        // Emptied so that only the two refusals below are counted; saving all eight pages must
        // complain once, not once a page.
        boxes.texts.clear();
        {
            chooser c(folder + "locked/page.png");
            w->save_result();
        }
        {
            chooser c(folder + "locked/all.png");
            w->save_overall_result();
        }
        QCOMPARE(boxes.texts.size(), 2);
        for (const QString &t : boxes.texts)
            QVERIFY2(t.startsWith("Error writing file. Please, select a writable one."), qPrintable(t));
    }

    void pages_of_a_correction_run()
    {
        answered_boxes boxes;
        // Before the window, so that it is built in the language asked for.
        results_shots shots;
        // The run's two sheets: code 1 group 02 and code 2 group 05, five questions.
        std::vector<permutations_answers> versions{{1, 1, 2, {'A', 'B', 'C', 'D', 'A'}},
                                                   {2, 2, 5, {'D', 'C', 'B', 'A', 'A'}}};
        exam_parameters exam = runs_.exam.exam;
        exam.QS_CODI_title = "CODE";
        exam.QS_group_title = "GROUP";
        // A copy, since the window writes its settings into the file it opens.
        const QString run_file = runs_.copy_run(runs_.exam_run);
        auto w = open(run_file, versions, exam);
        // Two identities: 2 + 2 x 2 + 4 pages; the rows say why when not.
        QVERIFY2(w->vec_vec_str_graph_res.size() == 10, read_all(run_file).constData());
        // Question 1 right on both sheets: on each version page and on the page of all versions.
        if (!shots.translated())
            QCOMPARE(w->QSList_export_statistics_csv.count(";;;;;1;100;0;0"), 3);
        // Without a folder for the pictures the test ends here, passed, with the page count
        // checked.
        if (!shots.active())
            return;
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->fit_to_width();
        QVERIFY(shots.save(w.get(), "statistics_tab"));
        // Only pages 0 and 1 have fixed numbers; where the other kinds begin depends on how many
        // versions and pairs there are, so the window is asked.
        const std::pair<quint32, const char *> pages[] = {
            {0, "statistics_page_0"}, {1, "statistics_version"}, {w->ui32_page_perm_overall, "statistics_all"},
            {w->ui32_page_boxes_first, "statistics_boxes"}, {w->ui32_page_boxes_no_NA_overall, "statistics_no_NA"}};
        // Rendered by number, whatever page the window is showing.
        for (const auto &[page, name] : pages)
            QVERIFY(w->render_statistics_page_of(page).save(shots.file(name)));
        w->radioButton_perm_res_stat->click();
        QVERIFY(shots.save(w.get(), "statistics_tab_boxes"));
    }
};

// Makes the program's main(), with its application object. The .moc is included because the class
// with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestResultsStatisticsWindow)
#include "test_results_statistics_window.moc"
