#pragma once
// The squares painted on a page copy (pure green), each labelled the first
// time a box reads one of its pixels: a sheet labels only the squares under
// its boxes, not the whole page, and holds no point list of the background.
#include <opencv2/core.hpp>
#include <cstdint>
#include <utility>
#include <vector>

class square_regions {
public:
    // Starts on `page` (BGR, kept by the caller while it is read: its pixels
    // are not held here); the cells labelled on the last page are cleared,
    // the grid is kept.
    void start(const cv::Mat &page);
    // The square holding pixel (x, y), 8-connected, or 0 where nothing is
    // painted. The page's last column and row are never painted, and a
    // square reaching its first column or row counts as the page's border.
    int label_at(int x, int y);
    // label_at over the pixels of `area`, row by row: each square's pixels
    // there are added to `counts` (label, pixels), a square first met
    // appended.
    void count_labels(const cv::Rect &area, std::vector<std::pair<int, int>> &counts);
    // The mean of the square's pixels, rounded down.
    cv::Point centroid(int label) const;
    // Whether square `a` starts before `b` in reading order (its first pixel
    // row by row): ties between squares go to the earlier one.
    bool before(int a, int b) const;
    int columns() const { return columns_; }
    int rows() const { return rows_; }

private:
    struct region {
        unsigned long long sum_x = 0, sum_y = 0, pixels = 0;
        cv::Point first;
        cv::Rect span;  // the cells to clear at the next start
        bool border = false;
    };
    // Pure green, off the page's last column and row.
    bool painted(int x, int y) const
    {
        if (x < 0 || y < 0 || x + 1 >= columns_ || y + 1 >= rows_)
            return false;
        const uchar *p = page_ + size_t(y) * step_ + 3 * size_t(x);
        return p[0] <= 19 && p[1] >= 201 && p[2] <= 19;
    }
    void fill(int x, int y);
    int cell(size_t at) const { return wide_.empty() ? int(cells_[at]) : wide_[at]; }
    void set_cell(size_t at, int label);

    const uchar *page_ = nullptr;
    size_t step_ = 0;
    int columns_ = 0, rows_ = 0;
    // Labels, row by row, 0 until labelled: two bytes a cell, four once a
    // page has more squares than two bytes can number.
    std::vector<uint16_t> cells_;
    std::vector<int> wide_;
    std::vector<cv::Point> stack_;
    std::vector<region> regions_;
};
