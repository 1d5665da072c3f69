/*
 * Scans the listed codes, either for the lowest gap in the range or for a clash.
 */
#include "editors/editor_rules.h"
#include <algorithm>

namespace editor_rules {
int propose_free_code(const std::vector<int> &codes)
{
    // With 1111 and 1113 listed, the result is 1112.
    for (int c = kFirstCode; c <= kLastCode; ++c)
        if (std::find(codes.begin(), codes.end(), c) == codes.end())
            return c;
    return kFirstCode;
}

bool code_in_use(const std::vector<int> &codes, int code, bool test_on_server, int own_code)
{
    for (int c : codes)
        if (c == code && (!test_on_server || c != own_code))
            return true;
    return false;
}
}  // namespace editor_rules
