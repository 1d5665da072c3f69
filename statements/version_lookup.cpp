#include "statements/version_lookup.h"

namespace statements {
int find_code_group_index(const std::vector<permutations_answers> &versions, int code, int group)
{
    for (size_t i = 0; i < versions.size(); ++i)
        if (versions[i].code == code && versions[i].group == group)
            return int(i);
    return -1;
}
}  // namespace statements
