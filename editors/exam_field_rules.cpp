#include "editors/exam_field_rules.h"
#include <algorithm>

namespace exam_rules {
int propose_free_code(const std::vector<int> &codes)
{
    for (int c = kFirstCode; c <= kLastCode; ++c)
        if (std::find(codes.begin(), codes.end(), c) == codes.end())
            return c;
    return kFirstCode;
}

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

int wheel_steps(int angle_delta) { return (angle_delta / 8) / 15; }
}  // namespace exam_rules
