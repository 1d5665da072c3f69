/*
 * Finds the version that belongs to a person by trying the list in order, and turns a version's
 * letters into answer numbers. Both searches rely on version_matches(), so a change to the
 * matching rule reaches answers and statement orders together. Their result is a position, which
 * holds only while the list keeps its order.
 */
#include "students/personal_version.h"

namespace names {
bool version_matches(int use_code, int use_group, int version_code, int version_group, int code, int group)
{
    if ((use_code != 0 && use_code != 1) || (use_group != 0 && use_group != 1))
        return false;
    // With only the code in use, a version with code 3 and group 2 matches a row with code 3 and
    // group 7.
    return (use_code == 0 || version_code == code) && (use_group == 0 || version_group == group);
}

int answers_version(const std::vector<permutations_answers> &versions, int use_code, int use_group, int code,
                    int group)
{
    for (size_t i = 0; i < versions.size(); ++i)
        if (version_matches(use_code, use_group, versions[i].code, versions[i].group, code, group))
            return int(i);
    return -1;
}

int order_version(const std::vector<struct_permutation_statements> &orders, int use_code, int use_group, int code,
                  int group)
{
    for (size_t i = 0; i < orders.size(); ++i)
        if (version_matches(use_code, use_group, orders[i].i32_code, orders[i].i32_group, code, group))
            return int(i);
    return -1;
}

std::vector<quint32> solutions_of(const std::vector<char> &letters, int num_questions)
{
    // Without qMax a negative count would turn into a huge size.
    std::vector<quint32> solutions(size_t(qMax(0, num_questions)), 0u);
    for (size_t j = 0; j < solutions.size() && j < letters.size(); ++j) {
        // 'C' gives 2, while 'a' gives 32, which is out of range and becomes 0.
        const int index = letters[j] - 'A';
        solutions[j] = index >= 0 && index <= 12 ? quint32(index) : 0u;
    }
    return solutions;
}
}  // namespace names
