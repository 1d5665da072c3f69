#pragma once
// Shapes of a scan that may be reference marks: the four corner circles and
// the middle mark on the top edge (on the bottom edge when upside down).
#include "recognition/connected_components.h"
#include <opencv2/core.hpp>
#include <array>
#include <vector>

struct mark_candidate {
    int mean_x = 0;  // centroid, sums divided by the count, rounded down
    int mean_y = 0;
    int count = 0;
    int width = 0;   // max x - min x
    int height = 0;  // max y - min y
    int min_x = 0;
    int max_x = 0;
    int min_y = 0;
    int max_y = 0;
    int corner_x = 0;  // outer corner point (corner candidates only)
    int corner_y = 0;
    bool extreme = false;  // its zone's current extreme (corner candidates only)
    // How nearly its pixels make a disc: in thousandths, the overlap (shared
    // over joined area) with the disc of its mean extent about its centroid.
    int disc_overlap = 0;
};

enum corner_zone_index { zone_top_left = 0, zone_top_right = 1, zone_bottom_left = 2, zone_bottom_right = 3 };

// The candidates of one corner zone and the zone's extreme: the one lying
// furthest out in both coordinates, with its width and height.
struct corner_zone {
    std::vector<mark_candidate> candidates;
    cv::Point extreme;
    int width = 0;
    int height = 0;
    cv::Rect extent;     // the extreme's pixels, min to max
    bool found = false;  // at least one candidate was seen in the zone
};

// The pixels a candidate spans, min to max inclusive.
cv::Rect candidate_extent(const mark_candidate &c);

using corner_zones = std::array<corner_zone, 4>;
// [0] near the middle of the top edge, [1] of the bottom edge.
using middle_candidate_lists = std::array<std::vector<mark_candidate>, 2>;

// The outer corner of a circle's extent in a zone, from its centroid and size.
cv::Point corner_point(int zone, const cv::Point &centroid, int width, int height);

// `image` gives only the width and height.
void find_corner_mark_candidates(const cv::Mat &image, const component_list &components, corner_zones &zones);
void find_middle_mark_candidates(const cv::Mat &image, const component_list &components,
                                 middle_candidate_lists &middle);
