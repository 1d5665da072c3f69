// The statistics of an exam without a window: the chart's geometry and its
// drawing on real images, the page model and its rendering, the gathering
// of marks and selected boxes, and the pages and CSV lines the builder makes.
#include "app/core/csv_file.h"
#include "app/core/text_helpers.h"
#include "results/exam_statistics.h"
#include "results/overall_marks_page.h"
#include "results/results_chart.h"
#include "results/selected_box_pages.h"
#include "results/sheet_rows.h"
#include "results/statistics_pages.h"
#include "tests/results/statistics_sheets.h"
#include <QPainter>
#include <QtTest>
#include <cmath>

namespace {
using sheet = statistics_sheet;

struct_correction record_of(const std::vector<sheet> &sheets, const std::vector<permutations_answers> &versions)
{
    // The sheets are turned into a record against the given versions, so a sheet counts for a
    // version only if that version is in the second argument; tests pass an empty list to get
    // sheets that belong to none.
    return statistics_record(sheets, versions);
}

permutations_answers version(qint32 code, qint32 group) { return statistics_version(code, group); }

exam_parameters test_record(int questions, int answers)
{
    // Question and answer counts are stored as text, the form the parameters use; build::run turns
    // the question count back into a number to size its empty tallies.
    exam_parameters e;
    e.QS_code_in = "4321";
    e.QS_num_questions = QString::number(questions);
    e.QS_num_answers = QString::number(answers);
    e.QS_CODI_title = "Code";
    e.QS_group_title = "Group";
    return e;
}

// The build over these sheets, with empty tallies unless given.
struct build {
    // Sheets carry code and group as text, as read from paper, while versions hold them as
    // numbers. The two lists must agree for a sheet to count for a version.
    std::vector<sheet> sheets;
    std::vector<permutations_answers> versions;
    exam_parameters test = test_record(3, 4);
    statistics_style style;
    // The outer vector follows the order of versions and the inner one the questions. If a test
    // sets one of these, its sizes must match versions and test; one left empty is replaced by
    // zeros in run().
    std::vector<std::vector<int>> correct, blank, wrong;

    // Everything is built afresh from the fields on each call and nothing is kept, so a test can
    // change the style or the tallies and call it again to compare the results.
    statistics_pages run() const
    {
        const struct_correction r = record_of(sheets, versions);
        // An empty tally becomes one row of zeros per version, each as long as the question count.
        // With two versions and three questions that is {{0, 0, 0}, {0, 0, 0}}; without versions
        // it stays empty.
        const auto tallies = [&](const std::vector<std::vector<int>> &t) {
            return t.empty() ? std::vector<std::vector<int>>(versions.size(),
                                                             std::vector<int>(size_t(test.QS_num_questions.toInt())))
                             : t;
        };
        // The three tallies share one type and are passed by position as correct, blank, wrong. A
        // swapped pair would still compile and only show up as wrong shares.
        const auto c = tallies(correct), b = tallies(blank), w = tallies(wrong);
        return build_exam_statistics({r, c, b, w, versions, test, style, "Mon Jan 1 10:00:00 2024"});
    }
};

const struct_graphical_results *element_starting(const statistics_page &page, const QString &text)
{
    // The first match in page order wins, so a short prefix such as "Question 1" finds question 1
    // even where a question 10 follows. The pointer refers into the page, which must outlive it;
    // nullptr means no element has that start.
    for (const struct_graphical_results &e : page)
        if (e.QS_text.startsWith(text))
            return &e;
    return nullptr;
}

const struct_graphical_results &chart_at(const statistics_page &page, int x, int y)
{
    // When no chart stands at the position, callers get a reference to this empty element. It is
    // static so that the reference stays valid after the return.
    static const struct_graphical_results none;
    for (const struct_graphical_results &e : page)
        if (e.b_graph && e.pos_x == x && e.pos_y == y)
            return e;
    return none;
}

std::vector<QPoint> chart_positions(const statistics_page &page)
{
    // Positions are kept in page order, so comparing the whole list checks the number of charts
    // and their sequence as well as their places.
    std::vector<QPoint> out;
    for (const struct_graphical_results &e : page)
        if (e.b_graph)
            out.emplace_back(e.pos_x, e.pos_y);
    return out;
}

std::vector<QPoint> grid(std::initializer_list<int> rows, int count)
{
    // Fills row by row from the left and stops at count. For rows 400, 700, 1000 and count 7 this
    // gives two full rows and then only (300, 1000).
    std::vector<QPoint> out;
    for (int y : rows)
        for (int x : {300, 800, 1300})
            if (int(out.size()) < count)
                out.emplace_back(x, y);
    return out;
}

bool near(const QColor &c, const QColor &want, int tolerance = 40)
{
    // Each channel is compared on its own. The default of 40 leaves room for the shading of bars;
    // flat areas such as shadows and background are checked with 10.
    return std::abs(c.red() - want.red()) <= tolerance && std::abs(c.green() - want.green()) <= tolerance &&
           std::abs(c.blue() - want.blue()) <= tolerance;
}

// Sheets of one version (code 1, group 3) with these marks.
std::vector<sheet> marked(const std::vector<double> &marks)
{
    // The group "3" and code "1" match version(1, 3), which a test has to list for these sheets to
    // count. The three letters suit the default test of three questions.
    std::vector<sheet> out;
    for (double m : marks)
        out.push_back({"1", "3", m, "ABC"});
    return out;
}
}  // namespace

