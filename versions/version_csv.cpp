/*
 * Lays both tables out one after the other as rows of a single file, passing each table row
 * through one lambda that overwrites unused parts.
 */
#include "versions/version_csv.h"

namespace versions {
std::vector<QStringList> versions_csv_rows(const QString &title, const QStringList &header, const table_rows &answers,
                                           const table_rows &statements, int use_code, int use_group)
{
    // Works on a copy, so the caller's tables keep their cells; the size checks admit short rows.
    auto file_row = [&](QStringList row) {
        if (!row.isEmpty() && use_code == 0)
            row[0] = QStringLiteral("0");
        if (row.size() > 1 && use_group == 0)
            row[1] = QStringLiteral("00");
        return row;
    };
    std::vector<QStringList> out{{title}, {}, header};
    for (const QStringList &row : answers)
        out.push_back(file_row(row));
    out.push_back({});
    for (const QStringList &row : statements)
        out.push_back(file_row(row));
    return out;
}
}  // namespace versions
