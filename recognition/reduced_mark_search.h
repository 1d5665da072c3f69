#pragma once
// The dark shapes of the reference-mark search without filtering the whole
// scan. A half-size image of the scan's darkest blocks, opened with kernels a
// little looser than half the full one, holds every block where the full
// filter can leave a dark pixel (the filter only keeps dark squares of the
// kernel's side). The full-size filter then runs only over the regions of
// that image where a mark candidate can lie, so that what follows reads
// exactly what the full search read.
#include "recognition/connected_components.h"
#include <opencv2/core.hpp>
#include <vector>

// The 8-connected regions of a mask, as runs of set pixels along its rows.
struct mask_regions {
    struct run {
        int row, first, last;
    };
    std::vector<run> runs;         // row by row, left to right
    std::vector<int> parent;       // per run, while they are joined
    std::vector<int> order;        // run indices, region by region
    std::vector<int> region_runs;  // per region, its first entry in `order`; one more at the end
    std::vector<cv::Rect> boxes;   // per region
    std::vector<int> areas;        // per region, its pixel count
    void find(const cv::Mat &mask);
    int count() const { return int(boxes.size()); }
};

struct reduced_search_buffers {
    cv::Mat blocks;  // half size: 255 where the filter may leave a dark pixel
    mask_regions regions;          // of `blocks`
    std::vector<cv::Mat> planes;  // per region, the filtered plane over its box, once made
    visit_grid visited;           // a region's labelling
};

// The components the full search labels on its dark mask (the filtered scan
// below 150) in every region where a mark candidate can lie (size and
// place), in the full search's order: each one that can be a candidate is
// the full search's own, point for point. No full-size image is made.
void candidate_components(const cv::Mat &scan, reduced_search_buffers &b, component_list &components);

