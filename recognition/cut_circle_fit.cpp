/*
 * Recovers a whole circle from a dark disc that is only partly visible, either crossed by a
 * straight bar or cut off by an edge. Both entry points darken-threshold the first channel in a
 * window clipped to the page, collect outline points, fit a circle by least squares and refuse it
 * when the points stray too far from it or show too little of its arc. The crossed case first has
 * to find the circle among unrelated outline points, so it draws random triples; the cut case
 * drops the points near the cut and fits the rest. The fit works in window pixels, and
 * candidate_of moves the result back to page pixels.
 */
#include "recognition/cut_circle_fit.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Radius 0 means no circle.
struct circle_fit {
    cv::Point2d centre;
    double radius = 0;
};

// The circle nearest the points in the algebraic sense, x² + y² + D x + E y + F = 0.
bool fit_circle(const std::vector<cv::Point> &points, circle_fit &fit)
{
    // Each point gives one linear equation in D, E and F, so no starting guess is needed: x D + y
    // E + F = -(x² + y²).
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
    // Completing the square gives the centre (-D/2, -E/2) and r² = |centre|² - F. With D = -6, E =
    // -8, F = 0 that is centre (3, 4) and radius 5.
    fit.centre = {-s.at<double>(0) / 2, -s.at<double>(1) / 2};
    const double r2 = fit.centre.dot(fit.centre) - s.at<double>(2);
    // Written as a negation so that a NaN is refused too.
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
    // The gap across the ±180° seam, which the loop cannot see. Angles -170, 0 and 170 give 20
    // here and 170 in the loop. `points` must not be empty; both callers make sure of at least 12.
    double gap = angles.front() + 360 - angles.back();
    for (size_t i = 1; i < angles.size(); ++i)
        gap = std::max(gap, angles[i] - angles[i - 1]);
    return gap;
}

// The circle through three points; radius 0 when they lie on a line.
circle_fit circle_through(const cv::Point &a, const cv::Point &b, const cv::Point &c)
{
    // With `a` moved to the origin, the circle passes through the origin, so the centre's distance
    // from it is the radius. For (0,0), (2,0), (0,2): d = 8, centre (1, 1), radius √2.
    const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
    const double d = 2 * (bx * cy - by * cx);
    if (std::fabs(d) < 1e-9)
        return {};
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const cv::Point2d o((cy * b2 - by * c2) / d, (bx * c2 - cx * b2) / d);
    return {o + cv::Point2d(a), std::hypot(o.x, o.y)};
}

// The whole circle of `fit` (in `roi`'s pixels) as a candidate; its overlap
// that of `shape` with the disc where `seen`.
mark_candidate candidate_of(const circle_fit &fit, const cv::Rect &roi, const cv::Mat &shape, const cv::Mat &seen)
{
    cv::Mat disc = cv::Mat::zeros(roi.size(), CV_8U);
    cv::circle(disc, cv::Point(int(std::lround(fit.centre.x)), int(std::lround(fit.centre.y))),
               int(std::lround(fit.radius)), cv::Scalar(255), cv::FILLED);
    // Intersection over union, counted only where `seen` is set and stored in thousandths, so
    // hidden pixels neither help nor harm the score.
    const int both = cv::countNonZero(shape & disc & seen), either = cv::countNonZero((shape | disc) & seen);
    const cv::Point2d centre = fit.centre + cv::Point2d(roi.tl());
    const int diameter = int(std::lround(2 * fit.radius));
    mark_candidate c;
    c.mean_x = int(std::floor(centre.x));
    c.mean_y = int(std::floor(centre.y));
    // Width and height are max minus min, one less than the pixels spanned: radius 10.2 gives
    // diameter 20 and width 19.
    c.width = c.height = diameter - 1;
    c.min_x = int(std::lround(centre.x - fit.radius));
    c.min_y = int(std::lround(centre.y - fit.radius));
    c.max_x = c.min_x + diameter - 1;
    c.max_y = c.min_y + diameter - 1;
    // The area of the full circle, not the dark pixels counted, so the hidden part is included.
    c.count = int(std::lround(CV_PI * fit.radius * fit.radius));
    c.disc_overlap = either > 0 ? int(std::lround(1000.0 * both / either)) : 0;
    return c;
}

