#pragma once
// The bilinear affine warp of an 8-bit image onto a white (or any constant)
// background, byte for byte what OpenCV 4.6's cv::warpAffine gives with
// INTER_LINEAR and BORDER_CONSTANT: the map inverted alike, each output
// row's source position in the same 10-bit fixed point, rounded into the
// same 32 sub-pixel steps and weighed by the same 15-bit integer weights.
// It skips what OpenCV's blocks repeat (the positions written out and read
// back, the block bookkeeping), takes eight pixels at a time from whole
// source loads where the processor has AVX2, and writes a grey source
// straight into three channels. Its test holds it to the OpenCV it is built
// against, over random maps, sizes and contents.
#include <opencv2/core.hpp>
#include <vector>

// Maps `from` (8-bit, one or three channels) into `to` by `map` (source to
// destination, as cv::warpAffine takes it without WARP_INVERSE_MAP). `to`
// keeps its size; it has `from`'s channels, or three for a one-channel
// `from`, each then the warped grey. Colour goes through OpenCV where the
// processor lacks AVX2.
// Beyond `from`'s edges the source reads as `border`.
void warp_affine_linear(const cv::Mat &from, cv::Mat &to, const cv::Matx23d &map, uchar border);

// The same warp a row at a time, for a caller that consumes the rows as
// they come and holds no whole image: each row's bytes are those of that
// row of warp_affine_linear's, however the rows are cut.
class affine_rows {
public:
    // Whether `from` goes through these rows; warp_affine_linear hands the
    // others to OpenCV.
    static bool handles(const cv::Mat &from);
    // `to_cols` is the destination's width.
    affine_rows(const cv::Mat &from, int to_cols, const cv::Matx23d &map, uchar border);
    // Destination rows [first, last), `out` bytes a pixel (from's channels,
    // or 3 for a grey source spread), row y at rows + (y - first) * step.
    void warp(uchar *rows, size_t step, int out, int first, int last) const;

private:
    cv::Mat from_;
    uchar border_;
    double m_[6];
    std::vector<int> deltas_;
};
