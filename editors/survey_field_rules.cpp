/*
 * Lowers the ceiling of one count in steps as the other grows; zero subjects falls to the default
 * of 5 boxes.
 */
#include "editors/survey_field_rules.h"

namespace survey_rules {
int max_subjects_for_questions(int questions)
{
    if (questions <= 6)
        return 12;
    if (questions == 7)
        return 8;
    return 4;
}

int max_boxes_for_subjects(int subjects)
{
    switch (subjects) {
    case 1: return 12;
    case 2: return 11;
    case 3: return 7;
    default: return 5;
    }
}
}  // namespace survey_rules
