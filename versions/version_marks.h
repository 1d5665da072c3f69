#pragma once
// The selected version painted on its answer sheet: the CODE box, the two
// GROUP boxes and the box of each answer filled black, the code and group
// written in the student box.
#include "sheets/personal_marks.h"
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

using sheets::fill_grid_box;

// grids: CODE, GROUP, answers; fields: code and group text places.
template <typename Box>
void paint_version_marks(QPainter &p, const std::vector<std::vector<Box>> &code_grid,
                         const std::vector<std::vector<Box>> &group_grid,
                         const std::vector<std::vector<Box>> &answer_grid, const Box &code_field,
                         const Box &group_field, const marks_request &m)
{
    sheets::black_pen_and_brush(p);
    if (m.use_code != 0)
        sheets::mark_code(p, code_grid, code_field, m.code);
    if (m.use_group != 0)
        sheets::mark_group(p, group_grid, group_field, m.group_tens, m.group_units);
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
