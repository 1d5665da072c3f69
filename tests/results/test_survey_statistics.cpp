// The statistics of a survey without a window: the page groups and their
// navigation, the order of the detected combinations, the shares of every
// page kind, each kind's own layout in both orders, the titles, the box
// tables' column titles and the CSV lines, and the pages drawn on images.
#include "results/statistics_pages.h"
#include "results/survey_statistics.h"
#include "tests/results/statistics_sheets.h"
#include <QtTest>
#include <cmath>

namespace {
using sheet = statistics_sheet;

// Takes code and group as numbers although a sheet holds them as strings: version(1, 5) is matched
// by sheets with code "1" and group "05".
permutations_answers version(qint32 code, qint32 group) { return statistics_version(code, group); }

// A survey of `questions` x `subjects` answer cells and `boxes` boxes.
encuesta_parameters survey_record(int questions, int subjects, int boxes)
{
    encuesta_parameters e;
    e.QS_code_in = "77";
    // These counts are strings and have to agree with the lists filled below, because run() takes
    // its number of cells from the list sizes instead.
    e.QS_num_questions = QString::number(questions);
    e.QS_num_answers = QString::number(subjects);
    e.QS_num_boxes = QString::number(boxes);
    e.QS_CODI_title = "Code";
    e.QS_group_title = "Group";
    for (int q = 0; q < questions; ++q)
        e.vec_QS_questions.push_back(QStringLiteral("How %1?").arg(q + 1));
    for (int s = 0; s < subjects; ++s)
        e.vec_QS_subject_titles.push_back(QStringLiteral("S%1").arg(s + 1));
    return e;
}

// Inputs of one statistics run. A test sets the fields it cares about and calls run(), which
// leaves them unchanged, so the same object can be altered and run again, for example to compare
// two orders.
struct build {
    std::vector<sheet> sheets;
    std::vector<permutations_answers> versions;
    // One answer cell and two boxes by default, so a sheet's answers are a single letter unless a
    // test replaces the survey.
    encuesta_parameters survey = survey_record(1, 1, 2);
    statistics_style style;
    // [version][cell]; empty: zeros for every cell.
    std::vector<std::vector<int>> correct, blank, wrong;
    // The builder's scored pages are built on request only; the window never asks.
    bool marked = true;

