#pragma once
// Re-centres the answer boxes of one aligned sheet on the printed box outlines
// found in it, moves the boxes of enabled row slots by their measured or
// estimated displacement, and rebuilds the sheet mask from the result.
#include "recognition/map_confirmation.h"
#include "recognition/square_field.h"
#include "recognition/square_regions.h"
#include "recognition/squares.h"
#include "sheets/sheet_boxes.h"
#include <opencv2/core.hpp>
#include <vector>

// Where each answer row sits in the lattice of row slots (column c = slot /
// rows per column, row r = slot % rows per column), and which slots are kept
// out of the displacement steps.
struct row_slot_layout {
    std::vector<int> row_slot;   // slot of answer row i
    std::vector<bool> excluded;  // per slot: no displacement step
};

// Exam sheets: row i is slot i; every slot set in `slot_exclusion_bits` is
// excluded (the exam run passes 128 set bits).
row_slot_layout exam_row_slots(const std::vector<bool> &slot_exclusion_bits);
// Survey sheets: row i is the slot of the i-th kept row of `rows_kept` (as the
// survey drawer leaves it), and kept slots take part in the displacement steps.
row_slot_layout survey_row_slots(const std::vector<bool> &rows_kept);

// The steps of squares_process, in order.
// Per box of the grid, true when no printed square was found under it (the
// box then keeps its place); found boxes are centred on their square.
using found_flags = std::vector<std::vector<bool>>;
found_flags recentre_boxes(box_grid &grid, square_regions &squares);
// A printed outline lies where its neighbours' lie, moved as smoothly as
// paper and lens bend a page. A square found more than kOffNeighbours
// pixels off the displacement of the found boxes around it (within
// kNeighbourReach box sizes, at least three of them) is the outline run
// into a smear or a mark, or two outlines bridged by one: such a box, of
// `centred` (the boxes of `placed` centred on their squares), follows the
// median displacement of those around it instead, and counts as not found.
// A box is 10 units tall: a grey smear on its side pulls its square by 2,
// while neighbouring squares scatter by 1.
inline constexpr int kOffNeighbours = 1;
inline constexpr int kNeighbourReach = 3;
found_flags follow_neighbours(box_grid &centred, const box_grid &placed, found_flags not_found);
// Boxes of enabled slots: the template box moved by the measured displacement,
// or, when not found, by the mean of its found neighbours'.
void displace_boxes(box_grid &pregPoints, const box_grid &template_grid, const found_flags &not_found,
                    int boxes_per_row, int rows_per_column, int column_count, const row_slot_layout &layout);
// A grid of printed boxes or squares (the code squares, the digit grids)
// where the aligned sheet shows them: a box found is centred on its square,
// the others follow the median displacement of those found (none found: all
// stay). Their darkness is then measured where they are, not where expected.
// Returns, per box, true when none was found.
found_flags locate_printed_boxes(box_grid &grid, square_regions &squares);
// The mask holds only the boxes (x1 <= x < x2, y1 <= y < y2), and their
// pixels are tinted in the work image.
void rebuild_sheet_mask(const box_grid &grid, sheet_mask &mask, cv::Mat &page_work);

// `aligned` is the output of create_roi (the found squares are painted green
// into it); `page_work` is overwritten with a page-size work image; `mask` is
// rebuilt from the corrected boxes. `pregPoints` is corrected in place and
// copied into `corrected`; `template_grid` holds the boxes as drawn. Each of
// `located` is moved by locate_printed_boxes (they stay out of the mask).
// Squares are searched within `search_margin` aligned pixels of the boxes of
// `pregPoints` and `located` (square_search_margin). Returns how the squares
// found stand against the places the map gave the boxes, and against the
// field's when one moved them. Fields are fitted to `field_degree`
// (square_field.h).
squares_agreement squares_process(cv::Mat &aligned, cv::Mat &page_work, sheet_mask &mask, box_grid &pregPoints,
                                  box_grid &corrected, const box_grid &template_grid, contour_storage &storage,
                                  square_finder_buffers &buffers, int boxes_per_row, int rows_per_column,
                                  int column_count, const row_slot_layout &layout,
                                  const std::vector<box_grid *> &located = {},
                                  int search_margin = square_search_margin(false),
                                  int field_degree = kMapFieldDegree);
// How the squares found within `search_margin` aligned pixels of the boxes
// of `grids` stand against those boxes' places, as squares_process would
// centre them; nothing is painted, so that a map can be tried and dropped.
map_agreement squares_agree(const cv::Mat &aligned, const std::vector<const box_grid *> &grids,
                            contour_storage &storage, square_finder_buffers &buffers, int search_margin);
// The same with the exam layout of `slot_exclusion_bits`.
void squares_process(cv::Mat &aligned, cv::Mat &page_work, sheet_mask &mask, box_grid &pregPoints,
                     box_grid &corrected, const box_grid &template_grid, contour_storage &storage,
                     square_finder_buffers &buffers, int boxes_per_row, int rows_per_column, int column_count,
                     const std::vector<bool> &slot_exclusion_bits);
