// The reduced mark search against the full one, on cluttered pages of even
// and odd sizes: dark shapes about the kernel's side, some cut by the page's
// edges, thin lines, grey levels about the binarisation's threshold.
#include "recognition/mark_filter.h"
#include "recognition/reference_marks.h"
#include "recognition/sheet_alignment.h"
#include "tests/recognition/synthetic_marks.h"
#include <QtTest>
#include <sstream>

namespace {

// The reference marks at the places synthetic_marks gives a 1240 x 1754
// page, scaled to `size`, under random clutter.
cv::Mat cluttered_page(const cv::Size &size, unsigned seed)
{
    synthetic_marks marks;
    const double sx = size.width / 1240.0, sy = size.height / 1754.0;
    auto scaled = [&](const cv::Point &p) { return cv::Point(int(p.x * sx), int(p.y * sy)); };
    marks.size = size;
    marks.radius = int(15 * sx);
    marks.top_left = scaled(marks.top_left);
    marks.top_right = scaled(marks.top_right);
    marks.bottom_left = scaled(marks.bottom_left);
    marks.bottom_right = scaled(marks.bottom_right);
    cv::Mat page = marks.draw();
    const int k = mark_filter_kernel(size);
    cv::RNG rng(seed);
    const int greys[] = {0, 90, 160, 175, 180, 181, 186, 200};
    const int shapes = std::max(40, int(900.0 * size.area() / (1240.0 * 1754.0)));
    for (int i = 0; i < shapes; ++i) {
        const cv::Point at(rng.uniform(-2 * k, size.width + k), rng.uniform(-2 * k, size.height + k));
        const cv::Scalar grey = cv::Scalar::all(greys[rng.uniform(0, 8)]);
        switch (rng.uniform(0, 4)) {
        case 0:  // a square about the kernel's side
        case 1: {
            const int w = std::max(1, rng.uniform(k - 2, k + 3)), h = std::max(1, rng.uniform(k - 2, k + 3));
            cv::rectangle(page, cv::Rect(at.x, at.y, w, h), grey, cv::FILLED);
            break;
        }
        case 2:  // a line or an outline
            cv::line(page, at, at + cv::Point(rng.uniform(-60, 60) * k / 7, rng.uniform(-60, 60) * k / 7), grey,
                     rng.uniform(1, 4));
            break;
        default:  // a larger shape, possibly touching others
            cv::circle(page, at, rng.uniform(k / 2, 3 * k), grey, cv::FILLED);
        }
    }
    // A dark band along the left and bottom edges, as a scanner lid leaves.
    page(cv::Rect(0, 0, 3 + int(seed % 5), size.height)).setTo(cv::Scalar::all(35));
    page(cv::Rect(0, size.height - 4, size.width, 4)).setTo(cv::Scalar::all(35));
    remove_coloured_pixels(page, page, 50);
    darken_below(page, 170);
    return page;
}

// The components of a dark mask, as the full search labels them.
component_list components_of(const cv::Mat &dark)
{
    ImageMask mask;
    mask = dark.clone();
    visit_grid visited;
    component_list components;
    detect_CCs(mask, visited, components, 8);
    return components;
}

// Every corner and middle candidate of a scan's components, as text.
std::string candidates_of(const component_list &components, const cv::Size &size)
{
    corner_zones zones;
    middle_candidate_lists middle;
    const cv::Mat shape(size, CV_8UC1);
    find_corner_mark_candidates(shape, components, zones);
    find_middle_mark_candidates(shape, components, middle);
    std::ostringstream text;
    auto write = [&](const mark_candidate &c) {
        text << ' ' << c.mean_x << ',' << c.mean_y << ',' << c.count << ',' << c.min_x << ',' << c.max_x << ','
             << c.min_y << ',' << c.max_y << ',' << c.corner_x << ',' << c.corner_y << ',' << c.extreme;
    };
    for (const corner_zone &z : zones) {
        text << "zone " << z.found << ' ' << z.extreme << ':';
        for (const mark_candidate &c : z.candidates)
            write(c);
        text << '\n';
    }
    for (const auto &list : middle) {
        text << "middle:";
        for (const mark_candidate &c : list)
            write(c);
        text << '\n';
    }
    return text.str();
}

}  // namespace

