#include "recognition/orientation_check.h"
#include <algorithm>
#include <cstdlib>

namespace {

// Line pixels strictly inside the candidate's box around its centroid.
int line_pixels_inside(const ImageMask &lines, const mark_candidate &c)
{
    const int x_from = std::max(0, c.mean_x - c.width / 2 + 1);
    const int x_to = std::min(lines.cols - 1, c.mean_x + c.width / 2 - 1);
    const int y_from = std::max(0, c.mean_y - c.height / 2 + 1);
    const int y_to = std::min(lines.rows - 1, c.mean_y + c.height / 2 - 1);
    int count = 0;
    for (int y = y_from; y <= y_to; ++y)
        for (int x = x_from; x <= x_to; ++x)
            count += lines.pixel(x, y) == 255;
    return count;
}

double max_over_min(double a, double b)
{
    return std::max(a, b) / std::min(a, b);
}

// One edge's test: the candidate nearest its midpoint (by `distance`) that a
// line crosses, accepted when it lies symmetrically between the two corners.
template <class Distance>
bool test_edge(const ImageMask &lines, const std::vector<mark_candidate> &candidates, int left_x, int right_x,
               int half, double limit, Distance distance, cv::Point &middle)
{
    int best = 999999;
    bool chosen = false;
    double ratio = 0, ratio2 = 0;
    cv::Point centroid;
    for (const mark_candidate &c : candidates) {
        if (line_pixels_inside(lines, c) == 0)
            continue;
        const int d = distance(c);
        if (d < best) {
            best = d;
            chosen = true;
            const double dist1 = std::abs(left_x - c.mean_x);
            const double dist2 = std::abs(right_x - c.mean_x);
            ratio = max_over_min(dist1, dist2);
            ratio2 = max_over_min(dist1, double(half));
            centroid = {c.mean_x, c.mean_y};
        }
    }
    if (chosen && ratio < limit && ratio2 < limit) {
        middle = centroid;
        return true;
    }
    return false;
}

}  // namespace

int checkRotation2(const ImageMask &lines, const middle_candidate_lists &candidates, const cv::Point &pTI,
                   const cv::Point &pTD, const cv::Point &pDI, const cv::Point &pDD, cv::Point &middle)
{
    // Upright: ranked by horizontal distance plus the square of the vertical one.
    const int mx = pTI.x + (pTD.x - pTI.x) / 2;
    const int my = (pTI.y + pTD.y) / 2;
    const int half = std::abs((pTD.x - pTI.x) / 2);
    auto top_distance = [&](const mark_candidate &c) {
        const int dy = my - c.mean_y;
        return std::abs(mx - c.mean_x) + dy * dy;
    };
    if (test_edge(lines, candidates[0], pTI.x, pTD.x, half, 1.25, top_distance, middle))
        return 0;
    // Upside down: a stricter limit, ranked by the horizontal distance alone.
    const int mxb = pDI.x + (pDD.x - pDI.x) / 2;
    const int halfb = (pDD.x - pDI.x) / 2;
    auto bottom_distance = [&](const mark_candidate &c) { return std::abs(mxb - c.mean_x); };
    if (test_edge(lines, candidates[1], pDI.x, pDD.x, halfb, 1.2, bottom_distance, middle))
        return 1;
    return -1;
}
