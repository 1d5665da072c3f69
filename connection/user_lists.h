#pragma once
// The user's lists that the server sends after login, each replaced as a
// whole by its reply. Malformed rows are skipped, never fatal.
#include "app/core/records.h"
#include "app/core/statement_config.h"
#include <QString>
#include <QStringList>
#include <vector>

struct struct_test_labels {
    qint32 i32_test_code = 0;
    QStringList QSList_labels;  // label reference numbers
};

struct struct_test_id_columns {
    qint32 i32_test_code = 0;
    QString QS_num_columns;
};

// A test record needs its fields up to the kind.
inline constexpr int kMinTestFields = 9;

// The records of the tests list, joined by "---". A record stored with a
// last "-" or "--" makes a longer run of dashes with the join: since no
// record holds "---" and every record starts with its code, the dashes the
// joins leave over end the record before.
QStringList split_test_records(const QString &payload);
// One record per test: `user_path`, then the test's fields. Tests with fewer
// than kMinTestFields fields are left out.
void parse_exam_list(const QString &user_path, const QString &payload,
                     std::vector<std::vector<QString>> &records);
void load_tests_labels(const QString &payload, std::vector<struct_test_labels> &out);
void load_tests_id_columns(const QString &payload, std::vector<struct_test_id_columns> &out);
void load_labels(const QString &text, std::vector<struct_labels> &out);
void load_statements(const QString &text, std::vector<struct_statement> &out);
void load_tests_statements(const QString &payload, std::vector<struct_test_statements> &out);
void load_tests_statement_config(const QString &payload, std::vector<struct_statement_config> &out);
// SUBJ and GRAD: "caption||item+++item..." (already decoded).
void load_label_attribute(const QString &text, const QString &default_caption, QString &caption,
                          QStringList &items);
// The one statement of a STATEMENTS2 reply; false when the text is no
// statement of exactly 16 fields.
bool parse_changed_statement(const QString &text, struct_statement &statement);
// A STATEMENTS2 statement replaces the one with its id in place, or is appended.
// False when the text is no statement.
bool merge_changed_statement(const QString &text, std::vector<struct_statement> &statements);
