#include "recognition/mark_filter.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>

namespace {

// White (255) where all of the first three channels exceed the threshold.
void binarized_plane(const cv::Mat &image, int threshold, cv::Mat &plane)
{
    plane.create(image.size(), CV_8UC1);
    const int channels = image.channels();
    cv::parallel_for_(cv::Range(0, image.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar *in = image.ptr<uchar>(y);
            uchar *out = plane.ptr<uchar>(y);
            for (int x = 0; x < image.cols; ++x, in += channels)
                out[x] = std::min({in[0], in[1], in[2]}) > threshold ? 255 : 0;
        }
    });
}

}  // namespace

int mark_filter_kernel(const cv::Size &size)
{
    return int(std::sqrt(double((long long)(double(size.width) * double(size.height) * 2.5e-5))));
}

int mark_filter_reach(int kernel)
{
    return 2 + 2 * std::max(0, kernel);
}

// One plane: the channels of a binarised image are equal.
void filtered_plane(const cv::Mat &image, cv::Mat &plane, int k)
{
    binarized_plane(image, 180, plane);
    const cv::Mat square3 = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    // One opening: a second one, as the filter once did, changes nothing.
    cv::erode(plane, plane, square3);
    cv::dilate(plane, plane, square3);
    if (k >= 2) {
        const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(k, k));
        const cv::Point anchor(int(k * 0.5), int(k * 0.5));
        cv::dilate(plane, plane, element, anchor);
        cv::erode(plane, plane, element, anchor);
    }
}
