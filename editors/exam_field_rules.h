#pragma once
// The limits the exam editor's fields put on each other. Widget-free.

namespace exam_rules {
// Answers per question the sheet has room for: 12 up to 32 questions, 11 up
// to 64, 7 up to 96, 5 beyond.
int max_answers_for_questions(int questions);
// Questions allowed: 64 with a correction file, 128 without.
int max_questions(bool correction_file);
}  // namespace exam_rules
