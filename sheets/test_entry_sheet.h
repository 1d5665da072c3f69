#pragma once
// The answer sheet of one test as the tests tree lists its fields (field k
// at index k: 1 the reference code, 2 questions, 3 answers or subjects, 4 to
// 6 the ID, code and group grids, 7 the correction rows, 9 the kind, 10 the
// rating boxes), drawn by the personalised entries, which report the box
// grids and the places of the student box for the marks of a version or a
// person. Kind 1 is an exam; any other kind a survey.
#include "app/core/records.h"
#include "sheets/sheet_boxes.h"
#include <QImage>
#include <QStringList>
#include <array>

class QPainter;

struct test_entry_sheet {
    const QStringList &entry;
    const exam_parameters &exam;
    const encuesta_parameters &survey;
    const struct_plantilla_texts &survey_texts;  // the survey's question and subject texts
};

// Grids: reference squares, ID, CODE, GROUP, answers, right column. Places:
// name, surname, date, and where the ID, code and group are written.
using sheet_grids = std::array<box_grid, 6>;
using sheet_places = std::array<BoxRect, 6>;
using sheet_grids_f = std::array<box_grid_f, 6>;
using sheet_places_f = std::array<BoxRectF, 6>;

// The sheet into a new 795 x 1124 picture; the drawer's result (0: the layout does not fit).
int draw_test_entry_image(const test_entry_sheet &sheet, QImage &picture, sheet_grids &grids, sheet_places &places);
// The sheet on a printer page.
int draw_test_entry_pdf(QPainter &painter, const test_entry_sheet &sheet, sheet_grids_f &grids, sheet_places_f &places);
