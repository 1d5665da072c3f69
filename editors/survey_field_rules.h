#pragma once
// The limits the survey editor's counts put on each other, and the length of
// a subject title. Widget-free.

namespace survey_rules {
inline constexpr int kQuestionRows = 11;
inline constexpr int kSubjectBoxes = 12;
inline constexpr int kMaxQuestions = 10;  // 11 only for a stored survey that holds 11
inline constexpr int kMaxSubjectTitle = 10;

// Subjects the sheet has room for: 12 up to 6 questions, 8 for 7, 4 beyond.
int max_subjects_for_questions(int questions);
// Rating boxes per question: 12 for one subject, 11 for two, 7 for three, 5 otherwise.
int max_boxes_for_subjects(int subjects);
}  // namespace survey_rules
