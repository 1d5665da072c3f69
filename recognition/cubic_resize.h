#pragma once
// The bicubic resize of an 8-bit image, byte for byte what OpenCV 4.6's
// cv::resize gives with INTER_CUBIC: the same source positions and 11-bit
// weights, the same integer sums along the rows, and down the columns the
// same float arithmetic where OpenCV's 128-bit vectors run and its integer
// rounding in the bytes past them. Along the rows it weighs whole pixels at
// once where the processor has AVX2 (integer sums: any order gives the same
// ints). Its source rows may come one at a time from a producer, so that a
// warped image need never be held whole. Its test holds it to the OpenCV it
// is built against.
#include <opencv2/core.hpp>
#include <functional>
#include <vector>

// One resize of `from` (its size, and 1 or 3 channels) into `to` (its size,
// 3 channels, or as many as `from`'s): a one-channel source gives the bytes
// of its grey spread over three channels, then resized.
class cubic_resize {
public:
    cubic_resize(const cv::Size &from, int from_channels, const cv::Size &to, int to_channels);
    // Source row `y` (top to bottom, each asked at most once in a run of
    // rows): its bytes, in `scratch` (from's width x channels) or elsewhere.
    using row_source = std::function<const uchar *(int y, uchar *scratch)>;
    // Fills `to` (allocated, of the size given), its rows cut in stripes run
    // in parallel; each stripe asks for the rows it needs.
    void run(const row_source &rows, cv::Mat &to) const;

private:
    void run_rows(const row_source &rows, cv::Mat &to, int first, int last) const;
    void row_across(const uchar *source, int *sums) const;
    void row_down(const int *const sums[4], const short *beta, uchar *grey, uchar *out) const;
    cv::Size from_, to_;
    int from_cn_, cn_;
    int row_ints_;  // ints of a row across: to's width x from's channels
    int first_plain_, end_plain_;  // the output pixels whose four taps lie inside the row
    int vector_end_;  // the output bytes OpenCV's vectors write down the columns
    std::vector<int> xofs_;  // each output pixel's first tap (source pixel, may lie outside)
    std::vector<short> alpha_;  // its four weights
    std::vector<int> yofs_;
    std::vector<short> beta_;
};

// cv::resize(from, to, to.size(), 0, 0, cv::INTER_CUBIC), `from` 8-bit with
// one or three channels and `to` allocated with three or as many channels
// (a grey `from` spread, as above).
void resize_cubic(const cv::Mat &from, cv::Mat &to);
