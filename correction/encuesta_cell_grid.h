#pragma once
// Which answer-box slot of a survey sheet belongs to which subject cell of a
// question. Every listing of survey cells (result columns, result cells, box
// file lines) walks the tables in grid order.
#include "sheets/sheet_boxes.h"
#include <QtGlobal>
#include <array>
#include <functional>
#include <vector>

inline constexpr int kNoCell = 1000;

// rows x columns = 4 x 3; each cell a slot number or kNoCell.
using encuesta_cell_table = std::array<std::array<int, 3>, 4>;
using encuesta_cell_grid = std::vector<encuesta_cell_table>;

void build_encuesta_cell_grid(const box_grid &grid, quint32 question_count, int cells_per_question,
                              encuesta_cell_grid &cells);

// Calls `visit` with the slot of every present cell of one table, column by
// column and, within a column, row by row.
void for_each_present_cell(const encuesta_cell_table &table, const std::function<void(int slot)> &visit);
