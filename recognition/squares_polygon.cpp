/*
 * Reduces a closed contour to the few points that keep it within a given distance. Two far-apart
 * points cut the contour into two slices, a stack splits them until each lies near its chord, and
 * a final walk round the result removes points that hardly bend it. `contour` and `polygon` must
 * be two different vectors, since the polygon is cleared before the contour is read.
 */
#include "recognition/squares_polygon.h"
#include <cmath>

// The steps and the arithmetic are cv::approxPolyDP's for integer points
// (4.6), which decide the points kept: differences in int, distances in
// double, slices taken last pushed first.
void closed_polygon::approximate(const std::vector<cv::Point> &contour, double epsilon, std::vector<cv::Point> &polygon)
{
    CV_Assert(epsilon >= 0.0 && epsilon < 1e30);
    polygon.clear();
    int count = int(contour.size());
    if (count == 0)
        return;
    polygon.resize(size_t(count));
    const cv::Point *const src = contour.data();
    cv::Point *const dst = polygon.data();
    stack_.clear();
    // Distances are compared squared, which spares the square roots.
    const double eps = epsilon * epsilon;
    cv::Range slice(0, 0), right_slice(0, 0);
    cv::Point start_pt(-1000000, -1000000), end_pt(0, 0), pt(0, 0);
    int pos = 0, new_count = 0;
    bool le_eps = false;
    auto read = [&count](const cv::Point *from, cv::Point &p, int &at) {
        p = from[at];
        if (++at >= count)
            at = 0;
    };

    // Two points about farthest apart, after three rounds.
    for (int i = 0; i < 3; ++i) {
        double max_dist = 0;
        // After a full round `pos` is back at its start, so adding the offset of the farthest
        // point makes that point the next start.
        pos = (pos + right_slice.start) % count;
        read(src, start_pt, pos);
        for (int j = 1; j < count; ++j) {
            read(src, pt, pos);
            const double dx = pt.x - start_pt.x, dy = pt.y - start_pt.y;
            const double dist = dx * dx + dy * dy;
            if (dist > max_dist) {
                max_dist = dist;
                right_slice.start = j;
            }
        }
        le_eps = max_dist <= eps;
    }
    if (!le_eps) {
        // The two slices share both end points and together cover the whole contour. The one
        // beginning at `pos` is pushed last and so handled first, which keeps the output in
        // contour order.
        right_slice.end = slice.start = pos % count;
        slice.end = right_slice.start = (right_slice.start + slice.start) % count;
        stack_.push_back(right_slice);
        stack_.push_back(slice);
    } else
        dst[new_count++] = start_pt;

    // Each slice split at its point farthest from its chord, until near it.
    while (!stack_.empty()) {
        slice = stack_.back();
        stack_.pop_back();
        end_pt = src[slice.end];
        pos = slice.start;
        read(src, start_pt, pos);
        if (pos != slice.end) {
            const double dx = end_pt.x - start_pt.x, dy = end_pt.y - start_pt.y;
            double max_dist = 0;
            CV_Assert(dx != 0 || dy != 0);
            while (pos != slice.end) {
                read(src, pt, pos);
                // This is the distance to the chord times the chord's length, hence the length in
                // the test below. With a chord of (10, 0), a point 2 off and an epsilon of 3, 20 *
                // 20 = 400 is within 9 * 100 = 900.
                const double dist = std::fabs((pt.y - start_pt.y) * dx - (pt.x - start_pt.x) * dy);
                if (dist > max_dist) {
                    max_dist = dist;
                    // `pos` is already one past the point just read, so its index is one back,
                    // wrapped at 0.
                    right_slice.start = (pos + count - 1) % count;
                }
            }
            le_eps = max_dist * max_dist <= eps * (dx * dx + dy * dy);
        } else {
            le_eps = true;
            start_pt = src[slice.start];
        }
        // Only the start is written, as the slice's end is the start of the slice that follows.
        if (le_eps)
            dst[new_count++] = start_pt;
        else {
            right_slice.end = slice.end;
            slice.end = right_slice.start;
            stack_.push_back(right_slice);
            stack_.push_back(slice);
        }
    }

    // Points on almost straight runs dropped, round the closed polygon.
    count = new_count;
    // The walk begins with the last point as predecessor of the first, so the seam is tested too.
    pos = count - 1;
    read(dst, start_pt, pos);
    int wpos = pos;
    read(dst, pt, pos);
    for (int i = 0; i < count && new_count > 2; i++) {
        read(dst, end_pt, pos);
        const double dx = end_pt.x - start_pt.x, dy = end_pt.y - start_pt.y;
        const double dist = std::fabs((pt.x - start_pt.x) * dy - (pt.y - start_pt.y) * dx);
        const double successive_inner_product =
            (pt.x - start_pt.x) * (end_pt.x - pt.x) + (pt.y - start_pt.y) * (end_pt.y - pt.y);
        // The middle point goes when it lies within epsilon / sqrt(2) of a slanted chord and the
        // path does not turn back. Chords that are exactly horizontal or vertical drop nothing.
        if (dist * dist <= 0.5 * eps * (dx * dx + dy * dy) && dx != 0 && dy != 0 && successive_inner_product >= 0) {
            new_count--;
            dst[wpos] = start_pt = end_pt;
            if (++wpos >= count)
                wpos = 0;
            read(dst, pt, pos);
            // Two points were used up in this turn, the dropped one and `end_pt`, so the count
            // moves twice.
            i++;
            continue;
        }
        dst[wpos] = start_pt = pt;
        if (++wpos >= count)
            wpos = 0;
        pt = end_pt;
    }
    polygon.resize(size_t(new_count));
}