    // Fills in missing tallies, turns the sheets into a record and hands both to
    // build_survey_statistics. The time text is a constant, so the result doesn't depend on the
    // clock.
    statistics_pages run() const
    {
        const struct_correction r = statistics_record(sheets, versions);
        const size_t cells = survey.vec_QS_questions.size() * survey.vec_QS_subject_titles.size();
        // An empty table becomes one row of zeros per version. A table that isn't empty goes
        // through as it stands, so a test that sets one must give a row for each version and a
        // number for each cell.
        const auto tallies = [&](const std::vector<std::vector<int>> &t) {
            return t.empty() ? std::vector<std::vector<int>>(versions.size(), std::vector<int>(cells)) : t;
        };
        const auto c = tallies(correct), b = tallies(blank), w = tallies(wrong);
        // The tallies go in as correct, blank, wrong, whereas the pies and CSV lines show correct,
        // wrong, blank. All three have the same type, so swapping them would still compile.
        survey_statistics_input in{r, c, b, w, versions, survey, style, "Mon Jan 1 10:00:00 2024"};
        in.marked = marked;
        return build_survey_statistics(in);
    }
};

// `n` sheets of code 1 group 05 answering `answers`.
std::vector<sheet> sheets_of(int n, const QByteArray &answers, const QString &code = "1", const QString &group = "05")
{
    return std::vector<sheet>(size_t(n), sheet{code, group, 5.0, answers});
}

// Joins groups of sheets in the order written. The left side is taken by value, so a chain of sums
// keeps extending one list.
std::vector<sheet> operator+(std::vector<sheet> a, const std::vector<sheet> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Returns the first text with this prefix, or nullptr if the page has none; charts are skipped
// even if their caption matches. The pointer leads into the page, so the page must outlive it.
const struct_graphical_results *text_starting(const statistics_page &page, const QString &text)
{
    for (const struct_graphical_results &e : page)
        if (!e.b_graph && e.QS_text.startsWith(text))
            return &e;
    return nullptr;
}

// Points at the page's own elements in page order, so the page has to stay alive while the result
// is used.
std::vector<const struct_graphical_results *> charts(const statistics_page &page)
{
    std::vector<const struct_graphical_results *> out;
    for (const struct_graphical_results &e : page)
        if (e.b_graph)
            out.push_back(&e);
    return out;
}

// Keeps page order, so comparing with an expected list checks the sequence of the pies as well as
// their places.
QList<QPoint> chart_positions(const statistics_page &page)
{
    QList<QPoint> out;
    for (const struct_graphical_results *e : charts(page))
        out << QPoint(e->pos_x, e->pos_y);
    return out;
}

// The texts at x 100: the question or subject titles, in page order.
QList<QPoint> title_positions(const statistics_page &page)
{
    QList<QPoint> out;
    for (const struct_graphical_results &e : page)
        if (!e.b_graph && e.pos_x == 100)
            out << QPoint(e.pos_x, e.pos_y);
    return out;
}

// Copies into a QList so that the result can be compared with the float lists written in the
// tests.
QList<float> percentages_of(const struct_graphical_results &e)
{
    return QList<float>(e.vec_piece_percentages.begin(), e.vec_piece_percentages.end());
}

// Finds the page number by its place, x 950 and y 20, and gives an empty string if nothing stands
// there.
QString header_page(const statistics_page &page)
{
    for (const struct_graphical_results &e : page)
        if (e.pos_y == 20 && e.pos_x == 950)
            return e.QS_text;
    return QString();
}
}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Every test makes its own build, so none depends on what another left
// behind.
class TestSurveyStatistics : public QObject {
    Q_OBJECT

private slots:
    void page_groups_and_navigation()
    {
        build b;
        // The third sheet, 3/07, has no version here, which makes the number of versions (2)
        // differ from the number of detected combinations (3).
        b.versions = {version(1, 5), version(2, 6)};
        b.sheets = sheets_of(1, "A") + sheets_of(1, "B", "2", "06") + sheets_of(1, "A", "3", "07");
        const statistics_pages p = b.run();
        // One opening page, 2 versions, all versions, 3 combinations with NA and their overall
        // page, then 3 without NA and their overall page: 1+2+1+3+1+3+1 = 12.
        QCOMPARE(int(p.vec_vec_str_graph_res.size()), 12);
        QCOMPARE(int(p.vec_page_width.size()), 12);
        QCOMPARE(int(p.vec_page_height.size()), 12);
        const QList<quint32> nav{p.ui32_page_perm_first,        p.ui32_page_perm_overall,
                                 p.ui32_page_boxes_first,       p.ui32_page_boxes_overall,
                                 p.ui32_page_boxes_no_NA_first, p.ui32_page_boxes_no_NA_overall};
        // Positions count from 0: versions at 1 and 2, all versions at 3, combinations with NA at
        // 4 to 6, their overall page at 7, those without NA at 8 to 10 and their overall page at
        // 11.
        QCOMPARE(nav, (QList<quint32>{1, 3, 4, 7, 8, 11}));
        QCOMPARE(p._num_pages, 2u);
        QCOMPARE(p._num_pages_detected, 3u);
        QCOMPARE(p.num_permutations_counted, 3u);
        QCOMPARE(p.num_questions_counted, 1u);
        // The printed page numbers count from 1, so the page at index 0 reads "Page: 1/12".
        for (int i = 0; i < 12; ++i)
            QCOMPARE(header_page(p.vec_vec_str_graph_res[size_t(i)]), QStringLiteral("Page: %1/12").arg(i + 1));
        // Pages with NA write "Number tests:" and those without write "Number of tests:". A
        // combination page counts its own sheet, the overall pages all three.
        QVERIFY(text_starting(p.vec_vec_str_graph_res[4], "Number tests: 1"));
        QVERIFY(text_starting(p.vec_vec_str_graph_res[7], "Number tests: 3"));
        QVERIFY(text_starting(p.vec_vec_str_graph_res[11], "Number of tests: 3"));
        QVERIFY(text_starting(p.vec_vec_str_graph_res[11],
                              "Overall results taking into account all the permutations without NA!!!"));

        // Without versions the group of version pages is empty but the page for all versions
        // remains, so there are 1+0+1+1+1+1+1 = 6 pages.
        build none;
        none.sheets = sheets_of(2, "A");
        const statistics_pages q = none.run();
        QCOMPARE(int(q.vec_vec_str_graph_res.size()), 6);
        QCOMPARE(q.ui32_page_perm_overall, 1u);
        QCOMPARE(q.ui32_page_boxes_first, 2u);
        const statistics_page &all = q.vec_vec_str_graph_res[1];
        QVERIFY(text_starting(all, "Overall results taking into account all the permutations!!"));
        // Counts the sheets that match a version. There is no version, so the two sheets give 0
        // and the page has no charts.
        QCOMPARE(text_starting(all, "Number of tests: ")->QS_text, QString("Number of tests: 0"));
        QCOMPARE(text_starting(all, "Number of tests: ")->pos_y, 160);
        QVERIFY(charts(all).empty());
        QCOMPARE(header_page(all), QString("Page: 2/6"));
    }

