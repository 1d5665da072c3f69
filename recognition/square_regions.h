#pragma once
// The squares painted on a page copy (pure green), each labelled the first
// time a box reads one of its pixels: a sheet labels only the squares under
// its boxes, not the whole page, and holds no point list of the background.
#include <opencv2/core.hpp>
#include <vector>

class square_regions {
public:
    // Starts on `page` (BGR, kept by the caller while it is read); the cells
    // labelled on the last page are cleared, the grid is kept.
    void start(const cv::Mat &page);
    // The square holding pixel (x, y), 8-connected, or 0 where nothing is
    // painted. The page's last column and row are never painted, and a
    // square reaching its first column or row counts as the page's border.
    int label_at(int x, int y);
    // The mean of the square's pixels, rounded down.
    cv::Point centroid(int label) const;
    // Whether square `a` starts before `b` in reading order (its first pixel
    // row by row): ties between squares go to the earlier one.
    bool before(int a, int b) const;
    int columns() const { return page_.cols; }
    int rows() const { return page_.rows; }

private:
    struct region {
        unsigned long long sum_x = 0, sum_y = 0, pixels = 0;
        cv::Point first;
        bool border = false;
    };
    bool painted(int x, int y) const;
    void fill(int x, int y);

    cv::Mat page_;
    std::vector<int> cells_;  // labels, row by row; 0 until labelled
    std::vector<cv::Point> labelled_;  // the cells to clear at the next start
    std::vector<cv::Point> stack_;
    std::vector<region> regions_;
};
