#pragma once
// Turn pieces of the server's reply payloads into the shared records.
// Short rows and "NULL" payloads never fail: they add nothing.
#include "app/core/records.h"
#include <QString>
#include <QStringList>
#include <vector>

// 1 when the 16 fields filled the record; 0 (record untouched) otherwise.
int parse_statement_fields(const QStringList &fields, struct_statement &statement);
// Rows "code+++group+++A;B;..." joined by "|"; rows of fewer than three fields are skipped.
void parse_permutation_answers(const QString &payload, int use_code, int use_group,
                               std::vector<permutations_answers> &out);
// Rows of seven "+++" fields joined by "|"; shorter rows are skipped. The
// text cells are decoded from UTF-8, or taken as Latin-1 when they are no UTF-8.
void parse_names_list(const QString &payload, int use_code, int use_group, std::vector<struct_student> &out);
// One row "code+++group+++id;id;..."; a row of fewer than three pieces leaves the record as it was.
// False, record untouched, for a row of fewer than three pieces.
bool read_permutation_statements_from_text(const QString &row, struct_permutation_statements &record);
// One entry "code||id<sep_fields>id...".
struct_test_statements test_statements_from_entry(const QString &entry);
