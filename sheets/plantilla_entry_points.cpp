/*
 * Turns the plain parameters of a sheet request into calls of the exam and survey drawers. Each
 * personalised function makes the real call: it reads the reference number out of the test code,
 * passes the counts on as unsigned and, for an image, supplies the mask and column count that the
 * drawer wants and the caller does not see. Each generic function runs its personalised twin
 * through without_positions, which lends it twelve throwaway containers. The drawer's int comes
 * back unchanged through both layers.
 */
#include "sheets/plantilla_entry_points.h"
#include "sheets/encuesta_sheet.h"
#include "sheets/exam_sheet.h"

// Blanks, one optional sign, then digits up to the first other character; no input is an error. "
// 42abc" gives 42, "A1" gives 0, and "-5" gives 4294967291, the unsigned form of -5. An empty code
// falls through every step and gives 0.
unsigned int test_reference_from_code(const QString &test_code)
{
    int i = 0;
    const int size = int(test_code.size());
    // i < size is tested before each read, since a QString may be indexed only inside its length.
    while (i < size && test_code[i].isSpace())
        ++i;
    bool negative = false;
    // At most one sign is taken: with "+-7" the digit loop stops at once on the '-', and the
    // result is 0.
    if (i < size && (test_code[i] == QLatin1Char('+') || test_code[i] == QLatin1Char('-'))) {
        negative = test_code[i] == QLatin1Char('-');
        ++i;
    }
    // Wider than the result on purpose: value is capped at 2147483647 after every digit, so the
    // next step reaches at most 21474836479, which 64 bits hold, and is cut back again.
    // "99999999999" therefore ends at 2147483647 and does not wrap round.
    qint64 value = 0;
    // Comparing with '0' and '9' admits ASCII digits only. QChar::isDigit would also accept the
    // digits of other scripts, for which subtracting '0' gives no number from 0 to 9.
    for (; i < size && test_code[i] >= QLatin1Char('0') && test_code[i] <= QLatin1Char('9'); ++i)
        value = std::min<qint64>(value * 10 + (test_code[i].unicode() - '0'), 0x7FFFFFFF);
    // The minus is applied in 64 bits and the cast then wraps modulo 2 to the 32nd, so -1 becomes
    // 4294967295. The survey functions cast the result back to int, which restores the sign.
    return static_cast<unsigned int>(negative ? -value : value);
}

namespace {
// A generic sheet is the personalised one with its box positions dropped.
template <typename Grid, typename Rect, typename Draw>
int without_positions(Draw draw)
{
    // Default-made, so the grids start empty and the rects at zero. They live only until draw
    // returns, so nothing may keep a reference to them.
    Grid grids[6];
    Rect rects[6];
    // The order is that of the personalised signatures: reference squares, ID, CODE, GROUP, answer
    // boxes, right column; then the name, surname, date, ID, code and group rects. Within each six
    // the types are equal, so the compiler would accept a swap.
    return draw(grids[0], grids[1], grids[2], grids[3], grids[4], grids[5], rects[0], rects[1],
                rects[2], rects[3], rects[4], rects[5]);
}
}  // namespace

int plantilla_exam_image_personalized(
    const QString &test_code, int num_quest, int num_answers, bool DNI_ID, bool CODI_ID,
    bool GROUP_ID, QString id_caption, QString code_caption, QString group_caption, QString title,
    QString instructions, QString name_caption, QString surname_caption, QString date_caption,
    bool correct_option, int big_letters, const QString &logo_path, QImage &template_image,
    box_grid &reference_squares, box_grid &id_grid, box_grid &code_grid, box_grid &group_grid,
    box_grid &answer_boxes, box_grid &right_square_column, BoxRect &name_rect,
    BoxRect &surname_rect, BoxRect &date_rect, BoxRect &id_rect, BoxRect &code_rect,
    BoxRect &group_rect, int id_digits)
{
    // The image drawer needs a mask to work on. It is made white for each call, so nothing carries
    // over from an earlier sheet, and it is dropped on return together with num_columns.
    sheet_mask mask = new_sheet_mask();
    int num_columns = 0;
    // A negative count would arrive as a huge unsigned number, so the callers must pass none.
    // correct_option, the reference and big_letters stand side by side and convert to one another
    // silently: keep their order when changing this call.
    return create_exam_mask_main(
        template_image, mask, unsigned(num_quest), unsigned(num_answers), DNI_ID, CODI_ID,
        GROUP_ID, id_caption, code_caption, group_caption, title, instructions, name_caption,
        surname_caption, date_caption, logo_path, correct_option,
        test_reference_from_code(test_code), big_letters, num_columns, reference_squares, id_grid,
        code_grid, group_grid, answer_boxes, right_square_column, name_rect, surname_rect,
        date_rect, id_rect, code_rect, group_rect, id_digits);
}

