#pragma once
// The resolution the reading of a sheet needs. A scan far above it is
// brought down to it once, before anything else looks at it: every later
// step (the light, the filters, the mark search, the warp, the square search
// and the box reading) then pays for the pixels the reading uses, not for
// those the scanner gave.
#include <opencv2/core.hpp>
#include <vector>

// Pixels across the sheet (the shorter side of an A4 page at 200 dpi) that
// the reading needs. The simulated scans read at this size as at 300 dpi;
// at 150 dpi faint pencil is lost, and circles close to a scanner's dark
// border merge with it.
inline constexpr int kReadingWidth = 1654;

// The largest of 1, 2, 4 and 8 that a JPEG decoder can divide a scan of
// `size` by and still leave the reading its pixels (a twentieth less is
// still enough: scanners crop their A4 pages a little).
int reduced_decode_denominator(const cv::Size &size);
// The size a scan of `size` is read at: the reading's width across when it
// is a quarter wider or more, else its own.
cv::Size reading_size(const cv::Size &size);

// A `size` image of 8-bit `type` on the bytes of `store`, which grows only when it
// is too small: buffers kept from scan to scan hold the largest seen, and a
// smaller scan after a larger one allocates nothing.
cv::Mat image_on(cv::Mat &store, const cv::Size &size, int type);

// Bilinear reduction of an 8-bit BGR image fed row by row, top to bottom
// (as a decoder gives them), so that the whole image is never held: only a
// strip of rows at a time. Pixel centres map onto pixel centres, as
// cv::resize maps them; the result does not depend on the strips.
class row_reducer {
public:
    row_reducer() = default;
    row_reducer(const cv::Size &from, const cv::Size &to);
    // Begins another image, on the strip and output of the last one when
    // their sizes allow: a reducer kept from scan to scan allocates nothing.
    void start(const cv::Size &from, const cv::Size &to);
    // The next row of the input, 3 * from.width bytes.
    void take_row(const uchar *row);
    // The output, whole once the last input row is taken.
    const cv::Mat &result() const { return out_; }

private:
    double source_row(int out_row) const;
    void write_ready_rows(bool last);
    cv::Size from_;
    double sx_ = 1, sy_ = 1;
    cv::Mat strip_store_, out_store_;
    cv::Mat strip_;      // input rows strip_y_ .. strip_y_ + filled_ - 1
    int strip_y_ = 0, filled_ = 0, next_out_ = 0;
    cv::Mat out_;
};

// Reduces `scan` (8-bit BGR) in place to reading_size; returns the scan's
// pixels per pixel of the result (1 when it is left as it is).
double bring_to_reading_size(cv::Mat &scan);

// `points` from an image reduced by `scale` back to the scan's pixels; the
// points of marks not found stay as they are.
void scale_points_back(std::vector<cv::Point> &points, double scale);
