#pragma once
// Marks as a class draws them, each to its own numbers: an instrument's flat
// grey, a solid fill short of the box's sides, a scribble of strokes across
// it or a cross from corner to corner; and dots left on the page.
#include "sheets/sheet_boxes.h"
#include <opencv2/core.hpp>
#include <vector>

namespace scan_sim {

// One stroke of a scribble across its box: at `along` of the box's height,
// moved `jitter` pixels up or down, its ends `short_left` and `short_right`
// of the box's width short of its sides, its right end `slope` pixels
// lower than its left, `thickness` sheet units wide (a unit is 1/795 of the
// page's width).
struct hand_stroke {
    double along = 0.5, jitter = 0, short_left = 0, short_right = 0, slope = 0, thickness = 2;
};
enum class hand_shape { fill, scribble, cross };
struct hand_mark {
    BoxRect box;
    int grey = 40;  // the instrument's flat grey
    hand_shape shape = hand_shape::fill;
    // A fill: left, top, right and bottom margins, shares of the box's width and height.
    double margins[4] = {0, 0, 0, 0};
    std::vector<hand_stroke> strokes;  // a scribble's
    double thickness = 2.5;            // a cross's diagonals, sheet units
};
// A dot `radius` pixels across at `at` (page units), of `grey`.
struct page_dot {
    cv::Point2d at;
    int radius = 1;
    int grey = 0;
};
// Ink darkens what lies under it: the print stays black under a grey pen.
void draw_hand_marks(cv::Mat &paper, const std::vector<hand_mark> &marks, int dpi);
void draw_page_dots(cv::Mat &paper, const std::vector<page_dot> &dots, int dpi);

}  // namespace scan_sim
