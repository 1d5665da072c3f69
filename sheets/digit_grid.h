#pragma once
// The digit grids of the identification fields: one row per digit value
// (1 .. 9, then 0), one box per digit column, and the label columns beside them.
#include "sheets/sheet_boxes.h"
#include <vector>

class QPainter;

// R rows of K boxes; only the last P columns are printed, all are on the
// mask and in the grid.
void draw_digit_grid(QPainter &painter, sheet_mask &mask, int y0, int x0, int R, int K, int w,
                     int h, int gx, int gy, box_grid &grid, int P);
void draw_digit_grid_pdf(QPainter &painter, double y0, double x0, int R, int K, double w,
                         double h, double gx, double gy, box_grid_f &grid, int P);
// One printed row; `digit_label` 1 .. 10 (10 prints "0").
void draw_digit_row(QPainter &painter, int K, int w, int h, int gx, int x0, int y,
                    int digit_label, int P);
void draw_digit_row_pdf(QPainter &painter, int K, double w, double h, double gx, double x0,
                        double y, int digit_label, std::vector<BoxRectF> &row, int P);
void draw_digit_labels(QPainter &painter, int x, int y0);
// Labels beside the rows of `grid`, from x.
void draw_digit_labels_pdf(QPainter &painter, double x, double y, const box_grid_f &grid);
