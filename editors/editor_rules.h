#pragma once
// Rules both test editors follow: the reference they propose for a new test
// or a copy, when a reference clashes with another test's, and the zoom
// steps of the wheel. Widget-free.
#include <vector>

namespace editor_rules {
inline constexpr int kFirstCode = 1111;
inline constexpr int kLastCode = 1399;  // the range of the reference spin box

// The first code of the range that no test uses; the first of the range when
// the list is empty or every code is taken (a save then refuses it).
int propose_free_code(const std::vector<int> &codes);
// Whether `code` is another test's: any listed code for a test not yet on
// the server, any but its own stored `own_code` for one that is.
bool code_in_use(const std::vector<int> &codes, int code, bool test_on_server, int own_code);
}  // namespace editor_rules