class TestReducedMarkSearch : public QObject {
    Q_OBJECT
private slots:
    void same_shapes_as_the_full_search_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("150 dpi, kernel 7") << 1240 << 1754 << 1u;
        QTest::newRow("odd sides, kernel 7") << 1241 << 1755 << 2u;
        QTest::newRow("200 dpi, kernel 9") << 1654 << 2339 << 3u;
        QTest::newRow("odd sides, kernel 9") << 1653 << 2341 << 4u;
        QTest::newRow("300 dpi odd, kernel 14") << 2481 << 3509 << 5u;
        QTest::newRow("small, kernel 2") << 341 << 481 << 6u;
        QTest::newRow("tiny, no closing") << 120 << 160 << 7u;
    }
    void same_shapes_as_the_full_search()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(unsigned, seed);
        const cv::Size size(width, height);
        const cv::Mat page = cluttered_page(size, seed);

        mark_search_buffers full;
        std::vector<cv::Point> full_marks, marks;
        bool full_upside_down = false, upside_down = false;
        chosen_circles full_circles, circles;
        const int full_code = detect_marks_in_scan(page, full, full_marks, full_upside_down, &full_circles);
        const cv::Mat full_dark = full.plane.clone();

        mark_search_buffers reduced;
        const int code = detect_marks_reduced(page, reduced, marks, upside_down, &circles);

        // Every dark pixel the full filter leaves lies in a block the
        // half-size image keeps.
        cv::Mat blocks;
        cv::resize(reduced.reduced.blocks, blocks, cv::Size(), 2, 2, cv::INTER_NEAREST);
        QCOMPARE(cv::countNonZero(cv::Mat(full_dark & ~blocks(cv::Rect(cv::Point(), size)))), 0);
        QVERIFY(cv::countNonZero(full_dark) > 0);

        reduced_search_buffers alone;
        component_list components;
        candidate_components(page, alone, components);
        QCOMPARE(candidates_of(components, size), candidates_of(components_of(full_dark), size));
        QCOMPARE(code, full_code);
        QCOMPARE(marks, full_marks);
        if (code >= 0)
            QCOMPARE(upside_down, full_upside_down);
        for (int z = 0; z < 4; ++z) {
            QCOMPARE(circles[size_t(z)].centroid, full_circles[size_t(z)].centroid);
            QCOMPARE(circles[size_t(z)].extent, full_circles[size_t(z)].extent);
        }

    }

    void marks_read_as_by_the_full_search()
    {
        // A bare sheet, upright and turned: the codes, points and circles of the full search.
        synthetic_marks sheet;
        cv::Mat turned;
        cv::flip(sheet.draw(), turned, -1);
        for (const cv::Mat &page : {sheet.draw(), turned}) {
            mark_search_buffers full, reduced;
            std::vector<cv::Point> full_marks, marks;
            bool full_upside_down = false, upside_down = false;
            chosen_circles full_circles, circles;
            const int full_code = detect_marks_in_scan(page, full, full_marks, full_upside_down, &full_circles);
            QCOMPARE(detect_marks_reduced(page, reduced, marks, upside_down, &circles), full_code);
            QVERIFY(full_code == 0 || full_code == 1);
            QCOMPARE(marks, full_marks);
            QCOMPARE(upside_down, full_upside_down);
            for (int z = 0; z < 4; ++z)
                QCOMPARE(circles[size_t(z)].extent, full_circles[size_t(z)].extent);
        }
    }

    void alignment_beyond_the_scan_is_paper()
    {
        // A sheared sheet: the corner the three mapped circles imply lies
        // beyond the scan's right edge. The aligned sheet is white there,
        // whatever a previous sheet left in the output, and the marks are
        // the full search's; the sheet is mapped through all four circles.
        synthetic_marks sheet;
        sheet.bottom_left = {110, 1694};
        sheet.bottom_right = {1215, 1694};
        cv::Mat page = sheet.draw();
        page(cv::Rect(1216, 1728, 24, 26)).setTo(cv::Scalar::all(0));
        cv::Mat full_scan = page.clone(), scan = page.clone();
        cv::Mat expected(1124, 795, CV_8UC3), output(1124, 795, CV_8UC3, cv::Scalar::all(77));
        std::vector<cv::Point> full_marks, marks;
        QCOMPARE(create_roi(full_scan, expected, full_marks), 0);
        int estimated = -2;
        alignment_buffers buffers;
        QCOMPARE(align_sheet(scan, output, marks, estimated, buffers), 0);
        QCOMPARE(estimated, -1);
        QCOMPARE(marks, full_marks);
        QCOMPARE(output.at<cv::Vec3b>(1123, 794), cv::Vec3b(255, 255, 255));
    }
};

QTEST_APPLESS_MAIN(TestReducedMarkSearch)
#include "test_reduced_mark_search.moc"
