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

// The scale, in eighths (1 to 8), that brings a scan of `size` nearest above
// the reading's width: a JPEG decoder scales by eighths as it decodes.
int reading_eighths(const cv::Size &size);
// The size of a scan of `size` scaled by `eighths`, rounded up as a JPEG
// decoder rounds it.
cv::Size scaled_by_eighths(const cv::Size &size, int eighths);

// Reduces `scan` in place, by area averaging, to reading_eighths of its
// size; returns the scan's pixels per pixel of the result (1 when it is
// left as it is).
double bring_to_reading_size(cv::Mat &scan);

// `points` from an image reduced by `scale` back to the scan's pixels; the
// points of marks not found stay as they are.
void scale_points_back(std::vector<cv::Point> &points, double scale);
