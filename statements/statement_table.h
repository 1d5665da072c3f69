#pragma once
// The statement table: the 20-column layout in which the bank, the test
// editor and the list windows show statements, one per row, and the
// functions that write a statement into a row, read it back, hide the
// technical columns, move and find rows.
#include "app/core/records.h"
#include <QStringList>
#include <vector>

class QTableView;
class QTableWidget;

namespace statements {
// Columns of the layout; column 0 holds the statement id.
enum statement_column {
    col_id = 0,
    col_label_1 = 1,
    col_label_2 = 2,
    col_label_3 = 3,
    col_name = 4,
    col_subject = 5,
    col_grade = 6,
    col_description = 7,
    col_difficulty = 8,
    col_number_uses = 9,
    col_test_where_appears = 10,
    col_statement = 11,
    col_answers = 12,
    col_creation_date = 13,
    col_number_answers = 14,
    col_number_answers_correct = 15,
    col_difficulty_automatic = 16,
    col_labels_id = 17,
    col_folder = 18,
    col_answers_inline = 19,
};
inline constexpr int kStatementTableColumns = 20;

// A statement id as the table writes it (signed decimal, -1 as "-1"); an
// unsigned text above the signed range reads as the same 32 bits, no number as 0.
quint32 statement_id_of_text(const QString &text);
// The id in the row's "ID Num" cell.
quint32 row_id(QTableWidget *table, int row);

// Writes the statement into the existing row, one new item per column of the
// table (label columns as label names with colour swatches, "Number answers"
// counted from the answers, columns past the layout " ").
void modify_row_values(QTableWidget *table, int &row, const struct_statement &statement,
                       const std::vector<struct_labels> &labels);
// Reads the row back into the record; false (record untouched) for a row at
// or past the row count. A cell without an item reads as empty.
bool get_row_values(QTableWidget *table, int &row, struct_statement &statement);
// Hides the columns a teacher does not need: id, uses, tests, statement,
// answers, automatic difficulty, label ids and folder.
void hide_columns(QTableView *table);
// Swaps the row with the one above (up) or below; no bound check, the
// selection and the current cell stay.
void move_row(bool up, QTableWidget *table, int &row);
// True when a row's "ID Num" is the id.
bool id_in_table(QTableWidget *table, int id);
// Appends, in list order, each statement of the bank whose id is listed and
// that the table lacks; ids the bank does not hold are skipped.
void load_statements_into_table_test_edit(const QStringList &ids, const std::vector<struct_statement> &bank,
                                          const std::vector<struct_labels> &labels, QTableWidget *table);
}  // namespace statements