    // The count table's order names the pages, with each title form.
    // A survey is never marked: its versions only count the sheets they
    // match, and no page or CSV line speaks of marks, passes or fails.
    void unmarked_with_versions()
    {
        build b;
        b.marked = false;
        b.versions = {version(1, 5), version(2, 6)};
        // Two sheets match version 1/05, the 3/07 sheet matches none, and version 2/06 gets no
        // sheet. That separates the 3 tests analyzed from the 2 with a valid permutation.
        b.sheets = sheets_of(2, "A") + sheets_of(1, "B", "3", "07");
        const statistics_pages p = b.run();
        // Two detected combinations, each with and without NA, plus the opening page, the page for
        // all versions and two overall pages: 8. The two versions get no pages of their own.
        QCOMPARE(int(p.vec_vec_str_graph_res.size()), 2 * 2 + 4);
        QCOMPARE(p._num_pages, 0u);
        // With no version pages between them, the page for all versions directly follows the
        // opening page.
        QCOMPARE(p.ui32_page_perm_overall, 1u);
        QCOMPARE(p.ui32_page_boxes_first, 2u);
        const statistics_page &first = p.vec_vec_str_graph_res[0];
        QVERIFY(charts(first).empty());
        QVERIFY(text_starting(first, "Overall results:    Number of tests analyzed:    3"));
        QCOMPARE(text_starting(first, "Number tests has valid permutation:")->QS_text,
                 QString("Number tests has valid permutation:    2"));
        QCOMPARE(header_page(first), QString("Page: 1/8"));
        QCOMPARE(p.vec_page_width[0], 1700);
        const statistics_page &all = p.vec_vec_str_graph_res[1];
        QCOMPARE(text_starting(all, "Number of tests: ")->QS_text, QString("Number of tests: 2"));
        QVERIFY(charts(all).empty());
        const QString csv = p.QSList_export_statistics_csv.join("\n");
        // Searches the joined text regardless of case, so a word inside a column title counts too.
        // The word is also the failure message and tells which one was found.
        for (const char *word : {"Approved", "Fail", "Detailed marks", "Permutation mark", "Marks per question",
                                 "correct", "wrong", "Percentage"})
            QVERIFY2(!csv.contains(word, Qt::CaseInsensitive), word);
        QVERIFY(csv.startsWith("NUMERIC RESULTS:\n\nOverall results:\n;Number of tests analyzed:    3\n"
                               ";Number of tests has valid permutation:    2\n\n\n"));
        QVERIFY(csv.contains("SELECTED BOX RESULTS"));
    }

