#pragma once
// The rules of the two versions tables without their widgets: the forms of a
// code, a group, an answer letter and a statement position; the next free
// code and group; a table as the text of its server message. A row is its
// cell texts: code, group, then one cell per question or position.
#include <QString>
#include <QStringList>
#include <vector>

namespace versions {
using table_rows = std::vector<QStringList>;

// A cell of a part the test does not use.
inline const QString kUnusedCell = QStringLiteral(" ");
// A position without statement.
inline const QString kNoStatement = QStringLiteral("-1000");

// The code as one digit ("10" becomes "0", blanks around are dropped);
// false when it is no single digit.
bool normalise_code(const QString &text, QString &code);
enum class group_form { ok, not_a_number, out_of_range };
// The group in two digits (" 7", "7" and "007" give "07") when it reads as a
// whole number from 0 to 99.
group_form normalise_group(const QString &text, QString &group);
// A typed answer cell: kept when it starts with one of the first
// `num_answers` capital letters, that single capital for the small letter,
// else "A".
QString checked_answer_cell(const QString &text, int num_answers);
// The capital letter of a one-letter answer within the test's letters
// (small letters are capitalised); empty when the text is none.
QString answer_letter(const QString &text, int num_answers);
// An optional minus and decimal digits only.
bool is_whole_number(const QString &text);
// A number with a part after its decimal comma or point ("1,5", "2.5"): what
// a whole-number cell refuses with a word rather than cut.
bool is_part_number(const QString &text);
// A position of a statement order as the table keeps it: its text when it
// is 1 .. N (or another whole number not above N), "-1000" above N or
// negative other than itself.
QString position_cell(const QString &text, int num_statements);

// The first pair that no row holds (codes compared as numbers, " " as 0):
// groups 0 .. 99 outer, codes 0 .. 9 inner; the last candidate when all are
// taken. A part the test does not use is " ".
void next_free_code_group(const table_rows &rows, int use_code, int use_group, QString &code, QString &group);

// Why a table cannot be saved; `row` counts from 0, `text` is the cell.
struct table_fault {
    enum kind { none, duplicate, empty_cell, bad_code, bad_group, bad_answer, bad_position };
    kind what = none;
    int row = -1;
    QString text;
};
enum class table_kind { answers, statements };
// The version table text of one table: rows joined by "|", each the code,
// "+++", the group, "+++" and the cells joined by ";". An unused code or
// group travels as "0"; an answer as its first letter. Refused, with the
// first fault: two rows of one pair (compared as numbers), an empty cell, a
// code, group, letter or position out of form.
table_fault serialize_version_table(const table_rows &rows, int use_code, int use_group, table_kind kind,
                                    int num_answers, QString &text);
}  // namespace versions
