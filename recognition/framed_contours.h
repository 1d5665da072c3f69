#pragma once
// The outlines of the white shapes of a binary image, as cv::findContours
// lists them (every contour, simple chains), without its copy of the image:
// the image is written straight into a kept buffer with a black frame.
#include <opencv2/core.hpp>
#include <memory>
#include <vector>

struct CvMemStorage;

class framed_image {
public:
    // The inside of a `size` image framed by one black pixel, laid over bytes
    // kept from call to call (they grow to the largest image asked for); the
    // frame is blackened when the size changes.
    cv::Mat inside(cv::Size size);
    // The number of contours of what `inside` holds, each then given by
    // contour(i) in cv::findContours' order and coordinates of the inside,
    // until the next search; the inside's pixels are spoilt. The lists and
    // the tracer's storage are kept from search to search, so that a search
    // allocates only where it finds more or longer contours than before.
    size_t find_contours();
    const std::vector<cv::Point> &contour(size_t i) const { return contours_[i]; }

private:
    struct storage_release {
        void operator()(CvMemStorage *s) const;
    };
    cv::Mat store_;
    cv::Mat framed_;
    std::unique_ptr<CvMemStorage, storage_release> tracer_;
    std::vector<std::vector<cv::Point>> contours_;  // the first `found` are the last search's
};
