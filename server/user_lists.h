#pragma once
// The payloads of the replies that carry a user's lists, built from what the
// store holds, in the grammars the client's loaders read.
#include "server/user_store.h"

#include <QByteArray>
#include <vector>

struct test_list_payloads {
    QByteArray exams;             // USER_EXAMS
    QByteArray dates;             // USER_EX_DATE
    QByteArray labels;            // USER_EX_LABELS
    QByteArray id_columns;        // USER_EX_COLUMN_ID
    QByteArray statements;        // USER_EXAMS_STATEMENTS
    QByteArray statement_config;  // USER_EXAMS_STATEMENT_CONFIG
};

test_list_payloads build_test_lists(const std::vector<stored_test> &tests);
QByteArray build_statements(const std::vector<QByteArray> &records);
QByteArray build_logo_list(const QStringList &names);
