#include "recognition/connected_components.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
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
    if (columns == columns_ && rows == rows_ && !cells_.empty()) {
        // A kept grid is cleared in place: its pages are already the process's.
        if (!clean_)
            std::fill(cells_.begin(), cells_.end(), Cell(0));
    } else {
        columns_ = columns;
        rows_ = rows;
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

// Points in a block that grows by doubling; the caller makes room once for
// several writes.
class point_buffer {
public:
    point_buffer() = default;
    point_buffer(const point_buffer &) = delete;
    point_buffer &operator=(const point_buffer &) = delete;
    ~point_buffer() { std::free(data_); }
    // Room for `extra` more points past `end`; returns the new `end`.
    cv::Point *room(cv::Point *end, size_t extra)
    {
        const size_t used = size_t(end - data_);
        if (capacity_ - used >= extra)
            return end;
        const size_t capacity = std::max(used + extra, std::max<size_t>(4096, 2 * capacity_));
        // Left uninitialised: each point is written before it is read.
        void *grown = std::realloc(data_, capacity * sizeof(cv::Point));
        if (!grown)
            throw std::bad_alloc();
        data_ = static_cast<cv::Point *>(grown);
        capacity_ = capacity;
        return data_ + used;
    }
    cv::Point *begin() const { return data_; }

private:
    cv::Point *data_ = nullptr;
    size_t capacity_ = 0;
};

// Fills components one after the other, the points of all of them in one
// block in the order they are labelled and the stack in another: no growth
// test for each point. The point lists are cut from the block at the end.
template <class Grid>
class component_filler {
public:
    explicit component_filler(Grid &labels) : labels_(labels) {}

    // Fills one component from its seed with `label`. `same(x0, y0, x, y)`
    // says whether an unlabelled neighbour joins it (a refusal ends that
    // neighbour column); `same_inside(p, dx, dy)` says it for a popped point
    // whose neighbours are all on the grid and the image.
    template <class Same, class SameInside>
    void fill(const cv::Point &seed, int label, Same same, SameInside same_inside)
    {
        const int columns = labels_.columns();
        const int rows = labels_.rows();
        const ptrdiff_t row = columns;
        auto *const grid = &labels_.at(0, 0);
        cv::Point *written = order_.room(order_.begin() + written_, 1);
        cv::Point *top = stack_.room(stack_.begin(), 1);
        *top++ = seed;
        while (top != stack_.begin()) {
            const cv::Point p = *--top;
            // A point adds at most eight to each block.
            top = stack_.room(top, 8);
            written = order_.room(written, 9);
            auto *const cell = grid + (p.y + 1) * row + (p.x + 1);
            if (*cell == 0) {
                *cell = label;
                *written++ = p;
            }
            if (p.x >= 1 && p.y >= 1 && p.x + 2 < columns && p.y + 2 < rows) {
                // False when the neighbour refuses: its column ends.
                auto join = [&](int dx, int dy) {
                    auto *const neighbour = cell + dy * row + dx;
                    if (*neighbour != 0)
                        return true;
                    if (!same_inside(p, dx, dy))
                        return false;
                    *neighbour = label;
                    *top++ = cv::Point(p.x + dx, p.y + dy);
                    *written++ = cv::Point(p.x + dx, p.y + dy);
                    return true;
                };
                if (join(-1, -1) && join(-1, 0))
                    join(-1, 1);
                if (join(0, -1))
                    join(0, 1);
                if (join(1, -1) && join(1, 0))
                    join(1, 1);
                continue;
            }
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx == 0 && dy == 0)
                        continue;
                    const int nx = p.x + dx;
                    const int ny = p.y + dy;
                    if (!labels_.inside(nx + 1, ny + 1))
                        continue;
                    auto &neighbour = labels_.at(nx + 1, ny + 1);
                    if (neighbour != 0)
                        continue;
                    if (!same(p.x, p.y, nx, ny))
                        break;
                    neighbour = label;
                    *top++ = cv::Point(nx, ny);
                    *written++ = cv::Point(nx, ny);
                }
        }
        written_ = size_t(written - order_.begin());
        ends_.push_back(written_);
    }

    void append_to(component_list &components) const
    {
        components.reserve(components.size() + ends_.size());
        size_t from = 0;
        for (const size_t end : ends_) {
            components.emplace_back(order_.begin() + from, order_.begin() + end);
            from = end;
        }
    }

private:
    Grid &labels_;
    point_buffer order_;
    point_buffer stack_;
    size_t written_ = 0;
    std::vector<size_t> ends_;
};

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
    const ptrdiff_t step = ptrdiff_t(m.step);
    auto same = [&m](int x0, int y0, int x, int y) { return m.at<uchar>(y, x) == m.at<uchar>(y0, x0); };
    auto same_inside = [&m, step](const cv::Point &p, int dx, int dy) {
        const uchar *c0 = m.ptr<uchar>(p.y) + p.x;
        return c0[dy * step + dx] == c0[0];
    };
    component_filler<Grid> filler(labels);
    int label = 1;
    for (int y = 0; y + 1 < rows; ++y) {
        const uchar *row = m.ptr<uchar>(y);
        for (int x = 0; x + 1 < columns; ++x) {
            // Mostly empty masks: step over zero bytes eight at a time.
            while (x + 9 < columns && load_word(row + x) == 0)
                x += 8;
            if (row[x] == 0 || labels.at(x + 1, y + 1) != 0)
                continue;
            filler.fill(cv::Point(x, y), label, same, same_inside);
            label += numbered ? 1 : 0;
        }
    }
    filler.append_to(components);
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