// Qt Test calls each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the one with the same name. The class has no fields: each test makes its own inputs, so
// their order doesn't matter.
class TestResultsStatistics : public QObject {
    Q_OBJECT

private slots:
    void chart_geometry()
    {
        // Two bars on 300: 135 wide at x + 15 and x + 165, the second ending at x + 300.
        histogram_bar a = histogram_bar_geometry(10, 20, 300, 300, 2, 0, 50);
        // The arguments are x, y, width, height, number of bars, index and percentage. Two bars on
        // 300 get 150 each, of which 15 is the gap on the left and 135 the bar.
        histogram_bar b = histogram_bar_geometry(10, 20, 300, 300, 2, 1, 50);
        QCOMPARE(a.bar.x, 25);
        QCOMPARE(a.bar.width, 135);
        QCOMPARE(b.bar.x, 175);
        QCOMPARE(b.bar.x + b.bar.width, 310);
        // Ten bars on 600 get 60 each and are 60 - 15 = 45 wide. Together with the two-bar case
        // this shows the gap to be a fixed 15 and not a proportion of the bar.
        for (int i = 0; i < 10; ++i) {
            const histogram_bar t = histogram_bar_geometry(0, 0, 600, 300, 10, i, 10);
            QCOMPARE(t.bar.width, 45);
            QCOMPARE(t.bar.x, 15 + 60 * i);
        }
        // A 100 % bar runs from y + 300 to y - 5, its shadow from y + 299 to y + 2, 7.5 to the left.
        const histogram_bar full = histogram_bar_geometry(10, 20, 300, 300, 2, 0, 100);
        QCOMPARE(full.bar.bottom(), 320);
        QCOMPARE(full.bar.top(), 15);
        QCOMPARE(full.shadow.bottom(), 319);
        QCOMPARE(full.shadow.top(), 22);
        // The bar starts at 25 and its shadow at 25 - 7.5 = 17.5, which is cut to 17 in the
        // integer rectangle.
        QCOMPARE(full.shadow.x, 17);
        // An empty bar still stands 5 high, because the top is lifted by 5 at 0 % just as it is at
        // 100 %, so a piece of 0 % stays visible.
        const histogram_bar none = histogram_bar_geometry(10, 20, 300, 300, 2, 0, 0);
        QCOMPARE(none.bar.bottom() - none.bar.top(), 5);
        // Tick 1 lies a tenth of the height below the top, at 20 + 30 = 50, and reaches 3 to each
        // side of the axis at x = 10.
        QCOMPARE(histogram_tick(10, 20, 300, 1), QLine(7, 50, 13, 50));
        // QLine compares its end points in order, so this also fixes the direction of the first
        // axis: from the bottom at 320 up to 20.
        QCOMPARE(histogram_axes(10, 20, 300, 300).front(), QLine(10, 320, 10, 20));

        // The nearest float to a third of 100 lies just below it. Multiplied by 57.6 sixteenths of
        // a degree per percent it gives slightly less than 1920, which is cut to 1919.
        const float third = float(100.0 / 3.0);
        QCOMPARE(third, 33.333332f);
        const std::vector<pie_slice> thirds = pie_slices({third, third, third});
        QCOMPARE(thirds.size(), size_t(3));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(thirds[size_t(i)].span16, 1919);
        QCOMPARE(thirds[1].start16, 1919);
        // The start comes from the running sum before cutting: two thirds give just under 3840,
        // hence 3839. Adding the cut spans would give 3838 and let the error grow with each slice.
        QCOMPARE(thirds[2].start16, 3839);
        QCOMPARE(pie_shadow_span16({third, third, third}), 5759);
        // Qt measures pie angles in sixteenths of a degree, so a single slice of 100 % must span
        // 360 * 16 = 5760 to close the circle.
        QCOMPARE(pie_slices({100.0f})[0].span16, 5760);
        QCOMPARE(pie_shadow_span16({100.0f}), 5760);

        QCOMPARE(chart_value_label(50), QString("50%"));
        QCOMPARE(chart_value_label(12.5f), QString("12.5%"));
        QCOMPARE(chart_value_label(66.7f), QString("66.7%"));
        // The label shows at most six significant digits and drops trailing zeros, so 66.666...
        // becomes 66.6667 while 50 and 12.5 stay short. Rounding to one decimal is not done here.
        QCOMPARE(chart_value_label(float(200.0 / 3.0)), QString("66.6667%"));
        QCOMPARE(chart_legend_label("name", 50), QString("name - 50%"));
        QCOMPARE(legend_square_corner(100, 20, 2, 16), QPoint(105, 77));
        QCOMPARE(legend_label_position(100, 20, 0, 16), QPoint(126, 38));
    }

