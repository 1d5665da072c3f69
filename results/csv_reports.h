#pragma once
// The CSV reports of a results window for a spreadsheet (csv_file.h): every
// sheet in one file, or one sheet with its version's solutions and the
// outcome of each question. Built from the tree's column titles and cell
// texts as they stand. Widget-free.
#include "app/core/csv_file.h"
#include "app/core/records.h"
#include "results/results_records.h"
#include <QString>
#include <QStringList>
#include <vector>

struct report_context {
    QString test_code;
    double threshold = 5.0;
    QString decimal_point = QStringLiteral(".");
    int questions = 0;  // the test's number of questions
    std::vector<struct_discard_questions> discards;
    std::vector<permutations_answers> versions;
    QStringList titles;  // the tree's header labels, every column
    // A test kind that is never marked (test_kind_is_marked): no threshold,
    // no mark, pass or count columns, no solutions and no outcomes.
    bool marked = true;
};

// A report's lines.
struct csv_report {
    std::vector<QStringList> rows;
};

// The header, every version's discarded questions, the titles and every row.
csv_report all_sheets_report(const report_context &context, const std::vector<QStringList> &rows);
// The header, the sheet's version's discarded questions, the titles, its row,
// the solutions of its version and, question by question, "OK", "X" or "blank".
csv_report sheet_report(const report_context &context, const QStringList &row);
