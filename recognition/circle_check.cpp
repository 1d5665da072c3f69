/*
 * Decides whether four dark blobs, one per corner zone, are the printed circles of a sheet. The
 * distances between their centroids give the scale, and from it the diameter a circle should have,
 * so no scan resolution is needed. Each blob must then be round, filled and of that size, and the
 * four centroids must form the sheet's shape. The strict check and the tilted one differ only in
 * how much distortion of that shape they accept.
 */
#include "recognition/circle_check.h"
#include "recognition/mark_recovery.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>

namespace {

// A printed circle's extent over its diameter: 1.03 to 1.17 on scans from
// 150 to 300 dpi, blurred, in perspective or in uneven light.
constexpr double kLeast = 0.8, kMost = 1.3;

}  // namespace

// Each positive span gives its own scale and the two are averaged; one alone is enough. With
// neither the result is 0, which looks_like_circle refuses.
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
    // Pixel count over the area of the ellipse filling the blob's extent: a solid rectangle gives
    // 4/pi, about 1.27, and is refused.
    const double fill = c.count / (CV_PI / 4 * (c.width + 1) * (c.height + 1));
    return fill >= 0.9 && fill <= 1.15 && c.disc_overlap >= 880;
}

bool looks_like_circle(const chosen_circle &c, double diameter)
{
    if (diameter <= 0 || !round_and_filled(c))
        return false;
    // For a diameter of 20, a width of 18 gives 19 / 20 = 0.95 and passes; 29 gives 1.5 and fails.
    const double w = (c.width + 1) / diameter, h = (c.height + 1) / diameter;
    return w >= kLeast && w <= kMost && h >= kLeast && h <= kMost;
}

bool makes_a_sheet(const chosen_circles &c)
{
    // Takes every corner in turn with two others, leaving out z ^ 3.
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

bool within_the_keystone_limit(const chosen_circles &c)
{
    const auto edge = [&](int a, int b) { return cv::norm(c[size_t(a)].centroid - c[size_t(b)].centroid); };
    const double top = edge(zone_top_left, zone_top_right), bottom = edge(zone_bottom_left, zone_bottom_right);
    const double left = edge(zone_top_left, zone_bottom_left), right = edge(zone_top_right, zone_bottom_right);
    // Coinciding centroids would make the ratios below divide by zero.
    if (std::min({top, bottom, left, right}) <= 0)
        return false;
    // Edges of 500 and 550 facing each other give 0.1.
    const double keystone =
        std::max(std::max(top, bottom) / std::min(top, bottom), std::max(left, right) / std::min(left, right)) - 1;
    const double proportion = (left + right) / (top + bottom) / (kCircleSpanDown / kCircleSpanAcross);
    if (keystone > kMostKeystone || std::fabs(proportion - 1) > kMostKeystone)
        return false;
    // A slanted parallelogram has equal opposite edges, so only its corner angles give it away.
    for (int z = 0; z < 4; ++z)
        if (three_corner_misfit(c[size_t(z)].centroid, c[size_t(z ^ 1)].centroid, c[size_t(z ^ 2)].centroid).cosine >
            kMostKeystone)
            return false;
    return true;
}

bool circles_make_a_tilted_sheet(const chosen_circles &circles)
{
    const double diameter = circle_diameter_of(circles);
    return std::all_of(circles.begin(), circles.end(),
                       [&](const chosen_circle &c) { return looks_like_circle(c, diameter); }) &&
           (makes_a_sheet(circles) || within_the_keystone_limit(circles));
}
