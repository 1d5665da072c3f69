#include "recognition/connected_components.h"
#include <cstdint>
#include <cstring>
#ifdef __linux__
#include <sys/mman.h>
#endif

void *zeroed_block(size_t bytes)
{
    void *p = std::calloc(bytes, 1);
    if (!p && bytes != 0)
        throw std::bad_alloc();
#ifdef __linux__
    // Fewer page faults on the first touch of a page-size grid.
    constexpr uintptr_t huge = uintptr_t(1) << 21;
    const uintptr_t from = (reinterpret_cast<uintptr_t>(p) + huge - 1) & ~(huge - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(huge - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#endif
    return p;
}

template <class Cell>
void cell_grid<Cell>::reset(int columns, int rows)
{
    if (!(clean_ && columns == columns_ && rows == rows_)) {
        columns_ = columns;
        rows_ = rows;
        // A fresh zeroed grid instead of clearing the old one in place.
        cells_ = std::vector<Cell, zeroed_allocator<Cell>>(size_t(columns) * size_t(rows));
    }
    clean_ = false;
}

template <class Cell>
void cell_grid<Cell>::clear(const component_list &components)
{
    for (const auto &component : components)
        for (const cv::Point &p : component)
            at(p.x + 1, p.y + 1) = 0;
    clean_ = true;
}

template class cell_grid<int>;
template class cell_grid<uchar>;

namespace {

// Fills one component from its seed: `same(x0, y0, x, y)` says whether an
// unlabelled neighbour joins it (a refusal ends that neighbour column).
template <class Grid, class Same>
void fill_component(Grid &labels, std::vector<cv::Point> &component, std::vector<cv::Point> &stack,
                    const cv::Point &seed, int label, Same same)
{
    stack.clear();
    stack.push_back(seed);
    while (!stack.empty()) {
        const cv::Point p = stack.back();
        stack.pop_back();
        auto &cell = labels.at(p.x + 1, p.y + 1);
        if (cell == 0) {
            cell = label;
            component.push_back(p);
        }
        // Away from the grid edge every neighbour cell exists: no bound tests.
        const bool interior = p.x >= 0 && p.y >= 0 && p.x + 2 < labels.columns() && p.y + 2 < labels.rows();
        const ptrdiff_t row = labels.columns();
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0)
                    continue;
                const int nx = p.x + dx;
                const int ny = p.y + dy;
                if (!interior && !labels.inside(nx + 1, ny + 1))
                    continue;
                auto &neighbour = (&cell)[dy * row + dx];
                if (neighbour != 0)
                    continue;
                if (!same(p.x, p.y, nx, ny))
                    break;
                stack.emplace_back(nx, ny);
                neighbour = label;
                component.emplace_back(nx, ny);
            }
        }
    }
}

std::uint64_t load_word(const uchar *p)
{
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// `numbered`: each component gets its own label, else every one is 1.
template <class Grid>
void label_mask(ImageMask &mask, Grid &labels, component_list &components, bool numbered)
{
    const int rows = mask.rows;
    const int columns = mask.cols;
    labels.reset(columns, rows);
    if (rows == 0 || columns == 0)
        return;
    // A frame pixel is never popped, so every neighbour lies inside the mask.
    mask.row(0).setTo(0);
    mask.row(rows - 1).setTo(0);
    mask.col(0).setTo(0);
    mask.col(columns - 1).setTo(0);
    const cv::Mat &m = mask;
    auto same = [&m](int x0, int y0, int x, int y) { return m.at<uchar>(y, x) == m.at<uchar>(y0, x0); };
    std::vector<cv::Point> stack;
    int label = 1;
    for (int y = 0; y + 1 < rows; ++y) {
        const uchar *row = m.ptr<uchar>(y);
        for (int x = 0; x + 1 < columns; ++x) {
            // Mostly empty masks: step over zero bytes eight at a time.
            while (x + 9 < columns && load_word(row + x) == 0)
                x += 8;
            if (row[x] == 0 || labels.at(x + 1, y + 1) != 0)
                continue;
            components.emplace_back();
            fill_component(labels, components.back(), stack, cv::Point(x, y), label, same);
            label += numbered ? 1 : 0;
        }
    }
}

}  // namespace

void detect_CCs(ImageMask &mask, label_grid &labels, component_list &components, int /*connectivity*/)
{
    label_mask(mask, labels, components, true);
}

void detect_CCs(ImageMask &mask, visit_grid &visited, component_list &components, int /*connectivity*/)
{
    label_mask(mask, visited, components, false);
}

void detect_CCs(const cv::Mat &image, label_grid &labels, component_list &components, int /*connectivity*/)
{
    CV_Assert(image.type() == CV_8UC3);
    const int rows = image.rows;
    const int columns = image.cols;
    labels.reset(columns, rows);
    if (rows == 0 || columns == 0)
        return;
    auto inside = [&](int x, int y) { return unsigned(x) < unsigned(columns) && unsigned(y) < unsigned(rows); };
    auto same = [&](int x0, int y0, int x, int y) {
        if (!inside(x0, y0) || !inside(x, y))
            return true;
        const uchar *a = image.ptr<uchar>(y0) + 3 * x0;
        const uchar *b = image.ptr<uchar>(y) + 3 * x;
        return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
    };
    std::vector<cv::Point> stack;
    int label = 1;
    for (int y = 0; y + 1 < rows; ++y)
        for (int x = 0; x + 1 < columns; ++x) {
            if (labels.at(x + 1, y + 1) != 0)
                continue;
            components.emplace_back();
            fill_component(labels, components.back(), stack, cv::Point(x, y), label++, same);
        }
}