    void chart_drawing_uses_its_geometry()
    {
        QImage image(900, 500, QImage::Format_RGB888);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The font has to be set before drawing: the legend's rows depend on its height, and the
        // check of the legend square below measures the same font.
        painter.setFont(statistics_font(15, false));
        results_chart bars;
        bars.set_chart_type(0);
        bars.set_chart_geometry(50, 100, 300, 300);
        bars.add_piece("red", Qt::red, 100);
        bars.add_piece("blue", Qt::blue, 50);
        bars.draw_chart(painter);
        bars.draw_legend(painter);
        results_chart pie;
        // A square of 200 at (550, 100) puts the pie's centre at (650, 200) with a radius of 100;
        // the sample points further down rely on these numbers.
        pie.set_chart_type(1);
        pie.set_chart_geometry(550, 100, 200, 200);
        pie.add_piece("red", Qt::red, 25);
        pie.add_piece("blue", Qt::blue, 75);
        pie.draw_chart(painter);
        // Painting is ended before any pixel is read, so that all drawing has reached the image.
        painter.end();

        const histogram_bar red = histogram_bar_geometry(50, 100, 300, 300, 2, 0, 100);
        const int middle = int(red.left + red.bar_width / 2);
        // The chart's base is at 100 + 300 = 400. At 390, ten above it, the shading has almost
        // reached the piece's full colour, and the tolerance covers what is left.
        QVERIFY(near(image.pixelColor(middle, 390), Qt::red));
        // Bars shade from black at the chart's top.
        QVERIFY(image.pixelColor(middle, 105).red() < 60);
        // The shadow shows on the bar's left, from 2 below the top down.
        QVERIFY(near(image.pixelColor(int(red.left) - 5, 300), Qt::darkGray, 10));
        // The same column is white at 100 because the shadow begins only 2 below the chart's top,
        // at 102. A shadow as tall as the bar would fail here.
        QVERIFY(near(image.pixelColor(int(red.left) - 5, 100), Qt::white, 10));
        const histogram_bar blue = histogram_bar_geometry(50, 100, 300, 300, 2, 1, 50);
        QVERIFY(image.pixelColor(int(blue.left + blue.bar_width / 2), 380).blue() > 180);
        // The legend's first square, in the first piece's colour.
        const QPoint square = legend_square_corner(370, 100, 0, QFontMetrics(statistics_font(15, false)).height());
        // The legend begins at 370, which is 20 to the right of the chart's edge at 350. Four
        // pixels in from the corner the sample is clear of the square's border.
        QVERIFY(near(image.pixelColor(square + QPoint(4, 4)), Qt::red));

        // Slices counter-clockwise from three o'clock: red round 45 degrees, blue round 225.
        const auto at_angle = [&](double degrees) {
            // Image rows grow downwards, so the sine is subtracted to make angles turn
            // counter-clockwise. Sampling at 60 of the radius of 100 stays well inside a slice; 45
            // degrees gives the pixel (692, 157).
            const double r = degrees * M_PI / 180.0;
            return image.pixelColor(int(650 + 60 * std::cos(r)), int(200 - 60 * std::sin(r)));
        };
        // 25 % covers 0 to 90 degrees and 75 % covers 90 to 360, so 45 and 225 are the middles of
        // the two slices, as far from their edges as possible.
        const QColor first = at_angle(45), second = at_angle(225);
        QVERIFY2(first.red() > 150 && first.blue() < 60, qPrintable(first.name()));
        QVERIFY2(second.blue() > 100 && second.red() < 60, qPrintable(second.name()));
        // The shadow 5 below the pie.
        QVERIFY(near(image.pixelColor(650, 303), Qt::darkGray, 10));
    }

    void page_rendering_skips_pieces_outside_0_to_100()
    {
        statistics_page page;
        struct_graphical_results chart;
        chart.pos_x = 40;
        chart.pos_y = 40;
        chart.width = 300;
        chart.height = 200;
        chart.b_graph = true;
        chart.font = statistics_font(15, false);
        chart.QS_text = "Title";
        chart.vec_piece_names = {"nan", "full", "over"};
        // NaN fails every comparison, so a range test has to be written to reject it, and 100.5
        // lies just over the limit. Both skipped pieces are blue, which makes them stand out if
        // they are drawn.
        chart.vec_piece_percentages = {std::nanf(""), 100.0f, 100.5f};
        chart.vec_piece_colors = {Qt::blue, Qt::green, Qt::blue};
        page.push_back(chart);
        const QImage image = render_statistics_page(page, 700, 400);
        QCOMPARE(image.format(), QImage::Format_RGB888);
        QCOMPARE(image.size(), QSize(700, 400));
        QCOMPARE(image.pixelColor(690, 390), QColor(Qt::white));
        // The one piece drawn fills the whole width: 285 wide from x + 15.
        QVERIFY(near(image.pixelColor(40 + 15 + 140, 40 + 50 + 190), Qt::green));
        // A second sample near the right end, x = 325, proves the width. If the skipped pieces
        // still took up room, the green bar would be only a third as wide and would not cover both
        // points.
        QVERIFY(near(image.pixelColor(40 + 15 + 270, 40 + 50 + 190), Qt::green));
        // The title is drawn at its baseline.
        int dark = 0;
        // The title's baseline is at y = 40, so its letters lie in the rows just above it.
        // Counting dark pixels in this box avoids depending on the exact shape of the glyphs.
        for (int x = 40; x < 100; ++x)
            for (int y = 25; y < 42; ++y)
                dark += image.pixelColor(x, y).red() < 128;
        QVERIFY(dark > 20);
    }