int plantilla_exam_image(const QString &test_code, int num_quest, int num_answers, bool DNI_ID,
                         bool CODI_ID, bool GROUP_ID, QString id_caption, QString code_caption,
                         QString group_caption, QString title, QString instructions,
                         QString name_caption, QString surname_caption, QString date_caption,
                         bool correct_option, int big_letters, const QString &logo_path,
                         QImage &template_image, int id_digits)
{
    // The pack takes the twelve references in the order without_positions hands them over, and
    // boxes... puts them between template_image and id_digits, just where the personalised
    // signature has them.
    return without_positions<box_grid, BoxRect>([&](auto &...boxes) {
        return plantilla_exam_image_personalized(
            test_code, num_quest, num_answers, DNI_ID, CODI_ID, GROUP_ID, id_caption,
            code_caption, group_caption, title, instructions, name_caption, surname_caption,
            date_caption, correct_option, big_letters, logo_path, template_image, boxes...,
            id_digits);
    });
}

// The painter is used as it comes and is neither begun nor ended here, so it must already be
// active on the page.
int plantilla_exam_pdf_personalized(
    QPainter &painter, const QString &test_code, int num_quest, int num_answers, bool DNI_ID,
    bool CODI_ID, bool GROUP_ID, QString id_caption, QString code_caption, QString group_caption,
    QString title, QString instructions, QString name_caption, QString surname_caption,
    QString date_caption, bool correct_option, int big_letters, const QString &logo_path,
    box_grid_f &reference_squares, box_grid_f &id_grid, box_grid_f &code_grid,
    box_grid_f &group_grid, box_grid_f &answer_boxes, box_grid_f &right_square_column,
    BoxRectF &name_rect, BoxRectF &surname_rect, BoxRectF &date_rect, BoxRectF &id_rect,
    BoxRectF &code_rect, BoxRectF &group_rect, int id_digits)
{
    // The printer drawer takes no mask and no column count. Its order differs too: logo_path
    // follows big_letters here, while the image drawer has it before correct_option.
    return create_exam_mask_pdf(
        painter, unsigned(num_quest), unsigned(num_answers), DNI_ID, CODI_ID, GROUP_ID,
        id_caption, code_caption, group_caption, title, instructions, name_caption,
        surname_caption, date_caption, correct_option, test_reference_from_code(test_code),
        big_letters, logo_path, reference_squares, id_grid, code_grid, group_grid, answer_boxes,
        right_square_column, name_rect, surname_rect, date_rect, id_rect, code_rect, group_rect,
        id_digits);
}

int plantilla_exam_pdf(QPainter &painter, const QString &test_code, int num_quest, int num_answers,
                       bool DNI_ID, bool CODI_ID, bool GROUP_ID, QString id_caption,
                       QString code_caption, QString group_caption, QString title,
                       QString instructions, QString name_caption, QString surname_caption,
                       QString date_caption, bool correct_option, int big_letters,
                       const QString &logo_path, int id_digits)
{
    // box_grid_f and BoxRectF have to be named together: the personalised twin takes its boxes by
    // non-const reference, so the integer types would not bind.
    return without_positions<box_grid_f, BoxRectF>([&](auto &...boxes) {
        return plantilla_exam_pdf_personalized(
            painter, test_code, num_quest, num_answers, DNI_ID, CODI_ID, GROUP_ID, id_caption,
            code_caption, group_caption, title, instructions, name_caption, surname_caption,
            date_caption, correct_option, big_letters, logo_path, boxes..., id_digits);
    });
}

int plantilla_encuesta_image_personalized(
    const QString &test_code, int num_quest, int num_subjects, int num_answers, bool DNI_ID,
    bool CODI_ID, bool GROUP_ID, QString id_caption, QString code_caption, QString group_caption,
    QString title, QString instructions, QString name_caption, QString surname_caption,
    QString date_caption, bool with_question_blocks, int big_letters,
    const struct_plantilla_texts &texts, const QString &logo_path, QImage &template_image,
    box_grid &reference_squares, box_grid &id_grid, box_grid &code_grid, box_grid &group_grid,
    box_grid &answer_boxes, box_grid &right_square_column, BoxRect &name_rect,
    BoxRect &surname_rect, BoxRect &date_rect, BoxRect &id_rect, BoxRect &code_rect,
    BoxRect &group_rect, int id_digits)
{
    sheet_mask mask = new_sheet_mask();
    int num_columns = 0;
    // One more grid that the survey image drawer asks for; like the mask it stays local, and the
    // caller gets nothing of it.
    box_grid page_squares;
    // One flag for each of the kEncuestaSlots slots, all true: this entry point singles out no
    // slot.
    std::vector<bool> rows_kept(kEncuestaSlots, true);
    // One sheet, without page squares.
    return create_encuesta_mask_main(
        template_image, mask, unsigned(num_quest), unsigned(num_subjects), unsigned(num_answers),
        DNI_ID, CODI_ID, GROUP_ID, id_caption, code_caption, group_caption, title, instructions,
        name_caption, surname_caption, date_caption, logo_path, with_question_blocks,
        int(test_reference_from_code(test_code)), big_letters, false, 0, num_columns,
        reference_squares, id_grid, code_grid, group_grid, answer_boxes, right_square_column,
        page_squares, rows_kept, texts, name_rect, surname_rect, date_rect, id_rect, code_rect,
        group_rect, id_digits);
}

