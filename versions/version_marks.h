#pragma once
// The selected version painted on its answer sheet: the CODE box, the two
// GROUP boxes and the box of each answer filled black, the code and group
// written in the student box. The same for the preview image (page units as
// integers) and for a printer page (reals). A box is filled only when its
// row and its place in the row exist.
#include "app/window_helpers.h"
#include "sheets/sheet_boxes.h"
#include <QPainter>
#include <array>
#include <string>
#include <vector>

namespace versions {
struct marks_request {
    int use_code = 0;
    int use_group = 0;
    int code = 0;
    int group_tens = 0;
    int group_units = 0;
    bool answers = true;          // fill the answer boxes too
    bool correction_rows = false;  // exam: answer row 2i, correction row 2i + 1
    bool survey = false;
    bool exam = true;              // neither: no answer marked
    // Survey: the answer-grid row of each sub-item, in the cells' order.
    std::vector<int> survey_slots;
    std::vector<int> answer_indexes;
};

inline void fill_box(QPainter &p, const BoxRect &b) { p.drawRect(QRect(QPoint(b.x1, b.y1), QPoint(b.x2, b.y2))); }
inline void fill_box(QPainter &p, const BoxRectF &b) { p.drawRect(QRectF(b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1)); }
inline void write_field(QPainter &p, const std::string &text, const BoxRect &r)
{
    draw_text_in_rect(p, text, r.x1, r.y1, r.x2, r.y2, 17, Qt::black, false);
}
inline void write_field(QPainter &p, const std::string &text, const BoxRectF &r)
{
    draw_text_in_rectf(p, text, r.x1, r.y1 - 2, r.x2, r.y2 - 2, 17, Qt::black, false);
}

// The digit grid's row of a digit: 1 .. 9 rows 0 .. 8, 0 the last row; -1 for no digit.
inline int digit_row(int digit) { return digit >= 1 && digit <= 9 ? digit - 1 : digit == 0 ? 9 : -1; }

template <typename Box>
void fill_grid_box(QPainter &p, const std::vector<std::vector<Box>> &grid, int row, int index)
{
    if (row >= 0 && row < int(grid.size()) && index >= 0 && index < int(grid[size_t(row)].size()))
        fill_box(p, grid[size_t(row)][size_t(index)]);
}

// grids: CODE, GROUP, answers; fields: code and group text places.
template <typename Box>
void paint_version_marks(QPainter &p, const std::vector<std::vector<Box>> &code_grid,
                         const std::vector<std::vector<Box>> &group_grid,
                         const std::vector<std::vector<Box>> &answer_grid, const Box &code_field,
                         const Box &group_field, const marks_request &m)
{
    p.setPen(QColor(0, 0, 0, 255));
    p.setBrush(QBrush(QColor(0, 0, 0, 255), Qt::SolidPattern));
    if (m.use_code != 0) {
        fill_grid_box(p, code_grid, digit_row(m.code), 0);
        write_field(p, std::to_string(m.code), code_field);
    }
    if (m.use_group != 0) {
        fill_grid_box(p, group_grid, digit_row(m.group_tens), 0);
        fill_grid_box(p, group_grid, digit_row(m.group_units), 1);
        write_field(p, std::to_string(m.group_tens) + std::to_string(m.group_units), group_field);
    }
    if (!m.answers)
        return;
    if (m.exam && !m.survey) {
        for (size_t i = 0; i < m.answer_indexes.size(); ++i)
            fill_grid_box(p, answer_grid, m.correction_rows ? int(2 * i) : int(i), m.answer_indexes[i]);
    } else if (m.survey) {
        for (size_t a = 0; a < m.survey_slots.size() && a < m.answer_indexes.size(); ++a)
            fill_grid_box(p, answer_grid, m.survey_slots[a], m.answer_indexes[a]);
    }
}
}  // namespace versions
