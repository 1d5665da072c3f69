/*
 * Searches a table's rows for a code and group, once by exact text and once with one-digit groups
 * padded, so that "2" and "02" count as the same group.
 */
#include "statements/version_rows.h"
#include <QTableWidget>

namespace statements {
namespace {
QString text_at(QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    // A cell without an item reads as empty text.
    return item ? item->text() : QString();
}

QString padded(QString group)
{
    if (group.size() == 1)
        group.prepend(QLatin1Char('0'));
    return group;
}
}  // namespace

int find_code_group_row(QTableWidget *table, const QString &code, const QString &group)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (text_at(table, r, 0) == code && text_at(table, r, 1) == group)
            return r;
    return -1;
}

int check_code_group_unique(QTableWidget *table, const QString &code, QString &group)
{
    group = padded(group);
    int matches = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        if (text_at(table, r, 0) == code && padded(text_at(table, r, 1)) == group)
            ++matches;
    // One match still passes, since the pair may already stand in its own row.
    return matches < 2 ? 1 : -1;
}
}  // namespace statements
