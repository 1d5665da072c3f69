#pragma once
// OpenCV's image codecs, loaded the first time a file needs them: their
// library pulls in scores of others (GDAL, DICOM, PDF...) whose pages and
// start-up allocations every process would otherwise carry, while most runs
// read and write JPEG only, through libjpeg itself.
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>  // for the flags: declarations only, nothing linked
#include <string>
#include <vector>

// cv::imread; empty, with the reason printed once, when the codecs cannot be loaded.
cv::Mat codecs_imread(const std::string &path, int flags);
// cv::imdecode; empty as above.
cv::Mat codecs_imdecode(const std::vector<uchar> &bytes, int flags);
cv::Mat codecs_imdecode(const uchar *bytes, size_t size, int flags);
// cv::imencode; false when the codecs cannot be loaded or encode.
bool codecs_imencode(const std::string &extension, const cv::Mat &image, std::vector<uchar> &bytes,
                     const std::vector<int> &params = std::vector<int>());
