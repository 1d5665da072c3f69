#pragma once
// The survey lattice's re-layout and the routines that paint or blank a grid.
#include "sheets/sheet_boxes.h"
#include <vector>

class QPainter;

// Keeps, in lattice order, the slots the n questions of S subjects need in
// K layout columns; clears the flags of the removed slots.
void relayout_encuesta_rows(box_grid &grid, std::vector<bool> &rows_kept, unsigned int n,
                            unsigned int S, unsigned int K);
void relayout_encuesta_rows_pdf(box_grid_f &grid, std::vector<bool> &rows_kept, unsigned int n,
                                unsigned int S, unsigned int K);
// Every box of the grid, corners included, set to `value` on the mask.
void paint_grid_boxes_mask(const box_grid &grid, sheet_mask &mask, unsigned char value);
// Every box covered, outline and interior, in grey `value`.
void paint_grid_boxes(const box_grid &grid, QPainter &painter, int value);
// The 13 page squares at y 50 from x 324, 30 apart: painted where the bit is
// 1, always on the mask and in the grid.
void draw_page_squares(QPainter &painter, sheet_mask &mask, const std::vector<int> &bits,
                       box_grid &grid);
// 1 when the sheet holds every question and its rating rows, else 0.
int encuesta_sheet_result(bool no_rows, unsigned int num_quest, unsigned int num_subjects);