    void combinations_in_order_with_their_titles()
    {
        build b;
        // The sheets are deliberately out of page order: complete combinations come first by code,
        // 1/12 before 3/07, followed by the one lacking a group and the one lacking a code.
        b.sheets = sheets_of(1, "A", "3", "07") + sheets_of(1, "A", "3", "") + sheets_of(1, "A", "", "05") +
                   sheets_of(1, "A", "1", "12");
        b.versions = {version(1, 5)};
        const statistics_pages p = b.run();
        QCOMPARE(p._num_pages_detected, 4u);
        QStringList titles, no_NA;
        for (quint32 i = 0; i < 4; ++i) {
            // The title is read by position, as the fourth element of the page, so an element
            // added before it would break this test.
            titles << p.vec_vec_str_graph_res[p.ui32_page_boxes_first + i][3].QS_text;
            no_NA << p.vec_vec_str_graph_res[p.ui32_page_boxes_no_NA_first + i][3].QS_text;
        }
        // Titles are compared exactly, spaces included, and the spacing differs between page
        // kinds. A group read without its code prints as 5, while version 1/05 prints 05.
        QCOMPARE(titles, (QStringList{"Permutation >>>   Code:   1   Group: 12", "Permutation >>>   Code:   3   Group: 07",
                                      "Permutation  not detected >>>    Code:   3   Group:    ??",
                                      "Permutation  not detected >>>    Code:   ?   Group: 5"}));
        QCOMPARE(no_NA.first(), QString("Permutation >>>    Code:   1   Group: 12"));
        QCOMPARE(p.vec_vec_str_graph_res[1][3].QS_text, QString("Permutation >>>    Code:   1    Group: 05"));
        const QStringList &csv = p.QSList_export_statistics_csv;
        // QStringList::contains matches a whole entry, so the line break that starts these entries
        // is part of what is checked.
        QVERIFY(csv.contains("\n;Permutation->;Code: 3;Group: 07;Permutation number tests: 1"));
        QVERIFY(csv.contains("\n;Permutation not detected->;Code: 3;Group: ??;Permutation number tests: 1"));
        QVERIFY(csv.contains("\n;Permutation not detected->;Code: ?;Group: 5;Permutation number tests: 1"));
        QVERIFY(csv.contains("\n;Permutation->;Code: 1;Group: 12;Permutation num_exams: 1"));
        // A version that no sheet matches still gets its CSV line, with 0 tests.
        QVERIFY(csv.contains("\n;Permutation->;Code: 1;Group: 05;Permutation number tests: 0"));
    }

    void shares_data()
    {
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QByteArray>("answers");  // one sheet each, one answer cell
        QTest::addColumn<int>("page");            // 0 with NA, 1 without, per combination
        QTest::addColumn<QList<float>>("want");
        // Ten sheets: 3 of 10 is 30, and the 4 empty ones make NA 40. Boxes C and D were not
        // chosen but keep their pieces at 0.
        QTest::newRow("NA: 3 A, 3 B, 4 none") << 4 << QByteArray("AAABBB    ") << 0
                                              << QList<float>{30, 30, 0, 0, 40};
        // The rounded shares add up to 99.9, yet NA is 0 and not 0.1, because it comes from the
        // unrounded sum.
        QTest::newRow("NA: one on each box") << 3 << QByteArray("ABC") << 0 << QList<float>{33.3f, 33.3f, 33.3f, 0};
        // A and B are 1 of 6 each, 16.7 rounded. Subtracting the rounded shares would leave 66.6;
        // the unrounded rest is 66.67, shown as 66.7.
        QTest::newRow("NA: rest of the unrounded sum")
            << 2 << QByteArray("AB    ") << 0 << QList<float>{16.7f, 16.7f, 66.7f};
        // Of four sheets only the A falls on a box. The "?", the C on a two-box survey and the
        // blank all go to NA: 3 of 4 is 75.
        QTest::newRow("NA: an alert and a letter past the boxes")
            << 2 << QByteArray("A?C ") << 0 << QList<float>{25, 0, 75};
        // The blank sheet leaves the divisor as well, so A is 2 of 3 and not 2 of 4.
        QTest::newRow("without NA") << 2 << QByteArray("AAB ") << 1 << QList<float>{66.7f, 33.3f};
        // 1 of 16 is 6.25 and 15 of 16 is 93.75. Both halves round up, so the pieces may add up to
        // slightly more than 100, here 100.1.
        QTest::newRow("without NA: 1 of 16") << 2 << QByteArray("ABBBBBBBBBBBBBBB") << 1
                                             << QList<float>{6.3f, 93.8f};
    }

