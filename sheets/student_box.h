#pragma once
// The student box: handwriting lines for name, surname, date and the ID,
// CODE and GROUP fields, whose writing areas go back to the caller.
#include "sheets/sheet_boxes.h"
#include <QColor>
#include <QString>
#include <vector>

class QPainter;

// Field indices, in the order the rectangles are returned.
enum student_field { field_name, field_surname, field_date, field_id, field_code, field_group };
enum field_span { span_full, span_left, span_right };

struct student_box_line {
    student_field field;
    int top;
    field_span span;
};

// The lines the box holds for these grid flags; false (and no lines) when a
// flag is neither 0 nor 1.
bool student_box_layout(int DNI_ID, int CODI_ID, int GROUP_ID,
                        std::vector<student_box_line> &lines);

// A field that is not on the sheet.
inline constexpr int kNoField = -1000;

void draw_student_box(QPainter &painter, int x1, int y1, int x2, int y2, int DNI_ID, int CODI_ID,
                      int GROUP_ID, const QString &id_caption, const QString &code_caption,
                      const QString &group_caption, int base_size, const QColor &color,
                      BoxRect &name_rect, BoxRect &surname_rect, BoxRect &date_rect,
                      BoxRect &id_rect, BoxRect &code_rect, BoxRect &group_rect);
void draw_student_box_pdf(QPainter &painter, double sx, double sy, double x1, double y1,
                          double x2, double y2, int DNI_ID, int CODI_ID, int GROUP_ID,
                          const QString &id_caption, const QString &code_caption,
                          const QString &group_caption, int base_size, const QColor &color,
                          BoxRectF &name_rect, BoxRectF &surname_rect, BoxRectF &date_rect,
                          BoxRectF &id_rect, BoxRectF &code_rect, BoxRectF &group_rect);

// Whether a caption of the student box as typed (a field's title: name, surname,
// date, ID, code, group) shows whole in its box, on one line, as the sheet
// draws it on the page's picture, with letters big or not; the PDF, whose
// letters are larger, makes such a caption smaller to keep it whole. The
// GROUP title's box is the one beside the CODE field's line, short of its own.
bool student_caption_fits(const QString &caption, bool big_letters, student_field field = field_name);