    void page_indices_and_headers()
    {
        build b;
        b.versions = {version(1, 3), version(2, 12)};
        // The group "03" matches version(1, 3), since groups are compared as numbers. The sheet
        // with the unread code belongs to no version but still forms an identity of its own, so
        // there are two versions and three identities.
        b.sheets = {{"1", "03", 8, "ABC"}, {"2", "12", 4, "ABD"}, {"?", "12", 5, "CCC"}};
        const statistics_pages pages = b.run();
        // Page 0 holds the overall marks, then come one page per version and one for all versions.
        // The selected boxes follow twice, with and without NA, each with one page per identity
        // and one overall: 1 + 2 + 1 + 2 * (3 + 1) = 12.
        QCOMPARE(pages.ui32_page_perm_first, 1u);
        QCOMPARE(pages.ui32_page_perm_overall, 3u);
        QCOMPARE(pages.ui32_page_boxes_first, 4u);
        QCOMPARE(pages.ui32_page_boxes_overall, 7u);
        QCOMPARE(pages.ui32_page_boxes_no_NA_first, 8u);
        QCOMPARE(pages.ui32_page_boxes_no_NA_overall, 11u);
        QCOMPARE(pages.vec_vec_str_graph_res.size(), size_t(12));
        QCOMPARE(pages.vec_page_width.size(), size_t(12));
        QCOMPARE(pages.vec_page_height.size(), size_t(12));
        for (size_t i = 0; i < 12; ++i) {
            const statistics_page &p = pages.vec_vec_str_graph_res[i];
            QVERIFY(p.size() >= 3);
            QCOMPARE(p[0].QS_text, QString("ZORVIK STATISTICS >>>            Test Reference: 4321"));
            QCOMPARE(QPoint(p[0].pos_x, p[0].pos_y), QPoint(50, 20));
            QCOMPARE(p[1].QS_text, QString("Mon Jan 1 10:00:00 2024"));
            QCOMPARE(p[1].pos_x, 550);
            // Page numbers printed for the reader start at 1, while the page indices in the result
            // start at 0.
            QCOMPARE(p[2].QS_text, QString("Page: %1/12").arg(i + 1));
            QCOMPARE(p[2].pos_x, 950);
        }
        // The same inputs give the same pages and lines again.
        const statistics_pages again = b.run();
        QCOMPARE(again.QSList_export_statistics_csv, pages.QSList_export_statistics_csv);
        QCOMPARE(again.vec_page_height, pages.vec_page_height);
        QCOMPARE(again.vec_page_width, pages.vec_page_width);
    }

    void overall_page_shares_and_bands()
    {
        // 25 sheets in bands 0, 1, 2, 3, 4, 5, 5, 2, 2, 1 (band k holds k + 0.5).
        const int per_band[10] = {0, 1, 2, 3, 4, 5, 5, 2, 2, 1};
        // Adding 0.5 puts each mark in the middle of its band, away from the limits where rounding
        // could move it.
        std::vector<double> marks;
        for (int k = 0; k < 10; ++k)
            for (int i = 0; i < per_band[k]; ++i)
                marks.push_back(k + 0.5);
        build b;
        b.versions = {version(1, 3)};
        b.sheets = marked(marks);
        statistics_pages pages = b.run();
        const QStringList &csv = pages.QSList_export_statistics_csv;
        // A list entry must match as a whole, including spaces and semicolons. Bands 5 to 9 hold 5
        // + 5 + 2 + 2 + 1 = 15 of 25 sheets, so 60 % pass and 40 % fail.
        QVERIFY(csv.contains(";60;40"));
        // Each of the 25 sheets is worth 4 %, so a band's share is four times its count.
        QVERIFY(csv.contains("; ;0;4;8;12;16;20;20;8;8;4;"));
        QVERIFY(csv.contains(";;0 <->1;1 <-> 2;2 <-> 3;3 <-> 4;4 <-> 5;5 <-> 6;6 <-> 7;7 <-> 8;8 <-> 9;9 <-> 10"));
        // The line of a version holds code, two-digit group, sheets, passed and failed shares,
        // then the ten bands. With a single version its shares equal the overall ones.
        QVERIFY(csv.contains(";1;03;25;60;40;0;4;8;12;16;20;20;8;8;4;"));
        const statistics_page &page = pages.vec_vec_str_graph_res[0];
        const struct_graphical_results *title = element_starting(page, "Overall results:    Number of tests analyzed:");
        QVERIFY(title);
        QCOMPARE(QPoint(title->pos_x, title->pos_y), QPoint(200, 100));
        // The caption ends with the share it announces.
        QCOMPARE(element_starting(page, "Number tests has valid permutation:")->QS_text,
                 QString("Number tests has valid permutation:    25       Percentage tests approved >= 5: 60 %"));
        const std::vector<QPoint> charts = chart_positions(page);
        QCOMPARE(charts, (std::vector<QPoint>{{200, 220}, {800, 220}, {200, 800}, {800, 800}}));
        QCOMPARE(pages.vec_page_width[0], 1700);
        QCOMPARE(pages.vec_page_height[0], 1400);

        // Top mark 20 and 7.5 name the bands by their limits.
        b.style.max_mark = 20;
        // The page is copied out of the temporary result, because chart_at returns a reference
        // into the page it is given.
        const statistics_page p20 = b.run().vec_vec_str_graph_res[0];
        const std::vector<QString> names20 = chart_at(p20, 800, 220).vec_piece_names;
        QCOMPARE(names20.front(), QString("0-2"));
        QCOMPARE(names20[1], QString("2-4"));
        QCOMPARE(names20.back(), QString("18-20"));
        b.style.max_mark = 7.5;
        // Here the names are copied within the same expression, before the temporary pages are
        // destroyed. Keeping a reference to the chart instead would leave it dangling.
        const std::vector<QString> names75 = chart_at(b.run().vec_vec_str_graph_res[0], 800, 220).vec_piece_names;
        QCOMPARE(names75[0], QString("0-0.75"));
        QCOMPARE(names75[1], QString("0.75-1.5"));
    }

