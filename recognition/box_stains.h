#pragma once
// Telling dirt from a mark in a box read dark: a stain or smear over a side
// or a corner of an empty box darkens it as a mark does, but its darkness
// lies on one side and runs on past the box's edge there.
#include "sheets/sheet_boxes.h"
#include <opencv2/core.hpp>

// Whether the dark box `box` of the page (8-bit BGR, grey) holds a stain
// across its edge rather than a mark: one half of its inside is dark and the
// other under half as dark, it stays dark just beyond the box on that
// side, the box's printed outline shows on the opposite side, where the box
// lies (a box moved beside its mark, on a bent page, has none there), and
// the dark half is lighter than a pen's ink in `tone`, the same page before
// its dark pixels were blackened (8-bit, one channel). Never without a tone:
// a pen's fill over half a box and past its edge looks the same.
// The print's black in `tone` is `black`: a scan's brightness raised lifts
// a pen's ink with it, toward a smear's tone against the paper, but not
// against the print.
bool stain_across_edge(const cv::Mat &page, const cv::Mat &tone, const BoxRect &box, int black = 0);
// The print's black in `tone`: the median inside the darkest of the printed
// `squares` (their mean luminance `means`), clear of its edge; 0 when there
// is no tone or no square printed solid.
int print_black(const cv::Mat &tone, const box_grid &squares, const std::vector<std::vector<double>> &means);
