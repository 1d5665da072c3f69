#pragma once
// The columns of an exam sheet's answer area: what the drawers draw, and so
// how many questions and answers a sheet can hold. Widget-free, so that the
// editor's limits come from here.
#include "sheets/sheet_page.h"
#include <algorithm>

// Questions a column holds: 32, or 16 with correction rows.
inline unsigned int exam_questions_per_column(bool correct_option) { return correct_option ? 16 : 32; }

// Answer columns of an exam, at most 4.
inline int exam_answer_columns(unsigned int num_quest, bool correct_option)
{
    const unsigned int per_column = exam_questions_per_column(correct_option);
    if (num_quest <= per_column)
        return 1;
    if (num_quest <= 2 * per_column)
        return 2;
    if (num_quest <= 3 * per_column)
        return 3;
    return 4;
}

// Width of one answer column in page units (boxes, gaps and the question number).
inline unsigned int exam_column_width(unsigned int num_answers) { return num_answers * 20 + (num_answers - 1) * 10 + 25; }

// How many answer columns of that width fit on the page; one rule for both
// targets, so that what is printed is exactly what is read.
inline unsigned int columns_that_fit(unsigned int num_answers)
{
    return (unsigned(kSheetWidth) - 80) / exam_column_width(num_answers);
}

// The most questions a sheet of `num_answers` answers draws.
inline unsigned int exam_max_questions(unsigned int num_answers, bool correct_option)
{
    return std::min(4u, columns_that_fit(num_answers)) * exam_questions_per_column(correct_option);
}

// The most answers a sheet of `num_quest` questions draws (0: none fit).
inline unsigned int exam_max_answers(unsigned int num_quest, bool correct_option)
{
    const unsigned int columns = unsigned(exam_answer_columns(num_quest, correct_option));
    unsigned int answers = 0;
    while (columns_that_fit(answers + 1) >= columns)
        ++answers;
    return answers;
}
