#pragma once
// The version of one person, found by the code and group of their row, and
// the solutions it gives. Widget-free.
#include "app/core/records.h"
#include <vector>

namespace names {
// A version matches a row's code and group as far as the test uses them;
// with neither in use the first version is every person's. Flags other than
// 0 and 1 match nothing.
bool version_matches(int use_code, int use_group, int version_code, int version_group, int code, int group);
// The first version of the list that matches, else -1.
int answers_version(const std::vector<permutations_answers> &versions, int use_code, int use_group, int code,
                    int group);
int order_version(const std::vector<struct_permutation_statements> &orders, int use_code, int use_group, int code,
                  int group);
// One answer index per question (0 = A ... 12 = M, anything else 0), from the
// version's letters; questions beyond its letters are 0.
std::vector<quint32> solutions_of(const std::vector<char> &letters, int num_questions);
}  // namespace names
