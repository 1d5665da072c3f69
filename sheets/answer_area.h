#pragma once
// The answer area: one row of lettered boxes per question (and per
// correction row), stacked in one to four columns; the survey's rating rows
// use the same columns without question numbers.
#include "sheets/sheet_boxes.h"
#include <QFont>
#include <QRectF>
#include <vector>

class QPainter;

// Where each drawn row goes, in drawing order (question order).
struct answer_row_place {
    int number;  // question number from 1; 1001 for a correction row (blank label)
    int column;  // 0 .. K-1
    int index;   // question index within its column
    bool correction;
};
// Columns hold 32 questions (16 with correction rows); every column but the
// last is full, the last takes what remains.
std::vector<answer_row_place> answer_row_places(int K, unsigned int Q, bool with_correction);
// Left edges of K columns of row width R on a page W wide.
std::vector<int> answer_column_lefts(int K, unsigned int R, int W);
std::vector<double> answer_column_lefts_pdf(int K, double R, double F);

void draw_answer_columns(QPainter &painter, sheet_mask &mask, int K, unsigned int R, int v,
                         unsigned int Q, int A, int w, int h, int g, int y0, box_grid &grid);
void draw_answer_columns_with_correction(QPainter &painter, sheet_mask &mask, int K,
                                         unsigned int R, int v, unsigned int Q, int A, int w,
                                         int h, int g, int y0, box_grid &grid);
void draw_survey_columns(QPainter &painter, sheet_mask &mask, int K, unsigned int R, int v,
                         unsigned int Q, int A, int w, int h, int g, int y0, box_grid &grid);
void draw_answer_columns_pdf(QPainter &painter, double W, double sx, double sy, int K, double R,
                             double v, unsigned int Q, int A, double w, double h, double g,
                             double y0, box_grid_f &grid);
void draw_answer_columns_with_correction_pdf(QPainter &painter, double W, double sx, double sy,
                                             int K, double R, double v, unsigned int Q, int A,
                                             double w, double h, double g, double y0,
                                             box_grid_f &grid);
void draw_survey_columns_pdf(QPainter &painter, double W, double sx, double sy, int K, double R,
                             double v, unsigned int Q, int A, double w, double h, double g,
                             double y0, box_grid_f &grid);

void draw_question_row(QPainter &painter, int n, int A, int w, int h, int g, int left, int top);
void draw_survey_row(QPainter &painter, int A, int w, int h, int g, int left, int top);
void draw_question_row_pdf(QPainter &painter, double sx, double sy, int n, int A, double w,
                           double h, double g, double left, double top,
                           std::vector<BoxRectF> &row);
void draw_survey_row_pdf(QPainter &painter, double sx, double sy, int A, double w, double h,
                         double g, double left, double top, std::vector<BoxRectF> &row);
void fill_answer_row_boxes(sheet_mask &mask, int A, int w, int h, int g, int left, int top,
                           std::vector<BoxRect> &row);

// Letters "A" .. "M" for index 0 .. 12; nothing for any other index.
void draw_answer_letter(QPainter &painter, const QFont &font, int x, int y, int index);
void draw_answer_letter_pdf(QPainter &painter, const QFont &font, const QRectF &rect, int index);
