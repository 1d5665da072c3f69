/*
 * Thins a full lattice of survey rows down to the rows a sheet needs, and paints or blanks whole
 * grids of boxes. The image and printer versions share one template, so equal counts keep equal
 * slots. Blank a lattice before its re-layout, because dropped boxes are gone from the grid
 * afterwards.
 */
#include "sheets/encuesta_layout.h"
#include "sheets/code_squares.h"
#include "sheets/encuesta_blocks.h"
#include "sheets/encuesta_sheet.h"
#include <QPainter>

namespace {
// Kept slots of the lattice: in each layout column, one run of rows per
// question after one empty slot, two empty slots between runs.
std::vector<bool> kept_slots(unsigned int n, unsigned int S, unsigned int K)
{
    std::vector<bool> kept(kEncuestaSlots, false);
    const unsigned int b = encuesta_rows_per_block(S);
    for (unsigned int c = 0; c < K && c < 4; ++c) {
        const std::size_t rows = encuesta_column_subjects(S, int(c)).size();
        for (unsigned int q = 0; q < n; ++q)
            for (std::size_t j = 0; j < rows; ++j) {
                // Each layout column owns 32 slots. With S = 8, b is 2 and questions start 4 slots
                // apart, so c = 1, q = 2, j = 1 gives 32 + 1 + 8 + 1 = 42. An n above
                // encuesta_max_questions would run into the next column's slots.
                const std::size_t slot = 32 * c + 1 + q * (b + 2) + j;
                if (slot < kept.size())
                    kept[slot] = true;
            }
    }
    return kept;
}

// Needs the untouched lattice, where a row's index is its slot number. The swap leaves a compacted
// grid, and from then on only rows_kept tells which slots the rows came from. An empty grid leaves
// the flags alone.
template <typename Grid>
void relayout_rows(Grid &grid, std::vector<bool> &rows_kept, unsigned int n, unsigned int S,
                   unsigned int K)
{
    if (grid.empty())
        return;
    if (rows_kept.size() < std::size_t(kEncuestaSlots))
        rows_kept.resize(kEncuestaSlots, true);
    const std::vector<bool> kept = kept_slots(n, S, K);
    Grid result;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (i < kept.size() && kept[i])
            result.push_back(grid[i]);
        else if (i < rows_kept.size())
            rows_kept[i] = false;
    }
    grid.swap(result);
}
}  // namespace

int encuesta_sheet_result(bool no_rows, unsigned int num_quest, unsigned int num_subjects)
{
    return no_rows || num_quest > encuesta_max_questions(num_subjects) ? 0 : 1;
}

void relayout_encuesta_rows(box_grid &grid, std::vector<bool> &rows_kept, unsigned int n,
                            unsigned int S, unsigned int K)
{
    relayout_rows(grid, rows_kept, n, S, K);
}

void relayout_encuesta_rows_pdf(box_grid_f &grid, std::vector<bool> &rows_kept, unsigned int n,
                                unsigned int S, unsigned int K)
{
    relayout_rows(grid, rows_kept, n, S, K);
}

void paint_grid_boxes_mask(const box_grid &grid, sheet_mask &mask, unsigned char value)
{
    for (const auto &row : grid)
        for (const BoxRect &box : row)
            paint_box_on_mask(mask, box, value);
}

// The painter's pen and brush stay in this grey on return, so the caller must reset them.
void paint_grid_boxes(const box_grid &grid, QPainter &painter, int value)
{
    const QColor color(value, value, value);
    painter.setPen(color);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    for (const auto &row : grid)
        for (const BoxRect &box : row)
            painter.drawRect(box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
}

void draw_page_squares(QPainter &painter, sheet_mask &mask, const std::vector<int> &bits,
                       box_grid &grid)
{
    std::vector<BoxRect> row;
    for (int k = 0; k < 13; ++k) {
        const int x = 324 + 30 * k;
        // A bit missing from a short vector counts as 0.
        if (k < int(bits.size()) && bits[k] == 1)
            paint_square_row(painter, 1, 20, 10, 10, x, 50);
        fill_square_row_boxes(mask, 1, 20, 10, 10, x, 50, row);
        grid.push_back(row);
    }
}

