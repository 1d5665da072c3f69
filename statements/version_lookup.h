#pragma once
// Finding a test's version by its code and group, and what the printed test
// of a version takes from it: the bank ids of its order and the target
// letter of each statement it prints. Widget-free.
#include "app/core/records.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace statements {
// Index of the first version whose code and group equal these, else -1.
int find_code_group_index(const std::vector<permutations_answers> &versions, int code, int group);

// An order entry that names no statement of the test.
inline const QString kNoStatementId = QStringLiteral("-1000");
// The bank ids of a version's order: entry n (a statement number from 1)
// gives the test's n-th id; an entry outside 1 .. the test's count gives kNoStatementId.
QStringList statement_ids_of_order(const QStringList &numbers, const QStringList &test_ids);

// The target letters of the rows that the printed test holds for `ids` (the
// rows load_statements_into_table_test_edit makes: an id in the bank, once):
// the row of position i takes `answers[i]` (0 = A; 0 when missing). Only the
// first `num_positions` positions print.
std::vector<unsigned> row_target_letters(const QStringList &ids, const std::vector<struct_statement> &bank,
                                         int num_positions, const std::vector<int> &answers);
}  // namespace statements