    void letters_bands()
    {
        build b;
        b.versions = {version(1, 3)};
        b.sheets = marked({9.5, 10, 7.2, 3, 0.5});
        b.style.numeric = false;
        // Each list names the whole marks that a letter covers. 9.5 and 10 go to A, 7.2 to B, 3
        // and 0.5 to C, giving 40, 20 and 40 %. D covers nothing and is left out, whereas E covers
        // a mark nobody can reach and stays with 0 %.
        b.style.bands = {{9, 10}, {7, 8}, {0, 1, 2, 3, 4, 5, 6}, {}, {12}};
        b.style.band_texts = {"A", "B", "C", "D", "E"};
        const statistics_pages pages = b.run();
        const struct_graphical_results &bands = chart_at(pages.vec_vec_str_graph_res[0], 800, 220);
        QCOMPARE(bands.vec_piece_names, (std::vector<QString>{"A", "B", "C", "E"}));
        QCOMPARE(bands.vec_piece_percentages, (std::vector<float>{40, 20, 40, 0}));
        QCOMPARE(bands.vec_piece_colors[0], QColor("gold"));
        QCOMPARE(bands.vec_piece_colors[1], QColor("coral"));
        QCOMPARE(bands.vec_piece_colors[2], QColor("cyan"));
        QVERIFY(pages.QSList_export_statistics_csv.contains(";;A;B;C;E;"));
        QVERIFY(pages.QSList_export_statistics_csv.contains("; ;40;20;40;0;"));
    }

    void no_sheet_with_a_version()
    {
        build b;
        b.versions = {version(1, 3)};
        // Neither an unread code nor an empty one matches a version, even though the group is
        // right, so no sheet is left to compute shares from.
        b.sheets = {{"?", "03", 7, "ABC"}, {"", "03", 3, "ABC"}};
        statistics_pages pages = b.run();
        const statistics_page &page = pages.vec_vec_str_graph_res[0];
        const struct_graphical_results *none =
            element_starting(page, "0 tests associated to any permutation. No graph can be displayed");
        QVERIFY(none);
        QCOMPARE(QPoint(none->pos_x, none->pos_y), QPoint(260, 220));
        // No share to announce.
        QCOMPARE(element_starting(page, "Number tests has valid permutation:")->QS_text,
                 QString("Number tests has valid permutation:    0       Percentage tests approved >= 5:"));
        QVERIFY(chart_positions(page).empty());
        // The version without sheets: its two lines, 60 apart.
        QVERIFY(element_starting(page, "Overall mark permutation with: Code: 1    Group: 03   Number of tests: 0"));
        QVERIFY(element_starting(page, "0 tests associated to this permutation. No graph can be displayed"));
        QCOMPARE(pages.vec_page_height[0], 800 + 60 + 600);
        const QStringList &csv = pages.QSList_export_statistics_csv;
        // A share of no sheets is written as "---" and not as 0, which would read as a real
        // result.
        QVERIFY(csv.contains(";---;---"));
        QVERIFY(csv.contains("; ;---;---;---;---;---;---;---;---;---;---;"));
        QCOMPARE(csv.indexOf(QRegularExpression("^;1;03;")), -1);
        // The version page and the page of all versions divide by nothing either.
        QVERIFY(csv.contains(";;;;;1;---;---;---"));

        // Letters without such sheets leave out the band line.
        b.style.numeric = false;
        b.style.bands = {{9, 10}};
        b.style.band_texts = {"A"};
        QVERIFY(!b.run().QSList_export_statistics_csv.contains(";;A;"));
    }

    void mark_bands_data()
    {
        // The column names and types must be the same as in the QFETCH calls of mark_bands, which
        // look them up by name at run time.
        QTest::addColumn<double>("mark");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("band");  // -1: none
        QTest::addColumn<bool>("nine");
        QTest::addColumn<bool>("ten");
        // The top band holds both nines and tens. The separate counts split it, which the letters
        // need since they list 9 and 10 as different marks.
        QTest::newRow("10") << 10.0 << 10.0 << 9 << false << true;
        QTest::newRow("9.5") << 9.5 << 10.0 << 9 << true << false;
        // A mark above the top falls in no band at all, while the negative one in the next row is
        // put in band 0.
        QTest::newRow("above 10") << 10.5 << 10.0 << -1 << false << false;
        QTest::newRow("negative") << -1.0 << 10.0 << 0 << false << false;
        // Marks are brought to a scale of 10 first: 15 of 20 becomes 7.5 and falls in band 7.
        QTest::newRow("15 of 20") << 15.0 << 20.0 << 7 << false << false;
        QTest::newRow("0") << 0.0 << 10.0 << 0 << false << false;
        // A mark a hair below a limit counts as having reached it, so that small floating-point
        // errors in a sum don't move a sheet down a band. The last row shows the same for a
        // perfect mark that must count as 10 and not as 9.
        QTest::newRow("4.9999999999") << 4.99999999999 << 10.0 << 5 << false << false;
        QTest::newRow("perfect of 3.24") << 3.24 << 3.24 << 9 << false << true;
        QTest::newRow("77 all correct") << 9.999999999999998 << 10.0 << 9 << false << true;
    }