    void shares()
    {
        QFETCH(int, boxes);
        QFETCH(QByteArray, answers);
        QFETCH(int, page);
        QFETCH(QList<float>, want);
        build b;
        b.survey = survey_record(1, 1, boxes);
        // Every letter becomes a sheet of the same combination, so there is a single combination
        // page of each kind and its first index is the one wanted.
        for (char a : answers)
            b.sheets.push_back({"1", "05", 5.0, QByteArray(1, a)});
        const statistics_pages p = b.run();
        const quint32 index = page == 0 ? p.ui32_page_boxes_first : p.ui32_page_boxes_no_NA_first;
        const auto c = charts(p.vec_vec_str_graph_res[index]);
        QCOMPARE(int(c.size()), 1);
        QCOMPARE(percentages_of(*c[0]), want);
        // A pie names one piece per box, plus NA on the pages that include it, and has as many
        // names as percentages.
        QCOMPARE(int(c[0]->vec_piece_names.size()), want.size());
        QCOMPARE(c[0]->vec_piece_names.front(), QString("A"));
        QCOMPARE(c[0]->vec_piece_colors.front(), QColor("gold"));
        if (page == 0) {
            QCOMPARE(c[0]->vec_piece_names.back(), QString("NA"));
            QCOMPARE(c[0]->vec_piece_colors.back(), QColor(Qt::black));
        }
    }

    void shares_over_all_combinations_and_versions()
    {
        build b;
        b.survey = survey_record(1, 1, 2);
        // Combination 1/05 answers A, A, B and 2/06 answers A and blank: 3 A, 1 B and 1 blank in
        // total.
        b.sheets = sheets_of(1, "A") + sheets_of(1, "A") + sheets_of(1, "B") + sheets_of(1, "A", "2", "06") +
                   sheets_of(1, " ", "2", "06");
        b.versions = {version(1, 5)};
        // One version with one cell. The tallies are handed in directly and not derived from the
        // sheets' answers.
        b.correct = {{1}};
        b.wrong = {{1}};
        b.blank = {{1}};
        const statistics_pages p = b.run();
        const statistics_page &no_NA = p.vec_vec_str_graph_res[p.ui32_page_boxes_no_NA_overall];
        // The count still includes the blank sheet, 5, while the shares divide by the 4 answers: 3
        // of 4 is 75 and 1 of 4 is 25.
        QCOMPARE(text_starting(no_NA, "Number of tests: ")->QS_text, QString("Number of tests: 5"));
        QCOMPARE(percentages_of(*charts(no_NA)[0]), (QList<float>{75, 25}));
        const statistics_page &with_NA = p.vec_vec_str_graph_res[p.ui32_page_boxes_overall];
        QCOMPARE(text_starting(with_NA, "Number tests: ")->QS_text, QString("Number tests: 5"));
        QCOMPARE(text_starting(with_NA, "Number tests: ")->font.pointSize(), 18);
        // With NA the divisor is all 5 sheets: 3, 1 and 1 of 5 give 60, 20 and 20.
        QCOMPARE(percentages_of(*charts(with_NA)[0]), (QList<float>{60, 20, 20}));
        // The version's own three sheets divide its tallies.
        const auto v = charts(p.vec_vec_str_graph_res[1]);
        // Each tally is 1 of the 3 sheets matching 1/05. Dividing by all 5 sheets would give 20.
        QCOMPARE(percentages_of(*v[0]), (QList<float>{33.3f, 33.3f, 33.3f}));
        QCOMPARE(v[0]->vec_piece_names, (std::vector<QString>{"correct", "wrong", "blank"}));
        QCOMPARE(text_starting(p.vec_vec_str_graph_res[1], "Number of tests: ")->QS_text, QString("Number of tests: 3"));
        QVERIFY(p.QSList_export_statistics_csv.contains(";;;;;1;S1;33.3;33.3;33.3"));
        // All versions: the sheets matching a version divide the sums.
        QCOMPARE(percentages_of(*charts(p.vec_vec_str_graph_res[2])[0]), (QList<float>{33.3f, 33.3f, 33.3f}));

        // The decimal sign changes within the figures while the semicolon between columns stays.
        // Whole numbers such as 75 have no decimal sign to change.
        b.style.decimal_point = ",";
        const QStringList csv = b.run().QSList_export_statistics_csv;
        QVERIFY(csv.contains(";;;;;1;S1;33,3;33,3;33,3"));
        QVERIFY(csv.contains(";;;;;1;S1;75;25;"));
    }

