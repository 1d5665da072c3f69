#pragma once
// Flood-fill labelling of a mask (the dark shapes of a scan). The neighbour
// rule ends a neighbour column at the first pixel of another value, so it is
// not a full 8-connected labelling: the shape tests downstream are tuned to
// what it gives.
#include "recognition/nemba_matrix.h"
#include <opencv2/core.hpp>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

// Zeroed memory, for large blocks straight from the system (huge pages asked
// for where there are), so that a fresh grid costs no clearing pass.
void *zeroed_block(size_t bytes);

// Gives zeroed_block memory and leaves value-initialised ints as they are.
template <class T>
struct zeroed_allocator {
    using value_type = T;
    zeroed_allocator() = default;
    template <class U>
    zeroed_allocator(const zeroed_allocator<U> &) {}
    T *allocate(size_t n) { return static_cast<T *>(zeroed_block(n * sizeof(T))); }
    void deallocate(T *p, size_t) { std::free(p); }
    template <class U>
    void construct(U *) {}
    template <class U, class... Args>
    void construct(U *p, Args &&...args) { ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...); }
    template <class U>
    bool operator==(const zeroed_allocator<U> &) const { return true; }
    template <class U>
    bool operator!=(const zeroed_allocator<U> &) const { return false; }
};

using component_list = std::vector<std::vector<cv::Point>>;

// One cell per position shifted by one: the cell of pixel (x, y) is
// at(x + 1, y + 1). Cells are 0 until labelled.
template <class Cell>
class cell_grid {
public:
    // All cells 0: a grid of that size is kept (cleared in place unless
    // cleared since it was last labelled), else a fresh one is taken.
    void reset(int columns, int rows);
    // Sets back to 0 the cells of `components`, all that were labelled since
    // the last reset: a grid used sheet after sheet is then reset for free.
    void clear(const component_list &components);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool inside(int i, int j) const { return i >= 0 && j >= 0 && i < columns_ && j < rows_; }
    Cell &at(int i, int j) { return cells_[size_t(j) * size_t(columns_) + size_t(i)]; }
    Cell at(int i, int j) const { return cells_[size_t(j) * size_t(columns_) + size_t(i)]; }

private:
    int columns_ = 0;
    int rows_ = 0;
    bool clean_ = false;
    std::vector<Cell, zeroed_allocator<Cell>> cells_;
};
// Component numbers.
using label_grid = cell_grid<int>;
// Only whether a position is in a component yet (1): a quarter of the memory.
using visit_grid = cell_grid<uchar>;

// Labels the non-zero pixels of `mask`, whose one-pixel frame is cleared first
// (the caller's mask changes). Appends one point list per component, in the
// order found. Only connectivity 8 is supported.
void detect_CCs(ImageMask &mask, label_grid &labels, component_list &components, int connectivity);
// The same components, with the positions only marked as visited.
void detect_CCs(ImageMask &mask, visit_grid &visited, component_list &components, int connectivity);
