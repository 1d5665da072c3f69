#pragma once
// The whole exam answer sheet: as a template image with its sheet mask and
// box grids, or as a page on an active printer painter.
#include "sheets/exam_columns.h"
#include "sheets/sheet_boxes.h"
#include <QImage>
#include <QString>

class QPainter;

// Draws the sheet into `template_image` (replaced, 795 x 1124 RGB32) and into
// `mask` (must be 8-bit one-channel 795 x 1124; receives the sheet mask), and
// fills the six grids (emptied first) and the six field rectangles.
// Returns 1; 0 when the answer area does not fit on the page (the sheet is
// drawn without it and `answer_boxes` stays empty).
int create_exam_mask_main(QImage &template_image, sheet_mask &mask, unsigned int num_quest,
                          unsigned int num_answers, int DNI_ID, int CODI_ID, int GROUP_ID,
                          const QString &id_caption, const QString &code_caption,
                          const QString &group_caption, const QString &title,
                          const QString &instructions, const QString &name_caption,
                          const QString &surname_caption, const QString &date_caption,
                          const QString &logo_path, bool correct_option,
                          unsigned int test_reference, int big_letters, int &num_columns,
                          box_grid &reference_squares, box_grid &id_grid, box_grid &code_grid,
                          box_grid &group_grid, box_grid &answer_boxes,
                          box_grid &right_square_column, BoxRect &name_rect,
                          BoxRect &surname_rect, BoxRect &date_rect, BoxRect &id_rect,
                          BoxRect &code_rect, BoxRect &group_rect, int id_digits);

// The same sheet on a painter active on a printer page (printer units); the
// grids hold printer boxes. Returns 1, or 0 when the answer area does not fit.
int create_exam_mask_pdf(QPainter &painter, unsigned int num_quest, unsigned int num_answers,
                         int DNI_ID, int CODI_ID, int GROUP_ID, const QString &id_caption,
                         const QString &code_caption, const QString &group_caption,
                         const QString &title, const QString &instructions,
                         const QString &name_caption, const QString &surname_caption,
                         const QString &date_caption, bool correct_option,
                         unsigned int test_reference, int big_letters, const QString &logo_path,
                         box_grid_f &reference_squares, box_grid_f &id_grid,
                         box_grid_f &code_grid, box_grid_f &group_grid,
                         box_grid_f &answer_boxes, box_grid_f &right_square_column,
                         BoxRectF &name_rect, BoxRectF &surname_rect, BoxRectF &date_rect,
                         BoxRectF &id_rect, BoxRectF &code_rect, BoxRectF &group_rect,
                         int id_digits);
