#pragma once
// The three types where the sheet drawers and the mark reader meet: a box of
// the answer sheet in page units, a grid of such boxes, and the sheet mask.
#include "sheets/sheet_page.h"
#include <opencv2/core.hpp>
#include <vector>

// One box; the mask fills it corner to corner inclusive, a reader measures
// x1 <= x < x2, y1 <= y < y2.
struct BoxRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// The printer twin, in printer units.
struct BoxRectF {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// Rows of boxes, each row one printed row from left to right.
using box_grid = std::vector<std::vector<BoxRect>>;
using box_grid_f = std::vector<std::vector<BoxRectF>>;

// 8-bit one-channel, kSheetWidth x kSheetHeight, white except the recorded
// boxes (black) and the reference-mark outlines.
using sheet_mask = cv::Mat;

// A new all-white mask.
inline sheet_mask new_sheet_mask()
{
    return sheet_mask(kSheetHeight, kSheetWidth, CV_8UC1, cv::Scalar(255));
}

// Fills a box black on the mask, corners included, clipped to the page.
void fill_box_on_mask(sheet_mask &mask, const BoxRect &box);
// The same with any grey value (255 blanks a box again).
void paint_box_on_mask(sheet_mask &mask, const BoxRect &box, unsigned char value);

// Empties a grid the way every drawer does before it appends its rows.
template <typename Grid>
void clear_grid(Grid &grid)
{
    for (auto &row : grid)
        row.clear();
    grid.clear();
}
