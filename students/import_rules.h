#pragma once
// Which lines of a CSV file the three import previews take, and what the
// names import checks before it appends anything. Widget-free.
#include <QString>
#include <QStringList>
#include <vector>

namespace csv_import {
// The texts a heading line may give the names table's columns: lists of the
// seven captions (the window's own, which its export writes as its first
// line, and the import's fixed words).
using names_headings = std::vector<QStringList>;

// Why a line is not taken; `none` for one taken or one that is no data (a
// heading, a blank line), which is not worth a word.
struct line_refusal {
    enum kind { none, too_few_fields, no_key_column, key_not_digits, not_a_number, not_a_whole_number, empty_field };
    kind what = none;
    int number = 0;  // too_few_fields: how many fields the line needs; empty_field: which field is empty
    QString field;   // the field at fault
};

// Names: at least 3 fields, not all blank. The key is the ID when the test
// has one, else the code when it has one; a line whose key field is a
// caption of the key column in `headings` is a heading and is not taken. A
// last character of the key that is a blank or no digit is dropped from the
// field; what is left must be digits and blanks. A key left blank is taken,
// the field emptied. True when the line is taken.
bool take_names_line(QStringList &fields, int use_id, int use_code, const names_headings &headings = {},
                     line_refusal *why = nullptr);
// Custom mark values: at least 2 fields, the first a whole or decimal number
// (typed_number.h: a decimal comma or point).
bool take_custom_marks_line(const QStringList &fields, line_refusal *why = nullptr);
// Versions: at least 2 fields, the first two (code and group) whole numbers.
bool take_versions_line(const QStringList &fields, line_refusal *why = nullptr);

// The seven cells a taken names line gives: its fields, " " where it has
// none, code and group without blanks around them; later fields dropped.
QStringList names_cells(const QStringList &fields);

// A value the names table cannot take.
struct names_fault {
    enum field_kind { id, code, group };
    int line = 0;  // counted from 1 in the file
    field_kind field = id;
    QString value;
};
// The faults of the taken lines (`lines[k]` is the file line of `rows[k]`,
// counted from 1): an ID that is neither blank nor 8 digits once padded or
// cut, a code that is no digit, a group outside 0 to 99 (code and group only
// when the test has them). `long_ids` tells whether an ID is longer than 8 characters.
std::vector<names_fault> check_names_rows(const std::vector<QStringList> &rows, const std::vector<int> &lines,
                                          int use_code, int use_group, bool &long_ids);

// The key of a taken names line (`fields` as take_names_line left them) as
// the table holds it, for telling the people already in the table: the ID
// of eight digits; where there is none (a test without the ID, or the ID
// left blank), the key with the name and surname, since one code is shared
// by many.
QString names_key(const QStringList &fields, int use_id, int use_code, int use_group);

// Whether `fields` are a heading line: at least two of them are captions in `headings`.
bool is_names_heading(const QStringList &fields, const names_headings &headings);

// A column the names table needs that a heading line does not name in its place.
struct names_column_place {
    int column = 0;    // the table's
    int in_file = -1;  // where the heading names it, -1 when nowhere
};
// When `fields` are a heading line (at least two of them are captions in
// `headings`): the columns the test needs (the ID, the code and the group as
// it has them) that it names elsewhere or not at all. Empty otherwise.
std::vector<names_column_place> misplaced_names_columns(const QStringList &fields, int use_id, int use_code,
                                                        int use_group, const names_headings &headings);
}  // namespace csv_import
