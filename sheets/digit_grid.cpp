/*
 * Draws digit grids and the labels beside them, on an image with a mask or on a printer page. Row
 * i carries the label i + 1, and the tenth prints 0. Columns that are not printed are still
 * recorded, so a column index means the same whatever P is. The printer labels read their heights
 * from the finished grid, so the grid has to be drawn first.
 */
#include "sheets/digit_grid.h"
#include "app/core/globals.h"
#include "sheets/code_squares.h"
#include "sheets/sheet_state.h"
#include "sheets/sheet_text.h"
#include <QPainter>

namespace {
QString digit_text(int digit_label)
{
    return digit_label >= 10 ? QStringLiteral("0") : QString::number(digit_label);
}

constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
}  // namespace

void draw_digit_row(QPainter &painter, int K, int w, int h, int gx, int x0, int y,
                    int digit_label, int P)
{
    painter.setFont(__b_big_letters ? sheet_font(7 + 2 + __i32_font_size_offset, true)
                                    : sheet_font(7 + __i32_font_size_offset, false));
    painter.setPen(__QC_letter_grey);
    for (int j = 0; j < K; ++j) {
        // Skips the leading columns: with K = 8 and P = 5, columns 0 to 2 are left out and 3 to 7
        // drawn. P = 0 draws none, and a P of K or more draws all.
        if (j < K - P)
            continue;
        const int x = x0 + j * (w + gx);
        painter.setPen(Qt::black);
        painter.drawRect(x, y, w, h);
        painter.setPen(__QC_letter_grey);
        painter.drawText(QRect(x + 1, y + 1, w, h), kCentred, digit_text(digit_label));
        painter.setPen(Qt::black);
    }
}

void draw_digit_grid(QPainter &painter, sheet_mask &mask, int y0, int x0, int R, int K, int w,
                     int h, int gx, int gy, box_grid &grid, int P)
{
    std::vector<BoxRect> row;
    for (int i = 0; i < R; ++i) {
        const int y = y0 + i * (h + gy);
        draw_digit_row(painter, K, w, h, gx, x0, y, i + 1, P);
        fill_square_row_boxes(mask, K, w, h, gx, x0, y, row);
        grid.push_back(row);
    }
}

void draw_digit_row_pdf(QPainter &painter, int K, double w, double h, double gx, double x0,
                        double y, int digit_label, std::vector<BoxRectF> &row, int P)
{
    painter.setFont(__b_big_letters ? sheet_font(7 + __i32_font_size_offset + 3.8, true)
                                    : sheet_font(7 + 2 + __i32_font_size_offset, false));
    painter.setPen(__QC_letter_grey);
    for (int j = 0; j < K; ++j) {
        const double x = x0 + j * (w + gx);
        // Recorded before the skip test, so hidden columns keep their place in the row. The row is
        // only appended to; draw_digit_grid_pdf passes a new one for each line.
        row.push_back({x, y, x + w, y + h});
        if (j < K - P)
            continue;
        painter.setPen(Qt::black);
        painter.drawRect(QRectF(x, y, w, h));
        painter.setPen(__QC_letter_grey);
        painter.drawText(QRectF(x, y - (__b_big_letters ? 0.5 : 1.0), w, h + 2), kCentred,
                         digit_text(digit_label));
        painter.setPen(Qt::black);
    }
}

void draw_digit_grid_pdf(QPainter &painter, double y0, double x0, int R, int K, double w,
                         double h, double gx, double gy, box_grid_f &grid, int P)
{
    for (int i = 0; i < R; ++i) {
        std::vector<BoxRectF> row;
        draw_digit_row_pdf(painter, K, w, h, gx, x0, y0 + i * (h + gy), i + 1, row, P);
        grid.push_back(row);
    }
}

void draw_digit_labels(QPainter &painter, int x, int y0)
{
    painter.setFont(sheet_font(9 + __i32_font_size_offset + (__b_big_letters ? 1 : 0), false));
    painter.setPen(Qt::black);
    // Labels are a fixed 14 apart, from y0 + 7 to y0 + 119 for the 9, and the 0 follows at y0 +
    // 133; they keep step only with a grid whose h + gy is 14.
    for (int k = 0; k < 9; ++k)
        painter.drawText(QPoint(x, y0 + 7 + 14 * k), QString::number(k + 1));
    painter.drawText(QPoint(x, y0 + 133), QStringLiteral("0"));
}

void draw_digit_labels_pdf(QPainter &painter, double x, double /*y*/, const box_grid_f &grid)
{
    painter.setFont(sheet_font(9 + __i32_font_size_offset + (__b_big_letters ? 2 : 1), false));
    painter.setPen(Qt::black);
    for (std::size_t i = 1; i <= grid.size(); ++i) {
        const std::vector<BoxRectF> &row = grid[i - 1];
        // An empty row gets no label, but i still counts it, so the later numbers do not shift.
        if (row.empty())
            continue;
        const double y1 = row.front().y1, y2 = row.front().y2;
        QRectF rect;
        // The rectangle reaches above and below the row so that the centred text lands near the
        // row's middle: -8.5 + 17.8 / 2 puts its centre 0.4 below, and the next two cases 1.1 and
        // 0.1 below.
        if (__b_big_letters)
            rect = QRectF(x, y1 - 8.5, 30, (y2 - y1) + 17.8);
        else if (__ui32_use_margins_pdf == 0)
            rect = QRectF(x, y1 - 7.8, 30, (y2 - y1) + 17.8);
        else if (__ui32_use_margins_pdf == 1)
            rect = QRectF(x, y1 - 7.4, 30, (y2 - y1) + 15);
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                         i <= 9 ? QString::number(i) : QStringLiteral("0"));
    }
}
