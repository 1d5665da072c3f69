/*
 * Turns question and answer counts into the limits the sheet's column rules allow, capped by the
 * form's own maximum.
 */
#include "editors/exam_field_rules.h"
#include "sheets/exam_columns.h"
#include <algorithm>

namespace exam_rules {
int max_answers_for_questions(int questions, bool correction_file)
{
    // Zero or negative questions count as 1, so the unsigned cast cannot wrap.
    return std::min(kMaxAnswers, int(exam_max_answers(unsigned(std::max(1, questions)), correction_file)));
}

int max_questions(bool correction_file) { return int(exam_max_questions(1, correction_file)); }

bool sheet_holds(int questions, int answers, bool correction_file)
{
    return questions <= max_questions(correction_file) && answers <= max_answers_for_questions(questions, correction_file);
}
}  // namespace exam_rules
