#include "recognition/map_confirmation.h"
#include <algorithm>
#include <cmath>

namespace {

// A quarter tells with this many squares, and confirms the map when this
// share of them lies near it: a few boxes centred on a mark's blot or on a
// square the search took twice stay within it.
constexpr int kEnoughToTell = 12;
constexpr double kLeastNear = 0.9;

int quarter_of(const cv::Point2d &p)
{
    return (p.x >= kSheetWidth / 2.0 ? 1 : 0) + (p.y >= kSheetHeight / 2.0 ? 2 : 0);
}

cv::Point2d centre_of(const BoxRect &b)
{
    return {(b.x1 + b.x2) / 2.0, (b.y1 + b.y2) / 2.0};
}

}  // namespace

void map_agreement::add(const box_grid &drawn, const box_grid &centred, const std::vector<std::vector<bool>> &not_found)
{
    for (size_t i = 0; i < drawn.size() && i < centred.size() && i < not_found.size(); ++i)
        for (size_t k = 0; k < drawn[i].size() && k < centred[i].size() && k < not_found[i].size(); ++k) {
            if (not_found[i][k])
                continue;
            const cv::Point2d at = centre_of(drawn[i][k]);
            const size_t q = size_t(quarter_of(at));
            ++found_[q];
            near_[q] += cv::norm(centre_of(centred[i][k]) - at) <= kNearTheMap;
        }
}

double map_agreement::least_share() const
{
    double least = 1;
    for (size_t q = 0; q < 4; ++q)
        if (found_[q] >= kEnoughToTell)
            least = std::min(least, double(near_[q]) / found_[q]);
    return least;
}

bool map_agreement::confirms() const
{
    return least_share() >= kLeastNear;
}

box_grid moved_through(const box_grid &grid, const cv::Matx33d &map)
{
    box_grid out = grid;
    for (auto &row : out)
        for (BoxRect &b : row) {
            const cv::Point2d c = centre_of(b);
            const cv::Vec3d to = map * cv::Vec3d(c.x, c.y, 1);
            const int dx = int(std::lround(to[0] / to[2] - c.x)), dy = int(std::lround(to[1] / to[2] - c.y));
            b = {b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy};
        }
    return out;
}
