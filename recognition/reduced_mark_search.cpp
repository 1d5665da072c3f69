#include "recognition/reduced_mark_search.h"
#include "recognition/mark_filter.h"
#include "recognition/nemba_matrix.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// 255 where one of the block's pixels (2 x 2, fewer at an odd edge) has a
// channel at or below 180, the binarisation's dark pixels. Rows are taken in
// pairs, a band at a time: the lower of the two rows' bytes, compared, then
// any of each block's six bytes.
void dark_blocks(const cv::Mat &scan, cv::Mat &blocks)
{
    CV_Assert(scan.type() == CV_8UC3);
    blocks.create((scan.rows + 1) / 2, (scan.cols + 1) / 2, CV_8UC1);
    const int bytes = scan.cols * 3;
    constexpr int band = 32;
    cv::parallel_for_(cv::Range(0, (blocks.rows + band - 1) / band), [&](const cv::Range &bands) {
        cv::Mat lower;
        for (int n = bands.start; n < bands.end; ++n) {
            const int from = n * band, to = std::min(blocks.rows, from + band);
            // The last block row of an odd height has one scan row: it pairs with itself.
            const int pairs = std::min(to, scan.rows / 2) - from;
            if (pairs > 0) {
                const cv::Mat even(pairs, bytes, CV_8UC1, const_cast<uchar *>(scan.ptr(2 * from)), 2 * scan.step);
                const cv::Mat odd(pairs, bytes, CV_8UC1, const_cast<uchar *>(scan.ptr(2 * from + 1)), 2 * scan.step);
                cv::min(even, odd, lower);
            } else {
                lower.release();
            }
            if (pairs < to - from) {
                const cv::Mat last(1, bytes, CV_8UC1, const_cast<uchar *>(scan.ptr(scan.rows - 1)));
                if (lower.empty())
                    lower = last.clone();
                else
                    lower.push_back(last);
            }
            cv::compare(lower, 180, lower, cv::CMP_LE);
            for (int j = from; j < to; ++j) {
                const uchar *in = lower.ptr<uchar>(j - from);
                uchar *out = blocks.ptr<uchar>(j);
                int i = 0;
                // Eight bytes read, the block's six kept.
                for (; 6 * i + 8 <= bytes; ++i) {
                    std::uint64_t w;
                    std::memcpy(&w, in + 6 * i, sizeof w);
                    out[i] = (w & 0xffffffffffffULL) != 0 ? 255 : 0;
                }
                for (; i < blocks.cols; ++i) {
                    uchar any = 0;
                    for (int b = 6 * i; b < std::min(bytes, 6 * i + 6); ++b)
                        any |= in[b];
                    out[i] = any != 0 ? 255 : 0;
                }
            }
        }
    });
}

// The blocks of every dark pixel the full filter can leave (see the header).
// The small opening can only grow a dark shape by one pixel; the closing with
// a kernel of side k, anchored at a = k / 2, leaves dark only pixels of a
// k x k dark square (cut by the scan's edge, where the outside counts as
// dark): on blocks such a square covers at least the erosion's window below,
// and the dilation's reaches one block past any pixel of it.
void possible_dark(const cv::Mat &scan, cv::Mat &blocks)
{
    dark_blocks(scan, blocks);
    const cv::Mat square3 = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    cv::dilate(blocks, blocks, square3);
    const int k = mark_filter_kernel(scan.size());
    if (k < 2)
        return;
    const int a = k / 2, after = k - 1 - a;
    const int shrink_before = a / 2, shrink_after = after / 2;
    const int grow_before = (a + 1) / 2 + 1, grow_after = (after + 1) / 2 + 1;
    cv::erode(blocks, blocks,
              cv::getStructuringElement(cv::MORPH_RECT, cv::Size(shrink_before + shrink_after + 1,
                                                                 shrink_before + shrink_after + 1)),
              cv::Point(shrink_before, shrink_before));
    cv::dilate(blocks, blocks,
               cv::getStructuringElement(cv::MORPH_RECT,
                                         cv::Size(grow_before + grow_after + 1, grow_before + grow_after + 1)),
               cv::Point(grow_before, grow_before));
}