    // A cell or a version with nothing to divide by writes "---" and draws no pie.
    void nothing_to_divide_by()
    {
        build b;
        b.survey = survey_record(1, 1, 2);
        // Both sheets are blank and belong to 1/05, so version 4/4 has no sheets and the pages
        // without NA have no answers to divide by.
        b.sheets = sheets_of(2, " ");
        b.versions = {version(4, 4)};
        const statistics_pages p = b.run();
        const QStringList &csv = p.QSList_export_statistics_csv;
        QCOMPARE(csv.count(";;;;;1;S1;---;---;---"), 2);  // the version and all versions
        QVERIFY(csv.contains(";;;;;1;S1;---;---;"));      // without NA
        // With NA the two blank sheets are themselves the divisor, so the line has real figures:
        // 0, 0 and 100.
        QVERIFY(csv.contains(";;;;;1;S1;0;0;100"));
        const statistics_page &version_page = p.vec_vec_str_graph_res[1];
        QVERIFY(text_starting(version_page, "0 tests associated to this permutation. No graphs will be displayed"));
        const QImage image = render_statistics_page(version_page, p.vec_page_width[1], p.vec_page_height[1]);
        // The chart element stays on the page although no pie is drawn. The pie would start 50
        // below this position and be 100 wide, so this offset is its centre, which must be white.
        const QPoint pie = chart_positions(version_page).first() + QPoint(50, 100);
        QCOMPARE(image.pixelColor(pie), QColor(Qt::white));
    }

    void layouts_data()
    {
        QTest::addColumn<bool>("by_question");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("subjects");
        QTest::addColumn<QString>("page");  // version, all, NA, NA overall, no NA, no NA overall
        QTest::addColumn<QList<QPoint>>("titles");
        QTest::addColumn<QList<QPoint>>("pies");
        QTest::addColumn<QSize>("size");
        const QList<QPoint> none;
        // Three pies fit in a row, 500 apart, so the fourth subject wraps to x 300 on a second
        // row. The next title stands 500 below that row, at 1500.
        QTest::newRow("NA by question") << true << 2 << 4 << "NA" << QList<QPoint>{{100, 450}, {100, 1500}}
                                        << QList<QPoint>{{300, 500},  {800, 500},  {1300, 500},  {300, 1000},
                                                         {300, 1550}, {800, 1550}, {1300, 1550}, {300, 2050}}
                                        << QSize(1700, 2550);
        QTest::newRow("NA by subject") << false << 2 << 2 << "NA" << QList<QPoint>{{100, 250}, {100, 1050}}
                                       << QList<QPoint>{{300, 450}, {800, 450}, {300, 1250}, {800, 1250}}
                                       << QSize(1200, 1750);
        // Version pages place wrapped rows 300 apart instead of 500, so the second row is at 800
        // and the next title at 1100.
        QTest::newRow("version by question") << true << 2 << 4 << "version" << QList<QPoint>{{100, 450}, {100, 1100}}
                                             << QList<QPoint>{{300, 500},  {800, 500},  {1300, 500},  {300, 800},
                                                              {300, 1150}, {800, 1150}, {1300, 1150}, {300, 1450}}
                                             << QSize(1700, 1750);
        QTest::newRow("version by subject") << false << 2 << 2 << "version" << QList<QPoint>{{100, 250}, {100, 850}}
                                            << QList<QPoint>{{300, 450}, {800, 450}, {300, 1050}, {800, 1050}}
                                            << QSize(1200, 1650);
        // By subject the pies are the questions, so four questions of one subject share one title
        // and wrap after the third.
        QTest::newRow("version by subject, a second row") << false << 4 << 1 << "version"
                                                          << QList<QPoint>{{100, 250}}
                                                          << QList<QPoint>{{300, 450}, {800, 450}, {1300, 450},
                                                                           {300, 750}}
                                                          << QSize(1700, 1350);
        // Everything sits 50 higher than on a single version's page, and the page is 50 shorter.
        QTest::newRow("all versions by question") << true << 2 << 4 << "all" << QList<QPoint>{{100, 400}, {100, 1050}}
                                                  << QList<QPoint>{{300, 450},  {800, 450},  {1300, 450},  {300, 750},
                                                                   {300, 1100}, {800, 1100}, {1300, 1100}, {300, 1400}}
                                                  << QSize(1700, 1700);
        QTest::newRow("all versions by subject") << false << 2 << 2 << "all" << QList<QPoint>{{100, 200}, {100, 800}}
                                                 << QList<QPoint>{{300, 400}, {800, 400}, {300, 1000}, {800, 1000}}
                                                 << QSize(1200, 1600);
        QTest::newRow("no NA by subject") << false << 2 << 2 << "no NA" << QList<QPoint>{{100, 250}, {100, 850}}
                                          << QList<QPoint>{{300, 450}, {800, 450}, {300, 1050}, {800, 1050}}
                                          << QSize(1200, 1550);
        // Titles are 800 apart here, against 600 on the page of a single combination without NA.
        QTest::newRow("no NA overall by subject")
            << false << 2 << 2 << "no NA overall" << QList<QPoint>{{100, 250}, {100, 1050}}
            << QList<QPoint>{{300, 450}, {800, 450}, {300, 1250}, {800, 1250}} << QSize(1200, 1750);
        QTest::newRow("no NA by subject, a second row")
            << false << 4 << 1 << "no NA" << QList<QPoint>{{100, 250}}
            << QList<QPoint>{{300, 450}, {800, 450}, {1300, 450}, {300, 950}} << QSize(1700, 1450);
        QTest::newRow("NA overall by question") << true << 2 << 2 << "NA overall"
                                                << QList<QPoint>{{100, 450}, {100, 1000}}
                                                << QList<QPoint>{{300, 500}, {800, 500}, {300, 1050}, {800, 1050}}
                                                << QSize(1200, 1550);
        QTest::newRow("NA overall by subject") << false << 2 << 2 << "NA overall"
                                               << QList<QPoint>{{100, 250}, {100, 1050}}
                                               << QList<QPoint>{{300, 450}, {800, 450}, {300, 1250}, {800, 1250}}
                                               << QSize(1200, 1750);
        // No cells means no titles and no pies, but the page still exists and has a size of its
        // own.
        QTest::newRow("NA without answer cells") << true << 0 << 3 << "NA" << none << none << QSize(400, 650);
        QTest::newRow("no NA overall, one subject")
            << true << 2 << 1 << "no NA overall" << QList<QPoint>{{100, 450}, {100, 1000}}
            << QList<QPoint>{{300, 500}, {300, 1050}} << QSize(700, 1550);
    }

