#include "recognition/cut_circle_fit.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct circle_fit {
    cv::Point2d centre;
    double radius = 0;
};

// The circle nearest the points in the algebraic sense, x² + y² + D x + E y + F = 0.
bool fit_circle(const std::vector<cv::Point> &points, circle_fit &fit)
{
    cv::Mat a(int(points.size()), 3, CV_64F), b(int(points.size()), 1, CV_64F);
    for (int i = 0; i < int(points.size()); ++i) {
        const double x = points[size_t(i)].x, y = points[size_t(i)].y;
        a.at<double>(i, 0) = x;
        a.at<double>(i, 1) = y;
        a.at<double>(i, 2) = 1;
        b.at<double>(i, 0) = -(x * x + y * y);
    }
    cv::Mat s;
    if (!cv::solve(a, b, s, cv::DECOMP_SVD))
        return false;
    fit.centre = {-s.at<double>(0) / 2, -s.at<double>(1) / 2};
    const double r2 = fit.centre.dot(fit.centre) - s.at<double>(2);
    if (!(r2 > 0))
        return false;
    fit.radius = std::sqrt(r2);
    return true;
}

// The widest angle about `centre` that holds none of the points, in degrees.
double widest_gap(const std::vector<cv::Point> &points, const cv::Point2d &centre)
{
    std::vector<double> angles;
    for (const cv::Point &p : points)
        angles.push_back(std::atan2(p.y - centre.y, p.x - centre.x) * 180 / CV_PI);
    std::sort(angles.begin(), angles.end());
    double gap = angles.front() + 360 - angles.back();
    for (size_t i = 1; i < angles.size(); ++i)
        gap = std::max(gap, angles[i] - angles[i - 1]);
    return gap;
}

}  // namespace

bool fit_cut_circle(const cv::Mat &filtered, const cv::Mat &outside, const mark_candidate &cut,
                    mark_candidate &fitted, int margin)
{
    const cv::Rect e = candidate_extent(cut);
    const int reach = margin + 3;
    const cv::Rect roi = cv::Rect(e.x - reach, e.y - reach, e.width + 2 * reach, e.height + 2 * reach) &
                         cv::Rect(0, 0, filtered.cols, filtered.rows);
    cv::Mat first;
    cv::extractChannel(filtered(roi), first, 0);
    const cv::Mat dark = first < 150;
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(dark, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    if (contours.empty())
        return false;
    const auto largest = std::max_element(contours.begin(), contours.end(), [](const auto &a, const auto &b) {
        return cv::contourArea(a) < cv::contourArea(b);
    });
    // The outline where it is the circle's own, not the edge that cuts it.
    cv::Mat beyond;
    cv::dilate(outside(roi), beyond,
               cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * margin + 1, 2 * margin + 1)));
    std::vector<cv::Point> outline;
    for (const cv::Point &p : *largest)
        if (!beyond.at<uchar>(p))
            outline.push_back(p);
    circle_fit fit;
    if (outline.size() < 12 || !fit_circle(outline, fit))
        return false;
    double squares = 0;
    for (const cv::Point &p : outline) {
        const double d = std::hypot(p.x - fit.centre.x, p.y - fit.centre.y) - fit.radius;
        squares += d * d;
    }
    const double rms = std::sqrt(squares / double(outline.size()));
    if (rms > std::max(1.0, 0.08 * fit.radius) || 360 - widest_gap(outline, fit.centre) < kVisibleArcDegrees)
        return false;

    // Where the scan shows it, how nearly the shape is the fitted disc.
    cv::Mat shape = cv::Mat::zeros(roi.size(), CV_8U), disc = cv::Mat::zeros(roi.size(), CV_8U);
    cv::drawContours(shape, contours, int(largest - contours.begin()), cv::Scalar(255), cv::FILLED);
    cv::circle(disc, cv::Point(int(std::lround(fit.centre.x)), int(std::lround(fit.centre.y))),
               int(std::lround(fit.radius)), cv::Scalar(255), cv::FILLED);
    const cv::Mat seen = beyond == 0;
    const int both = cv::countNonZero(shape & disc & seen), either = cv::countNonZero((shape | disc) & seen);

    const cv::Point2d centre = fit.centre + cv::Point2d(roi.tl());
    const int diameter = int(std::lround(2 * fit.radius));
    fitted = mark_candidate{};
    fitted.mean_x = int(std::floor(centre.x));
    fitted.mean_y = int(std::floor(centre.y));
    fitted.width = fitted.height = diameter - 1;
    fitted.min_x = int(std::lround(centre.x - fit.radius));
    fitted.min_y = int(std::lround(centre.y - fit.radius));
    fitted.max_x = fitted.min_x + diameter - 1;
    fitted.max_y = fitted.min_y + diameter - 1;
    fitted.count = int(std::lround(CV_PI * fit.radius * fit.radius));
    fitted.disc_overlap = either > 0 ? int(std::lround(1000.0 * both / either)) : 0;
    return true;
}
