#pragma once
// The versions CSV file as rows of fields: the title, an empty line, the
// header, the answers rows, an empty line, the statement orders. An unused
// code is written "0", an unused group "00". Widget-free.
#include "versions/version_cells.h"

namespace versions {
std::vector<QStringList> versions_csv_rows(const QString &title, const QStringList &header, const table_rows &answers,
                                           const table_rows &statements, int use_code, int use_group);
}  // namespace versions