    void mark_bands()
    {
        QFETCH(double, mark);
        QFETCH(double, top);
        QFETCH(int, band);
        QFETCH(bool, nine);
        QFETCH(bool, ten);
        statistics_style style;
        style.max_mark = top;
        mark_band_counts counts;
        count_mark_band(counts, normalised_mark(mark, style));
        // A band of -1 equals no index, so for such a row the loop demands that all ten counts are
        // zero.
        for (int k = 0; k < 10; ++k)
            QCOMPARE(counts.bands[size_t(k)], k == band ? 1u : 0u);
        QCOMPARE(counts.mark_9, nine ? 1u : 0u);
        QCOMPARE(counts.mark_10, ten ? 1u : 0u);
    }

    void approval_and_version_counts()
    {
        statistics_style style;
        style.mark_decimals = 2;
        const std::vector<permutations_answers> versions{version(1, 3), version(2, 12)};
        // Rounded to the two decimals of the style, 4.996 becomes 5.00 and passes, while 4.994
        // becomes 4.99 and fails. The last two sheets have an unread code and an unread group.
        const struct_correction r = record_of({{"1", "3", 4.996, ""},
                                               {"1", "3", 4.994, ""},
                                               {"2", "12", 9, ""},
                                               {"?", "12", 9, ""},
                                               {"2", "1?", 9, ""}},
                                              versions);
        const overall_marks_counts c = gather_exam_marks(r, versions, style);
        // A row holds code, group, sheets passed and sheets counted.
        QCOMPARE(c.vec_permutation_results[0], (std::vector<qint32>{1, 3, 1, 2}));
        QCOMPARE(c.vec_permutation_results[1], (std::vector<qint32>{2, 12, 1, 1}));
        // Only sheets of a version pass: the unread ones are not in V.
        QCOMPARE(c.exams_big_five, 2u);
        QCOMPARE(r.num_overall_exams_has_permutation, 3u);
        // Bands use the unrounded mark: 4.996 passes after rounding yet stays in band 4 beside
        // 4.994.
        QCOMPARE(c.all.bands[4], 2u);
        QCOMPARE(c.per_version[1].bands[9], 1u);
    }

    void identities_and_selected_boxes()
    {
        const struct_correction r =
            record_of({{"1", "5", 0, "A B"}, {"1", "5", 0, "B?C"}, {"?", "5", 0, "C  "}}, {version(1, 5)});
        const statistical_results s = gather_selected_boxes(r, 3, 4);
        // An identity is a pair of code and group as found on the sheets, in order of first
        // appearance, whether or not it is a known version. An unread code is kept as -1.
        QCOMPARE(s.ui32_num_permutations_detected, 2u);
        QCOMPARE(s.vec_permutations_detected[0].code, 1);
        QCOMPARE(s.vec_permutations_detected[0].group, 5);
        QCOMPARE(s.vec_permutations_detected[1].code, -1);
        QCOMPARE(s.vec_permutations_detected[1].group, 5);
        QCOMPARE(s.vec_count_exams_detected, (std::vector<quint32>{2, 1}));
        // The five columns are A to D and then NA. On question 1 one sheet chose A and the other
        // B; on question 2 the blank and the "?" both count as NA, hence the 2 at the end.
        QCOMPARE(s.vec_count_selected_boxes[0][0], (std::vector<quint32>{1, 1, 0, 0, 0}));
        QCOMPARE(s.vec_count_selected_boxes[0][1], (std::vector<quint32>{0, 0, 0, 0, 2}));
        QCOMPARE(s.vec_count_selected_boxes[0][2], (std::vector<quint32>{0, 1, 1, 0, 0}));
        QCOMPARE(s.vec_count_selected_boxes[1][0], (std::vector<quint32>{0, 0, 1, 0, 0}));
        // A letter beyond the answers and a short answer list count NA.
        const struct_correction e = record_of({{"1", "5", 0, "E"}}, {});
        QCOMPARE(gather_selected_boxes(e, 2, 4).vec_count_selected_boxes[0][0][4], 1u);
        QCOMPARE(gather_selected_boxes(e, 2, 4).vec_count_selected_boxes[0][1][4], 1u);
    }

    void selected_box_shares()
    {
        build b;
        b.test = test_record(2, 4);
        b.sheets = {{"1", "5", 0, "AA"}, {"1", "5", 0, "BB"}, {"1", "5", 0, " C"}};
        const statistics_pages pages = b.run();
        const QStringList &csv = pages.QSList_export_statistics_csv;
        const qsizetype with_na = csv.indexOf("\n\n\nSELECTED BOX RESULTS");
        // indexOf gives -1 when the heading is missing, so this check has to come before the lines
        // after it are read by offset.
        QVERIFY(with_na > 0);
        QCOMPARE(csv[with_na + 1], QString("\n\nUsed not answered questions (NA)\n"));
        QCOMPARE(csv[with_na + 2], QString("\n;Permutation->;Code: 1;Group: 05;Permutation number tests: 3"));
        QCOMPARE(csv[with_na + 3], QString(";;;;;Question ;A %;B %;C %;D %;NA %;"));
        // One sheet each for A, B and blank gives 33.3 % three times, so the printed shares add up
        // to 99.9 and not to 100.
        QCOMPARE(csv[with_na + 4], QString(";;;;;1;33.3;33.3;0;0;33.3"));
        // 33.3 three times leaves NA 0, not 0.1.
        QCOMPARE(csv[with_na + 5], QString(";;;;;2;33.3;33.3;33.3;0;0"));
        const struct_graphical_results *pie = element_starting(pages.vec_vec_str_graph_res[2], "Question 1");
        QVERIFY(pie);
        QCOMPARE(pie->vec_piece_names, (std::vector<QString>{"A", "B", "C", "D", "NA"}));
        QCOMPARE(pie->vec_piece_colors,
                 (std::vector<QColor>{QColor("gold"), QColor("coral"), QColor("cyan"), QColor("violet"),
                                      QColor("black")}));
        QCOMPARE(csv.last(), QString(";;;;;2;33.3;33.3;33.3;0;"));
    }

