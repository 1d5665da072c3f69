#pragma once
// Columns of code squares: a number written as filled squares, one bit per
// square, with every square's box on the mask.
#include "sheets/sheet_boxes.h"
#include <vector>

class QPainter;

// bits[i] = bit i of the value (weight 2^i), i = 0 .. n-1; 2^n - 1 or more sets every bit.
void bits_of_number(unsigned int value, int n, std::vector<int> &bits);

// n squares from y0 down, q + s apart; a square is painted only when its bit
// is 1, but always filled on the mask and recorded.
void draw_code_squares(QPainter &painter, sheet_mask &mask, int y0, int x, int n, int per_row,
                       int p, int q, int r, int s, const std::vector<int> &bits, box_grid &grid);
// Printer twin: a square's row holds its box only when it is printed.
void draw_code_squares_pdf(QPainter &painter, int y0, double x, int n, int per_row, double p,
                           double q, double r, double s, const std::vector<int> &bits,
                           box_grid_f &grid);

// Filled black squares of one position; leaves a solid white brush.
void paint_square_row(QPainter &painter, int per_row, int p, int q, int r, int x, int y);
void paint_square_row_pdf(QPainter &painter, int per_row, double p, double q, double r, double x,
                          double y, std::vector<BoxRectF> &row);
// `count` boxes of w x h, `gap` apart, from (x, y): filled on the mask and
// recorded in `row` (emptied first).
void fill_square_row_boxes(sheet_mask &mask, int count, int w, int h, int gap, int x, int y,
                           std::vector<BoxRect> &row);
