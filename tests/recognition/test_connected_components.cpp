/*
 * Checks which pixels detect_CCs groups together and in what order, first on small drawn shapes
 * with fixed expected lists, then on random images against a slow flood fill written here. The
 * shape tests go through label(), which starts from an empty grid and list. The lists are compared
 * whole, so the order of components and of the points inside each counts as much as their content.
 */
#include "recognition/connected_components.h"
#include <QtTest>
#include <opencv2/imgproc.hpp>

namespace {

using points = std::vector<cv::Point>;

// Takes the mask by non-const reference because detection clears its outermost pixels; callers
// then see the changed mask.
component_list label(ImageMask &mask)
{
    label_grid labels;
    component_list components;
    detect_CCs(mask, labels, components, 8);
    return components;
}

// The labelling rule spelt out with a bound test on every neighbour:
// `joins(x0, y0, x, y)` as in the engine, `seeds(x, y)` for the pixels that
// start a component. Checks the engine's shortcuts on random images.
template <class Joins, class Seeds>
component_list reference_labels(int columns, int rows, Joins joins, Seeds seeds)
{
    std::vector<int> cells(size_t(columns) * size_t(rows), 0);
    // Shifted by one both ways, so cell(-1, -1) is index 0 and the last index is cell(columns - 2,
    // rows - 2). The last column and row have no cell, so on_grid must be asked first.
    auto cell = [&](int x, int y) -> int & { return cells[size_t(y + 1) * size_t(columns) + size_t(x + 1)]; };
    auto on_grid = [&](int x, int y) { return x >= -1 && y >= -1 && x + 1 < columns && y + 1 < rows; };
    component_list components;
    for (int y = 0; y + 1 < rows; ++y)
        for (int x = 0; x + 1 < columns; ++x) {
            if (!seeds(x, y) || cell(x, y) != 0)
                continue;
            const int label = int(components.size()) + 1;
            components.push_back({cv::Point(x, y)});
            cell(x, y) = label;
            std::vector<cv::Point> stack{cv::Point(x, y)};
            // Last in, first out: a queue would reach the same pixels but list them in another
            // order, and the comparison would fail.
            while (!stack.empty()) {
                const cv::Point p = stack.back();
                stack.pop_back();
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        const cv::Point n(p.x + dx, p.y + dy);
                        if ((dx == 0 && dy == 0) || !on_grid(n.x, n.y) || cell(n.x, n.y) != 0)
                            continue;
                        // Leaves only the dy loop: the first unlike neighbour from the top hides
                        // the rest of that column of three. Labelled neighbours are passed over
                        // instead, so they hide nothing.
                        if (!joins(p.x, p.y, n.x, n.y))
                            break;
                        cell(n.x, n.y) = label;
                        stack.push_back(n);
                        components.back().push_back(n);
                    }
            }
        }
    return components;
}

}  // namespace

class TestConnectedComponents : public QObject {
    Q_OBJECT
private slots:
    void empty_and_single()
    {
        ImageMask mask(20, 20);
        label_grid labels;
        component_list components{{cv::Point(1, 1)}};
        detect_CCs(mask, labels, components, 8);
        QCOMPARE(components.size(), size_t(1));  // kept, nothing added
        mask.pixel(5, 6) = 255;
        detect_CCs(mask, labels, components, 8);
        QCOMPARE(components.size(), size_t(2));
        QCOMPARE(components[1], points{cv::Point(5, 6)});
        QCOMPARE(labels.at(6, 7), 1);
        QCOMPARE(labels.at(5, 6), 0);
    }

    // From (10, 10) the background above ends each column at once, so it stays alone, as does (11,
    // 10). From (10, 11) both upper pixels are already labelled, so the search gets on to (11,
    // 11).
    void block_two_by_two()
    {
        ImageMask mask(30, 30);
        mask(cv::Rect(10, 10, 2, 2)).setTo(255);
        const component_list c = label(mask);
        QCOMPARE(c.size(), size_t(3));
        QCOMPARE(c[0], points{cv::Point(10, 10)});
        QCOMPARE(c[1], points{cv::Point(11, 10)});
        // The extra parentheses keep the macro from splitting its arguments at the comma between
        // the braces.
        QCOMPARE(c[2], (points{cv::Point(10, 11), cv::Point(11, 11)}));
    }