// The full-size box of a region's blocks.
cv::Rect region_box(const reduced_search_buffers &b, int region, const cv::Size &size)
{
    const cv::Rect &r = b.regions.boxes[size_t(region)];
    const int x1 = std::min(size.width, 2 * (r.x + r.width)), y1 = std::min(size.height, 2 * (r.y + r.height));
    return {2 * r.x, 2 * r.y, x1 - 2 * r.x, y1 - 2 * r.y};
}

int root_of(std::vector<int> &parent, int i)
{
    while (parent[size_t(i)] != i) {
        parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        i = parent[size_t(i)];
    }
    return i;
}

// Whether a range [from, to] meets [low, high].
bool meets(int from, int to, int low, int high)
{
    return from <= high && to >= low;
}

// Whether a shape inside `box`, of at most `pixels` pixels, may be a corner
// or middle candidate: enough pixels, and its centroid (inside its own box)
// able to lie in a corner zone or a middle zone (one pixel of slack).
bool may_hold_candidate(const cv::Rect &box, double pixels, const cv::Size &size)
{
    const int W = size.width, H = size.height;
    if (!(pixels > double(W) * double(H) * 7.5e-5))
        return false;
    const int x0 = box.x, x1 = box.x + box.width - 1, y0 = box.y, y1 = box.y + box.height - 1;
    const bool column = meets(x0, x1, 0, W / 5) || meets(x0, x1, W - W / 5, W - 1) ||
                        meets(x0, x1, W / 2 - W / 10, W / 2 + W / 10);
    const bool row = meets(y0, y1, 0, H / 8) || meets(y0, y1, H - H / 8, H - 1);
    return column && row;
}

// The filtered plane over a region's box, made once a scan.
const cv::Mat &region_plane(const cv::Mat &scan, reduced_search_buffers &b, int region)
{
    cv::Mat &plane = b.planes[size_t(region)];
    if (plane.empty()) {
        const int reach = mark_filter_reach(mark_filter_kernel(scan.size()));
        const cv::Rect box = region_box(b, region, scan.size());
        const cv::Rect window = cv::Rect(box.x - reach, box.y - reach, box.width + 2 * reach,
                                         box.height + 2 * reach) & cv::Rect(0, 0, scan.cols, scan.rows);
        cv::Mat filtered;
        filtered_plane(scan(window), filtered, mark_filter_kernel(scan.size()));
        plane = filtered(box - window.tl());
    }
    return plane;
}

}  // namespace

void mask_regions::find(const cv::Mat &mask)
{
    CV_Assert(mask.type() == CV_8UC1);
    runs.clear();
    parent.clear();
    size_t above_from = 0, above_to = 0;
    for (int y = 0; y < mask.rows; ++y) {
        const uchar *row = mask.ptr<uchar>(y);
        const size_t from = runs.size();
        for (int x = 0; x < mask.cols;) {
            // Mostly empty rows: step over zero bytes eight at a time.
            std::uint64_t w;
            if (x + 8 <= mask.cols && (std::memcpy(&w, row + x, sizeof w), w == 0)) {
                x += 8;
                continue;
            }
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < mask.cols && row[x] != 0)
                ++x;
            parent.push_back(int(runs.size()));
            runs.push_back({y, first, x - 1});
        }
        // Join each run with the runs above that touch it, diagonals included.
        size_t p = above_from;
        for (size_t r = from; r < runs.size(); ++r) {
            while (p < above_to && runs[p].last < runs[r].first - 1)
                ++p;
            for (size_t q = p; q < above_to && runs[q].first <= runs[r].last + 1; ++q) {
                const int a = root_of(parent, int(r)), b = root_of(parent, int(q));
                parent[size_t(std::max(a, b))] = std::min(a, b);
            }
        }
        above_from = from;
        above_to = runs.size();
    }
    // Regions numbered in the order of their first run.
    std::vector<int> number(runs.size(), -1);
    boxes.clear();
    areas.clear();
    std::vector<int> region_of(runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
        const int root = root_of(parent, int(r));
        if (number[size_t(root)] < 0) {
            number[size_t(root)] = int(boxes.size());
            boxes.emplace_back(runs[r].first, runs[r].row, 0, 0);
            areas.push_back(0);
        }
        const int n = number[size_t(root)];
        region_of[r] = n;
        cv::Rect &box = boxes[size_t(n)];
        box |= cv::Rect(runs[r].first, runs[r].row, runs[r].last - runs[r].first + 1, 1);
        areas[size_t(n)] += runs[r].last - runs[r].first + 1;
    }
    region_runs.assign(boxes.size() + 1, 0);
    for (const int n : region_of)
        ++region_runs[size_t(n) + 1];
    for (size_t n = 0; n < boxes.size(); ++n)
        region_runs[n + 1] += region_runs[n];
    order.resize(runs.size());
    std::vector<int> next(region_runs.begin(), region_runs.end() - 1);
    for (size_t r = 0; r < runs.size(); ++r)
        order[size_t(next[size_t(region_of[r])]++)] = int(r);
}

