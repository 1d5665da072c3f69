#pragma once
// The polygon a square is read from: cv::approxPolyDP of a closed contour
// (Douglas-Peucker, then the points on near-straight runs dropped), the same
// points in the same order, on kept buffers and without its copies.
#include <opencv2/core.hpp>
#include <vector>

class closed_polygon {
public:
    // cv::approxPolyDP(contour, polygon, epsilon, true).
    void approximate(const std::vector<cv::Point> &contour, double epsilon, std::vector<cv::Point> &polygon);

private:
    std::vector<cv::Range> stack_;
};
