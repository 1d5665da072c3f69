/*
 * Finds a version in a list and turns its order of statement numbers into bank ids, then into one
 * target letter per printed row. The ids keep one entry per position, while the letters skip
 * positions that print no row.
 */
#include "statements/version_lookup.h"
#include <set>

namespace statements {
int find_code_group_index(const std::vector<permutations_answers> &versions, int code, int group)
{
    for (size_t i = 0; i < versions.size(); ++i)
        if (versions[i].code == code && versions[i].group == group)
            return int(i);
    return -1;
}

QStringList statement_ids_of_order(const QStringList &numbers, const QStringList &test_ids)
{
    QStringList ids;
    for (const QString &number : numbers) {
        // Text that is no number converts to 0 and so falls under the lower bound.
        const int n = number.trimmed().toInt();
        ids << (n < 1 || n > test_ids.size() ? kNoStatementId : test_ids.at(n - 1));
    }
    return ids;
}

std::vector<unsigned> row_target_letters(const QStringList &ids, const std::vector<struct_statement> &bank,
                                         int num_positions, const std::vector<int> &answers)
{
    // A position that gives no row (no statement, not in the bank, repeated) gives no letter either.
    std::vector<unsigned> letters;
    std::set<quint32> placed;
    for (int i = 0; i < ids.size() && i < num_positions; ++i) {
        bool ok = false;
        const quint32 id = ids.at(i).toUInt(&ok);
        if (!ok || placed.count(id))
            continue;
        bool in_bank = false;
        for (const struct_statement &s : bank)
            in_bank = in_bank || s.ui32_statement_id == id;
        if (!in_bank)
            continue;
        placed.insert(id);
        // The answer is taken by position, not by row. With ids 7, -1000, 9, both real ones in the
        // bank, and answers 2, 5, 1, the letters are 2 and 1.
        letters.push_back(size_t(i) < answers.size() ? unsigned(qMax(0, answers[size_t(i)])) : 0u);
    }
    return letters;
}
}  // namespace statements
