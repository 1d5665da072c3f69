#include "recognition/corner_combination.h"
#include "recognition/mark_candidates.h"
#include "recognition/orientation_check.h"
#include "recognition/reference_marks.h"
#include "recognition/sheet_alignment.h"
#include "tests/recognition/synthetic_marks.h"
#include <QtTest>

namespace {

// All points of a rectangle whose extents (max - min) are w and h.
std::vector<cv::Point> rect_points(int x, int y, int w, int h, int count = -1)
{
    std::vector<cv::Point> points;
    for (int j = 0; j <= h; ++j)
        for (int i = 0; i <= w; ++i)
            if (count < 0 || int(points.size()) < count)
                points.emplace_back(x + i, y + j);
    if (count >= 0)  // keep the extent whatever the count
        points.back() = cv::Point(x + w, y + h);
    return points;
}

corner_zones corners_of(const cv::Size &size, const component_list &components)
{
    corner_zones zones;
    find_corner_mark_candidates(cv::Mat(size, CV_8UC1), components, zones);
    return zones;
}

ImageMask lines_between(const cv::Size &size, cv::Point tl, cv::Point tr, cv::Point bl, cv::Point br)
{
    ImageMask lines(size.width, size.height);
    for (const auto &[a, b] : {std::pair{tl, tr}, std::pair{bl, br}, std::pair{tl, br}, std::pair{bl, tr}})
        cv::line(lines, a, b, cv::Scalar(255), 3, cv::LINE_8);
    return lines;
}

mark_candidate candidate_at(int x, int y, int size = 20)
{
    mark_candidate c;
    c.mean_x = x;
    c.mean_y = y;
    c.width = c.height = size;
    return c;
}

int detect(const cv::Mat &page, std::vector<cv::Point> &marks, bool &upside_down)
{
    cv::Mat work = page.clone();
    return detect_marks(page, work, marks, upside_down);
}

// The combination search as records walked in order, kept as the reference.
std::array<int, 4> exhaustive_combination(const corner_zones &z)
{
    struct record { int kind; std::array<int, 4> abcd; double ratio; };
    std::vector<record> records;
    const auto &a = z[0].candidates, &b = z[1].candidates, &c = z[2].candidates, &d = z[3].candidates;
    for (int i = 0; i < int(a.size()); ++i)
        for (int j = 0; j < int(b.size()); ++j)
            for (int k = 0; k < int(c.size()); ++k)
                for (int l = 0; l < int(d.size()); ++l)
                    records.push_back({0, {i, j, k, l}, edge_ratio(centroid_distance(a[size_t(i)], b[size_t(j)]),
                                                                   centroid_distance(c[size_t(k)], d[size_t(l)]))});
    for (int i = 0; i < int(a.size()); ++i)
        for (int k = 0; k < int(c.size()); ++k)
            for (int j = 0; j < int(b.size()); ++j)
                for (int l = 0; l < int(d.size()); ++l)
                    records.push_back({1, {i, j, k, l}, edge_ratio(centroid_distance(a[size_t(i)], c[size_t(k)]),
                                                                   centroid_distance(b[size_t(j)], d[size_t(l)]))});
    auto best_of = [&](int kind) {
        size_t best = kind == 0 ? 0 : records.size() / 2;
        double ratio = 9999.0;
        for (size_t r = 0; r < records.size(); ++r)
            if (records[r].kind == kind && records[r].ratio < ratio) {
                ratio = records[r].ratio;
                best = r;
            }
        double score = records[best].ratio;
        for (const record &other : records)
            if (other.kind != kind && other.abcd == records[best].abcd) {
                score += other.ratio;
                break;
            }
        return std::pair{records[best].abcd, score};
    };
    const auto [tb, tb_score] = best_of(0);
    const auto [lr, lr_score] = best_of(1);
    return lr_score < tb_score ? lr : tb;
}

}  // namespace

