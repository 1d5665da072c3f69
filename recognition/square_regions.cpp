#include "recognition/square_regions.h"
#include <tuple>

void square_regions::start(const cv::Mat &page)
{
    CV_Assert(page.type() == CV_8UC3);
    const size_t cells = size_t(page.cols) * size_t(page.rows);
    if (cells_.size() != cells || page.cols != page_.cols) {
        cells_.assign(cells, 0);
    } else {
        for (const cv::Point &p : labelled_)
            cells_[size_t(p.y) * size_t(page.cols) + size_t(p.x)] = 0;
    }
    labelled_.clear();
    regions_.clear();
    page_ = page;
}

bool square_regions::painted(int x, int y) const
{
    if (x < 0 || y < 0 || x + 1 >= page_.cols || y + 1 >= page_.rows)
        return false;
    const uchar *p = page_.ptr<uchar>(y) + 3 * x;
    return p[0] <= 19 && p[1] >= 201 && p[2] <= 19;
}

int square_regions::label_at(int x, int y)
{
    if (!painted(x, y))
        return 0;
    int label = cells_[size_t(y) * size_t(page_.cols) + size_t(x)];
    if (label == 0) {
        fill(x, y);
        label = int(regions_.size());
    }
    return regions_[size_t(label - 1)].border ? 0 : label;
}

void square_regions::fill(int x, int y)
{
    regions_.emplace_back();
    region &r = regions_.back();
    const int label = int(regions_.size());
    const size_t columns = size_t(page_.cols);
    auto take = [&](int px, int py) {
        cells_[size_t(py) * columns + size_t(px)] = label;
        labelled_.emplace_back(px, py);
        stack_.emplace_back(px, py);
    };
    r.first = cv::Point(x, y);
    take(x, y);
    while (!stack_.empty()) {
        const cv::Point p = stack_.back();
        stack_.pop_back();
        r.sum_x += unsigned(p.x);
        r.sum_y += unsigned(p.y);
        ++r.pixels;
        r.border = r.border || p.x == 0 || p.y == 0;
        if (std::tie(p.y, p.x) < std::tie(r.first.y, r.first.x))
            r.first = p;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = p.x + dx, ny = p.y + dy;
                if (painted(nx, ny) && cells_[size_t(ny) * columns + size_t(nx)] == 0)
                    take(nx, ny);
            }
    }
}

cv::Point square_regions::centroid(int label) const
{
    const region &r = regions_[size_t(label - 1)];
    return cv::Point(int(r.sum_x / r.pixels), int(r.sum_y / r.pixels));
}

bool square_regions::before(int a, int b) const
{
    const cv::Point &pa = regions_[size_t(a - 1)].first, &pb = regions_[size_t(b - 1)].first;
    return std::tie(pa.y, pa.x) < std::tie(pb.y, pb.x);
}
