/*
 * Labels connected green pixels lazily: a lookup that meets a painted cell still at 0 floods the
 * whole square from there and appends its region, so label n is always `regions_[n - 1]`. `start`
 * must come first, since lookups read the page through its raw pointer. The flood gathers sums,
 * first pixel and bounds as it goes, so the later queries on a label never touch the page again.
 */
#include "recognition/square_regions.h"
#include <algorithm>
#include <limits>
#include <tuple>

void square_regions::start(const cv::Mat &page)
{
    CV_Assert(page.type() == CV_8UC3);
    const size_t cells = size_t(page.cols) * size_t(page.rows);
    // The width is compared as well as the cell count: a 100 x 200 page and a 200 x 100 one have
    // equally many cells, but the old spans would address the wrong ones.
    if (!wide_.empty() || cells_.size() != cells || page.cols != columns_) {
        wide_ = std::vector<int>();
        cells_.assign(cells, 0);
    } else {
        // Must run before `regions_` is emptied, as the spans say which cells were written.
        for (const region &r : regions_)
            for (int y = r.span.y; y < r.span.y + r.span.height; ++y) {
                uint16_t *row = cells_.data() + size_t(y) * size_t(page.cols);
                std::fill(row + r.span.x, row + r.span.x + r.span.width, uint16_t(0));
            }
    }
    regions_.clear();
    page_ = page.data;
    step_ = page.step;
    columns_ = page.cols;
    rows_ = page.rows;
}

void square_regions::set_cell(size_t at, int label)
{
    if (wide_.empty())
        cells_[at] = uint16_t(label);
    else
        wide_[at] = label;
}

int square_regions::label_at(int x, int y)
{
    if (!painted(x, y))
        return 0;
    int label = cell(size_t(y) * size_t(columns_) + size_t(x));
    if (label == 0) {
        fill(x, y);
        label = int(regions_.size());
    }
    // A border square keeps its label in the grid, so its other pixels do not flood it again.
    return regions_[size_t(label - 1)].border ? 0 : label;
}

void square_regions::count_labels(const cv::Rect &area, std::vector<std::pair<int, int>> &counts)
{
    // The page's last column and row are never painted.
    const int x_from = std::max(area.x, 0), x_to = std::min(area.x + area.width, columns_ - 1);
    const int y_from = std::max(area.y, 0), y_to = std::min(area.y + area.height, rows_ - 1);
    int last = 0;  // the label counted last, at counts[at]
    // An index, not an iterator, because appending to `counts` may reallocate it.
    size_t at = 0;
    for (int y = y_from; y < y_to; ++y) {
        const uchar *p = page_ + size_t(y) * step_ + 3 * size_t(x_from);
        for (int x = x_from; x < x_to; ++x, p += 3) {
            if (!(p[0] <= 19 && p[1] >= 201 && p[2] <= 19))
                continue;
            int label = cell(size_t(y) * size_t(columns_) + size_t(x));
            if (label == 0) {
                fill(x, y);
                label = int(regions_.size());
            }
            // Neighbouring pixels mostly share a square, so the list is searched only when the
            // label changes. A border label never becomes `last`.
            if (label != last) {
                if (regions_[size_t(label - 1)].border)
                    continue;
                auto it = std::find_if(counts.begin(), counts.end(), [label](const auto &c) { return c.first == label; });
                if (it == counts.end()) {
                    counts.emplace_back(label, 0);
                    it = counts.end() - 1;
                }
                last = label;
                at = size_t(it - counts.begin());
            }
            ++counts[at].second;
        }
    }
}

// Pixel (x, y) must be painted and unlabelled; otherwise the new region would hold no pixels and
// `centroid` would divide by zero.
void square_regions::fill(int x, int y)
{
    // Label 65535 is the last that two bytes hold; the next would wrap to 0, which means
    // unlabelled.
    if (wide_.empty() && regions_.size() == std::numeric_limits<uint16_t>::max()) {
        wide_.assign(cells_.begin(), cells_.end());
        cells_ = std::vector<uint16_t>();
    }
    regions_.emplace_back();
    region &r = regions_.back();
    const int label = int(regions_.size());
    const size_t columns = size_t(columns_);
    auto open = [&](int px, int py) { return painted(px, py) && cell(size_t(py) * columns + size_t(px)) == 0; };
    // Run by run: each pixel row of the square is labelled from a pixel of
    // it as far as it goes, and the rows above and below are looked at one
    // pixel further on each side. What is kept of the square does not
    // depend on the order its pixels are met in.
    r.first = cv::Point(x, y);
    int x0 = x, y0 = y, x1 = x, y1 = y;
    stack_.clear();
    stack_.emplace_back(x, y);
    while (!stack_.empty()) {
        const cv::Point p = stack_.back();
        stack_.pop_back();
        // Another run may have labelled this pixel since it was stacked.
        if (!open(p.x, p.y))
            continue;
        int from = p.x, to = p.x;
        while (open(from - 1, p.y))
            --from;
        while (open(to + 1, p.y))
            ++to;
        for (int px = from; px <= to; ++px)
            set_cell(size_t(p.y) * columns + size_t(px), label);
        const unsigned long long n = unsigned(to - from + 1);
        // The sum of a run of columns: 3 to 6 gives (3 + 6) * 4 / 2 = 18.
        r.sum_x += (unsigned(from) + unsigned(to)) * n / 2;
        r.sum_y += unsigned(p.y) * n;
        r.pixels += n;
        r.border = r.border || from == 0 || p.y == 0;
        if (std::tie(p.y, from) < std::tie(r.first.y, r.first.x))
            r.first = cv::Point(from, p.y);
        x0 = std::min(x0, from), y0 = std::min(y0, p.y), x1 = std::max(x1, to), y1 = std::max(y1, p.y);
        for (const int ny : {p.y - 1, p.y + 1})
            for (int nx = from - 1; nx <= to + 1; ++nx)
                if (open(nx, ny)) {
                    stack_.emplace_back(nx, ny);
                    // Skips the rest of this run, so that one pixel is stacked for it rather than
                    // each.
                    while (nx <= to + 1 && open(nx + 1, ny))
                        ++nx;
                }
    }
    // The second corner is exclusive, hence the + 1.
    r.span = cv::Rect(cv::Point(x0, y0), cv::Point(x1 + 1, y1 + 1));
}

cv::Point square_regions::centroid(int label) const
{
    // `label` must be a real one: 0 would index before the first region.
    const region &r = regions_[size_t(label - 1)];
    return cv::Point(int(r.sum_x / r.pixels), int(r.sum_y / r.pixels));
}

bool square_regions::before(int a, int b) const
{
    const cv::Point &pa = regions_[size_t(a - 1)].first, &pb = regions_[size_t(b - 1)].first;
    return std::tie(pa.y, pa.x) < std::tie(pb.y, pb.x);
}
