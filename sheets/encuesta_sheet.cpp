/*
 * Draws a survey sheet by two routes: as an image with its mask and box grids, or on a printer
 * painter with boxes in printer units. Both derive the layout columns from the subjects, cap the
 * questions, draw the frame, get a lattice of 128 row slots, thin it with the re-layout and draw
 * the question blocks on the rows left. The image route paints the lattice and then blanks it,
 * while the printer route only measures it. Reference marks and the brand line follow the rows.
 */
#include "sheets/encuesta_sheet.h"
#include "sheets/answer_area.h"
#include "sheets/code_squares.h"
#include "sheets/encuesta_blocks.h"
#include "sheets/encuesta_layout.h"
#include "sheets/exam_sheet.h"
#include "sheets/reference_marks.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_logo.h"
#include "sheets/sheet_state.h"
#include <QPainter>
#include <QPicture>
#include <algorithm>

unsigned int encuesta_layout_columns(unsigned int num_subjects)
{
    return num_subjects <= 3 ? num_subjects : 4;
}

// Up to four layout columns share a question's subjects, so one, two and three rows have room for
// 4, 8 and 12 of them; 7 subjects need 2 rows.
unsigned int encuesta_rows_per_block(unsigned int num_subjects)
{
    return num_subjects <= 4 ? 1 : num_subjects <= 8 ? 2 : 3;
}

// A layout column has slots 0 to 31: one empty, then each question's rows plus two empty ones. For
// 8 subjects the eighth question ends at slot 1 + 7 * 4 + 1 = 30, and a ninth would start at 33,
// in the next column. Change these limits together with encuesta_rows_per_block and the slot
// formula in kept_slots.
unsigned int encuesta_max_questions(unsigned int num_subjects)
{
    return num_subjects <= 4 ? 11 : num_subjects <= 8 ? 8 : 6;
}

