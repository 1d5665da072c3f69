#include "students/import_rules.h"
#include "students/names_rules.h"
#include <algorithm>

namespace csv_import {
namespace {
bool is_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool is_blank(const QString &text) { return text.trimmed().isEmpty(); }

// Whether a heading's field is a caption of `column`.
bool names_column(const QString &field, int column, const names_headings &headings)
{
    const QString text = field.trimmed();
    if (text.isEmpty())
        return false;
    for (const QStringList &captions : headings)
        if (column < captions.size() && text.compare(captions[column].trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool whole_number(const QString &text)
{
    bool ok = false;
    text.trimmed().toInt(&ok, 10);
    return ok;
}
}  // namespace

bool take_names_line(QStringList &fields, int use_id, int use_code, const names_headings &headings)
{
    if (fields.size() < 3 || std::all_of(fields.cbegin(), fields.cend(), is_blank))
        return false;
    int key = -1;
    if (use_id == 1)
        key = names::col_id;
    else if (use_code == 1)
        key = names::col_code;
    if (key < 0 || key >= fields.size() || names_column(fields[key], key, headings))
        return false;
    QString &text = fields[key];
    if (!text.isEmpty()) {
        const QChar last = text.back();
        if (last == QLatin1Char(' ') || !is_digit(last))
            text.chop(1);
    }
    for (const QChar c : text)
        if (!is_digit(c) && c != QLatin1Char(' '))
            return false;
    if (is_blank(text))
        text.clear();
    return true;
}

bool take_custom_marks_line(const QStringList &fields)
{
    if (fields.size() < 2)
        return false;
    bool ok = false;
    fields[0].trimmed().toDouble(&ok);
    return ok;
}

bool take_versions_line(const QStringList &fields)
{
    return fields.size() >= 2 && !fields[0].isEmpty() && !fields[1].isEmpty() && whole_number(fields[0]) &&
           whole_number(fields[1]);
}

QStringList names_cells(const QStringList &fields)
{
    QStringList cells;
    for (int c = 0; c < names::kColumns; ++c) {
        QString cell = c < fields.size() ? fields[c] : names::kBlank;
        if (c == names::col_code || c == names::col_group)
            cell = cell.trimmed();
        cells << cell;
    }
    return cells;
}

std::vector<names_fault> check_names_rows(const std::vector<QStringList> &rows, const std::vector<int> &lines,
                                          int use_code, int use_group, bool &long_ids)
{
    std::vector<names_fault> faults;
    long_ids = false;
    for (size_t k = 0; k < rows.size(); ++k) {
        const QStringList cells = names_cells(rows[k]);
        const int line = k < lines.size() ? lines[k] : int(k) + 1;
        const QString &id = cells[names::col_id];
        long_ids = long_ids || id.size() > 8;
        if (!is_blank(id) && names::checked_cell(names::col_id, id, use_code, use_group) == names::kBlank)
            faults.push_back({line, names_fault::id, id});
        const QString &code = cells[names::col_code];
        if (use_code == 1 && !code.isEmpty() &&
            names::checked_cell(names::col_code, code, use_code, use_group) == names::kBlank)
            faults.push_back({line, names_fault::code, code});
        const QString &group = cells[names::col_group];
        if (use_group == 1 && !group.isEmpty() &&
            names::checked_cell(names::col_group, group, use_code, use_group) == names::kBlank)
            faults.push_back({line, names_fault::group, group});
    }
    return faults;
}

std::vector<names_column_place> misplaced_names_columns(const QStringList &fields, int use_id, int use_code,
                                                        int use_group, const names_headings &headings)
{
    // The column each field names, -1 for none.
    std::vector<int> named;
    for (const QString &field : fields) {
        int column = -1;
        for (int c = 0; c < names::kColumns && column < 0; ++c)
            if (names_column(field, c, headings))
                column = c;
        named.push_back(column);
    }
    if (std::count_if(named.cbegin(), named.cend(), [](int c) { return c >= 0; }) < 2)
        return {};
    std::vector<names_column_place> out;
    const std::pair<int, int> needed[] = {
        {names::col_id, use_id}, {names::col_code, use_code}, {names::col_group, use_group}};
    for (const auto &[column, used] : needed) {
        if (used != 1 || (column < int(named.size()) && named[size_t(column)] == column))
            continue;
        const auto found = std::find(named.cbegin(), named.cend(), column);
        out.push_back({column, found == named.cend() ? -1 : int(found - named.cbegin())});
    }
    return out;
}
}  // namespace csv_import
