#pragma once
// Which version a sheet belongs to: the one rule of the results window, its
// count table, its marks and its statistics. A Code or Group cell is read
// when it holds digits only and lies within 0-9 (code) or 0-99 (group); an
// empty cell, a "?" anywhere or any other text leaves it unread. A sheet
// belongs to a version only when both are read and equal the version's.
#include "app/core/records.h"
#include <QString>
#include <vector>

struct sheet_identity {
    qint32 code = -1;   // -1: unread
    qint32 group = -1;  // -1: unread
    bool is_read() const { return code >= 0 && group >= 0; }
};

sheet_identity read_sheet_identity(const QString &code_cell, const QString &group_cell);
// The same from a sheet's Code and Group characters, one text each.
sheet_identity read_sheet_identity(const std::vector<QString> &code_cells, const std::vector<QString> &group_cells);
// A sheet's characters of one field as the text they make.
QString joined_cells(const std::vector<QString> &cells);
// Indices into the 11 x 101 count table: 10 and 100 for what was not read.
int count_table_code(const sheet_identity &identity);
int count_table_group(const sheet_identity &identity);
// The index of the sheet's version in `versions`, or -1.
int find_sheet_version(const sheet_identity &identity, const std::vector<permutations_answers> &versions);
