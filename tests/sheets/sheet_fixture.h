/*
 * Draws one exam sheet or one survey sheet per call and returns all that the drawer fills in:
 * picture, mask, column count and box coordinates. A test changes the fields it needs in a case
 * struct, passes it to draw_exam or draw_survey, and reads the struct that comes back. Each call
 * starts from a new result, so boxes from an earlier sheet cannot mix with the next one's. is_dark
 * then tells whether a pixel of the returned picture carries ink.
 */
#pragma once
// Draws whole sheets with the defaults a test does not care about.
#include "sheets/encuesta_sheet.h"
#include "sheets/exam_sheet.h"
#include <QImage>
#include <QString>

struct exam_sheet_case {
    unsigned int questions = 10;
    unsigned int answers = 5;
    bool correction = false;
    int id = 1, code = 1, group = 1;
    unsigned int reference = 0;
    int id_digits = 8;
    int big_letters = 0;
    QString title = QStringLiteral("Physics");
    QString logo;
    // As the drawer takes them: their UTF-8 bytes one per character.
    QString id_title = QStringLiteral("ID"), code_title = QStringLiteral("CODE"), group_title = QStringLiteral("GROUP");
};

struct exam_sheet_result {
    // Starts at a value the drawer's checked results, 1 for drawn and 0 for a layout that does not
    // fit, cannot be confused with.
    int result = -1;
    QImage image;
    sheet_mask mask = new_sheet_mask();
    int columns = 0;
    box_grid reference_squares, id_grid, code_grid, group_grid, answer_boxes, right_square_column;
    // In the order name, surname, date, ID, CODE, GROUP, each the field's place in the student
    // box.
    BoxRect rects[6];
};

inline exam_sheet_result draw_exam(const exam_sheet_case &c)
{
    exam_sheet_result r;
    // Arguments go by position, and neighbours often share a type, so a swapped pair would still
    // compile and draw a wrong sheet.
    r.result = create_exam_mask_main(
        r.image, r.mask, c.questions, c.answers, c.id, c.code, c.group, c.id_title, c.code_title,
        c.group_title, c.title, "Use a dark pen.", "NamE", "SurnamE", "DatE", c.logo, c.correction, c.reference,
        c.big_letters, r.columns, r.reference_squares, r.id_grid, r.code_grid, r.group_grid,
        r.answer_boxes, r.right_square_column, r.rects[0], r.rects[1], r.rects[2], r.rects[3],
        r.rects[4], r.rects[5], c.id_digits);
    return r;
}

struct survey_sheet_case {
    unsigned int questions = 3;
    unsigned int subjects = 1;
    unsigned int answers = 5;
    bool page_squares = false;
    int page_id = 0;
    bool blocks = true;
};

struct survey_sheet_result {
    int result = -1;
    QImage image;
    sheet_mask mask = new_sheet_mask();
    int columns = 0;
    box_grid reference_squares, id_grid, code_grid, group_grid, answer_boxes, right_square_column,
        page_squares;
    // One flag per slot, all true, so the drawer starts with every row kept.
    std::vector<bool> rows_kept = std::vector<bool>(kEncuestaSlots, true);
    BoxRect rects[6];
};

inline struct_plantilla_texts survey_texts()
{
    struct_plantilla_texts texts;
    // The counts are fixed and do not follow the case; numbering starts at 1, so index 2 holds
    // "Question 3".
    for (int i = 1; i <= 11; ++i)
        texts.question_texts.push_back("Question " + std::to_string(i));
    for (int i = 1; i <= 12; ++i)
        texts.subject_titles.push_back("Subject " + std::to_string(i));
    return texts;
}

inline survey_sheet_result draw_survey(const survey_sheet_case &c)
{
    survey_sheet_result r;
    r.result = create_encuesta_mask_main(
        r.image, r.mask, c.questions, c.subjects, c.answers, 0, 1, 1, "ID", "CODE", "GROUP",
        "Survey", "Rate each subject.", "NamE", "SurnamE", "DatE", QString(), c.blocks, 0, 0,
        c.page_squares, c.page_id, r.columns, r.reference_squares, r.id_grid, r.code_grid,
        r.group_grid, r.answer_boxes, r.right_square_column, r.page_squares, r.rows_kept,
        survey_texts(), r.rects[0], r.rects[1], r.rects[2], r.rects[3], r.rects[4], r.rects[5], 8);
    return r;
}

inline bool is_dark(const QImage &image, int x, int y)
{
    // Middle of the 0 to 255 grey range: 127 is ink, 128 is not. The point must lie inside the
    // image.
    return qGray(image.pixel(x, y)) < 128;
}
