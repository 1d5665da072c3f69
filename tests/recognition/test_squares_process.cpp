#include "recognition/framed_contours.h"
#include "recognition/squares_edges.h"
#include "recognition/squares_polygon.h"
#include "recognition/squares_process.h"
#include <QtTest>
#include <opencv2/imgproc.hpp>
#include <map>

namespace {

// A page copy with squares painted pure green on white.
cv::Mat page_with(const std::vector<cv::Rect> &squares)
{
    cv::Mat page(kSheetHeight, kSheetWidth, CV_8UC3, cv::Scalar::all(255));
    for (const cv::Rect &r : squares)
        page(r & cv::Rect(0, 0, page.cols, page.rows)).setTo(cv::Scalar(0, 255, 0));
    return page;
}

found_flags recentre(box_grid &grid, const cv::Mat &page)
{
    square_regions squares;
    squares.start(page);
    return recentre_boxes(grid, squares);
}

// The boxes of `grid` centred as a labelling of the whole page centres them:
// the 8-connected painted regions (none in the last column or row, those
// reaching the first are the border's), ties to the region met first.
box_grid centred_by_whole_page(box_grid grid, const cv::Mat &page)
{
    cv::Mat green;
    cv::inRange(page, cv::Scalar(0, 201, 0), cv::Scalar(19, 255, 19), green);
    green.row(green.rows - 1).setTo(0);
    green.col(green.cols - 1).setTo(0);
    cv::Mat labels;
    const int n = cv::connectedComponents(green, labels, 8, CV_32S);
    const size_t regions = size_t(n);
    std::vector<unsigned long long> sx(regions, 0), sy(regions, 0), count(regions, 0);
    std::vector<int> first(regions, -1);
    std::vector<bool> border(regions, false);
    for (int y = 0; y < labels.rows; ++y)
        for (int x = 0; x < labels.cols; ++x) {
            const size_t l = size_t(labels.at<int>(y, x));
            if (l == 0)
                continue;
            sx[l] += unsigned(x);
            sy[l] += unsigned(y);
            ++count[l];
            if (first[l] < 0)
                first[l] = y * labels.cols + x;
            border[l] = border[l] || x == 0 || y == 0;
        }
    for (auto &row : grid)
        for (BoxRect &b : row) {
            std::map<int, int> inside;  // label -> pixels
            for (int y = std::max(0, b.y1 + 1); y < std::min(labels.rows, b.y2); ++y)
                for (int x = std::max(0, b.x1 + 1); x < std::min(labels.cols, b.x2); ++x) {
                    const int l = labels.at<int>(y, x);
                    if (l != 0 && !border[size_t(l)])
                        ++inside[l];
                }
            int best = 0, most = 20;
            for (const auto &[l, c] : inside)
                if (c > most || (best != 0 && c == most && first[size_t(l)] < first[size_t(best)])) {
                    best = l;
                    most = c;
                }
            if (best == 0)
                continue;
            const int cx = int(sx[size_t(best)] / count[size_t(best)]), cy = int(sy[size_t(best)] / count[size_t(best)]);
            const int hw = (b.x2 - b.x1) / 2, hh = (b.y2 - b.y1) / 2;
            b = {cx - hw, cy - hh, cx + hw, cy + hh};
        }
    return grid;
}

// Three kept rows of three boxes, 26 units apart, at the given slots.
box_grid three_rows()
{
    box_grid grid;
    for (int r = 0; r < 3; ++r) {
        grid.emplace_back();
        for (int k = 0; k < 3; ++k)
            grid.back().push_back({340 + 30 * k, 300 + 26 * r, 360 + 30 * k, 310 + 26 * r});
    }
    return grid;
}

std::vector<bool> kept_at(std::initializer_list<int> kept_slots)
{
    std::vector<bool> kept(128, false);
    for (const int s : kept_slots)
        kept[size_t(s)] = true;
    return kept;
}

void move(BoxRect &b, int dx, int dy)
{
    b = {b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy};
}

// `grid` with every box moved by (dx, dy).
box_grid moved_by(box_grid grid, int dx, int dy)
{
    for (auto &row : grid)
        for (BoxRect &b : row)
            move(b, dx, dy);
    return grid;
}

// Rows of boxes 20 by 10 units, the first at (x, y), `across` and `down` apart.
box_grid box_rows(int rows, int boxes, int x, int y, int across, int down)
{
    box_grid grid;
    grid.resize(size_t(rows));
    for (int r = 0; r < rows; ++r)
        for (int b = 0; b < boxes; ++b)
            grid[size_t(r)].push_back({x + across * b, y + down * r, x + 20 + across * b, y + 10 + down * r});
    return grid;
}

constexpr double kAlignedScale = 1488.0 / kSheetWidth;

// An aligned sheet with the outline of each box of `printed` (page units)
// printed on it; an empty box prints nothing.
cv::Mat printed_sheet(const box_grid &printed)
{
    const double k = kAlignedScale;
    cv::Mat aligned(2105, 1488, CV_8UC3, cv::Scalar::all(255));
    for (const auto &row : printed)
        for (const BoxRect &b : row)
            if (b.x2 > b.x1)
                cv::rectangle(aligned, cv::Point(int(b.x1 * k), int(b.y1 * k)), cv::Point(int(b.x2 * k), int(b.y2 * k)),
                              cv::Scalar::all(0), 2);
    return aligned;
}

// A squares_process run on an aligned sheet of one column, its buffers kept
// for the checks after it.
struct squares_run {
    cv::Mat work;
    sheet_mask mask = new_sheet_mask();
    contour_storage storage;
    square_finder_buffers buffers{1488, 2105};
    box_grid corrected;

