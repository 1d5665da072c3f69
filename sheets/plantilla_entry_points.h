/*
 * Declares one parser and eight drawing functions, which cross two kinds of sheet, two targets and
 * two degrees of detail. A generic function calls its personalised twin with containers that are
 * dropped afterwards, so the drawing is the same either way. Images work with integer boxes and
 * printer pages with real ones, and the two families of types cannot be mixed. The functions hold
 * no state of their own: the caller owns the image, the painter and the boxes passed by reference.
 */
#pragma once
// What the rest of the program asks for a sheet: exam or survey, template
// image or printer page, generic or personalised (the caller keeps the
// positions of the boxes and of the handwriting fields).
// Each returns the drawer's result: 1, or 0 when the layout does not fit
// (the sheet is still drawn with what fits; callers should not print it).
#include "app/core/records.h"
#include "sheets/sheet_boxes.h"
#include <QImage>
#include <QString>

// A forward declaration is enough, since the painter is only passed by reference; a source file
// that draws with it includes QPainter itself.
class QPainter;

// The test's reference from its code: leading blanks and sign, then the
// leading decimal digits; 0 when there are none.
unsigned int test_reference_from_code(const QString &test_code);

// The form to use when nothing will be filled in on the sheet later. The counts are passed on as
// unsigned and must not be negative.
int plantilla_exam_image(const QString &test_code, int num_quest, int num_answers, bool DNI_ID,
                         bool CODI_ID, bool GROUP_ID, QString id_caption, QString code_caption,
                         QString group_caption, QString title, QString instructions,
                         QString name_caption, QString surname_caption, QString date_caption,
                         bool correct_option, int big_letters, const QString &logo_path,
                         QImage &template_image, int id_digits);

// The results are template_image and the twelve grids and rects from reference_squares to
// group_rect. The boxes are integers in page units, the form that mark_code, mark_group and
// mark_id take to blacken a digit and write its value on this same sheet.
int plantilla_exam_image_personalized(
    const QString &test_code, int num_quest, int num_answers, bool DNI_ID, bool CODI_ID,
    bool GROUP_ID, QString id_caption, QString code_caption, QString group_caption, QString title,
    QString instructions, QString name_caption, QString surname_caption, QString date_caption,
    bool correct_option, int big_letters, const QString &logo_path, QImage &template_image,
    box_grid &reference_squares, box_grid &id_grid, box_grid &code_grid, box_grid &group_grid,
    box_grid &answer_boxes, box_grid &right_square_column, BoxRect &name_rect,
    BoxRect &surname_rect, BoxRect &date_rect, BoxRect &id_rect, BoxRect &code_rect,
    BoxRect &group_rect, int id_digits);

// The caller begins the painter on its page beforehand and ends it afterwards; this call does
// neither.
int plantilla_exam_pdf(QPainter &painter, const QString &test_code, int num_quest, int num_answers,
                       bool DNI_ID, bool CODI_ID, bool GROUP_ID, QString id_caption,
                       QString code_caption, QString group_caption, QString title,
                       QString instructions, QString name_caption, QString surname_caption,
                       QString date_caption, bool correct_option, int big_letters,
                       const QString &logo_path, int id_digits);

// The boxes come back as reals in printer units, so they hold only for a page drawn at the same
// scale. Marks for a person go on with the same painter, through the BoxRectF versions of fill_box
// and write_field.
int plantilla_exam_pdf_personalized(
    QPainter &painter, const QString &test_code, int num_quest, int num_answers, bool DNI_ID,
    bool CODI_ID, bool GROUP_ID, QString id_caption, QString code_caption, QString group_caption,
    QString title, QString instructions, QString name_caption, QString surname_caption,
    QString date_caption, bool correct_option, int big_letters, const QString &logo_path,
    box_grid_f &reference_squares, box_grid_f &id_grid, box_grid_f &code_grid,
    box_grid_f &group_grid, box_grid_f &answer_boxes, box_grid_f &right_square_column,
    BoxRectF &name_rect, BoxRectF &surname_rect, BoxRectF &date_rect, BoxRectF &id_rect,
    BoxRectF &code_rect, BoxRectF &group_rect, int id_digits);

// Adds num_subjects and texts to what an exam needs. The reference goes to the survey drawer as an
// int, so a minus sign in the test code survives, whereas the exam drawers get it as unsigned.
int plantilla_encuesta_image(const QString &test_code, int num_quest, int num_subjects,
                             int num_answers, bool DNI_ID, bool CODI_ID, bool GROUP_ID,
                             QString id_caption, QString code_caption, QString group_caption,
                             QString title, QString instructions, QString name_caption,
                             QString surname_caption, QString date_caption,
                             bool with_question_blocks, int big_letters,
                             const struct_plantilla_texts &texts, const QString &logo_path,
                             QImage &template_image, int id_digits);

// Draws a single sheet without page squares and with all row flags set; neither can be chosen
// through this function.
int plantilla_encuesta_image_personalized(
    const QString &test_code, int num_quest, int num_subjects, int num_answers, bool DNI_ID,
    bool CODI_ID, bool GROUP_ID, QString id_caption, QString code_caption, QString group_caption,
    QString title, QString instructions, QString name_caption, QString surname_caption,
    QString date_caption, bool with_question_blocks, int big_letters,
    const struct_plantilla_texts &texts, const QString &logo_path, QImage &template_image,
    box_grid &reference_squares, box_grid &id_grid, box_grid &code_grid, box_grid &group_grid,
    box_grid &answer_boxes, box_grid &right_square_column, BoxRect &name_rect,
    BoxRect &surname_rect, BoxRect &date_rect, BoxRect &id_rect, BoxRect &code_rect,
    BoxRect &group_rect, int id_digits);

// There is no with_question_blocks here, and logo_path comes before texts, the reverse of the
// image functions.
int plantilla_encuesta_pdf(QPainter &painter, const QString &test_code, int num_quest,
                           int num_subjects, int num_answers, bool DNI_ID, bool CODI_ID,
                           bool GROUP_ID, QString id_caption, QString code_caption,
                           QString group_caption, QString title, QString instructions,
                           QString name_caption, QString surname_caption, QString date_caption,
                           int big_letters, const QString &logo_path,
                           const struct_plantilla_texts &texts, int id_digits);

// The twelve boxes close the list just before id_digits, as in the other personalised functions,
// but here they follow texts. They are in printer units, like those of the exam page.
int plantilla_encuesta_pdf_personalized(
    QPainter &painter, const QString &test_code, int num_quest, int num_subjects, int num_answers,
    bool DNI_ID, bool CODI_ID, bool GROUP_ID, QString id_caption, QString code_caption,
    QString group_caption, QString title, QString instructions, QString name_caption,
    QString surname_caption, QString date_caption, int big_letters, const QString &logo_path,
    const struct_plantilla_texts &texts, box_grid_f &reference_squares, box_grid_f &id_grid,
    box_grid_f &code_grid, box_grid_f &group_grid, box_grid_f &answer_boxes,
    box_grid_f &right_square_column, BoxRectF &name_rect, BoxRectF &surname_rect,
    BoxRectF &date_rect, BoxRectF &id_rect, BoxRectF &code_rect, BoxRectF &group_rect,
    int id_digits);
