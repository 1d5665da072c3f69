#include "editors/exam_field_rules.h"

namespace exam_rules {
int max_answers_for_questions(int questions)
{
    if (questions <= 32)
        return 12;
    if (questions <= 64)
        return 11;
    if (questions <= 96)
        return 7;
    return 5;
}

int max_questions(bool correction_file) { return correction_file ? 64 : 128; }
}  // namespace exam_rules
