/*
 * Turns a sheet's Code and Group texts into numbers, with -1 for an unread one, and derives from
 * them the count table's indices and the version lookup. The overload for separate characters
 * joins them first, so both forms obey the same reading rule.
 */
#include "results/sheet_identity.h"
#include "statements/version_lookup.h"

namespace {
qint32 read_cell(const QString &cell, qint32 highest)
{
    if (cell.isEmpty())
        return -1;
    qint32 value = 0;
    for (const QChar c : cell) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
        // Checking after each digit keeps the value from overflowing on long texts. With a highest
        // of 9, "07" gives 7, while "12" reaches 12 and is unread.
        if (value > highest)
            return -1;
    }
    return value;
}
}  // namespace

sheet_identity read_sheet_identity(const QString &code_cell, const QString &group_cell)
{
    return {read_cell(code_cell, 9), read_cell(group_cell, 99)};
}

sheet_identity read_sheet_identity(const std::vector<QString> &code_cells, const std::vector<QString> &group_cells)
{
    return read_sheet_identity(joined_cells(code_cells), joined_cells(group_cells));
}

QString joined_cells(const std::vector<QString> &cells)
{
    QString out;
    for (const QString &c : cells)
        out += c;
    return out;
}

int count_table_code(const sheet_identity &identity) { return identity.code >= 0 ? identity.code : 10; }

int count_table_group(const sheet_identity &identity) { return identity.group >= 0 ? identity.group : 100; }

int find_sheet_version(const sheet_identity &identity, const std::vector<permutations_answers> &versions)
{
    if (!identity.is_read())
        return -1;
    return statements::find_code_group_index(versions, identity.code, identity.group);
}