namespace {
// Caps only what is drawn. encuesta_sheet_result gets the uncapped count, so 12 questions on 3
// subjects draw 11 and return 0.
unsigned int questions_on_sheet(unsigned int Q, unsigned int S)
{
    return std::min(Q, encuesta_max_questions(S));
}
}  // namespace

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
                              int id_digits)
{
    for (box_grid *grid : {&reference_squares, &id_grid, &code_grid, &group_grid, &answer_boxes,
                           &right_square_column, &page_squares})
        clear_grid(*grid);
    set_student_captions(name_caption, surname_caption, date_caption);
    const int p = 20, q = 10, r = 10, s = 16;
    const unsigned int K = encuesta_layout_columns(num_subjects);
    const unsigned int n = questions_on_sheet(num_quest, num_subjects);
    num_columns = int(K);
    template_image = new_template_image();
    sheet_mask sheet = new_sheet_mask();
    const unsigned int reference = unsigned(test_reference);
    bool no_rows = true;
    {
        // The painter lives only in this block, so painting on the image has ended before
        // draw_logo_on_sheet receives it; a paint device takes one painter at a time.
        QPainter painter(&template_image);
        painter.setPen(Qt::black);
        draw_sheet_frame(painter, sheet, p, q, r, s, DNI_ID, CODI_ID, GROUP_ID, id_caption,
                         code_caption, group_caption, title, instructions, logo_path, reference,
                         big_letters, reference_squares, id_grid, code_grid, group_grid,
                         answer_boxes, right_square_column, name_rect, surname_rect, date_rect,
                         id_rect, code_rect, group_rect, id_digits);
        if (with_page_squares) {
            std::vector<int> bits;
            bits_of_number(unsigned(page_id), 13, bits);
            draw_page_squares(painter, sheet, bits, page_squares);
        }
        // With 5 answers a column is 165 wide and four fit into 795 - 80 = 715. With 6 it is 195
        // and only three fit, so a sheet of 4 or more subjects gets no rating rows.
        const bool fits = K <= columns_that_fit(num_answers);
        if (fits)
            draw_survey_columns(painter, sheet, int(K), exam_column_width(num_answers), s,
                                kEncuestaSlots, int(num_answers), p, q, r, 250, answer_boxes);
        if (!answer_boxes.empty()) {
            // Mask and image are blanked while the grid still holds all the lattice's boxes. The
            // white pen this leaves behind is set back to black before the blocks are drawn.
            paint_grid_boxes_mask(answer_boxes, sheet, 255);
            paint_grid_boxes(answer_boxes, painter, 255);
            painter.setPen(Qt::black);
            relayout_encuesta_rows(answer_boxes, rows_kept, n, num_subjects, K);
            // The kept boxes go back on the mask even when with_question_blocks is false and the
            // image shows none of them.
            paint_grid_boxes_mask(answer_boxes, sheet, 0);
            if (with_question_blocks)
                draw_encuesta_question_blocks(answer_boxes, n, num_subjects, texts, painter);
        }
        draw_reference_marks(painter, sheet, sheet.cols, sheet.rows);
        // The blanked lattice may have covered the footer's brand line.
        draw_brand_line(painter);
        // Zero questions make the re-layout empty the grid, which counts as success; an empty grid
        // is a failure only when questions were asked for.
        no_rows = !fits || (answer_boxes.empty() && num_quest > 0);
    }
    draw_logo_on_sheet(logo_path, template_image);
    sheet.copyTo(mask);
    return encuesta_sheet_result(no_rows, num_quest, num_subjects);
}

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
                             int id_digits)
{
    // A named object, so it lasts until the function returns and spans all the drawing below; a
    // temporary would end at once.
    const printer_font_offset smaller;
    start_printer_sheet(painter, DNI_ID, CODI_ID, GROUP_ID, id_caption, code_caption,
                        group_caption, title, instructions, name_caption, surname_caption,
                        date_caption, unsigned(test_reference), big_letters, logo_path,
                        reference_squares, id_grid, code_grid, group_grid, answer_boxes,
                        right_square_column, name_rect, surname_rect, date_rect, id_rect,
                        code_rect, group_rect, id_digits);
    // Widths scale by sx and heights by sy. W and H stay in page units, since the drawers that
    // take them also receive both factors.
    const double sx = sheet_sx, sy = sheet_sy;
    const double p = 20 * sx, q = 10 * sy, r = 10 * sx, s = 16 * sy;
    const double W = 795.0, H = 1124.0;
    const unsigned int K = encuesta_layout_columns(num_subjects);
    const unsigned int n = questions_on_sheet(num_quest, num_subjects);
    const bool fits = K <= columns_that_fit(num_answers);
    if (fits) {
        // The lattice is only measured here: painting it and blanking it again
        // would leave traces of its outlines on the printed page.
        QPicture unused;
        // Declared after its picture and so destroyed before it: a painter must end before its
        // paint device goes away.
        QPainter measure(&unused);
        // The sum of exam_column_width scaled by sx, so 5 answers give 165 * sx.
        const double width = p * num_answers + r * (double(num_answers) - 1) + 25 * sx;
        draw_survey_columns_pdf(measure, W, sx, sy, int(K), width, s, kEncuestaSlots,
                                int(num_answers), p, q, r, 250 * sy, answer_boxes);
    }
    if (!answer_boxes.empty()) {
        // No blanking is needed first, as the page never received the lattice. The flags are
        // cleared by the same rule as for the image.
        relayout_encuesta_rows_pdf(answer_boxes, rows_kept, n, num_subjects, K);
        painter.setPen(Qt::black);
        draw_encuesta_question_blocks_pdf(answer_boxes, sx, sy, n, num_subjects, texts, painter);
    }
    draw_reference_marks_pdf(painter, sx, sy, W, H);
    draw_brand_line_pdf(painter, sx, sy);
    return encuesta_sheet_result(!fits || (answer_boxes.empty() && num_quest > 0), num_quest,
                                 num_subjects);
}
