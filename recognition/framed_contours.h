#pragma once
// The outlines of the white shapes of a binary image, as cv::findContours
// lists them (every contour, simple chains), without its copy of the image:
// the image is written straight into a kept buffer with a black frame.
#include <opencv2/core.hpp>
#include <vector>

class framed_image {
public:
    // What the inside holds: any bytes (nonzero is white), or only 0 and 1,
    // which spares the pass that makes them so.
    enum class pixels { any, zero_one };
    // The inside of a `size` image framed by one black pixel, laid over bytes
    // kept from call to call (they grow to the largest image asked for); the
    // frame is blackened when the size changes.
    cv::Mat inside(cv::Size size);
    // The number of contours of what `inside` holds, each then given by
    // contour(i) in cv::findContours' order and coordinates of the inside,
    // until the next search; the inside's pixels are spoilt. The lists are
    // kept from search to search, so that a search allocates only where it
    // finds more or longer contours than before.
    size_t find_contours(pixels held = pixels::any);
    // cv::findContours lists the contours last found first.
    const std::vector<cv::Point> &contour(size_t i) const { return contours_[found_ - 1 - i]; }
    // cv::boundingRect of contour(i).
    const cv::Rect &bounds(size_t i) const { return bounds_[found_ - 1 - i]; }

private:
    void trace(schar *start, cv::Point origin, bool hole, std::vector<cv::Point> &points, cv::Rect &bounds) const;
    cv::Mat store_;
    cv::Mat framed_;
    std::vector<std::vector<cv::Point>> contours_;  // the first `found_`, in the order they were met
    std::vector<cv::Rect> bounds_;
    int deltas_[16] = {};  // the steps to the eight neighbours, twice round
    size_t found_ = 0;
};
