#include "recognition/corner_confirmation.h"
#include "recognition/mark_recovery.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// The printed circles are one size: a shape a third larger or smaller is another.
constexpr double kSizeTolerance = 0.3;
// Three corners of a sheet as a scan keeps them, about one degree and 2 %.
constexpr double kRightAngleTolerance = 0.0175;
constexpr double kSpanTolerance = 0.02;
// How far off that corner the fourth must lie, against the sheet's width.
constexpr double kOffTolerance = 0.04;

int size_of(const chosen_circle &c) { return std::max(c.width, c.height); }
}  // namespace

std::array<bool, 4> confirmed_corners(const chosen_circles &circles, const std::array<bool, 4> &held)
{
    std::array<bool, 4> kept = held;
    std::vector<int> sizes;
    for (int z = 0; z < 4; ++z)
        if (held[size_t(z)])
            sizes.push_back(size_of(circles[size_t(z)]));
    if (sizes.size() >= 3) {
        std::sort(sizes.begin(), sizes.end());
        const double median = sizes.size() % 2 ? sizes[sizes.size() / 2]
                                               : 0.5 * (sizes[sizes.size() / 2 - 1] + sizes[sizes.size() / 2]);
        for (int z = 0; z < 4; ++z)
            if (held[size_t(z)] && std::abs(size_of(circles[size_t(z)]) - median) > kSizeTolerance * median)
                kept[size_t(z)] = false;
    }
    if (std::count(kept.begin(), kept.end(), true) < 4)
        return kept;
    // Four of one size that make no sheet: the three that do name the odd
    // one, when it lies clearly off the corner they make.
    int odd = -1;
    double best = HUGE_VAL;
    for (int missing = 0; missing < 4; ++missing) {
        const int corner = 3 - missing, across = corner ^ 1, down = corner ^ 2;
        const cv::Point &c = circles[size_t(corner)].centroid, &a = circles[size_t(across)].centroid,
                        &d = circles[size_t(down)].centroid;
        const corner_misfit m = three_corner_misfit(c, a, d);
        const cv::Point off = circles[size_t(missing)].centroid - (a + d - c);
        const bool clearly_off = std::hypot(double(off.x), double(off.y)) > kOffTolerance * cv::norm(a - c);
        if (m.cosine < kRightAngleTolerance && m.span < kSpanTolerance && clearly_off && m.cosine + m.span < best) {
            best = m.cosine + m.span;
            odd = missing;
        }
    }
    if (odd >= 0)
        kept[size_t(odd)] = false;
    return kept;
}