double rms_off(const std::vector<cv::Point> &points, const circle_fit &fit)
{
    double squares = 0;
    for (const cv::Point &p : points) {
        const double d = std::hypot(p.x - fit.centre.x, p.y - fit.centre.y) - fit.radius;
        squares += d * d;
    }
    // With no points the error is infinite, so any limit refuses it.
    return points.empty() ? HUGE_VAL : std::sqrt(squares / double(points.size()));
}

}  // namespace

// Finds a printed circle of known `diameter` near `expected` though a bar crosses it. `crossed` is
// written only on success.
bool fit_crossed_circle(const cv::Mat &filtered, const cv::Point2d &expected, double diameter,
                        mark_candidate &crossed)
{
    const double r0 = diameter / 2;
    if (r0 < 4)
        return false;
    const int reach = int(std::ceil(2 * r0)) + 4;
    const cv::Rect roi = cv::Rect(int(expected.x) - reach, int(expected.y) - reach, 2 * reach + 1, 2 * reach + 1) &
                         cv::Rect(0, 0, filtered.cols, filtered.rows);
    // Also stops an empty window before it is used to cut `filtered`.
    if (roi.width < reach || roi.height < reach)
        return false;
    cv::Mat first;
    cv::extractChannel(filtered(roi), first, 0);
    const cv::Mat dark = first < 150;
    std::vector<std::vector<cv::Point>> contours;
    // Inner outlines are wanted too, since a bar may leave its edges inside the disc; every
    // outline point is kept because the counts below are compared with arc lengths.
    cv::findContours(dark.clone(), contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
    std::vector<cv::Point> points;
    for (const auto &contour : contours)
        points.insert(points.end(), contour.begin(), contour.end());
    if (points.size() < 12)
        return false;
    // The circle of about the printed size, near where the others put it,
    // that most outline points follow (the same draws on every run).
    const cv::Point2d near = expected - cv::Point2d(roi.tl());
    const double tolerance = 1.0;
    cv::RNG rng(20261220);
    circle_fit best;
    int best_inliers = 0;
    const int n = int(points.size());
    for (int i = 0; i < 800; ++i) {
        const circle_fit c =
            circle_through(points[size_t(rng.uniform(0, n))], points[size_t(rng.uniform(0, n))], points[size_t(rng.uniform(0, n))]);
        // For r0 = 10 this keeps radii 8.5 to 11.5 with the centre within 10 pixels. A triple on a
        // line, or with a point drawn twice, has radius 0 and drops out here.
        if (std::fabs(c.radius - r0) > 0.15 * r0 || cv::norm(c.centre - near) > r0)
            continue;
        int inliers = 0;
        for (const cv::Point &p : points)
            inliers += std::fabs(std::hypot(p.x - c.centre.x, p.y - c.centre.y) - c.radius) < tolerance;
        if (inliers > best_inliers) {
            best_inliers = inliers;
            best = c;
        }
    }
    if (best_inliers < 12)
        return false;
    std::vector<cv::Point> rim;
    circle_fit fit = best;
    // The first round refits from the points near the drawn circle, the second from those near the
    // refitted one, so the result depends less on the three points drawn.
    for (int round = 0; round < 2; ++round) {
        rim.clear();
        for (const cv::Point &p : points)
            if (std::fabs(std::hypot(p.x - fit.centre.x, p.y - fit.centre.y) - fit.radius) < 1.5 * tolerance)
                rim.push_back(p);
        if (rim.size() < 12 || !fit_circle(rim, fit))
            return false;
    }
    // At radius 10 the rim needs at least 29 points (0.45 of a circumference of 62.8) and an rms
    // error of at most 1 pixel; the 0.08 share only takes over above radius 12.5.
    if (std::fabs(fit.radius - r0) > 0.12 * r0 || rms_off(rim, fit) > std::max(1.0, 0.08 * fit.radius) ||
        double(rim.size()) < 0.45 * 2 * CV_PI * fit.radius || 360 - widest_gap(rim, fit.centre) < kVisibleArcDegrees)
        return false;
    // Its inside is the printed disc, dark but where a light bar crosses it.
    cv::Mat inside = cv::Mat::zeros(roi.size(), CV_8U);
    cv::circle(inside, cv::Point(int(std::lround(fit.centre.x)), int(std::lround(fit.centre.y))),
               std::max(1, int(std::lround(fit.radius - 1.5))), cv::Scalar(255), cv::FILLED);
    const int all = cv::countNonZero(inside);
    if (all == 0 || cv::countNonZero(inside & dark) < 0.6 * all)
        return false;
    // What differs from the disc about it is the staple: one straight bar,
    // at most about half as wide as the circle. Beside it the disc shows whole.
    // (A rim's blur is neither.)
    cv::Mat rimmed = cv::Mat::zeros(roi.size(), CV_8U), about = cv::Mat::zeros(roi.size(), CV_8U);
    cv::circle(rimmed, cv::Point(int(std::lround(fit.centre.x)), int(std::lround(fit.centre.y))),
               int(std::lround(fit.radius + 1.5)), cv::Scalar(255), cv::FILLED);
    cv::circle(about, cv::Point(int(std::lround(fit.centre.x)), int(std::lround(fit.centre.y))),
               int(std::lround(fit.radius + 3)), cv::Scalar(255), cv::FILLED);
    // Light pixels inside the disc, or dark ones in the ring from 1.5 to 3 pixels outside it. The
    // band between is left out, as the rim's blur falls there.
    const cv::Mat differs = (inside & ~dark) | (dark & about & ~rimmed);
    std::vector<cv::Point> off;
    cv::findNonZero(differs, off);
    cv::Mat seen(roi.size(), CV_8U, cv::Scalar(255));
    if (off.size() >= 3) {
        cv::Mat data(int(off.size()), 2, CV_64F);
        for (int i = 0; i < data.rows; ++i) {
            data.at<double>(i, 0) = off[size_t(i)].x;
            data.at<double>(i, 1) = off[size_t(i)].y;
        }
        // The first eigenvector runs along the bar and the second across it, so distances along
        // `normal` measure the bar's half width.
        const cv::PCA pca(data, cv::Mat(), cv::PCA::DATA_AS_ROW);
        const cv::Point2d mid(pca.mean.at<double>(0), pca.mean.at<double>(1));
        const cv::Point2d normal(pca.eigenvectors.at<double>(1, 0), pca.eigenvectors.at<double>(1, 1));
        std::vector<double> across;
        for (const cv::Point &p : off)
            across.push_back(std::fabs((cv::Point2d(p) - mid).dot(normal)));
        std::sort(across.begin(), across.end());
        // The 95th percentile keeps a few stray pixels from widening the bar: of 50 distances it
        // takes index 46, passing over the three largest.
        const double half = across[size_t(0.95 * double(across.size() - 1))] + 1;
        if (half > 0.45 * fit.radius)
            return false;
        // Blanks the bar's whole strip across the window, so the overlap is judged only beside it.
        for (int y = 0; y < seen.rows; ++y)
            for (int x = 0; x < seen.cols; ++x)
                if (std::fabs((cv::Point2d(x, y) - mid).dot(normal)) <= half)
                    seen.at<uchar>(y, x) = 0;
    }
    crossed = candidate_of(fit, roi, dark & about, seen);
    return true;
}

// Fits a circle to what is left of the shape in `cut`, where the nonzero pixels of `outside` hide
// the rest. `fitted` is written only on success.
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
    // Grows `outside` by `margin` pixels each way (margin 2 gives a 5 x 5 square), so outline
    // points made by the cut itself are dropped and cannot pull the fit towards a straight edge.
    cv::dilate(outside(roi), beyond,
               cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * margin + 1, 2 * margin + 1)));
    std::vector<cv::Point> outline;
    for (const cv::Point &p : *largest)
        if (!beyond.at<uchar>(p))
            outline.push_back(p);
    circle_fit fit;
    if (outline.size() < 12 || !fit_circle(outline, fit))
        return false;
    const double rms = rms_off(outline, fit);
    if (rms > std::max(1.0, 0.08 * fit.radius) || 360 - widest_gap(outline, fit.centre) < kVisibleArcDegrees)
        return false;

    // Where the scan shows it, how nearly the shape is the fitted disc.
    cv::Mat shape = cv::Mat::zeros(roi.size(), CV_8U);
    cv::drawContours(shape, contours, int(largest - contours.begin()), cv::Scalar(255), cv::FILLED);
    // The same grown mask limits the overlap, so the part of the disc behind the cut is not
    // counted as missing.
    fitted = candidate_of(fit, roi, shape, beyond == 0);
    return true;
}
