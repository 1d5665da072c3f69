/*
 * Turns a number into bits and draws each set bit as a line of per_row black squares, one bit
 * under another. Bits come lowest first, so when bits_of_number supplies them the top position is
 * bit 0. fill_square_row_boxes also serves the answer rows and digit grids, so a change to its
 * geometry moves those boxes too.
 */
#include "sheets/code_squares.h"
#include <QPainter>
#include <cmath>

void bits_of_number(unsigned int value, int n, std::vector<int> &bits)
{
    std::vector<int> high_first;
    double remaining = value;
    for (int i = n - 1; i >= 0; --i) {
        // Powers of two are taken from the highest down: 5 with n = 4 tries 8, 4, 2 and 1 and
        // yields 0, 1, 0, 1, which is reversed at the end to 1, 0, 1, 0. Whatever remains of a
        // value too big for n is dropped.
        const double power = std::pow(2.0, i);
        if (remaining >= power) {
            high_first.push_back(1);
            remaining -= power;
        } else {
            high_first.push_back(0);
        }
    }
    bits.assign(high_first.rbegin(), high_first.rend());
}

void paint_square_row(QPainter &painter, int per_row, int p, int q, int r, int x, int y)
{
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    for (int j = 0; j < per_row; ++j)
        painter.drawRect(x + j * (p + r), y, p, q);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
}

void paint_square_row_pdf(QPainter &painter, int per_row, double p, double q, double r, double x,
                          double y, std::vector<BoxRectF> &row)
{
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    for (int j = 0; j < per_row; ++j) {
        const double xj = x + j * (p + r);
        painter.drawRect(QRectF(xj, y, p, q));
        row.push_back({xj, y, xj + p, y + q});
    }
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
}

void fill_square_row_boxes(sheet_mask &mask, int count, int w, int h, int gap, int x, int y,
                           std::vector<BoxRect> &row)
{
    row.clear();
    for (int j = 0; j < count; ++j) {
        const BoxRect box{x + j * (w + gap), y, x + j * (w + gap) + w, y + h};
        fill_box_on_mask(mask, box);
        row.push_back(box);
    }
}

void draw_code_squares(QPainter &painter, sheet_mask &mask, int y0, int x, int n, int per_row,
                       int p, int q, int r, int s, const std::vector<int> &bits, box_grid &grid)
{
    std::vector<BoxRect> row;
    for (int k = 0; k < n; ++k) {
        const int y = y0 + k * (q + s);
        // A bits list shorter than n counts as zeros for the missing positions.
        if (k < int(bits.size()) && bits[k] == 1)
            paint_square_row(painter, per_row, p, q, r, x, y);
        fill_square_row_boxes(mask, per_row, p, q, r, x, y, row);
        grid.push_back(row);
    }
}

void draw_code_squares_pdf(QPainter &painter, int y0, double x, int n, int per_row, double p,
                           double q, double r, double s, const std::vector<int> &bits,
                           box_grid_f &grid)
{
    std::vector<BoxRectF> row;
    for (int k = 0; k < n; ++k) {
        // The painting call appends, so row has to be emptied each time; an unset bit then adds an
        // empty row, which keeps the grid in step with the bit positions.
        row.clear();
        const double y = y0 + k * (q + s);
        if (k < int(bits.size()) && bits[k] == 1)
            paint_square_row_pdf(painter, per_row, p, q, r, x, y, row);
        grid.push_back(row);
    }
}
