#pragma once
// Versions listed in a table: column 0 the code, column 1 the group.
#include <QString>

class QTableWidget;

namespace statements {
// First row whose code and group texts equal these exactly, else -1.
int find_code_group_row(QTableWidget *table, const QString &code, const QString &group);
// 1 when fewer than two rows hold the pair, -1 otherwise. Groups compare with
// a leading "0" on one-digit texts; `group` itself is padded so.
int check_code_group_unique(QTableWidget *table, const QString &code, QString &group);
}  // namespace statements
