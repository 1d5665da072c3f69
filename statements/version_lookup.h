#pragma once
// Finding a test's version by its code and group.
#include "app/core/records.h"
#include <vector>

namespace statements {
// Index of the first version whose code and group equal these, else -1.
int find_code_group_index(const std::vector<permutations_answers> &versions, int code, int group);
}  // namespace statements