    void lines()
    {
        ImageMask mask(40, 40);
        mask(cv::Rect(5, 5, 7, 1)).setTo(255);    // horizontal, 7 long
        mask(cv::Rect(20, 10, 1, 6)).setTo(255);  // vertical, 6 long
        for (int i = 0; i < 4; ++i)
            mask.pixel(25 + i, 25 + i) = 255;     // diagonal
        const component_list c = label(mask);
        // The vertical line gives two components, its top pixel and the five below; every
        // horizontal and diagonal pixel stands alone.
        QCOMPARE(c.size(), size_t(7 + 2 + 4));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(c[size_t(i)], points{cv::Point(5 + i, 5)});
        QCOMPARE(c[7], points{cv::Point(20, 10)});
        QCOMPARE(c[8].size(), size_t(5));
        QCOMPARE(c[12], points{cv::Point(28, 28)});
    }

    void solid_square()
    {
        ImageMask mask(60, 60);
        mask(cv::Rect(10, 10, 30, 30)).setTo(255);
        const component_list c = label(mask);
        QCOMPARE(c.size(), size_t(31));
        for (int i = 0; i < 30; ++i)
            QCOMPARE(c[size_t(i)], points{cv::Point(10 + i, 10)});
        // The 29 rows under the top one, 29 * 30 = 870.
        QCOMPARE(c[30].size(), size_t(870));
        QCOMPARE(c[30].front(), cv::Point(10, 11));
    }

    void disc()
    {
        ImageMask mask(80, 80);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                if ((x - 40) * (x - 40) + (y - 40) * (y - 40) <= 225)
                    mask.pixel(x, y) = 255;
        const component_list c = label(mask);
        QCOMPARE(c.size(), size_t(6));
        const cv::Point singles[5] = {{40, 25}, {35, 26}, {36, 26}, {37, 26}, {38, 26}};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(c[size_t(i)], points{singles[i]});
        // The disc has 709 pixels, less the five singles. (39, 26) is the first to grow because
        // its upper right neighbour (40, 25) is already labelled.
        QCOMPARE(c[5].size(), size_t(704));
        QCOMPARE(c[5].front(), cv::Point(39, 26));
    }

    void frame_is_cleared()
    {
        ImageMask mask(80, 80);
        mask(cv::Rect(70, 30, 10, 10)).setTo(255);
        const component_list c = label(mask);
        QCOMPARE(int(mask.pixel(79, 35)), 0);
        QCOMPARE(c.size(), size_t(10));
        for (int i = 0; i < 9; ++i)
            QCOMPARE(c[size_t(i)], points{cv::Point(70 + i, 30)});
        // Column 79 is cleared, leaving 9 by 10: nine singles on top, then 9 * 9 = 81.
        QCOMPARE(c[9].size(), size_t(81));
    }

    void random_images_match_the_reference()
    {
        cv::RNG rng(2024);
        label_grid kept;
        for (int trial = 0; trial < 42; ++trial) {
            // Two large images too: long fills, deep stacks.
            const int w = trial < 40 ? rng.uniform(1, 40) : 300, h = trial < 40 ? rng.uniform(1, 40) : 200;
            cv::Mat values(h, w, CV_8UC1);
            rng.fill(values, cv::RNG::UNIFORM, 0, 3);  // few values: large, ragged regions
            ImageMask mask(w, h);
            mask = cv::Mat(values > 0);
            const component_list by_mask = label(mask);  // clears the mask's frame first
            // A grid kept from the last image, cleared in place when the size is the same.
            component_list again;
            detect_CCs(mask, kept, again, 8);
            QCOMPARE(again, by_mask);
            // Must run after label(), as the lambdas read the mask with its frame already cleared.
            QCOMPARE(by_mask, reference_labels(
                                  w, h,
                                  [&](int x0, int y0, int x, int y) {
                                      return mask.at<uchar>(y, x) == mask.at<uchar>(y0, x0);
                                  },
                                  [&](int x, int y) { return mask.at<uchar>(y, x) != 0; }));
        }
    }
};

// Supplies a main without an application object; the .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp.
QTEST_APPLESS_MAIN(TestConnectedComponents)
#include "test_connected_components.moc"