void candidate_components(const cv::Mat &scan, reduced_search_buffers &b, component_list &components)
{
    possible_dark(scan, b.blocks);
    b.regions.find(b.blocks);
    b.planes.assign(size_t(b.regions.count()), cv::Mat());
    const int W = scan.cols, H = scan.rows;
    component_list found;
    for (int region = 0; region < b.regions.count(); ++region) {
        const cv::Rect box = region_box(b, region, scan.size());
        if (!may_hold_candidate(box, 4.0 * b.regions.areas[size_t(region)], scan.size()))
            continue;
        const cv::Mat &plane = region_plane(scan, b, region);
        // The region's mask as the whole scan's labelling sees it: a zero
        // frame round the box, and at the scan's right and bottom edges the
        // labelling's grid ending where the whole scan's does.
        const cv::Point origin(box.x - 1, box.y - 1);
        const int last_x = std::min(box.x + box.width + 1, W - 1), last_y = std::min(box.y + box.height + 1, H - 1);
        ImageMask mask(last_x - origin.x + 1, last_y - origin.y + 1);
        // Only the region's own pixels (a shape of another region may be cut
        // by the box), and none on the scan's frame, which the labelling clears.
        const mask_regions &r = b.regions;
        for (int k = r.region_runs[size_t(region)]; k < r.region_runs[size_t(region) + 1]; ++k) {
            const mask_regions::run &run = r.runs[size_t(r.order[size_t(k)])];
            const int x0 = std::max(1, 2 * run.first), x1 = std::min(W - 2, 2 * run.last + 1);
            for (int y = std::max(1, 2 * run.row); y <= std::min(H - 2, 2 * run.row + 1); ++y) {
                const uchar *in = plane.ptr<uchar>(y - box.y);
                uchar *out = mask.ptr<uchar>(y - origin.y);
                for (int x = x0; x <= x1; ++x)
                    if (in[x - box.x] < 150)
                        out[x - origin.x] = 255;
            }
        }
        component_list shapes;
        detect_CCs(mask, b.visited, shapes, 8);
        for (auto &points : shapes) {
            for (cv::Point &p : points)
                p += origin;
            found.push_back(std::move(points));
        }
    }
    // The whole scan's labelling order: a shape starts at its first pixel
    // in raster order.
    auto first = [](const std::vector<cv::Point> &points) {
        cv::Point p = points.front();
        for (const cv::Point &q : points)
            if (q.y < p.y || (q.y == p.y && q.x < p.x))
                p = q;
        return p;
    };
    std::vector<std::pair<cv::Point, size_t>> starts;
    for (size_t i = 0; i < found.size(); ++i)
        starts.emplace_back(first(found[i]), i);
    std::sort(starts.begin(), starts.end(), [](const auto &a, const auto &c) {
        return a.first.y != c.first.y ? a.first.y < c.first.y : a.first.x < c.first.x;
    });
    for (const auto &start : starts)
        components.push_back(std::move(found[start.second]));
}
