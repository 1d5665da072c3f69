/*
 * Decides, line by line, whether the split fields of a CSV file can be imported, and gives the
 * reason when they cannot. The three take functions share refuse(), which fills an optional reason
 * and returns false; a line that is taken leaves the reason untouched. For names, the key field is
 * tidied in place, and names_key and check_names_rows work on those tidied fields, both first
 * bringing them to the table's width through names_cells. Heading lines are recognised by
 * comparing fields with lists of captions. Nothing is kept between calls.
 */
#include "students/import_rules.h"
#include "app/core/typed_number.h"
#include "students/names_rules.h"
#include <algorithm>
#include <cmath>

namespace csv_import {
namespace {
// ASCII digits alone count here; QChar::isDigit would also let through the digits of other
// scripts.
bool is_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool is_blank(const QString &text) { return text.trimmed().isEmpty(); }

// Whether a heading's field is a caption of `column`.
bool names_column(const QString &field, int column, const names_headings &headings)
{
    const QString text = field.trimmed();
    // A blank field names no column, even if a caption list holds an empty caption.
    if (text.isEmpty())
        return false;
    // A list too short to have this column is passed over rather than read out of range.
    for (const QStringList &captions : headings)
        if (column < captions.size() && text.compare(captions[column].trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool whole_number(const QString &text)
{
    // toInt also fails on a number beyond the range of int, so such text is not a whole number
    // here.
    bool ok = false;
    text.trimmed().toInt(&ok, 10);
    return ok;
}

bool refuse(line_refusal *why, line_refusal::kind what, const QString &field = QString(), int number = 0)
{
    if (why) {
        why->what = what;
        why->field = field;
        why->number = number;
    }
    return false;
}

// A field that is no whole number: a number with decimals says so.
bool refuse_whole(line_refusal *why, const QString &field)
{
    const std::optional<double> v = parse_typed_number(field);
    // "2.5" differs from its truncation, 2, so the reason is not_a_whole_number; text that does
    // not parse, such as "abc", gives not_a_number.
    return refuse(why, v && *v != std::trunc(*v) ? line_refusal::not_a_whole_number : line_refusal::not_a_number,
                  field.trimmed());
}
}  // namespace

bool take_names_line(QStringList &fields, int use_id, int use_code, const names_headings &headings,
                     line_refusal *why)
{
    // std::all_of is true for an empty list, so a line with no fields also ends here as no data,
    // not as too short.
    if (std::all_of(fields.cbegin(), fields.cend(), is_blank))
        return refuse(why, line_refusal::none);
    if (fields.size() < 3)
        return refuse(why, line_refusal::too_few_fields, QString(), 3);
    int key = -1;
    if (use_id == 1)
        key = names::col_id;
    else if (use_code == 1)
        key = names::col_code;
    if (key < 0)
        return refuse(why, line_refusal::no_key_column);
    // Three fields may still end before the key column; key + 1 turns the index into the count of
    // fields needed.
    if (key >= fields.size())
        return refuse(why, line_refusal::too_few_fields, QString(), key + 1);
    // Tested before the digits, which would otherwise report a heading's caption as a bad key.
    if (names_column(fields[key], key, headings))
        return refuse(why, line_refusal::none);
    // The text as the file has it, kept for the message, since the field itself is changed next.
    const QString given = fields[key];
    QString &text = fields[key];
    // At most one trailing character is dropped: "12345678Z" becomes "12345678" and is taken,
    // while "12345678-Z" becomes "12345678-" and is refused for the dash.
    if (!text.isEmpty()) {
        const QChar last = text.back();
        if (last == QLatin1Char(' ') || !is_digit(last))
            text.chop(1);
    }
    for (const QChar c : text)
        if (!is_digit(c) && c != QLatin1Char(' '))
            return refuse(why, line_refusal::key_not_digits, given);
    if (is_blank(text))
        text.clear();
    return true;
}

bool take_custom_marks_line(const QStringList &fields, line_refusal *why)
{
    // The second field has to be present, but its content is not looked at.
    if (fields.size() < 2)
        return refuse(why, line_refusal::too_few_fields, QString(), 2);
    if (!parse_typed_number(fields[0]))
        return refuse(why, line_refusal::not_a_number, fields[0].trimmed());
    return true;
}

bool take_versions_line(const QStringList &fields, line_refusal *why)
{
    if (fields.size() < 2)
        return refuse(why, line_refusal::too_few_fields, QString(), 2);
    for (int k = 0; k < 2; ++k) {
        // An empty field is told apart from a wrong one: the reason carries its position, from 1,
        // instead of its text.
        if (fields[k].isEmpty())
            return refuse(why, line_refusal::empty_field, QString(), k + 1);
        if (!whole_number(fields[k]))
            return refuse_whole(why, fields[k]);
    }
    return true;
}

QString names_key(const QStringList &fields, int use_id, int use_code, int use_group)
{
    const QStringList cells = names_cells(fields);
    if (use_id == 1) {
        // The ID passes the table's own cell check, so it is compared in the form the table holds.
        // A blank result falls through to the name.
        const QString id = names::checked_cell(names::col_id, cells[names::col_id], use_code, use_group);
        if (!is_blank(id))
            return id;
    }
    // With the ID in use but blank, the value stays empty and the name and surname decide; without
    // an ID, the checked code takes that place.
    const int key = use_id == 1 ? int(names::col_id) : int(names::col_code);
    const QString value = key == names::col_id ? QString()
                                               : names::checked_cell(key, cells[key], use_code, use_group).trimmed();
    // The newlines keep the parts apart, so "ab" with "c" differs from "a" with "bc". Passing the
    // three strings to one arg call replaces them in a single pass, so a "%2" inside a name stays
    // plain text.
    return QStringLiteral("%1\n%2\n%3")
        .arg(value, cells[names::col_name].trimmed().toCaseFolded(), cells[names::col_surname].trimmed().toCaseFolded());
}

QStringList names_cells(const QStringList &fields)
{
    QStringList cells;
    for (int c = 0; c < names::kColumns; ++c) {
        QString cell = c < fields.size() ? fields[c] : names::kBlank;
        // A missing code or group starts as a blank and is trimmed to the empty string, which
        // check_names_rows passes over instead of reporting.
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
        // The cell check answers kBlank for a value it cannot accept; as the ID was not blank
        // itself, that answer means a fault. The loop goes on, so one row can add up to three
        // faults.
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

namespace {
// The column each field names, -1 for none.
std::vector<int> named_columns(const QStringList &fields, const names_headings &headings)
{
    std::vector<int> named;
    for (const QString &field : fields) {
        int column = -1;
        // Stops at the first matching column, so the lowest index wins when two captions coincide.
        for (int c = 0; c < names::kColumns && column < 0; ++c)
            if (names_column(field, c, headings))
                column = c;
        named.push_back(column);
    }
    return named;
}
}  // namespace

bool is_names_heading(const QStringList &fields, const names_headings &headings)
{
    const std::vector<int> named = named_columns(fields, headings);
    // A single match could be a person's own data, so two are asked for.
    return std::count_if(named.cbegin(), named.cend(), [](int c) { return c >= 0; }) >= 2;
}

std::vector<names_column_place> misplaced_names_columns(const QStringList &fields, int use_id, int use_code,
                                                        int use_group, const names_headings &headings)
{
    if (!is_names_heading(fields, headings))
        return {};
    const std::vector<int> named = named_columns(fields, headings);
    std::vector<names_column_place> out;
    const std::pair<int, int> needed[] = {
        {names::col_id, use_id}, {names::col_code, use_code}, {names::col_group, use_group}};
    for (const auto &[column, used] : needed) {
        if (used != 1 || (column < int(named.size()) && named[size_t(column)] == column))
            continue;
        // Positions count from 0: a misplaced column whose caption is the heading's first field
        // gives 0, and one named nowhere gives -1.
        const auto found = std::find(named.cbegin(), named.cend(), column);
        out.push_back({column, found == named.cend() ? -1 : int(found - named.cbegin())});
    }
    return out;
}
}  // namespace csv_import
