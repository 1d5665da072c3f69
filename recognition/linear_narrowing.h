#pragma once
// cv::resize with INTER_LINEAR for 8-bit images, byte for byte, made row by
// row as the source rows come (from a decoder): two rows of the horizontal
// pass are held, never the source or the result whole.
#include <opencv2/core.hpp>
#include <vector>

class linear_narrowing {
public:
    // Whether cv::resize takes the linear path this follows for these sizes:
    // it halves by area instead where both sides are exactly halved.
    static bool follows(const cv::Size &from, const cv::Size &to);
    // Begins another image of `channels` (1 to 4) 8-bit channels; the
    // tables and rows of the last one are reused where their sizes allow.
    void start(const cv::Size &from, const cv::Size &to, int channels);
    // The next source row, from.width * channels bytes.
    void take_row(const uchar *row);
    // Whether the next result row can be made from the rows taken so far.
    bool row_ready() const;
    // Writes the next result row (to.width * channels bytes); only when row_ready().
    void make_row(uchar *out);
    // The result rows made so far.
    int rows_made() const { return out_y_; }

private:
    void horizontal(const uchar *row, int *out) const;
    // The source rows result row `y` blends (clamped inside the source).
    int first_row(int y) const;
    int second_row(int y) const;
    cv::Size from_, to_;
    int cn_ = 3;
    int width_ = 0;  // result row elements: to.width * channels
    int xmax_ = 0;   // elements from here take one source pixel only
    int vector_end_ = 0;  // elements before this are made eight at a time
    std::vector<int> xofs_;
    std::vector<short> alpha_;
    std::vector<int> yofs_;
    std::vector<short> beta_;
    std::vector<int> rows_[2];  // the horizontal pass of source rows, by row parity
    int in_y_ = 0, out_y_ = 0;
};
