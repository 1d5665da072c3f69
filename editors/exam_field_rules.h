#pragma once
// The limits the exam editor's fields put on each other, and the reference
// code it proposes for a new test. Widget-free.
#include <vector>

namespace exam_rules {
inline constexpr int kFirstCode = 1111;
inline constexpr int kLastCode = 1399;  // the range of the reference spin box

// The first code of the range that no test uses; the first of the range when
// the list is empty or every code is taken (a save then refuses it).
int propose_free_code(const std::vector<int> &codes);
// Answers per question the sheet has room for: 12 up to 32 questions, 11 up
// to 64, 7 up to 96, 5 beyond.
int max_answers_for_questions(int questions);
// Questions allowed: 64 with a correction file, 128 without.
int max_questions(bool correction_file);
// Zoom steps of one wheel turn: whole notches of 120 (8 units per degree,
// 15 degrees per notch), truncated towards zero.
int wheel_steps(int angle_delta);
}  // namespace exam_rules
