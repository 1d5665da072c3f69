#pragma once
// The outlines of the white shapes of a binary image, as cv::findContours
// lists them (every contour, simple chains), without its copy of the image:
// the image is written straight into a kept buffer with a black frame.
#include <opencv2/core.hpp>
#include <vector>

class framed_image {
public:
    // The inside of a `size` image framed by one black pixel, laid over bytes
    // kept from call to call (they grow to the largest image asked for); the
    // frame is blackened when the size changes.
    cv::Mat inside(cv::Size size);
    // The contours of what `inside` holds, in cv::findContours' order and
    // coordinates of the inside; the inside's pixels are spoilt.
    void find_contours(std::vector<std::vector<cv::Point>> &contours);

private:
    cv::Mat store_;
    cv::Mat framed_;
};