    void selected_boxes_without_NA()
    {
        // 10 sheets: 2 leave question 1 blank, 4 question 2.
        build b;
        b.test = test_record(2, 4);
        // The first letter is blank for sheets 0 and 1 and A for the rest. The second is blank for
        // 0 to 3, A for 4 to 6 and B for 7 to 9, so two sheets are blank throughout and eight have
        // an answer.
        for (int i = 0; i < 10; ++i)
            b.sheets.push_back({"3", "5", 0, QByteArray(i < 2 ? " " : "A") + (i < 4 ? " " : i < 7 ? "A" : "B")});
        const statistics_pages pages = b.run();
        const statistics_page &page = pages.vec_vec_str_graph_res[pages.ui32_page_boxes_no_NA_first];
        QVERIFY(element_starting(page, "Permutation >>>    Code:   3   Group: 05"));
        QVERIFY(element_starting(page, "Number of tests: 8"));
        const QStringList &csv = pages.QSList_export_statistics_csv;
        const qsizetype from = csv.indexOf("\n\nResults without (NA)\n");
        QVERIFY(from > 0);
        QCOMPARE(csv[from + 1], QString("\n;Permutation->;Code: 3;Group: 05;Permutation num_exams: 8"));
        QCOMPARE(csv[from + 2], QString(";;;;;Question ;A %;B %;C %;D %;"));
        QCOMPARE(csv[from + 3], QString(";;;;;1;100;0;0;0;"));
        // Without NA each question is divided by its own answers: question 2 has 3 A and 3 B out
        // of 6, which makes 50 % each although 8 tests are announced.
        QCOMPARE(csv[from + 4], QString(";;;;;2;50;50;0;0;"));
        QCOMPARE(csv[from + 5], QString("\n;Overall results taking into account all the permutations without NA"));
        QCOMPARE(csv[from + 6], QString("; ;Number of tests: 8"));
    }

