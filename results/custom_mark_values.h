#pragma once
// The custom mark values table as a CSV file: the export's text, the
// delimiter guess of an import and the rows an import takes. The results
// window and the results preferences share them. Widget-free.
#include "app/core/csv_file.h"
#include "results/results_records.h"
#include <QString>
#include <QStringList>
#include <vector>

// The caption line, then one line per row of the table.
std::vector<QStringList> custom_values_csv(const QStringList &captions, const std::vector<QStringList> &rows);

// The program's delimiter guess, counting the lines longer than 2 characters.
QString guess_csv_delimiter(const QStringList &lines);

// The rows an import takes: every record of the lines read again at
// `delimiter` (csv_read_records) that the reader could split, of at least two
// fields, whose first field is a number, as that number and the second field.
std::vector<struct_custom_mark_value> custom_value_rows(const QStringList &lines, const QString &delimiter);