    // The boxes of `tmpl` (`boxes` to a row, `rows` rows) where they end.
    box_grid run(cv::Mat &aligned, const box_grid &tmpl, int boxes, int rows,
                 const row_slot_layout &layout = exam_row_slots(std::vector<bool>(128, true)))
    {
        box_grid grid = tmpl;
        squares_process(aligned, work, mask, grid, corrected, tmpl, storage, buffers, boxes, rows, 1, layout);
        return grid;
    }
};

}  // namespace

class TestSquaresProcess : public QObject {
    Q_OBJECT
private slots:
    void framed_contours_are_those_of_findContours()
    {
        // One kept buffer for every image: sizes change, old pixels linger.
        framed_image framed;
        cv::RNG rng(7);
        const cv::Size sizes[] = {{1, 1}, {3, 2}, {37, 23}, {400, 300}, {37, 23}, {1488, 2104}};
        for (const cv::Size size : sizes) {
            cv::Mat image(size, CV_8UC1, cv::Scalar(0));
            // Shapes that touch the edges, holes inside shapes, and noise.
            for (int k = 0; k < 40; ++k) {
                const cv::Point a(rng.uniform(-5, size.width + 5), rng.uniform(-5, size.height + 5));
                const cv::Point b(a.x + rng.uniform(1, 60), a.y + rng.uniform(1, 60));
                cv::rectangle(image, a, b, cv::Scalar(rng.uniform(1, 256)), rng.uniform(0, 3) == 0 ? cv::FILLED : 2);
            }
            cv::Mat noise(size, CV_8UC1);
            rng.fill(noise, cv::RNG::UNIFORM, 0, 40);
            image.setTo(255, noise == 0);
            std::vector<std::vector<cv::Point>> expected, found;
            cv::findContours(image.clone(), expected, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
            image.copyTo(framed.inside(size));
            // Fewer and shorter contours than the search before leave none of its behind.
            for (size_t n = framed.find_contours(), i = 0; i < n; ++i) {
                found.push_back(framed.contour(i));
                QCOMPARE(framed.bounds(i), cv::boundingRect(framed.contour(i)));
            }
            QCOMPARE(found, expected);
        }
        // A blank image after one full of contours holds none.
        framed.inside(cv::Size(5, 5)).setTo(0);
        QCOMPARE(framed.find_contours(), size_t(0));
        // Blotches with holes, nested shapes, one-pixel shapes and lines,
        // cut at several levels and handed over as 0 and 1.
        cv::Mat noise(cv::Size(300, 200), CV_8UC1);
        rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
        for (const int blur : {1, 3, 7}) {
            cv::Mat smooth;
            cv::GaussianBlur(noise, smooth, cv::Size(), blur);
            cv::normalize(smooth, smooth, 0, 255, cv::NORM_MINMAX);
            for (const int level : {40, 110, 128, 150, 230}) {
                cv::Mat image = smooth > level;
                std::vector<std::vector<cv::Point>> expected, found;
                cv::findContours(image.clone(), expected, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
                cv::threshold(image, framed.inside(image.size()), 0, 1, cv::THRESH_BINARY);
                for (size_t n = framed.find_contours(framed_image::pixels::zero_one), i = 0; i < n; ++i) {
                    found.push_back(framed.contour(i));
                    QCOMPARE(framed.bounds(i), cv::boundingRect(framed.contour(i)));
                }
                QCOMPARE(found, expected);
            }
        }
    }

    void dilated_edges_are_those_of_canny()
    {
        // One kept finder for every plane: sizes change, old maps linger.
        dilated_edges edges;
        cv::RNG rng(11);
        for (int round = 0; round < 3000; ++round) {
            const cv::Size size(rng.uniform(1, 301), rng.uniform(1, 121));
            cv::Mat plane(size, CV_8UC1);
            // Noise, smooth or not, under shapes with sharp and soft edges.
            rng.fill(plane, cv::RNG::UNIFORM, 0, rng.uniform(1, 256));
            if (rng.uniform(0, 2) == 0)
                cv::GaussianBlur(plane, plane, cv::Size(), rng.uniform(0.5, 4.0));
            for (int k = rng.uniform(0, 12); k > 0; --k) {
                const cv::Point a(rng.uniform(-5, size.width + 5), rng.uniform(-5, size.height + 5));
                const cv::Point b(a.x + rng.uniform(1, 60), a.y + rng.uniform(1, 60));
                cv::rectangle(plane, a, b, cv::Scalar(rng.uniform(0, 256)), rng.uniform(0, 3) == 0 ? cv::FILLED : rng.uniform(1, 4));
            }
            if (rng.uniform(0, 3) == 0)
                cv::GaussianBlur(plane, plane, cv::Size(), rng.uniform(0.5, 2.0));
            // The search's own thresholds most, and others.
            int low = 20, high = 100;
            if (round % 4 == 3) {
                low = rng.uniform(0, 300);
                high = rng.uniform(0, 1200);
            }
            cv::Mat canny, expected;
            cv::Canny(plane, canny, low, high, 3);
            cv::dilate(canny, expected, cv::Mat());
            expected = expected / 255;
            // A plane inside a larger image, as a window of the sheet.
            cv::Mat out(size.height + 2, size.width + 3, CV_8UC1, cv::Scalar(7));
            cv::Mat inside = out(cv::Rect(1, 1, size.width, size.height));
            edges.find(plane, low, high, inside);
            QVERIFY2(cv::countNonZero(inside != expected) == 0,
                     qPrintable(QString("round %1, %2x%3").arg(round).arg(size.width).arg(size.height)));
            QCOMPARE(cv::countNonZero(out != 7), cv::countNonZero(inside != 7));
        }
    }
    void closed_polygons_are_those_of_approxPolyDP()
    {
        // The contours of blotches and shapes, as the search meets them, and
        // random closed paths; the search's tolerance and others.
        closed_polygon approx;
        cv::RNG rng(5);
        std::vector<cv::Point> expected, found;
        auto compare = [&](const std::vector<cv::Point> &contour, double epsilon) {
            cv::approxPolyDP(contour, expected, epsilon, true);
            approx.approximate(contour, epsilon, found);
            QCOMPARE(found, expected);
        };
        for (int round = 0; round < 200; ++round) {
            cv::Mat noise(rng.uniform(20, 200), rng.uniform(20, 200), CV_8UC1);
            rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
            cv::GaussianBlur(noise, noise, cv::Size(), rng.uniform(1.0, 6.0));
            for (int k = rng.uniform(0, 8); k > 0; --k) {
                const cv::Point a(rng.uniform(0, noise.cols), rng.uniform(0, noise.rows));
                cv::rectangle(noise, a, a + cv::Point(rng.uniform(3, 40), rng.uniform(3, 40)), cv::Scalar(rng.uniform(0, 256)),
                              rng.uniform(0, 2) == 0 ? cv::FILLED : 2);
            }
            std::vector<std::vector<cv::Point>> contours;
            cv::findContours(noise > cv::mean(noise)[0], contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
            for (const auto &contour : contours) {
                compare(contour, cv::arcLength(contour, true) * 0.08);
                compare(contour, rng.uniform(0.0, 6.0));
            }
            std::vector<cv::Point> path(size_t(rng.uniform(1, 40)));
            for (cv::Point &p : path)
                p = cv::Point(rng.uniform(-50, 50), rng.uniform(-50, 50));
            path.erase(std::unique(path.begin(), path.end()), path.end());
            if (path.size() > 1 && path.front() == path.back())
                path.pop_back();
            compare(path, rng.uniform(0.0, 30.0));
            compare(path, 0);
        }
    }
    void cosine()
    {
        QVERIFY(std::fabs(corner_cosine({10, 0}, {0, 10}, {0, 0})) < 1e-9);
        QVERIFY(std::fabs(corner_cosine({10, 0}, {5, 8660}, {0, 0}) - 0.0005773) < 1e-4);
        QVERIFY(std::fabs(corner_cosine({10, 0}, {20, 0}, {0, 0}) - 1.0) < 1e-9);
    }

    void drawn_squares_match_filled_rectangles()
    {
        // Random corner pairs, in any order and partly off the image, some
        // repeated: the same pixels as filled rectangles.
        cv::RNG rng(99);
        for (int trial = 0; trial < 200; ++trial) {
            std::vector<cv::Point> squares;
            for (int k = rng.uniform(1, 6); k > 0; --k) {
                const cv::Point a(rng.uniform(-15, 55), rng.uniform(-15, 55));
                const cv::Point b(rng.uniform(-15, 55), rng.uniform(-15, 55));
                for (int copies = rng.uniform(0, 3) == 0 ? 2 : 1; copies > 0; --copies)
                    squares.insert(squares.end(), {a, cv::Point(b.x, a.y), b, cv::Point(a.x, b.y)});
            }
            cv::Mat drawn(rng.uniform(1, 40), rng.uniform(1, 40), CV_8UC3, cv::Scalar(1, 2, 3));
            cv::Mat expected = drawn.clone();
            for (size_t i = 0; i < squares.size(); i += 4)
                cv::rectangle(expected, squares[i], squares[i + 2], cv::Scalar(0, 255, 0), cv::FILLED, cv::LINE_8);
            drawSquares(drawn, squares);
            QCOMPARE(cv::norm(drawn, expected, cv::NORM_INF), 0.0);
        }
    }

    void recentring()
    {
        box_grid grid{{{100, 200, 120, 210}},   // its square lies 3 to the right
                      {{80, 400, 101, 410}},    // odd width, square centred on x 100
                      {{100, 100, 130, 120}},   // 20 square pixels strictly inside
                      {{200, 100, 230, 120}},   // 21 inside
                      {{400, 600, 420, 610}}};  // only background
        const cv::Mat page = page_with({{103, 200, 20, 11}, {95, 395, 11, 20}, {101, 90, 5, 15},
                                        {201, 90, 7, 14}});
        const found_flags missing = recentre(grid, page);
        QVERIFY(!missing[0][0]);
        QVERIFY(grid[0][0].x1 - 100 >= 2 && grid[0][0].x1 - 100 <= 3);
        QCOMPARE(grid[0][0].x2 - grid[0][0].x1, 20);
        QCOMPARE(grid[1][0].x1, 90);
        QCOMPARE(grid[1][0].x2, 110);
        QVERIFY(missing[2][0]);
        QCOMPARE(grid[2][0].x1, 100);
        QVERIFY(!missing[3][0]);
        QVERIFY(missing[4][0]);
        QCOMPARE(grid[4][0].y1, 600);

        // Nothing but the background: every box missing.
        box_grid lone{{{10, 10, 30, 20}}};
        QVERIFY(recentre(lone, page_with({}))[0][0]);
    }

    void squares_labelled_where_read_as_the_whole_page()
    {
        // Pages of squares alone, overlapping, touching, a pixel apart, cut
        // by the page's edges, two of one size sharing a box, and specks;
        // boxes all over them. One set of regions reads page after page; the
        // third has more squares than two bytes can number.
        square_regions squares;
        cv::RNG rng(47);
        for (int sheet = 0; sheet < 5; ++sheet) {
            std::vector<cv::Rect> painted{{0, 40, 12, 8},    {30, 0, 10, 6},    {785, 300, 10, 8},
                                          {400, 1118, 9, 6}, {100, 500, 20, 10}, {100, 511, 20, 10},
                                          {200, 500, 10, 20}, {211, 500, 10, 20}, {300, 500, 20, 10},
                                          {310, 505, 20, 10}, {500, 500, 8, 8},  {512, 500, 8, 8}};
            for (int i = 0; i < 400; ++i)
                painted.push_back({rng.uniform(0, 780), rng.uniform(0, 1110), rng.uniform(1, 25), rng.uniform(1, 15)});
            cv::Mat page = page_with(painted);
            for (int i = 0; i < 300; ++i)  // a few pixels off green each way
                page.at<cv::Vec3b>(rng.uniform(0, page.rows), rng.uniform(0, page.cols)) =
                    cv::Vec3b(uchar(rng.uniform(0, 40)), uchar(rng.uniform(180, 256)), uchar(rng.uniform(0, 40)));
            box_grid grid;
            if (sheet == 2) {  // 75 000 one-pixel squares, read first
                for (int y = 0; y < 380; y += 2)
                    for (int x = 0; x + 1 < page.cols; x += 2)
                        page.at<cv::Vec3b>(y, x) = cv::Vec3b(0, 255, 0);
                for (int y = -1; y < 380; y += 10) {
                    grid.emplace_back();
                    for (int x = -1; x < page.cols; x += 20)
                        grid.back().push_back({x, y, x + 21, y + 11});
                }
            }
            grid.push_back({{495, 495, 525, 515}, {-5, 35, 15, 55}, {25, -5, 45, 10}, {780, 295, 800, 312}});
            for (int r = 0; r < 60; ++r) {
                grid.emplace_back();
                for (int k = 0; k < 12; ++k) {
                    const int x = rng.uniform(-10, 790), y = rng.uniform(-10, 1120);
                    grid.back().push_back({x, y, x + rng.uniform(4, 40), y + rng.uniform(4, 25)});
                }
            }
            const box_grid expected = centred_by_whole_page(grid, page);
            squares.start(page);
            recentre_boxes(grid, squares);
            for (size_t r = 0; r < grid.size(); ++r)
                for (size_t k = 0; k < grid[r].size(); ++k) {
                    const BoxRect &a = grid[r][k], &e = expected[r][k];
                    QVERIFY2(a.x1 == e.x1 && a.y1 == e.y1 && a.x2 == e.x2 && a.y2 == e.y2,
                             qPrintable(QString("sheet %1 row %2 box %3: (%4, %5) for (%6, %7)")
                                            .arg(sheet).arg(r).arg(k).arg(a.x1).arg(a.y1).arg(e.x1).arg(e.y1)));
                }
        }
    }

    void printed_boxes_located_where_found()
    {
        // Four squares printed 3 right and 2 down of where they are drawn; the
        // fifth is not printed (an empty code square) and follows the others.
        box_grid squares;
        std::vector<cv::Rect> printed;
        for (int k = 0; k < 5; ++k) {
            squares.push_back({{5, 350 + 26 * k, 25, 360 + 26 * k}});
            if (k != 3)
                printed.push_back({8 + (k == 4 ? 1 : 0), 352 + 26 * k, 21, 11});
        }
        square_regions painted;
        const cv::Mat page = page_with(printed);
        painted.start(page);
        locate_printed_boxes(squares, painted);
        for (int k = 0; k < 5; ++k) {
            const BoxRect &b = squares[size_t(k)][0];
            QCOMPARE(b.y1, 352 + 26 * k);
            QCOMPARE(b.x1, k == 4 ? 9 : 8);  // the median shift, for the square not printed
            QCOMPARE(b.x2 - b.x1, 20);
        }
        // Nothing found: every box stays where it was drawn.
        box_grid lone{{{5, 350, 25, 360}}, {{5, 376, 25, 386}}};
        const box_grid drawn = lone;
        const cv::Mat empty = page_with({});
        painted.start(empty);
        locate_printed_boxes(lone, painted);
        QCOMPARE(lone[1][0].y1, drawn[1][0].y1);
        QCOMPARE(lone[0][0].x1, drawn[0][0].x1);
    }

    void missing_boxes_take_their_neighbours_mean_data()
    {
        QTest::addColumn<int>("above");
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("expected");
        QTest::newRow("2 and 4") << 2 << 4 << 3;
        QTest::newRow("2 and -3 truncates to 0") << 2 << -3 << 0;
    }
    void missing_boxes_take_their_neighbours_mean()
    {
        QFETCH(int, above);
        QFETCH(int, below);
        QFETCH(int, expected);
        const box_grid tmpl = three_rows();
        box_grid grid = tmpl;
        move(grid[0][1], 0, -above);
        move(grid[2][1], 0, -below);
        found_flags missing(3, std::vector<bool>(3, false));
        missing[1] = {true, true, true};
        displace_boxes(grid, tmpl, missing, 3, 32, 1, survey_row_slots(kept_at({3, 4, 5})));
        QCOMPARE(grid[1][1].y1, tmpl[1][1].y1 - expected);
        QCOMPARE(grid[1][1].y2, tmpl[1][1].y2 - expected);
        QCOMPARE(grid[0][1].y1, tmpl[0][1].y1 - above);

        // Exam layout: every slot excluded, nothing moves.
        box_grid exam = tmpl;
        move(exam[0][1], 0, -above);
        displace_boxes(exam, tmpl, missing, 3, 32, 1, exam_row_slots(std::vector<bool>(128, true)));
        QCOMPARE(exam[1][1].y1, tmpl[1][1].y1);
        QCOMPARE(exam[0][1].y1, tmpl[0][1].y1 - above);
    }

    void survey_rows_follow_their_kept_slots()
    {
        // Kept rows at slots 1, 4 and 7: row 1 is slot 4, whose neighbours in
        // the lattice (slots 3 and 5) are removed slots and count as 0.
        const box_grid tmpl = three_rows();
        box_grid grid = tmpl;
        move(grid[1][0], 2, 0);
        move(grid[1][2], 2, 0);
        found_flags missing(3, std::vector<bool>(3, false));
        missing[1][1] = true;
        displace_boxes(grid, tmpl, missing, 3, 32, 1, survey_row_slots(kept_at({1, 4, 7})));
        QCOMPARE(grid[1][1].x1, tmpl[1][1].x1 + 1);  // (-2 - 2 + 0 + 0) / 4
        QCOMPARE(grid[1][0].x1, tmpl[1][0].x1 + 2);
    }

    void rebuilt_mask()
    {
        sheet_mask mask = new_sheet_mask();
        mask.setTo(0);
        cv::Mat work(kSheetHeight, kSheetWidth, CV_8UC3, cv::Scalar::all(0));
        rebuild_sheet_mask({{{10, 20, 30, 30}}}, mask, work);
        QCOMPARE(int(mask.at<uchar>(20, 10)), 0);
        QCOMPARE(int(mask.at<uchar>(29, 29)), 0);
        QCOMPARE(int(mask.at<uchar>(25, 30)), 255);
        QCOMPARE(int(mask.at<uchar>(30, 15)), 255);
        QCOMPARE(work.at<cv::Vec3b>(25, 15), cv::Vec3b(0, 50, 0));
        QCOMPARE(cv::countNonZero(mask == 0), 200);
    }

    void printed_boxes_pull_the_grid()
    {
        // An aligned sheet whose printed boxes sit 3 units right of the template.
        const double k = kAlignedScale;
        const box_grid tmpl = box_rows(4, 4, 340, 300, 30, 26);
        cv::Mat aligned = printed_sheet(moved_by(tmpl, 3, 0));
        squares_run run;
        box_grid grid = run.run(aligned, tmpl, 4, 32);
        QVERIFY(run.storage.squares.empty());
        for (size_t r = 0; r < grid.size(); ++r)
            for (size_t b = 0; b < grid[r].size(); ++b) {
                const int dx = grid[r][b].x1 - tmpl[r][b].x1;
                const int dy = grid[r][b].y1 - tmpl[r][b].y1;
                QVERIFY2(dx >= 2 && dx <= 4 && std::abs(dy) <= 1, qPrintable(QString("%1 %2").arg(dx).arg(dy)));
            }
        QCOMPARE(run.corrected.size(), grid.size());
        QCOMPARE(run.corrected[3][3].x1, grid[3][3].x1);
        QCOMPARE(int(run.mask.at<uchar>(grid[0][0].y1 + 2, grid[0][0].x1 + 2)), 0);
        QCOMPARE(cv::countNonZero(run.mask == 0), 16 * 200);
        // The found squares are painted green into the aligned sheet.
        QCOMPARE(aligned.at<cv::Vec3b>(int(305 * k), int(353 * k)), cv::Vec3b(0, 255, 0));

        // A sheet without printed boxes keeps the template.
        cv::Mat blank(2105, 1488, CV_8UC3, cv::Scalar::all(255));
        grid = run.run(blank, tmpl, 4, 32, survey_row_slots(kept_at({0, 1, 2, 3})));
        QCOMPARE(grid[2][2].x1, tmpl[2][2].x1);
        QCOMPARE(grid[2][2].y2, tmpl[2][2].y2);
    }

    void a_square_off_its_neighbours_is_not_the_box_data()
    {
        QTest::addColumn<int>("dx");   // the middle box's square off the others'
        QTest::addColumn<int>("dy");
        QTest::addColumn<double>("slope");  // the sheet's drift across, per unit
        QTest::addColumn<bool>("follows");
        QTest::newRow("4 right of its neighbours") << 4 << 0 << 0.0 << true;
        QTest::newRow("a box's pitch up") << 0 << -26 << 0.0 << true;
        QTest::newRow("4 down on a drifting sheet") << 0 << 4 << 0.02 << true;
        // A grey smear on a 10-unit box's side, at 150 dpi, pulls its square 2 units.
        QTest::newRow("2 up: a smear on its top side") << 0 << -2 << 0.0 << true;
        QTest::newRow("1 right: the squares' own scatter") << 1 << 0 << 0.0 << false;
        QTest::newRow("1 down on a drifting sheet") << 0 << 1 << 0.02 << false;
        QTest::newRow("the whole sheet drifting") << 0 << 0 << 0.02 << false;
    }
    void a_square_off_its_neighbours_is_not_the_box()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(double, slope);
        QFETCH(bool, follows);
        const box_grid placed = box_rows(5, 5, 200, 150, 30, 26);
        box_grid centred = placed;
        for (size_t r = 0; r < placed.size(); ++r)
            for (size_t b = 0; b < placed[r].size(); ++b)
                move(centred[r][b], 1 + int(std::lround(slope * (placed[r][b].x1 - 200))), -1);
        move(centred[2][2], dx, dy);
        const box_grid before = centred;
        const found_flags none(5, std::vector<bool>(5, false));
        const found_flags not_found = follow_neighbours(centred, placed, none);
        for (size_t r = 0; r < placed.size(); ++r)
            for (size_t b = 0; b < placed[r].size(); ++b) {
                const bool middle = r == 2 && b == 2;
                QCOMPARE(bool(not_found[r][b]), middle && follows);
                if (!(middle && follows))
                    QCOMPARE(centred[r][b].x1, before[r][b].x1);
            }
        if (follows) {
            // Its neighbours' median move, its size kept.
            QCOMPARE(centred[2][2].x1, placed[2][2].x1 + 1 + int(std::lround(slope * 60)));
            QCOMPARE(centred[2][2].y1, placed[2][2].y1 - 1);
            QCOMPARE(centred[2][2].x2 - centred[2][2].x1, 20);
        }

        // Too few found around it to tell: it keeps its square.
        box_grid lone = placed;
        found_flags sparse(5, std::vector<bool>(5, true));
        sparse[2][2] = sparse[2][3] = sparse[3][2] = false;
        move(lone[2][2], 9, 0);
        const int x1 = lone[2][2].x1;
        QVERIFY(!follow_neighbours(lone, placed, sparse)[2][2]);
        QCOMPARE(lone[2][2].x1, x1);
    }

    void a_smear_joined_to_an_outline_moves_no_box()
    {
        // Boxes printed 2 units right of the template; a smear as dark as the
        // print joined to the right side of one box, and one bridging the gap
        // between two boxes of another row: each box is read where its
        // outline lies, as its neighbours are.
        const double k = kAlignedScale;
        const box_grid tmpl = box_rows(6, 5, 200, 150, 30, 26);
        const box_grid printed = moved_by(tmpl, 2, 0);
        cv::Mat aligned = printed_sheet(printed);
        auto smear = [&](double x, double y, double r) {
            cv::circle(aligned, cv::Point(int(x * k), int(y * k)), int(r * k), cv::Scalar::all(0), cv::FILLED);
        };
        const BoxRect &side = printed[1][2], &gap = printed[4][1];
        smear(side.x2, (side.y1 + side.y2) / 2.0, 5);
        smear(gap.x2 + 5, (gap.y1 + gap.y2) / 2.0, 6);
        const box_grid grid = squares_run().run(aligned, tmpl, 5, 32);
        for (size_t r = 0; r < grid.size(); ++r)
            for (size_t b = 0; b < grid[r].size(); ++b) {
                const int dx = grid[r][b].x1 - tmpl[r][b].x1, dy = grid[r][b].y1 - tmpl[r][b].y1;
                QVERIFY2(dx >= 0 && dx <= 3 && std::abs(dy) <= 1,
                         qPrintable(QString("row %1 box %2: %3, %4").arg(r).arg(b).arg(dx).arg(dy)));
            }
    }

    void boxes_follow_the_squares_along_the_sheet()
    {
        // Thirty rows of five boxes down the page, printed a little lower the
        // further down they are, as a map from three circles leaves a photo
        // in perspective: 11 units at the bottom, more than a box's height.
        // Three boxes of the last row show no outline at all. Each box ends
        // where the same box of a flat sheet is centred, moved by its drift.
        const box_grid tmpl = box_rows(30, 5, 200, 150, 80, 28);
        auto read = [&](double slope, bool gaps) {
            box_grid printed = tmpl;
            for (size_t r = 0; r < tmpl.size(); ++r)
                for (size_t b = 0; b < tmpl[r].size(); ++b)
                    if (gaps && r == 29 && b < 3)
                        printed[r][b] = {};
                    else
                        move(printed[r][b], 0, int(std::lround(slope * (tmpl[r][b].y1 - 150))));
            cv::Mat aligned = printed_sheet(printed);
            return squares_run().run(aligned, tmpl, 5, 30);
        };
        const box_grid flat = read(0, false), drifted = read(0.0135, true);
        for (size_t r = 0; r < tmpl.size(); ++r)
            for (size_t b = 0; b < tmpl[r].size(); ++b) {
                const int drift = int(std::lround(0.0135 * (tmpl[r][b].y1 - 150)));
                const int dx = drifted[r][b].x1 - flat[r][b].x1, dy = drifted[r][b].y1 - flat[r][b].y1 - drift;
                QVERIFY2(std::abs(dx) <= 1 && std::abs(dy) <= 1,
                         qPrintable(QString("row %1 box %2: %3, %4 off").arg(r).arg(b).arg(dx).arg(dy)));
            }
    }

    void squares_confirm_the_map_itself_data()
    {
        // Ten boxes a row down the whole page, printed `shift` units below
        // the map's places; a quarter of them, as marks run into their
        // outlines leave their squares, `pulled` units further off (down and
        // right in turn); or the print drawn further off the nearer it lies
        // to the bottom-right corner, up to `to_corner` units, as a map
        // through a corner circle moved leaves it.
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("pulled");
        QTest::addColumn<int>("to_corner");
        QTest::addColumn<bool>("reading");  // the squares confirm the places the boxes are read from
        QTest::addColumn<bool>("map");      // and the map itself
        QTest::newRow("on the map") << 0 << 0 << 0 << true << true;
        QTest::newRow("marks pull a quarter of the squares 3 off a map 2 off") << 2 << 3 << 0 << true << true;
        // Each pulled square off its neighbours' way: the outline a mark ran into, no sign of the map.
        QTest::newRow("marks pull a quarter of the squares 6 off") << 2 << 6 << 0 << true << true;
        QTest::newRow("the map 5 off as a whole") << 5 << 0 << 0 << true << false;
        QTest::newRow("a corner circle moved: 12 off at its corner") << 0 << 0 << 12 << true << false;
        QTest::newRow("a corner circle moved, marks pulling squares") << 0 << 3 << 12 << true << false;
    }
    void squares_confirm_the_map_itself()
    {
        QFETCH(int, shift);
        QFETCH(int, pulled);
        QFETCH(int, to_corner);
        QFETCH(bool, reading);
        QFETCH(bool, map);
        const box_grid tmpl = box_rows(30, 10, 100, 150, 60, 28);
        box_grid printed = tmpl;
        for (size_t r = 0; r < tmpl.size(); ++r)
            for (size_t b = 0; b < tmpl[r].size(); ++b) {
                const double across = (tmpl[r][b].x1 - 100) / 540.0, down = (tmpl[r][b].y1 - 150) / 812.0;
                const int bend = int(std::lround(to_corner * across * down));
                const bool marked = (r + b) % 4 == 0;
                const int by = marked ? pulled : 0;
                move(printed[r][b], r % 2 ? by : 0, shift + bend + (r % 2 ? 0 : by));
            }
        cv::Mat aligned = printed_sheet(printed);
        box_grid grid = tmpl, corrected;
        squares_run run;
        const squares_agreement agreement =
            squares_process(aligned, run.work, run.mask, grid, corrected, tmpl, run.storage, run.buffers, 10, 30, 1,
                            exam_row_slots(std::vector<bool>(128, true)));
        QCOMPARE(agreement.confirm_the_reading(), reading);
        QCOMPARE(agreement.confirm_the_map(), map);
    }
};

QTEST_APPLESS_MAIN(TestSquaresProcess)
#include "test_squares_process.moc"
