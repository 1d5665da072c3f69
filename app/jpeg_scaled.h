#pragma once
// A JPEG decoded at a fraction of its size by the decoder itself: it scales
// by eighths as it undoes the compression, so a scan far above the size it
// is needed at costs a fraction of a whole decode, in time and in memory.
#include <QString>
#include <opencv2/core.hpp>

// Width and height of a JPEG file from its header; false when it is no JPEG.
bool jpeg_size(const QString &file_name, cv::Size &size);
// The JPEG scaled by `eighths` (1 to 8) of its size, 8-bit BGR, its pixels
// as stored whatever the camera's turn; empty when it cannot be decoded.
cv::Mat load_jpeg_bgr_scaled(const QString &file_name, int eighths);