class TestReferenceMarks : public QObject {
    Q_OBJECT
private slots:
    void binarisation_and_filters_data()
    {
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("binarised");      // binarize_image at 180
        QTest::addColumn<bool>("coloured_black");  // remove_coloured_pixels at 50
        QTest::addColumn<bool>("dark_black");      // darken_below at 170
        QTest::newRow("grey 181") << 181 << 181 << 181 << 255 << false << false;
        QTest::newRow("one channel 180") << 181 << 181 << 180 << 0 << false << false;
        QTest::newRow("yellowish") << 255 << 255 << 180 << 0 << true << false;
        QTest::newRow("strong red") << 30 << 30 << 240 << 0 << true << false;
        QTest::newRow("near grey") << 127 << 128 << 128 << 0 << false << true;
        QTest::newRow("light grey") << 200 << 200 << 200 << 255 << false << false;
        QTest::newRow("grey 169") << 169 << 169 << 169 << 0 << false << true;
        QTest::newRow("first channel 170") << 170 << 100 << 100 << 0 << true << false;
    }
    void binarisation_and_filters()
    {
        QFETCH(int, b);
        QFETCH(int, g);
        QFETCH(int, r);
        QFETCH(int, binarised);
        QFETCH(bool, coloured_black);
        QFETCH(bool, dark_black);
        const cv::Mat pixel(1, 1, CV_8UC3, cv::Scalar(b, g, r));
        cv::Mat bin = pixel.clone();
        binarize_image(bin, 180);
        QCOMPARE(bin.at<cv::Vec3b>(0, 0), cv::Vec3b(uchar(binarised), uchar(binarised), uchar(binarised)));
        cv::Mat coloured;
        remove_coloured_pixels(pixel, coloured, 50);
        QCOMPARE(coloured.at<cv::Vec3b>(0, 0) == cv::Vec3b(0, 0, 0), coloured_black);
        cv::Mat dark = pixel.clone();
        darken_below(dark, 170);
        QCOMPARE(dark.at<cv::Vec3b>(0, 0) == cv::Vec3b(0, 0, 0), dark_black);
    }

