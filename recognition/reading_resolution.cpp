#include "recognition/reading_resolution.h"
#include "recognition/reference_marks.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>

namespace {
int across_of(const cv::Size &size) { return std::min(size.width, size.height); }
}  // namespace

int reduced_decode_denominator(const cv::Size &size)
{
    for (const int d : {8, 4, 2})
        if (across_of(size) * 20 >= kReadingWidth * 19 * d)
            return d;
    return 1;
}

cv::Size reading_size(const cv::Size &size)
{
    if (across_of(size) * 4 < kReadingWidth * 5)
        return size;
    const double scale = double(across_of(size)) / kReadingWidth;
    return {std::max(1, int(std::lround(size.width / scale))), std::max(1, int(std::lround(size.height / scale)))};
}

cv::Mat image_on(cv::Mat &store, const cv::Size &size, int type)
{
    CV_Assert(CV_MAT_DEPTH(type) == CV_8U && size.area() > 0);
    const int bytes = size.area() * CV_MAT_CN(type);
    if (store.empty() || int(store.total()) < bytes)
        store.create(1, bytes, CV_8UC1);
    // A view that shares the store's ownership: it outlives the store's owner.
    return store.colRange(0, bytes).reshape(CV_MAT_CN(type), size.height);
}

namespace {
constexpr int kStripRows = 64;
}  // namespace

row_reducer::row_reducer(const cv::Size &from, const cv::Size &to)
{
    start(from, to);
}

void row_reducer::start(const cv::Size &from, const cv::Size &to)
{
    from_ = from;
    sx_ = double(from.width) / to.width;
    sy_ = double(from.height) / to.height;
    strip_ = image_on(strip_store_, cv::Size(from.width, kStripRows), CV_8UC3);
    out_ = image_on(out_store_, to, CV_8UC3);
    strip_y_ = filled_ = next_out_ = 0;
}

double row_reducer::source_row(int out_row) const
{
    return (out_row + 0.5) * sy_ - 0.5;
}

void row_reducer::take_row(const uchar *row)
{
    std::copy(row, row + 3 * from_.width, strip_.ptr<uchar>(filled_));
    ++filled_;
    const bool last = strip_y_ + filled_ == from_.height;
    if (filled_ == strip_.rows || last)
        write_ready_rows(last);
}

// Every output row whose two source rows the strip holds (all that are left
// after the last input row), then the strip keeps its last two rows.
void row_reducer::write_ready_rows(bool last)
{
    const int held_to = strip_y_ + filled_ - 1;
    int end = next_out_;
    while (end < out_.rows && (last || int(std::floor(source_row(end))) + 1 <= held_to))
        ++end;
    if (end > next_out_) {
        // Output (x, y) of the rows emitted takes input (x * sx + ..., y * sy + ...) of the strip.
        const cv::Matx23d map(sx_, 0, 0.5 * sx_ - 0.5, 0, sy_, source_row(next_out_) - strip_y_);
        cv::Mat rows = out_.rowRange(next_out_, end);
        cv::warpAffine(strip_.rowRange(0, filled_), rows, map, rows.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                       cv::BORDER_REPLICATE);
        next_out_ = end;
    }
    if (last)
        return;
    const int keep = std::min(2, filled_);
    strip_.rowRange(filled_ - keep, filled_).copyTo(strip_.rowRange(0, keep));
    strip_y_ += filled_ - keep;
    filled_ = keep;
}

double bring_to_reading_size(cv::Mat &scan)
{
    if (scan.empty() || scan.type() != CV_8UC3)
        return 1.0;
    const cv::Size size = reading_size(scan.size());
    if (size == scan.size())
        return 1.0;
    row_reducer reducer(scan.size(), size);
    for (int y = 0; y < scan.rows; ++y)
        reducer.take_row(scan.ptr<uchar>(y));
    const double scale = double(scan.cols) / size.width;
    scan = reducer.result();
    return scale;
}

void scale_points_back(std::vector<cv::Point> &points, double scale)
{
    if (scale == 1.0)
        return;
    for (cv::Point &p : points)
        if (p != kMarkNotFound)
            // Pixel centres map onto pixel centres.
            p = cv::Point(int(std::lround((p.x + 0.5) * scale - 0.5)), int(std::lround((p.y + 0.5) * scale - 0.5)));
}