    void layouts()
    {
        QFETCH(bool, by_question);
        QFETCH(int, questions);
        QFETCH(int, subjects);
        QFETCH(QString, page);
        QFETCH(QList<QPoint>, titles);
        QFETCH(QList<QPoint>, pies);
        QFETCH(QSize, size);
        build b;
        b.survey = survey_record(questions, subjects, 3);
        b.style.order_by_question = by_question;
        b.versions = {version(1, 5)};
        // Both sheets answer A in every cell and match the one version, so the version page is at
        // index 1 and one combination is detected.
        b.sheets = sheets_of(2, QByteArray(questions * subjects, 'A'));
        const statistics_pages p = b.run();
        const QMap<QString, quint32> index{{"version", 1},
                                           {"all", p.ui32_page_perm_overall},
                                           {"NA", p.ui32_page_boxes_first},
                                           {"NA overall", p.ui32_page_boxes_overall},
                                           {"no NA", p.ui32_page_boxes_no_NA_first},
                                           {"no NA overall", p.ui32_page_boxes_no_NA_overall}};
        // A page name missing from the map would give 0, the opening page.
        const quint32 i = index.value(page);
        const statistics_page &shown = p.vec_vec_str_graph_res[i];
        QCOMPARE(title_positions(shown), titles);
        QCOMPARE(chart_positions(shown), pies);
        QCOMPARE(QSize(p.vec_page_width[i], p.vec_page_height[i]), size);
        for (const struct_graphical_results *c : charts(shown)) {
            QCOMPARE(c->width, 100);
            QCOMPARE(c->type_graph, 1);
            QCOMPARE(c->type_legend, 0);
            QCOMPARE(c->font.pointSize(), 15);
        }
        // Without answer cells there is no first chart to read. Otherwise a pie carries whichever
        // of the two the title above it doesn't: the subject by question, the question by subject.
        if (!pies.isEmpty()) {
            const QString first = charts(shown)[0]->QS_text;
            QCOMPARE(first, by_question ? QString("Subject: S1") : QString("Question 1"));
        }
    }

