#pragma once
// What a printed sheet carries of one version or one person, drawn on the
// sheet's own geometry: the boxes of the ID, CODE and GROUP grids filled
// black, and the values written in the student box. The same for the preview
// image (page units as integers) and for a printer page (reals); a box is
// filled only where its row and its place in the row exist.
#include "app/window_helpers.h"
#include "sheets/sheet_boxes.h"
#include <QPainter>
#include <string>
#include <vector>

namespace sheets {
inline constexpr int kNoValue = -1000;

inline void fill_box(QPainter &p, const BoxRect &b) { p.drawRect(QRect(QPoint(b.x1, b.y1), QPoint(b.x2, b.y2))); }
inline void fill_box(QPainter &p, const BoxRectF &b) { p.drawRect(QRectF(b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1)); }

// A value in one of the student box's places: the name, surname and date at
// 13 points, the ID, code and group at 17. On a printer page the first three
// places are one unit taller and the others two units higher.
inline void write_field(QPainter &p, const std::string &text, const BoxRect &r, int points = 17)
{
    draw_text_in_rect(p, text, r.x1, r.y1, r.x2, r.y2, points, Qt::black, false);
}
inline void write_field(QPainter &p, const std::string &text, const BoxRectF &r, int points = 17)
{
    if (points == 17)
        draw_text_in_rectf(p, text, r.x1, r.y1 - 2, r.x2, r.y2 - 2, points, Qt::black, false);
    else
        draw_text_in_rectf(p, text, r.x1, r.y1, r.x2, r.y2 + 1, points, Qt::black, false);
}

// The digit grid's row of a digit: 1 .. 9 rows 0 .. 8, 0 the last row; -1 for no digit.
inline int digit_row(int digit) { return digit >= 1 && digit <= 9 ? digit - 1 : digit == 0 ? 9 : -1; }

template <typename Box>
void fill_grid_box(QPainter &p, const std::vector<std::vector<Box>> &grid, int row, int index)
{
    if (row >= 0 && row < int(grid.size()) && index >= 0 && index < int(grid[size_t(row)].size()))
        fill_box(p, grid[size_t(row)][size_t(index)]);
}

inline void black_pen_and_brush(QPainter &p)
{
    p.setPen(QColor(0, 0, 0, 255));
    p.setBrush(QBrush(QColor(0, 0, 0, 255), Qt::SolidPattern));
}

// The code: its box when it is a digit, its number written; nothing for kNoValue.
template <typename Box>
void mark_code(QPainter &p, const std::vector<std::vector<Box>> &code_grid, const Box &code_field, int code)
{
    if (code == kNoValue)
        return;
    fill_grid_box(p, code_grid, digit_row(code), 0);
    write_field(p, std::to_string(code), code_field);
}

// The group's tens and units in their columns, and both written; no units, nothing written.
template <typename Box>
void mark_group(QPainter &p, const std::vector<std::vector<Box>> &group_grid, const Box &group_field, int tens,
                int units)
{
    if (tens != kNoValue)
        fill_grid_box(p, group_grid, digit_row(tens), 0);
    if (units == kNoValue)
        return;
    fill_grid_box(p, group_grid, digit_row(units), 1);
    write_field(p, std::to_string(tens) + std::to_string(units), group_field);
}

// The ID's last `columns` places written, and, unless it is blank, its digit
// in each of those columns filled (a place that is no digit fills the 0).
template <typename Box>
void mark_id(QPainter &p, const std::vector<std::vector<Box>> &id_grid, const Box &id_field, const std::string &id,
             int columns)
{
    const int first = 8 - qBound(0, columns, 8);
    write_field(p, id.size() > size_t(first) ? id.substr(size_t(first)) : std::string(), id_field);
    if (id.find_first_not_of(' ') == std::string::npos)
        return;
    for (int j = first; j < 8; ++j) {
        const char c = size_t(j) < id.size() ? id[size_t(j)] : '0';
        fill_grid_box(p, id_grid, digit_row(c >= '0' && c <= '9' ? c - '0' : 0), j);
    }
}
}  // namespace sheets