    void one_pass_filter_matches_the_two()
    {
        cv::RNG rng(11);
        // Widths around the sixteen pixels done at once; values near the limits.
        for (const int width : {1, 15, 16, 17, 33, 2480}) {
            cv::Mat scan(7, width, CV_8UC3);
            rng.fill(scan, cv::RNG::UNIFORM, 100, 256);
            // Every other row: the brightest channel near 170, the spread near 50.
            for (int y = 0; y < scan.rows; y += 2)
                for (int x = 0; x < width; ++x) {
                    const int hi = 167 + x % 7, spread = 47 + (x / 7) % 7;
                    scan.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(hi), uchar(hi - spread), uchar(hi - x % 3));
                }
            cv::Mat expected = scan.clone();
            remove_coloured_pixels(expected, expected, 50);
            darken_below(expected, 170);
            drop_coloured_and_dark(scan);
            QCOMPARE(cv::norm(scan, expected, cv::NORM_INF), 0.0);
        }
    }

    void turning_in_place_matches_a_copy()
    {
        // Odd sizes put a middle row and column on the flip's axes.
        for (const cv::Size size : {cv::Size(7, 5), cv::Size(1488, 2105)}) {
            cv::Mat image(size, CV_8UC3);
            cv::randu(image, 0, 256);
            const cv::Mat copy = image.clone();
            cv::Mat turned;
            rotate_180(copy, turned);
            rotate_180(image, image);
            QCOMPARE(cv::norm(image, turned, cv::NORM_INF), 0.0);
            QCOMPARE(image.at<cv::Vec3b>(0, 0), copy.at<cv::Vec3b>(size.height - 1, size.width - 1));
        }
    }

    void candidate_size_tests()
    {
        // 2480 x 3508: more than 652.488 pixels, at most 248 wide and 175 high.
        const cv::Size a4(2480, 3508);
        QCOMPARE(corners_of(a4, {rect_points(100, 100, 30, 30, 652)})[0].candidates.size(), size_t(0));
        QCOMPARE(corners_of(a4, {rect_points(100, 100, 30, 30, 653)})[0].candidates.size(), size_t(1));
        QCOMPARE(corners_of(a4, {rect_points(10, 10, 248, 175)})[0].candidates.size(), size_t(1));
        QCOMPARE(corners_of(a4, {rect_points(10, 10, 249, 175)})[0].candidates.size(), size_t(0));
        QCOMPARE(corners_of(a4, {rect_points(10, 10, 248, 176)})[0].candidates.size(), size_t(0));
        // Side ratio: 10 x 20 passes, 10 x 21 does not.
        const cv::Size tall(400, 800);
        QCOMPARE(corners_of(tall, {rect_points(10, 10, 10, 20)})[0].candidates.size(), size_t(1));
        QCOMPARE(corners_of(tall, {rect_points(10, 10, 10, 21)})[0].candidates.size(), size_t(0));
    }

    void zones_and_extremes()
    {
        const cv::Size size(1000, 1600);  // W / 5 = 200, H / 8 = 200
        // A centroid with x exactly W / 5 is in no zone; one less is top-left.
        QCOMPARE(corners_of(size, {rect_points(190, 20, 20, 20)})[0].candidates.size(), size_t(0));
        const corner_zones z = corners_of(size, {rect_points(189, 20, 20, 20)});
        QCOMPARE(z[0].candidates.size(), size_t(1));
        QCOMPARE(z[0].candidates[0].mean_x, 199);
        // Corner point: centroid minus half the extents.
        QCOMPARE(cv::Point(z[0].candidates[0].corner_x, z[0].candidates[0].corner_y), cv::Point(189, 20));
        // The second is further left but lower: not the new extreme.
        const corner_zones two = corners_of(size, {rect_points(60, 40, 20, 20), rect_points(40, 60, 20, 20)});
        QVERIFY(two[0].found);
        QVERIFY(two[0].candidates[0].extreme);
        QVERIFY(!two[0].candidates[1].extreme);
        QCOMPARE(two[0].extreme, cv::Point(70, 50));
        QVERIFY(!two[1].found);
        // Bottom-right zone and its corner point.
        const corner_zones br = corners_of(size, {rect_points(900, 1500, 20, 30)});
        QCOMPARE(cv::Point(br[3].candidates[0].corner_x, br[3].candidates[0].corner_y), cv::Point(920, 1530));
        middle_candidate_lists middle;
        find_middle_mark_candidates(cv::Mat(size, CV_8UC1),
                                    {rect_points(490, 20, 20, 20), rect_points(490, 1500, 20, 20),
                                     rect_points(390, 20, 20, 20)},
                                    middle);
        QCOMPARE(middle[0].size(), size_t(1));  // x 400 lies on the band's edge
        QCOMPARE(middle[1].size(), size_t(1));
    }

    void combination_matches_exhaustive_search()
    {
        // Candidates on a coarse lattice, so that equal edges and ties abound.
        cv::RNG rng(12345);
        const cv::Point origins[4] = {{0, 0}, {1000, 0}, {0, 1400}, {1000, 1400}};
        for (int trial = 0; trial < 400; ++trial) {
            corner_zones zones;
            for (int z = 0; z < 4; ++z) {
                const int n = rng.uniform(1, 6);
                for (int i = 0; i < n; ++i) {
                    mark_candidate c;
                    c.mean_x = origins[z].x + 10 * rng.uniform(0, 4);
                    c.mean_y = origins[z].y + 10 * rng.uniform(0, 4);
                    zones[size_t(z)].candidates.push_back(c);
                }
            }
            QCOMPARE(choose_corner_combination(zones), exhaustive_combination(zones));
        }
    }

    void detection_results()
    {
        std::vector<cv::Point> marks(2, cv::Point(1, 1));
        bool upside_down = true;
        synthetic_marks sheet;
        QCOMPARE(detect(sheet.draw(), marks, upside_down), 0);
        QCOMPARE(marks.size(), size_t(5));
        QVERIFY(!upside_down);
        // The labelling splits off the circles' top rows: corners within 2 pixels.
        QVERIFY(std::abs(marks[0].x - 45) <= 2 && std::abs(marks[0].y - 45) <= 2);
        QVERIFY(std::abs(marks[3].x - 1195) <= 2 && std::abs(marks[3].y - 1709) <= 2);
        QVERIFY(std::abs(marks[4].x - 620) <= 1 && std::abs(marks[4].y - 60) <= 1);

        // Turned by 180 degrees: the middle mark is on the bottom edge.
        cv::Mat turned;
        cv::flip(sheet.draw(), turned, -1);
        QCOMPARE(detect(turned, marks, upside_down), 1);
        QVERIFY(upside_down);
        QVERIFY(std::abs(marks[4].y - 1693) <= 1);

        // No middle mark: undecided, the corners still set.
        synthetic_marks no_middle = sheet;
        no_middle.middle = false;
        upside_down = false;
        QCOMPARE(detect(no_middle.draw(), marks, upside_down), -3);
        QCOMPARE(marks[4], kMarkNotFound);
        QVERIFY(marks[0] != kMarkNotFound && marks[3] != kMarkNotFound);

        // One corner missing: -2, that corner and the middle not found.
        synthetic_marks missing = sheet;
        missing.bottom_right = {-1, -1};
        QCOMPARE(detect(missing.draw(), marks, upside_down), -2);
        QVERIFY(marks[0] != kMarkNotFound && marks[1] != kMarkNotFound && marks[2] != kMarkNotFound);
        QCOMPARE(marks[3], kMarkNotFound);
        QCOMPARE(marks[4], kMarkNotFound);
    }

    // A failed detection reports a corner only where a reference circle is:
    // not a larger dark disc (a logo's) in its zone, nor a circle of the same
    // size clearly off the corner the other three make.
    void failed_detection_reports_only_circles_data()
    {
        QTest::addColumn<bool>("top_left");
        QTest::addColumn<bool>("bottom_left");
        QTest::addColumn<int>("disc_radius");
        QTest::addColumn<int>("result");
        QTest::newRow("top-left lost, a logo's disc in its zone") << false << true << 32 << -1;
        QTest::newRow("top-left and bottom-left lost, the disc") << false << false << 32 << -2;
        QTest::newRow("top-left lost, a disc of its size off the corner") << false << true << 15 << -1;
        QTest::newRow("all there, the disc further in") << true << true << 32 << 0;
    }
    void failed_detection_reports_only_circles()
    {
        QFETCH(bool, top_left);
        QFETCH(bool, bottom_left);
        QFETCH(int, disc_radius);
        QFETCH(int, result);
        // In the sheet's own proportion: centres 1103 by 774 apart.
        synthetic_marks sheet;
        sheet.bottom_left.y = sheet.bottom_right.y = 60 + int(1120 * 1103.0 / 774.0);
        if (!top_left)
            sheet.top_left = {-1, -1};
        if (!bottom_left)
            sheet.bottom_left = {-1, -1};
        sheet.middle = top_left;
        cv::Mat page = sheet.draw();
        cv::circle(page, cv::Point(150, 120), disc_radius, cv::Scalar::all(0), cv::FILLED, cv::LINE_8);
        std::vector<cv::Point> marks;
        bool upside_down = false;
        QCOMPARE(detect(page, marks, upside_down), result);
        QCOMPARE(marks[0] == kMarkNotFound, !top_left);
        QCOMPARE(marks[2] == kMarkNotFound, !bottom_left);
        QVERIFY(marks[1] != kMarkNotFound && marks[3] != kMarkNotFound);
        if (top_left)
            QVERIFY(std::abs(marks[0].x - 45) <= 2 && std::abs(marks[0].y - 45) <= 2);
    }

    void edge_tolerance()
    {
        // Identical circles shift their centroids alike: the edges are the
        // distances between the drawn centres.
        synthetic_marks sheet;
        sheet.top_left = {100, 100};
        sheet.top_right = {1100, 100};
        sheet.bottom_left = {100, 1654};
        std::vector<cv::Point> marks;
        bool upside_down = false;
        sheet.bottom_right = {1130, 1654};
        QCOMPARE(detect(sheet.draw(), marks, upside_down), 0);
        sheet.bottom_right = {1131, 1654};
        QCOMPARE(detect(sheet.draw(), marks, upside_down), -1);
        QCOMPARE(marks[4], kMarkNotFound);
        QVERIFY(marks[3] != kMarkNotFound);
    }

    void orientation_ratios_data()
    {
        QTest::addColumn<bool>("top");
        QTest::addColumn<int>("near");  // distance to the left corner centroid
        QTest::addColumn<int>("far");   // to the right one
        QTest::addColumn<int>("expected");
        QTest::newRow("top 1.24") << true << 124 << 100 << 0;
        QTest::newRow("top 1.25") << true << 125 << 100 << -1;
        QTest::newRow("bottom 1.19") << false << 119 << 100 << 1;
        QTest::newRow("bottom 1.2") << false << 120 << 100 << -1;
        QTest::newRow("on the left corner") << true << 0 << 200 << -1;
    }
    void orientation_ratios()
    {
        QFETCH(bool, top);
        QFETCH(int, near);
        QFETCH(int, far);
        QFETCH(int, expected);
        const cv::Size size(800, 1200);
        const int left = 200, right = left + near + far;
        const cv::Point tl(left, 100), tr(right, 100), bl(left, 1100), br(right, 1100);
        const ImageMask lines = lines_between(size, tl, tr, bl, br);
        middle_candidate_lists lists;
        lists[top ? 0 : 1].push_back(candidate_at(left + near, top ? 100 : 1100));
        cv::Point middle(-5, -5);
        QCOMPARE(checkRotation2(lines, lists, tl, tr, bl, br, middle), expected);
        QCOMPARE(middle, expected < 0 ? cv::Point(-5, -5) : cv::Point(left + near, top ? 100 : 1100));
    }

    void orientation_choice()
    {
        const cv::Size size(800, 1200);
        const cv::Point tl(200, 100), tr(600, 100), bl(200, 1100), br(600, 1100);
        const ImageMask lines = lines_between(size, tl, tr, bl, br);
        cv::Point middle;
        middle_candidate_lists lists;
        // Ranked by |dx| + dy squared: (398, 100) scores 2, (400, 104) 16.
        lists[0] = {candidate_at(400, 104), candidate_at(398, 100)};
        QCOMPARE(checkRotation2(lines, lists, tl, tr, bl, br, middle), 0);
        QCOMPARE(middle, cv::Point(398, 100));
        // Equal distances: the first listed is chosen.
        lists[0] = {candidate_at(402, 100), candidate_at(398, 100)};
        QCOMPARE(checkRotation2(lines, lists, tl, tr, bl, br, middle), 0);
        QCOMPARE(middle, cv::Point(402, 100));
        // The chosen one fails its ratios while another would pass: there is
        // no second choice, the bottom list (empty) decides.
        lists[0] = {candidate_at(300, 100), candidate_at(400, 110)};  // 100 against 100
        lists[0][0] = candidate_at(340, 100);                         // 60 against 100
        QCOMPARE(checkRotation2(lines, lists, tl, tr, bl, br, middle), -1);
        // A bottom candidate crossed by no line is never chosen.
        lists[0].clear();
        lists[1] = {candidate_at(400, 1160, 10), candidate_at(410, 1100)};
        QCOMPARE(checkRotation2(lines, lists, tl, tr, bl, br, middle), 1);
        QCOMPARE(middle, cv::Point(410, 1100));
        lists[1] = {candidate_at(400, 1160, 10)};
        QCOMPARE(checkRotation2(lines, lists, tl, tr, bl, br, middle), -1);
    }

    void corner_roi_entries()
    {
        synthetic_marks sheet;
        cv::Mat scan = sheet.draw();
        cv::rectangle(scan, cv::Rect(300, 300, 40, 40), cv::Scalar(40, 40, 220), cv::FILLED);  // red ink
        std::vector<cv::Point> first, second;
        QCOMPARE(detect_corner_roi(scan, first), 0);
        QCOMPARE(scan.at<cv::Vec3b>(320, 320), cv::Vec3b(0, 0, 0));  // the scan is filtered in place
        QCOMPARE(detect_corner_roi(scan, second), 0);
        QCOMPARE(first, second);

        // A covered corner: -2, the output untouched.
        synthetic_marks missing = sheet;
        missing.top_left = {-1, -1};
        cv::Mat covered = missing.draw();
        cv::Mat output(2105, 1488, CV_8UC3, cv::Scalar(1, 2, 3));
        QCOMPARE(create_roi(covered, output, first), -2);
        QCOMPARE(cv::norm(output, cv::Mat(output.size(), CV_8UC3, cv::Scalar(1, 2, 3)), cv::NORM_INF), 0.0);

        // Other pixel types are converted; an empty scan is reported, not thrown.
        cv::Mat grey16;
        cv::cvtColor(sheet.draw(), grey16, cv::COLOR_BGR2GRAY);
        grey16.convertTo(grey16, CV_16U, 257);
        QCOMPARE(create_roi(grey16, output, first), 0);
        QCOMPARE(grey16.type(), CV_8UC3);
        cv::Mat empty;
        QCOMPARE(create_roi(empty, output, first), -2);
        QCOMPARE(first.size(), size_t(5));
    }

    void corner_roi_matches_the_separate_filters()
    {
        // The entry filters the scan in one pass and detects without copying
        // it: the same as both filters, then detect_marks on a copy.
        synthetic_marks sheet;
        cv::Mat scan = sheet.draw();
        cv::Mat noise(scan.size(), CV_8UC3);
        cv::RNG(7).fill(noise, cv::RNG::UNIFORM, 0, 70);
        scan -= noise;
        cv::Mat expected = scan.clone();
        remove_coloured_pixels(expected, expected, 50);
        darken_below(expected, 170);
        std::vector<cv::Point> expected_marks, marks;
        bool upside_down = false;
        const int expected_result = detect(expected, expected_marks, upside_down);
        QCOMPARE(expected_result, 0);  // the noise leaves the marks readable
        QCOMPARE(detect_corner_roi(scan, marks), expected_result);
        QCOMPARE(cv::norm(scan, expected, cv::NORM_INF), 0.0);
        QCOMPARE(marks, expected_marks);
    }

    void alignment_maps_marks_to_corners()
    {
        // A sheet skewed on the glass is mapped so that its outer corners sit
        // on the output's corners: the middle mark lands half-way along the top.
        synthetic_marks sheet;
        cv::Mat page = sheet.draw();
        cv::Mat skewed;
        cv::warpAffine(page, skewed, cv::getRotationMatrix2D(cv::Point2f(620, 877), 1.5, 1.0), page.size(),
                       cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(255));
        cv::Mat output(1124, 795, CV_8UC3);
        std::vector<cv::Point> marks;
        QCOMPARE(create_roi(skewed, output, marks), 0);
        // The outer corner of the top-left circle is (45, 45) on the page; the
        // output spans (45, 45) .. (1195, 1709) of the page.
        const double sx = 794.0 / 1150.0, sy = 1123.0 / 1664.0;
        const cv::Point expected_middle(int((620 - 45) * sx), int((60 - 45) * sy));
        QCOMPARE(output.at<cv::Vec3b>(expected_middle), cv::Vec3b(0, 0, 0));
        QCOMPARE(output.at<cv::Vec3b>(cv::Point(int((1180 - 45) * sx), int((1694 - 45) * sy))), cv::Vec3b(0, 0, 0));
        QCOMPARE(output.at<cv::Vec3b>(cv::Point(400, 560)), cv::Vec3b(255, 255, 255));
    }
};

QTEST_APPLESS_MAIN(TestReferenceMarks)
#include "test_reference_marks.moc"
