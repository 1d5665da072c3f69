#pragma once
// The limits the exam editor's fields put on each other: what the sheet can
// draw (sheets/exam_columns.h), within the form's twelve answers. Widget-free.

namespace exam_rules {
// The form's most answers per question.
inline constexpr int kMaxAnswers = 12;
// Answers per question a sheet of `questions` questions has room for: with
// the correction file 12 up to 16 questions, 11 up to 32, 7 up to 48, 5
// beyond; without it twice as many questions.
int max_answers_for_questions(int questions, bool correction_file);
// Questions a sheet holds: 64 with the correction file, 128 without.
int max_questions(bool correction_file);
// Whether the sheet can draw that many questions and answers.
bool sheet_holds(int questions, int answers, bool correction_file);
}  // namespace exam_rules
