/*
 * Builds an exam answer sheet, as an image with its mask and box grids or on a printer painter.
 * Both routes derive the answer columns from the question count, draw the frame, add the answer
 * area only if all its columns fit the page width, and then draw the reference marks. The width
 * test uses unscaled page units in both, so they agree on what fits whatever the printer's scale.
 */
#include "sheets/exam_sheet.h"
#include "app/core/globals.h"
#include "sheets/answer_area.h"
#include "sheets/reference_marks.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_logo.h"
#include "sheets/sheet_state.h"
#include <QPainter>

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
                          BoxRect &code_rect, BoxRect &group_rect, int id_digits)
{
    for (box_grid *grid : {&reference_squares, &id_grid, &code_grid, &group_grid, &answer_boxes,
                           &right_square_column})
        clear_grid(*grid);
    // draw_sheet_frame has no parameters for these three captions, so they are handed over before
    // it runs.
    set_student_captions(name_caption, surname_caption, date_caption);
    // Set before the width test, so the caller gets the wanted column count even when the result
    // is 0. For 40 questions that is 2 columns, or 3 with correction rows, where a column holds 16
    // questions instead of 32.
    num_columns = exam_answer_columns(num_quest, correct_option);
    template_image = new_template_image();

    // Drawing goes to this local mask; the caller's one is written only by the copy at the end.
    sheet_mask sheet = new_sheet_mask();
    bool fits = false;
    {
        // Ends with this block, before the logo step gets the image, because two painters cannot
        // be active on one image.
        QPainter painter(&template_image);
        const int p = 20, q = 10, r = 10, s = 16;
        draw_sheet_frame(painter, sheet, p, q, r, s, DNI_ID, CODI_ID, GROUP_ID, id_caption,
                         code_caption, group_caption, title, instructions, logo_path,
                         test_reference, big_letters, reference_squares, id_grid, code_grid,
                         group_grid, answer_boxes, right_square_column, name_rect, surname_rect,
                         date_rect, id_rect, code_rect, group_rect, id_digits);
        const unsigned int width = exam_column_width(num_answers);
        // All columns or none: 6 answers make a column 195 wide, three fit into 715, and an exam
        // needing four gets no answer area at all.
        fits = unsigned(num_columns) <= columns_that_fit(num_answers);
        if (fits) {
            // Both drawers must keep the same parameter list, since the conditional yields a
            // single function pointer type.
            auto draw = correct_option ? draw_answer_columns_with_correction : draw_answer_columns;
            draw(painter, sheet, num_columns, width, s, num_quest, int(num_answers), p, q, r, 250,
                 answer_boxes);
        }
        draw_reference_marks(painter, sheet, sheet.cols, sheet.rows);
    }
    draw_logo_on_sheet(logo_path, template_image);
    sheet.copyTo(mask);
    return fits ? 1 : 0;
}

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
                         int id_digits)
{
    // Kept in a named local so that it stays alive through the last drawing call.
    const printer_font_offset smaller;
    start_printer_sheet(painter, DNI_ID, CODI_ID, GROUP_ID, id_caption, code_caption,
                        group_caption, title, instructions, name_caption, surname_caption,
                        date_caption, test_reference, big_letters, logo_path, reference_squares,
                        id_grid, code_grid, group_grid, answer_boxes, right_square_column,
                        name_rect, surname_rect, date_rect, id_rect, code_rect, group_rect,
                        id_digits);
    const int num_columns = exam_answer_columns(num_quest, correct_option);
    // The factors come from outside this function and are read once start_printer_sheet has run;
    // keep that order.
    const double sx = sheet_sx, sy = sheet_sy;
    const double p = 20 * sx, q = 10 * sy, r = 10 * sx, s = 16 * sy, y0 = 250 * sy;
    const double W = 795.0, H = 1124.0;
    const bool fits = unsigned(num_columns) <= columns_that_fit(num_answers);
    if (fits) {
        // Matches exam_column_width times sx. The cast makes the subtraction a floating-point one
        // instead of an unsigned one.
        const double width = p * num_answers + r * (double(num_answers) - 1) + 25 * sx;
        auto draw = correct_option ? draw_answer_columns_with_correction_pdf
                                   : draw_answer_columns_pdf;
        draw(painter, W, sx, sy, num_columns, width, s, num_quest, int(num_answers), p, q, r, y0,
             answer_boxes);
    }
    // Outside the width test, so a page without an answer area still gets its marks.
    draw_reference_marks_pdf(painter, sx, sy, W, H);
    return fits ? 1 : 0;
}