int plantilla_encuesta_image(const QString &test_code, int num_quest, int num_subjects,
                             int num_answers, bool DNI_ID, bool CODI_ID, bool GROUP_ID,
                             QString id_caption, QString code_caption, QString group_caption,
                             QString title, QString instructions, QString name_caption,
                             QString surname_caption, QString date_caption,
                             bool with_question_blocks, int big_letters,
                             const struct_plantilla_texts &texts, const QString &logo_path,
                             QImage &template_image, int id_digits)
{
    // template_image stands right before the boxes, as in the exam twin; texts and logo_path come
    // ahead of it.
    return without_positions<box_grid, BoxRect>([&](auto &...boxes) {
        return plantilla_encuesta_image_personalized(
            test_code, num_quest, num_subjects, num_answers, DNI_ID, CODI_ID, GROUP_ID,
            id_caption, code_caption, group_caption, title, instructions, name_caption,
            surname_caption, date_caption, with_question_blocks, big_letters, texts, logo_path,
            template_image, boxes..., id_digits);
    });
}

int plantilla_encuesta_pdf_personalized(
    QPainter &painter, const QString &test_code, int num_quest, int num_subjects, int num_answers,
    bool DNI_ID, bool CODI_ID, bool GROUP_ID, QString id_caption, QString code_caption,
    QString group_caption, QString title, QString instructions, QString name_caption,
    QString surname_caption, QString date_caption, int big_letters, const QString &logo_path,
    const struct_plantilla_texts &texts, box_grid_f &reference_squares, box_grid_f &id_grid,
    box_grid_f &code_grid, box_grid_f &group_grid, box_grid_f &answer_boxes,
    box_grid_f &right_square_column, BoxRectF &name_rect, BoxRectF &surname_rect,
    BoxRectF &date_rect, BoxRectF &id_rect, BoxRectF &code_rect, BoxRectF &group_rect,
    int id_digits)
{
    // The same all-true flags as for the image. The printer drawer takes neither a question-block
    // switch nor page-square arguments, which is why this function has no with_question_blocks
    // parameter.
    std::vector<bool> rows_kept(kEncuestaSlots, true);
    // The int cast brings the reference of a code such as "-5" back from 4294967291 to -5.
    return create_encuesta_mask_pdf(
        painter, unsigned(num_quest), unsigned(num_subjects), unsigned(num_answers), DNI_ID,
        CODI_ID, GROUP_ID, id_caption, code_caption, group_caption, title, instructions,
        name_caption, surname_caption, date_caption, int(test_reference_from_code(test_code)),
        big_letters, logo_path, rows_kept, texts, reference_squares, id_grid, code_grid,
        group_grid, answer_boxes, right_square_column, name_rect, surname_rect, date_rect,
        id_rect, code_rect, group_rect, id_digits);
}

int plantilla_encuesta_pdf(QPainter &painter, const QString &test_code, int num_quest,
                           int num_subjects, int num_answers, bool DNI_ID, bool CODI_ID,
                           bool GROUP_ID, QString id_caption, QString code_caption,
                           QString group_caption, QString title, QString instructions,
                           QString name_caption, QString surname_caption, QString date_caption,
                           int big_letters, const QString &logo_path,
                           const struct_plantilla_texts &texts, int id_digits)
{
    // The boxes follow texts directly here, since the target is the painter, the first argument,
    // and no image stands before them.
    return without_positions<box_grid_f, BoxRectF>([&](auto &...boxes) {
        return plantilla_encuesta_pdf_personalized(
            painter, test_code, num_quest, num_subjects, num_answers, DNI_ID, CODI_ID, GROUP_ID,
            id_caption, code_caption, group_caption, title, instructions, name_caption,
            surname_caption, date_caption, big_letters, logo_path, texts, boxes..., id_digits);
    });
}
