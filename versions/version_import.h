#pragma once
// The rows of an imported file turned into versions. A row whose third field
// is a whole number is a statement order, any other an answers row; the two
// rows of one version are paired by code and group, read in their normal
// form ("3;7" and "3;07" are one version). Either every row can become a
// version, or nothing is imported and each row that cannot is named.
// Widget-free.
#include <QString>
#include <QStringList>
#include <vector>

namespace versions {
struct import_table_shape {
    int use_code = 0;
    int use_group = 0;
    int answer_columns = 0;     // question columns of the answers table
    int position_columns = 0;   // position columns of the statements table (0 for a survey)
    int num_answers = 1;        // letters "A" onwards
    int num_statements = 0;     // N
    // Pairs (code and group cells, normal form) the window holds already.
    std::vector<std::pair<QString, QString>> present;
};

// One version to insert: both rows' cells, code and group first.
struct imported_version {
    QStringList answers;
    QStringList statements;
};

struct import_fault {
    enum kind { bad_code, bad_group, short_row, bad_letter, bad_position, pair_twice, pair_present };
    kind what = bad_code;
    QString line;   // the row's fields joined by ";"
    QString field;  // the field at fault, when there is one
};

// The versions of `rows` in file order, or (versions empty) the faults.
std::vector<imported_version> split_imported_rows(const std::vector<QStringList> &rows,
                                                  const import_table_shape &shape,
                                                  std::vector<import_fault> &faults);
}  // namespace versions
