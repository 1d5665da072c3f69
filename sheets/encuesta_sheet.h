#pragma once
// The whole survey answer sheet: the exam frame and, below it, one rating row
// per subject of every question.
#include "app/core/records.h"
#include "sheets/sheet_boxes.h"
#include <QImage>
#include <QString>
#include <vector>

class QPainter;

// Row slots of the survey lattice; `rows_kept` has one flag per slot.
inline constexpr int kEncuestaSlots = 128;

// Layout columns (K), row slots per question in a full column (b) and
// questions one sheet holds (M), by the number of subjects.
unsigned int encuesta_layout_columns(unsigned int num_subjects);
unsigned int encuesta_rows_per_block(unsigned int num_subjects);
unsigned int encuesta_max_questions(unsigned int num_subjects);

// Draws the sheet into `template_image` and `mask` (8-bit one-channel
// 795 x 1124) and fills the seven grids (emptied first): reference_squares,
// id_grid, code_grid, group_grid, answer_boxes (the kept rating rows),
// right_square_column, page_squares (only `with_page_squares`).
// `rows_kept` must hold kEncuestaSlots flags, all true; removed slots are cleared.
// Returns 1; 0 when the rating rows do not fit on the page or when there are
// more questions than one sheet holds (the sheet is drawn with what fits).
int create_encuesta_mask_main(QImage &template_image, sheet_mask &mask, unsigned int num_quest,
                              unsigned int num_subjects, unsigned int num_answers, int DNI_ID,
                              int CODI_ID, int GROUP_ID, const QString &id_caption,
                              const QString &code_caption, const QString &group_caption,
                              const QString &title, const QString &instructions,
                              const QString &name_caption, const QString &surname_caption,
                              const QString &date_caption, const QString &logo_path,
                              bool with_question_blocks, int test_reference, int big_letters,
                              bool with_page_squares, int page_id, int &num_columns,
                              box_grid &reference_squares, box_grid &id_grid,
                              box_grid &code_grid, box_grid &group_grid, box_grid &answer_boxes,
                              box_grid &right_square_column, box_grid &page_squares,
                              std::vector<bool> &rows_kept, const struct_plantilla_texts &texts,
                              BoxRect &name_rect, BoxRect &surname_rect, BoxRect &date_rect,
                              BoxRect &id_rect, BoxRect &code_rect, BoxRect &group_rect,
                              int id_digits);

// The same sheet on a painter active on a printer page; always with the
// question blocks, never with page squares. Same result as above.
int create_encuesta_mask_pdf(QPainter &painter, unsigned int num_quest, unsigned int num_subjects,
                             unsigned int num_answers, int DNI_ID, int CODI_ID, int GROUP_ID,
                             const QString &id_caption, const QString &code_caption,
                             const QString &group_caption, const QString &title,
                             const QString &instructions, const QString &name_caption,
                             const QString &surname_caption, const QString &date_caption,
                             int test_reference, int big_letters, const QString &logo_path,
                             std::vector<bool> &rows_kept, const struct_plantilla_texts &texts,
                             box_grid_f &reference_squares, box_grid_f &id_grid,
                             box_grid_f &code_grid, box_grid_f &group_grid,
                             box_grid_f &answer_boxes, box_grid_f &right_square_column,
                             BoxRectF &name_rect, BoxRectF &surname_rect, BoxRectF &date_rect,
                             BoxRectF &id_rect, BoxRectF &code_rect, BoxRectF &group_rect,
                             int id_digits);
