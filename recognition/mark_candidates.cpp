/*
 * Sifts an image's components, each a list of its pixels, into candidates for marks in the four
 * corners and at the middle of the top and bottom edges. Both searches put a component through the
 * same size and shape tests, which also fill in its measurements, then place it by its centroid.
 * The corner search also tracks the candidate furthest out in each zone as components arrive, so
 * their order can matter.
 */
#include "recognition/mark_candidates.h"
#include <algorithm>
#include <cmath>

namespace {

// In thousandths: the pixels inside the disc over the pixels of both.
int disc_overlap(const std::vector<cv::Point> &points, double cx, double cy, double radius)
{
    const double r2 = radius * radius;
    size_t inside = 0;
    for (const cv::Point &p : points) {
        const double dx = p.x - cx, dy = p.y - cy;
        inside += dx * dx + dy * dy <= r2;
    }
    // The union, with the disc's exact area in place of a pixel count. A filled square of side s
    // gets radius s / 2 and so about 785, a filled disc nearly 1000.
    const double joined = double(points.size()) + CV_PI * r2 - double(inside);
    return joined > 0 ? int(std::lround(1000.0 * double(inside) / joined)) : 0;
}

// Size and shape tests shared by corner and middle candidates.
bool describe_component(const std::vector<cv::Point> &points, int W, int H, mark_candidate &c)
{
    const size_t n = points.size();
    if (!(double(n) > double(W) * double(H) * 7.5e-5))
        return false;
    long long sum_x = 0, sum_y = 0;
    int min_x = points[0].x, max_x = points[0].x, min_y = points[0].y, max_y = points[0].y;
    for (const cv::Point &p : points) {
        sum_x += p.x;
        sum_y += p.y;
        min_x = std::min(min_x, p.x);
        max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y);
        max_y = std::max(max_y, p.y);
    }
    c = mark_candidate{};
    c.count = int(n);
    c.mean_x = int(sum_x / (long long)n);
    c.mean_y = int(sum_y / (long long)n);
    c.min_x = min_x;
    c.max_x = max_x;
    c.min_y = min_y;
    c.max_y = max_y;
    c.width = max_x - min_x;
    c.height = max_y - min_y;
    if (c.width > W / 10 || c.height > H / 20)
        return false;
    // A line one pixel thick gives 0 and fails; a lone pixel gives 0 / 0, a NaN, which the negated
    // comparison turns down too.
    const double side_ratio = double(std::min(c.width, c.height)) / double(std::max(c.width, c.height));
    if (!(side_ratio >= 0.5))
        return false;
    // The centroid goes in unrounded, unlike mean_x and mean_y. Width and height are one less than
    // the pixels spanned, hence the 2: 21 pixels each way give 42 / 4 = 10.5.
    c.disc_overlap = disc_overlap(points, double(sum_x) / double(n), double(sum_y) / double(n),
                                  (c.width + c.height + 2) / 4.0);
    return true;
}

// With W = 1000 left ends at 199 and right begins at 801; a centroid outside the four corners
// gives -1.
int zone_of(const mark_candidate &c, int W, int H)
{
    const bool left = c.mean_x < W / 5;
    const bool right = c.mean_x > W - W / 5;
    const bool top = c.mean_y < H / 8;
    const bool bottom = c.mean_y > H - H / 8;
    if (left && top)
        return zone_top_left;
    if (right && top)
        return zone_top_right;
    if (left && bottom)
        return zone_bottom_left;
    if (right && bottom)
        return zone_bottom_right;
    return -1;
}

// Both coordinates must lie strictly further out: at top left neither of (50, 60) and (40, 70)
// replaces the other, so the first met stays.
bool further_out(int zone, const cv::Point &p, const cv::Point &extreme)
{
    switch (zone) {
    case zone_top_left:
        return p.x < extreme.x && p.y < extreme.y;
    case zone_top_right:
        return p.x > extreme.x && p.y < extreme.y;
    case zone_bottom_left:
        return p.x < extreme.x && p.y > extreme.y;
    default:
        return p.x > extreme.x && p.y > extreme.y;
    }
}

}  // namespace

// The outer corner of a box centred on the centroid, not of the real extent. Halves round down:
// top left, (100, 80) with 31 by 20 gives (85, 70).
cv::Point corner_point(int zone, const cv::Point &centroid, int width, int height)
{
    const int hw = width / 2;
    const int hh = height / 2;
    const bool left = zone == zone_top_left || zone == zone_bottom_left;
    const bool top = zone == zone_top_left || zone == zone_top_right;
    return {left ? centroid.x - hw : centroid.x + hw, top ? centroid.y - hh : centroid.y + hh};
}

cv::Rect candidate_extent(const mark_candidate &c)
{
    return {c.min_x, c.min_y, c.max_x - c.min_x + 1, c.max_y - c.min_y + 1};
}

void find_corner_mark_candidates(const cv::Mat &image, const component_list &components, corner_zones &zones)
{
    const int W = image.cols;
    const int H = image.rows;
    // Each start lies further in than its zone's centroids, so the first candidate there becomes
    // the extreme.
    const cv::Point starts[4] = {{9999999, 9999999}, {0, 9999999}, {9999999, 0}, {0, 0}};
    for (int z = 0; z < 4; ++z) {
        zones[z] = corner_zone{};
        zones[z].extreme = starts[z];
    }
    for (const auto &points : components) {
        mark_candidate c;
        if (points.empty() || !describe_component(points, W, H, c))
            continue;
        const int z = zone_of(c, W, H);
        if (z < 0)
            continue;
        corner_zone &zone = zones[z];
        const cv::Point centroid(c.mean_x, c.mean_y);
        if (further_out(z, centroid, zone.extreme)) {
            zone.extreme = centroid;
            zone.width = c.width;
            zone.height = c.height;
            zone.extent = candidate_extent(c);
            // Clears the flag of the candidate just beaten, so that one per zone carries it.
            for (mark_candidate &other : zone.candidates)
                other.extreme = false;
            c.extreme = true;
            zone.found = true;
        }
        const cv::Point corner = corner_point(z, centroid, c.width, c.height);
        c.corner_x = corner.x;
        c.corner_y = corner.y;
        zone.candidates.push_back(c);
    }
}

void find_middle_mark_candidates(const cv::Mat &image, const component_list &components,
                                 middle_candidate_lists &middle)
{
    const int W = image.cols;
    const int H = image.rows;
    middle[0].clear();
    middle[1].clear();
    for (const auto &points : components) {
        mark_candidate c;
        if (points.empty() || !describe_component(points, W, H, c))
            continue;
        // Both bounds are exclusive: W = 1000 passes 401 to 599.
        if (!(W / 2 - W / 10 < c.mean_x && c.mean_x < W / 2 + W / 10))
            continue;
        if (c.mean_y < H / 8)
            middle[0].push_back(c);
        else if (c.mean_y > H - H / 8)
            middle[1].push_back(c);
    }
}