    void captions_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("with_NA");
        QTest::addColumn<QString>("caption");
        // A code or group of -1 stands for unread. The group is padded to two digits only when
        // both were read, so 7 appears as "7" beside an unread code and as "07" otherwise.
        QTest::newRow("both unread") << -1 << -1 << true
                                     << "Permutation  not detected >>>    Code:   ?   Group:    ??";
        QTest::newRow("code unread") << -1 << 7 << true << "Permutation  not detected >>>    Code:   ?   Group: 7";
        QTest::newRow("group unread") << 3 << -1 << false
                                      << "Permutation  not detected >>>    Code:   3   Group:    ??";
        QTest::newRow("07") << 2 << 7 << true << "Permutation >>>   Code:   2   Group: 07";
        QTest::newRow("12 without NA") << 2 << 12 << false << "Permutation >>>    Code:   2   Group: 12";
    }

    void captions()
    {
        QFETCH(int, code);
        QFETCH(int, group);
        QFETCH(bool, with_NA);
        QFETCH(QString, caption);
        // The comparison covers the whole caption, so the runs of spaces count too, and they are
        // not the same for every combination of flags.
        QCOMPARE(selected_box_caption(version(code, group), "Code", "Group", with_NA), caption);
    }

    void version_page_layout()
    {
        build b;
        b.test = test_record(4, 4);
        b.versions = {version(3, 7)};
        b.sheets = marked({5});
        // marked() gives code 1 and group 3, so both are replaced to fit version(3, 7); otherwise
        // the version would have no sheet.
        b.sheets[0].group = "07";
        b.sheets[0].code = "3";
        b.correct = {{1, 1, 1, 1}};
        const statistics_pages pages = b.run();
        const statistics_page &page = pages.vec_vec_str_graph_res[1];
        QVERIFY(element_starting(page, "Permutation >>>    Code:   3    Group: 07"));
        // Three charts fit in a row and rows are 300 apart, so the fourth question opens a second
        // row at 750. The page ends 300 below that row, at 1050.
        QCOMPARE(chart_positions(page), (std::vector<QPoint>{{300, 450}, {800, 450}, {1300, 450}, {300, 750}}));
        QCOMPARE(pages.vec_page_height[1], 1050);
        QCOMPARE(pages.vec_page_width[1], 1700);
        QCOMPARE(page[2].QS_text, QString("Page: 2/7"));
        QVERIFY(pages.QSList_export_statistics_csv.contains(
            "\n;Permutation->;Code: 3;Group: 07;Permutation number tests: 1"));
    }

    void version_shares_with_a_comma()
    {
        build b;
        b.test = test_record(1, 4);
        b.versions = {version(1, 3)};
        b.sheets = marked(std::vector<double>(15, 5.0));
        b.correct = {{10}};
        b.wrong = {{5}};
        b.blank = {{0}};
        b.style.decimal_point = ",";
        const statistics_pages pages = b.run();
        // The columns are correct, wrong, blank: 10 of 15 is 66.7 % and 5 of 15 is 33.3 %. Only
        // the decimal sign follows the style; the separator stays a semicolon.
        QVERIFY(pages.QSList_export_statistics_csv.contains(";;;;;1;66,7;33,3;0"));
        const struct_graphical_results *pie = element_starting(pages.vec_vec_str_graph_res[1], "Question: 1");
        QVERIFY(pie);
        // Vectors of floats are compared exactly, so the shares must already be rounded to one
        // decimal when they reach the chart.
        QCOMPARE(pie->vec_piece_percentages, (std::vector<float>{66.7f, 33.3f, 0.0f}));
        // The page's own texts keep ".".
        b.style.threshold = 4.5;
        QVERIFY(element_starting(b.run().vec_vec_str_graph_res[0], "Number tests has valid permutation:    15       "
                                                                   "Percentage tests approved >= 4.5:"));
    }

    void all_versions_and_selected_box_layouts()
    {
        build b;
        b.test = test_record(7, 4);
        b.versions = {version(1, 3), version(2, 4)};
        b.sheets = {{"1", "3", 5, "AAAAAAA"}, {"1", "3", 5, "AAAAAAA"}, {"2", "4", 5, "BBBBBBB"}};
        // The page of all versions adds these rows up per question: question 1 has 2 + 1 = 3
        // correct out of 3 sheets, which gives 100 %.
        b.correct = {{2, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}};
        b.wrong = {{0, 2, 2, 2, 2, 2, 2}, {0, 1, 1, 1, 1, 1, 1}};
        const statistics_pages pages = b.run();
        const statistics_page &all = pages.vec_vec_str_graph_res[pages.ui32_page_perm_overall];
        QCOMPARE(chart_positions(all), grid({400, 700, 1000}, 7));
        QCOMPARE(pages.vec_page_height[pages.ui32_page_perm_overall], 1300);
        QCOMPARE(pages.vec_page_width[pages.ui32_page_perm_overall], 1700);
        const struct_graphical_results *q1 = element_starting(all, "Question 1");
        QVERIFY(q1);
        QCOMPARE(q1->vec_piece_percentages, (std::vector<float>{100, 0, 0}));
        QVERIFY(element_starting(all, "Number of tests: 3"));

        const statistics_page &boxes = pages.vec_vec_str_graph_res[pages.ui32_page_boxes_first];
        // Charts of selected boxes need more room, so their rows are 500 apart. The third row at
        // 1450 makes the page 1950 high.
        QCOMPARE(chart_positions(boxes), grid({450, 950, 1450}, 7));
        QCOMPARE(pages.vec_page_height[pages.ui32_page_boxes_first], 1950);
        QCOMPARE(pages.vec_page_width[pages.ui32_page_boxes_first], 1700);

        // Six questions on the page of all versions: 1700 x 1000.
        b.test = test_record(6, 4);
        b.correct = b.wrong = {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}};
        const statistics_pages six = b.run();
        // Six questions fill exactly two rows. The height of 1000 shows that no empty third row is
        // added when the count is a multiple of three.
        QCOMPARE(chart_positions(six.vec_vec_str_graph_res[3]), grid({400, 700}, 6));
        QCOMPARE(six.vec_page_height[3], 1000);
        QCOMPARE(six.vec_page_width[3], 1700);
    }

    void a_test_without_versions_or_questions()
    {
        build b;
        b.test = test_record(0, 4);
        b.sheets = {{"1", "5", 0, ""}};
        const statistics_pages pages = b.run();
        // Without versions the page of all versions follows the marks page directly: 1 + 0 + 1 + 2
        // * (1 + 1) = 6. The single identity therefore has its pages at 2 and 4.
        QCOMPARE(pages.vec_vec_str_graph_res.size(), size_t(6));
        QCOMPARE(pages.vec_page_height[0], 1000);
        QCOMPARE(pages.vec_page_width[0], 1700);
        // Each identity page holds the header, the caption and the count.
        QCOMPARE(pages.vec_vec_str_graph_res[2].size(), size_t(5));
        QCOMPARE(pages.vec_page_height[2], 650);
        QVERIFY(element_starting(pages.vec_vec_str_graph_res[4], "Number of tests: 1"));
    }

    void csv_lines_with_their_line_ends()
    {
        // Each line feed inside an entry becomes CR LF and each entry gets one more at its end, so
        // "\n" alone yields two. The expected text is split after \xBF because the "a" would
        // otherwise be read as another hex digit of the escape.
        QCOMPARE(csv_lines_content({"a\nb", ";1", "\n"}), QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n;1\r\n\r\n\r\n"));
        QCOMPARE(statistics_csv_number(12.5f, ","), QString("12,5"));
        QCOMPARE(statistics_csv_number(std::nan(""), ","), QString("---"));
        // The leading apostrophe makes a spreadsheet take the cell as text instead of evaluating
        // it as a formula.
        QCOMPARE(statistics_csv_cell("=SUM(A1)"), QString("'=SUM(A1)"));
    }
};

// The generated main creates the application object that fonts and text drawing need. The moc
// output is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestResultsStatistics)
#include "test_results_statistics.moc"
