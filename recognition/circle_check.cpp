#include "recognition/circle_check.h"
#include "recognition/mark_recovery.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>

namespace {

// A printed circle's extent over its diameter: 1.03 to 1.17 on scans from
// 150 to 300 dpi, blurred, in perspective or in uneven light.
constexpr double kLeast = 0.8, kMost = 1.3;

// The sheet's right angle and proportion under the tilt's map: a tilt keeps
// the right angles, so what is left is the centroids' pixel of error (a
// tenth of a degree; a circle 3 % out of place leaves a quarter); the
// proportion, the few percent printers and scanners stretch a page by.
constexpr double kTiltCosine = 0.003, kTiltSpan = 0.04;
// The longest lens a tilt is judged for, in scan diagonals: a camera's long
// lens, or a phone's photo cropped to the page.
constexpr double kLongestLens = 3.0;

}  // namespace

double circle_diameter_from_spans(double across, double down)
{
    double sum = 0;
    int n = 0;
    if (across > 0) {
        sum += across / kCircleSpanAcross;
        ++n;
    }
    if (down > 0) {
        sum += down / kCircleSpanDown;
        ++n;
    }
    return n ? kCircleDiameter * sum / n : 0;
}

double circle_diameter_of(const chosen_circles &c)
{
    const double across = (cv::norm(c[zone_top_left].centroid - c[zone_top_right].centroid) +
                           cv::norm(c[zone_bottom_left].centroid - c[zone_bottom_right].centroid)) / 2;
    const double down = (cv::norm(c[zone_top_left].centroid - c[zone_bottom_left].centroid) +
                         cv::norm(c[zone_top_right].centroid - c[zone_bottom_right].centroid)) / 2;
    return circle_diameter_from_spans(across, down);
}

bool round_and_filled(const chosen_circle &c)
{
    if (c.count <= 0)
        return false;
    const double fill = c.count / (CV_PI / 4 * (c.width + 1) * (c.height + 1));
    return fill >= 0.9 && fill <= 1.15 && c.disc_overlap >= 880;
}

bool looks_like_circle(const chosen_circle &c, double diameter)
{
    if (diameter <= 0 || !round_and_filled(c))
        return false;
    const double w = (c.width + 1) / diameter, h = (c.height + 1) / diameter;
    return w >= kLeast && w <= kMost && h >= kLeast && h <= kMost;
}

bool makes_a_sheet(const chosen_circles &c)
{
    for (int z = 0; z < 4; ++z)
        if (!near_sheet_corner(three_corner_misfit(c[size_t(z)].centroid, c[size_t(z ^ 1)].centroid,
                                                   c[size_t(z ^ 2)].centroid)))
            return false;
    return true;
}

bool circles_make_a_sheet(const chosen_circles &circles)
{
    const double diameter = circle_diameter_of(circles);
    return std::all_of(circles.begin(), circles.end(),
                       [&](const chosen_circle &c) { return looks_like_circle(c, diameter); }) &&
           makes_a_sheet(circles);
}

tilt_misfit tilt_misfit_of(const chosen_circles &c, const cv::Size &scan)
{
    tilt_misfit m;
    const auto edge = [&](int a, int b) { return cv::norm(c[size_t(a)].centroid - c[size_t(b)].centroid); };
    const double top = edge(zone_top_left, zone_top_right), bottom = edge(zone_bottom_left, zone_bottom_right);
    const double left = edge(zone_top_left, zone_bottom_left), right = edge(zone_top_right, zone_bottom_right);
    if (std::min({top, bottom, left, right}) <= 0) {
        m.keystone = m.cosine = m.span = HUGE_VAL;
        return m;
    }
    m.keystone = std::max(std::max(top, bottom) / std::min(top, bottom), std::max(left, right) / std::min(left, right)) - 1;
    // The printed circles' centres about the sheet's middle, in page units,
    // onto the centroids about the scan's centre (the lens's axis).
    const double a = kCircleSpanAcross / 2, b = kCircleSpanDown / 2;
    const cv::Point2f page[4] = {{float(-a), float(-b)}, {float(a), float(-b)}, {float(-a), float(b)}, {float(a), float(b)}};
    const cv::Point2d axis((scan.width - 1) / 2.0, (scan.height - 1) / 2.0);
    cv::Point2f seen[4];
    for (int z = 0; z < 4; ++z)
        seen[z] = cv::Point2f(cv::Point2d(c[size_t(z)].centroid) - axis);
    const cv::Matx33d h(cv::getPerspectiveTransform(page, seen));
    // The sheet's directions through the lens K = diag(f, f, 1), scaled by f:
    // (hx, hy, f hz). A tilt makes them orthogonal and of one length; v = f².
    const cv::Vec3d h1(h(0, 0), h(1, 0), h(2, 0)), h2(h(0, 1), h(1, 1), h(2, 1));
    const double across = h1[0] * h2[0] + h1[1] * h2[1], across_z = h1[2] * h2[2];
    const double lengths = h1[0] * h1[0] + h1[1] * h1[1] - h2[0] * h2[0] - h2[1] * h2[1];
    const double lengths_z = h1[2] * h1[2] - h2[2] * h2[2];
    // The best focal length for both, from none (a flat view, where the
    // directions' lengths alone tell) to the longest lens.
    const double diagonal2 = double(scan.width) * scan.width + double(scan.height) * scan.height;
    const double denominator = across_z * across_z + lengths_z * lengths_z;
    double v = denominator > 0 ? -(across * across_z + lengths * lengths_z) / denominator : 0;
    v = std::clamp(v, 0.0, kLongestLens * kLongestLens * diagonal2);
    m.focal = std::sqrt(v / diagonal2);
    const double n1 = std::sqrt(h1[0] * h1[0] + h1[1] * h1[1] + v * h1[2] * h1[2]);
    const double n2 = std::sqrt(h2[0] * h2[0] + h2[1] * h2[1] + v * h2[2] * h2[2]);
    m.cosine = std::fabs(across + v * across_z) / (n1 * n2);
    m.span = std::fabs(n1 / n2 - 1);
    return m;
}

bool a_tilt_gives(const tilt_misfit &m)
{
    return m.keystone <= kMostKeystone && m.cosine < kTiltCosine && m.span < kTiltSpan;
}

bool circles_make_a_tilted_sheet(const chosen_circles &circles, const cv::Size &scan)
{
    const double diameter = circle_diameter_of(circles);
    return std::all_of(circles.begin(), circles.end(),
                       [&](const chosen_circle &c) { return looks_like_circle(c, diameter); }) &&
           (makes_a_sheet(circles) || a_tilt_gives(tilt_misfit_of(circles, scan)));
}
