#pragma once
// JPEG encoding through libjpeg itself, byte for byte what OpenCV's encoder
// writes at its defaults (quality 95, baseline, no restarts), so that writing
// a sheet's images loads none of OpenCV's codecs.
#include <opencv2/core.hpp>
#include <vector>

// False, with `bytes` empty, for an image that encoder would not take as it
// is (not 8-bit with 1, 3 or 4 channels) or when libjpeg fails.
bool encode_jpeg(const cv::Mat &image, std::vector<uchar> &bytes);
