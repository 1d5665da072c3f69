#pragma once
// What the respondent reads on a survey sheet: each question's text over its
// block of rating rows, the subject's title over every row, the box outlines
// and letters. Boxes, grids and the mask are left as they are.
#include "app/core/records.h"
#include "sheets/sheet_boxes.h"
#include <vector>

class QPainter;

// Subjects (from 1) of layout column c (from 0), top to bottom within a
// question's block; empty for a column without cells.
std::vector<int> encuesta_column_subjects(unsigned int S, int c);
// Rows per question in layout column 1.
unsigned int encuesta_first_column_rows(unsigned int S);

// Subject (from 1) whose title goes over each row; 0 for a row without title.
std::vector<int> encuesta_row_subjects(const box_grid &rows, unsigned int S);
std::vector<int> encuesta_row_subjects(const box_grid_f &rows, unsigned int S);
// Question number (from 1) whose text goes over each row; 0 for none.
std::vector<unsigned int> encuesta_row_questions(std::size_t row_count, unsigned int Q,
                                                 unsigned int S);

void draw_encuesta_question_blocks(const box_grid &rows, unsigned int Q, unsigned int S,
                                   const struct_plantilla_texts &texts, QPainter &painter);
void draw_encuesta_subject_titles(const box_grid &rows, unsigned int S,
                                  const struct_plantilla_texts &texts, QPainter &painter);
void draw_encuesta_question_blocks_pdf(const box_grid_f &rows, double sx, double sy,
                                       unsigned int Q, unsigned int S,
                                       const struct_plantilla_texts &texts, QPainter &painter);
void draw_encuesta_subject_titles_pdf(const box_grid_f &rows, double sx, double sy,
                                      unsigned int S, const struct_plantilla_texts &texts,
                                      QPainter &painter);
