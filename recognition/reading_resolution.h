#pragma once
// The resolution the reading of a sheet needs. A scan far above it is
// brought down to it once, before anything else looks at it: every later
// step (the light, the filters, the mark search, the warp, the square search
// and the box reading) then pays for the pixels the reading uses, not for
// those the scanner gave.
#include <opencv2/core.hpp>
#include <cstdint>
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
// The same rule for any `pixels` of which `needed` must be left.
int decode_denominator(int pixels, int needed);

// A scan reduced by a fixed ratio: every `from` pixels of it, along each
// side, make `to` pixels of the reading.
struct reduction_ratio {
    int from = 1, to = 1;
    double scale() const { return double(from) / to; }
    bool reduces() const { return from != to; }
};
// The ratio a scan of `size` is read at: none when it is less than a quarter
// wider than the reading, else the one of at most eight parts whose width
// comes nearest the reading's, the fewest parts among equals (3:2 at 300
// dpi, 3:1 at 600 dpi).
reduction_ratio reading_ratio(const cv::Size &size);
// The size a scan of `size` is read at: its whole pixels under reading_ratio.
cv::Size reading_size(const cv::Size &size);

// The scan filter's levels (sheet_alignment.h): a pixel whose channels
// differ by more than kColouredSpread (coloured ink), or whose brightest
// channel is below kDarkLevel, is blackened.
inline constexpr int kColouredSpread = 50;
inline constexpr int kDarkLevel = 170;

// A `size` image of 8-bit `type` on the bytes of `store`, which grows only when it
// is too small: buffers kept from scan to scan hold the largest seen, and a
// smaller scan after a larger one allocates nothing.
cv::Mat image_on(cv::Mat &store, const cv::Size &size, int type);

// Reduction by area of an 8-bit image fed row by row, top to bottom (as
// a decoder gives them), so that the whole image is never held: each pixel
// of the result is the mean of the scan's area it covers, by exact integer
// shares, so that a mark's grain is averaged, not sampled. The rows that
// make no whole pixel of the result are left out.
// Beside it the reducer makes the reading luminance: the mean of each area's
// luminance after the scan filter, pixel by pixel at the scan's own size.
// The filter blackens the darkest specks of a faint pencil's grain; applied
// after the reduction it would meet their mean, lighter than its level, and
// the mark would read as light as an empty box.
class row_reducer {
public:
    // The horizontal step's taps: output pixel x takes the input pixels at
    // at[x * count + t] / 4 (offsets into a row of sums) with the weight of
    // their parts inside its area, laid out eight to a pair of outputs (a
    // pixel's four channels each).
    struct taps {
        int count = 0;
        std::vector<int> at;
        std::vector<uint16_t> weights;
        uint16_t weight(int x, int t) const { return weights[size_t((x / 2 * count + t) * 8 + x % 2 * 4)]; }
    };
    row_reducer() = default;
    row_reducer(const cv::Size &from, const reduction_ratio &ratio);
    // Begins another image, on the sums and output of the last one when
    // their sizes allow: a reducer kept from scan to scan allocates nothing.
    // `on`, when it holds both, carries the output and the reading luminance
    // in place of the reducer's own stores: a caller's bytes dead meanwhile.
    void start(const cv::Size &from, const reduction_ratio &ratio, const cv::Mat &on = cv::Mat());
    // The next row of the input, 4 * from.width bytes: blue, green, red and
    // one free (a decoder's BGRX), so that a pixel is half a vector; the
    // fourth byte is written over with the pixel's filtered luminance.
    void take_row(uchar *row);
    // The output, whole once the last input row is taken.
    const cv::Mat &result() const { return out_; }
    // The reading luminance (8-bit, one channel, the output's size), whole
    // with the output.
    const cv::Mat &reading() const { return reading_; }

private:
    void write_row(const uint16_t *sums, int y);
    cv::Size from_;
    reduction_ratio ratio_;
    // The two output rows in progress: sums of the input's rows.
    std::vector<uint16_t> sums_[2];
    std::vector<uchar> means_;  // a row of the output, four channels a pixel
    taps taps_;
    int in_y_ = 0;
    cv::Mat out_store_, out_, reading_store_, reading_;
};

// Writes into the fourth byte of each of the `pixels` of a BGRX row the
// pixel's luminance (0.299 R + 0.587 G + 0.114 B, rounded), or 0 when the
// scan filter blackens it.
void put_filtered_luminance(uchar *row, int pixels);

// Reduces `scan` (8-bit BGR) in place to reading_size; returns the scan's
// pixels per pixel of the result (1 when it is left as it is). `reading`,
// when given, receives the reducer's reading luminance, or nothing when the
// scan is left as it is.
double bring_to_reading_size(cv::Mat &scan, cv::Mat *reading = nullptr);

// `points` from an image reduced by `scale` back to the scan's pixels; the
// points of marks not found stay as they are.
void scale_points_back(std::vector<cv::Point> &points, double scale);
