#pragma once
// Whether a result file belongs to the selected test: its header's
// TEST_CODE, NUM_QUESTIONS and NUM_ANSWERS, or, in a file without header,
// its first line. Widget-free.
#include <QString>

struct result_file_values {
    QString code;
    QString questions;
    QString answers;
};

enum class result_match {
    matches,
    code_differs,
    questions_and_answers_differ,
    questions_differ,
    answers_differ,
};

// `header_kind` is check_yaml_header's 1 (header) or 0 (older form).
// `values` receives the header's three values (empty for the older form).
bool result_file_matches(const QString &path, int header_kind, const QString &code, const QString &questions,
                         const QString &answers, result_file_values &values);
// Which value differs, compared in the message's order.
result_match compare_result_values(const result_file_values &values, const QString &code,
                                   const QString &questions, const QString &answers);
