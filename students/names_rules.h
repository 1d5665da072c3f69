#pragma once
// The rules of a test's names table, without widgets: the form each cell
// takes, the row of a stored person, the record a sheet prints, the saved
// list's message and its checks. A row is its seven cell texts in column order.
#include "app/core/records.h"
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace names {
enum column { col_name, col_surname, col_id, col_code, col_group, col_date, col_mail, kColumns };

inline const QString kBlank = QStringLiteral(" ");  // a cell without a value
inline constexpr int kNoRow = 10000;
inline constexpr int kNone = -1000;  // no code, no group

// The person of a row as the personalised pages print it: texts as their
// UTF-8 bytes one character each (" " for an empty cell), -1000 for none.
struct struct_student_data {
    QString name, surname, id;
    int code = kNone;
    int group_tens = kNone;
    int group_units = kNone;
    QString date, mail;
};

// The cell an edited text becomes in `column`: the ID eight digits (a shorter
// one padded with leading zeros, a longer one cut) or " "; the code one digit
// or " "; the group two digits or " "; " " for an empty cell; other columns as typed.
QString checked_cell(int column, const QString &text, int use_code, int use_group);
// An appended row, checked.
QStringList new_row(int use_code, int use_group);
// The row of a stored person.
QStringList row_of_student(const struct_student &s, int use_code, int use_group);
// The record of a row. An ID of fewer than eight digits is padded, as the cell check pads it.
struct_student_data student_data_of_row(const QStringList &cells);

// One cell as it travels: "|" and "+" become ".", every "-" a blank when it
// holds "---", quotes doubled, " " when empty; then its UTF-8 bytes.
QString wire_cell(const QString &text);
// The rows of "NAM_MOD:", joined by "|", their cells by "+++".
QString names_payload(const std::vector<QStringList> &rows);

// What the save finds: the first pair of lines (counted from 0) with one ID,
// or none, and every pair with one name and surname, in the order found.
struct save_findings {
    int same_id_first = -1, same_id_second = -1;
    std::vector<std::pair<int, int>> same_person;
};
save_findings check_rows_for_save(const std::vector<QStringList> &rows);

// A name, surname or ID (UTF-8 bytes one a character) as a piece of a file
// name: decoded, the characters a file name cannot hold made "_".
QString file_name_piece(const QString &bytes);
}  // namespace names
