#pragma once
// Measuring the boxes of an aligned page: every decision is the mean
// luminance of a box against one threshold taken from the reference squares.
#include "sheets/sheet_boxes.h"
#include <opencv2/core.hpp>
#include <string>
#include <vector>

// One mean per box, in the grid's shape.
using box_means = std::vector<std::vector<double>>;

// Contrast stretch to grey: every channel becomes 255 (L - Lmin) / (Lmax - Lmin).
void stretch_luminance(cv::Mat &image);
// The same from `from` (8-bit BGR) into `to` (may be `from`).
void stretch_luminance(const cv::Mat &from, cv::Mat &to);
// Mean of 0.299 R + 0.587 G + 0.114 B over x1 <= x < x2, y1 <= y < y2; a box
// of no area gives an undefined mean, which is never dark.
double box_mean_luminance(const cv::Mat &image, int x1, int y1, int x2, int y2);
box_means grid_mean_luminance(const box_grid &grid, const cv::Mat &image);
// Half-way between the darkest mean (at most 100) and the brightest (at least 0).
double marks_threshold(const box_means &means);
// How far below the empty boxes, at least, a faint mark lies: shares of the
// way from their median down to t, over the sheet and among the boxes around.
struct faint_shares {
    double sheet = 0.4;
    double around = 0.3;
};
// A page whose scan was reduced by area to the reading's size: each box mean
// averages every scan pixel under it, so its empty boxes stand further above
// the level than at the scan's size, while pencil just lighter than the
// sheet's level lies within a grey or two of the level among the boxes
// around, and read blank. That level comes a twentieth of the way nearer them.
inline constexpr faint_shares kReducedScanShares{0.4, 0.25};
// The level under which a box that is not dark (at or above t) is still
// clearly darker than the sheet's empty boxes: their median less five times
// their spread, and at least shares.sheet (two fifths) of the way from that
// median down to t. t itself when too few boxes are light to tell.
double faint_mark_level(const box_means &means, double t, const faint_shares &shares = {});
// Per box, the same level from the boxes around it, printed alike: the light
// boxes of its column (the same answer) within six rows, their median less
// four times the sheet's spread about such medians, and at least
// shares.around (three tenths) of the way from it down to t; where the sheet has too few such
// boxes, their median over the sheet. Never below faint_mark_level, so that
// the sheet's own paper, wherever its light or print differs, tells a faint
// mark from an empty box. A row holding a mark is judged as any other: a
// light mark beside a pen mark, or beside a cancelled one, is faint there too.
box_means faint_mark_levels(const box_means &means, double t, const faint_shares &shares = {});

// Dark-box bits column by column (box i of every row, then box i + 1).
std::vector<bool> boxes_to_bits(const box_means &means, double t);
// Row by row, over the box count of the first row.
std::vector<bool> boxes_to_bits_by_row(const box_means &means, double t);
// Sum of 2^k over the set bits k < n.
int bits_to_number(int n, const std::vector<bool> &bits);
// Per digit column, the row index of its only dark box, or -1.
std::vector<int> read_digit_columns(const box_means &means, double t);

// Per answer row, the letters ("A" + j) and the indices j of its dark boxes.
struct dark_answer_boxes {
    std::vector<std::string> letters;
    std::vector<std::vector<int>> indices;
};
// Also draws a pixel cross on every dark box.
dark_answer_boxes read_answer_boxes(const box_grid &answer_boxes, const box_means &means, cv::Mat &image,
                                    double t);