    // The same survey with sheets has its first title at y 450 in the layout rows; without any
    // sheets it starts 70 lower, at 520.
    void a_version_without_sheets_moves_its_titles()
    {
        build b;
        b.survey = survey_record(2, 4, 3);
        b.versions = {version(1, 5)};
        const statistics_pages p = b.run();
        QCOMPARE(title_positions(p.vec_vec_str_graph_res[1]).first(), QPoint(100, 520));
        QCOMPARE(text_starting(p.vec_vec_str_graph_res[1], "Question 1: How 1?")->pos_y, 520);
    }

    void csv_headers()
    {
        // Box letters follow the box count, the NA column closes the list when it is wanted, and
        // each column title ends in a semicolon.
        QCOMPARE(survey_statistics_csv_header(3, true, true), QString("Question ;Subjects ;A %;B %;C %;NA %;"));
        QCOMPARE(survey_statistics_csv_header(4, false, false), QString("Subjects ;Question ;A %;B %;C %;D %;"));
    }

    // The order only moves the rows and their two cell titles.
    void both_orders_carry_the_same_figures()
    {
        build b;
        b.survey = survey_record(2, 2, 2);
        // In the first cell the two sheets answer A and B, giving 50;50;0. In the last they answer
        // B and blank, giving 0;50;50.
        b.sheets = sheets_of(1, "ABAB") + sheets_of(1, "BBA ");
        // A title starting with "=" is written to the CSV with an apostrophe in front, so a
        // spreadsheet takes it as text and not as a formula.
        b.survey.vec_QS_subject_titles = {"=S1", "S2"};
        const QStringList by_question = b.run().QSList_export_statistics_csv;
        b.style.order_by_question = false;
        const QStringList by_subject = b.run().QSList_export_statistics_csv;
        QCOMPARE(by_question.size(), by_subject.size());
        QVERIFY(by_question.contains(";;;;;2;S2;0;50;50"));
        QVERIFY(by_subject.contains(";;;;;S2;2;0;50;50"));
        QVERIFY(by_question.contains(";;;;;1;'=S1;50;50;0"));
        QVERIFY(by_subject.contains(";;;;;'=S1;1;50;50;0"));
        QVERIFY(by_subject.contains(";;;;;Subjects ;Question ;A %;B %;NA %;"));
        QVERIFY(by_subject.contains(";;;;;Subject;Question;correct % ;wrong % ;blank %"));
        // Collects the entries found in one order only. Each must be a table line, recognised by
        // its five leading semicolons; counts and headings have to be identical in both orders.
        QStringList moved;
        for (const QString &line : by_question)
            if (!by_subject.contains(line))
                moved << line;
        for (const QString &line : moved)
            QVERIFY2(line.startsWith(";;;;;"), qPrintable(line));
    }

    // The pages on real images: a pie's pieces in their colours below its title.
    void pages_drawn()
    {
        build b;
        b.survey = survey_record(1, 1, 2);
        b.sheets = sheets_of(3, "A") + sheets_of(1, "B");
        const statistics_pages p = b.run();
        const quint32 i = p.ui32_page_boxes_no_NA_first;
        const QImage image = render_statistics_page(p.vec_vec_str_graph_res[i], p.vec_page_width[i], p.vec_page_height[i]);
        QCOMPARE(image.size(), QSize(700, 1000));
        // The pie 50 below its title: A (gold) over three quarters, B (coral) the last.
        const QPoint pie = chart_positions(p.vec_vec_str_graph_res[i]).first() + QPoint(0, 50);
        // Compares hues and not exact colours, which leaves lightness free. Gold has a hue of
        // about 51 and coral about 16, so the two ranges can't overlap.
        const int a_hue = image.pixelColor(pie + QPoint(30, 30)).hslHue();
        const int b_hue = image.pixelColor(pie + QPoint(75, 75)).hslHue();
        QVERIFY2(a_hue >= 40 && a_hue <= 60, qPrintable(QString::number(a_hue)));
        QVERIFY2(b_hue >= 5 && b_hue <= 25, qPrintable(QString::number(b_hue)));
        // The lower left must be the same gold as the upper left, which leaves the lower right
        // quarter to B.
        QVERIFY(std::abs(image.pixelColor(pie + QPoint(25, 75)).hslHue() - a_hue) <= 5);
    }
};

// Supplies main() with the application object that drawing text on images needs. The moc file is
// included below because the Q_OBJECT class is defined in this source file; without it the test's
// meta-object code would be missing.
QTEST_MAIN(TestSurveyStatistics)
#include "test_survey_statistics.moc"
