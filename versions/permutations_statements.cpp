// The statements table: the statement printed at each position of every
// version, its filling, its rows, the check of a typed cell and the switch
// between the answer sheet and the statement sheet.
#include "app/message_box.h"
#include "app/number_fields.h"
#include "statements/version_rows.h"
#include "statements/version_lookup.h"
#include "versions/set_permutations.h"
#include "versions/table_cells.h"
#include "versions/version_cells.h"
#include <QActionGroup>
#include <QGraphicsView>

using versions::cell_text;
using versions::set_cell;

namespace {

// Pads to two digits: 7 becomes "07", while 12 stays as it is.
QString two_digits(int g) { return QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0')); }
}  // namespace

// Compares as numbers, so "07" and "7" are the same group. Text that is no number counts as 0 and
// equals a real 0. Rows where one of the two cells is missing are passed over.
bool set_permutations::pair_in_table(QTableWidget *table, int column_a, const QString &code, int column_b,
                                     const QString &group) const
{
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *a = table->item(r, column_a);
        const QTableWidgetItem *b = table->item(r, column_b);
        if (a && b && a->text().trimmed().toInt() == code.trimmed().toInt() &&
            b->text().trimmed().toInt() == group.trimmed().toInt())
            return true;
    }
    return false;
}

// The same numeric comparison as in pair_in_table, for tests that use only the code or only the
// group.
bool set_permutations::value_in_column(QTableWidget *table, int column, const QString &value) const
{
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *item = table->item(r, column);
        if (item && item->text().trimmed().toInt() == value.trimmed().toInt())
            return true;
    }
    return false;
}

// The column is that of the table, so the first question is column 2; do_insertRow_random adds
// this offset itself.
bool set_permutations::statement_in_column(int number, int column) const
{
    for (int r = 0; r < table_statements->rowCount(); ++r) {
        const QTableWidgetItem *item = table_statements->item(r, column);
        if (item && item->text().trimmed().toInt() == number)
            return true;
    }
    return false;
}

// Adds the stored orders to the rows already in the table, then gives each version of the answers
// table that still lacks an order a default one. Duplicates are judged only by the fields in use:
// by the pair, by the code or by the group. With neither in use there is nothing to compare, and
// each stored order gets a row.
void set_permutations::fill_table_statements()
{
    const int n = num_statements();
    const int q = _num_questions;
    for (const struct_permutation_statements &order : _struct_exam_permutation_statements.vec_permutation_statements) {
        QString code = versions::kUnusedCell, group = versions::kUnusedCell;
        if (_use_code == 1 && _use_group == 1) {
            code = QString::number(order.i32_code);
            group = two_digits(order.i32_group);
            if (pair_in_table(table_statements, 0, code, 1, group))
                continue;
        } else if (_use_code == 1) {
            code = QString::number(order.i32_code);
            if (value_in_column(table_statements, 0, code))
                continue;
        } else if (_use_group == 1) {
            group = two_digits(order.i32_group);
            if (value_in_column(table_statements, 1, group))
                continue;
        }
        // The new row is addressed by this number until it is filled, so sorting must be off here:
        // a sorted table could move the row after its first cell is set.
        const int row = table_statements->rowCount();
        table_statements->insertRow(row);
        table_statements->setItem(row, 0, new QTableWidgetItem(code));
        table_statements->setItem(row, 1, new QTableWidgetItem(group));
        // Each position cell gets an item first, because the loop below calls setText on it
        // without a null check. Positions beyond the end of a short order keep this "1". The table
        // needs at least _num_questions + 2 columns.
        for (int c = 2; c < table_statements->columnCount(); ++c)
            table_statements->setItem(row, c, new QTableWidgetItem(QStringLiteral("1")));
        for (int i = 0; i < order.QS_list_statements_id.size() && i < q; ++i)
            table_statements->item(row, i + 2)->setText(
                versions::position_cell(order.QS_list_statements_id.at(i), n));
    }
    // This runs after the stored orders are in, since a default row added earlier would take the
    // pair and keep the stored order out.
    for (int r = 0; r < table_answers->rowCount(); ++r) {
        const QString code = cell_text(table_answers, r, 0), group = cell_text(table_answers, r, 1);
        if (statements::find_code_group_row(table_statements, code, group) < 0)
            insert_default_statements_row(code, group);
    }
}

// Statements in the test's own order. With 5 questions and 3 statements the positions are 1, 2, 3
// and then twice the mark of no statement.
void set_permutations::insert_default_statements_row(const QString &code, const QString &group)
{
    QStringList values{code, group};
    for (int p = 1; p <= _num_questions; ++p)
        values << (p <= num_statements() ? QString::number(p) : versions::kNoStatement);
    do_insertRow_statements(values);
}

// Takes the code, the group and one value for each position. A list whose length differs from the
// column count is dropped without a message, as the cells are filled by values.at(c).
void set_permutations::do_insertRow_statements(const QStringList &values)
{
    if (values.size() != table_statements->columnCount())
        return;
    QString group = values.value(1);
    if (statements::check_code_group_unique(table_statements, values.value(0), group) < 0)
        return;
    set_unsaved_state();
    // While the flag is off, change_current_row_statements leaves the selection alone, so row
    // changes during the insertion have no effect. The old value is put back at the end, not
    // simply true, so a call made while the tables are still being filled does not declare them
    // ready.
    const bool was_ready = _b_tables_ready;
    _b_tables_ready = false;
    // With sorting on, setting a cell in the sorted column could move the row, and the remaining
    // cells would land in another version.
    table_statements->setSortingEnabled(false);
    const int row = table_statements->rowCount();
    table_statements->insertRow(row);
    // Every position is copied, also those past the test's statements.
    for (int c = 0; c < table_statements->columnCount(); ++c)
        table_statements->setItem(row, c, new QTableWidgetItem(values.at(c)));
    for (QWidget *w : std::initializer_list<QWidget *>{table_statements, pushButton_rem_row, pushButton_duplicate,
                                                       button_export_to_csv, button_permutation_tests,
                                                       pushButton_rem_all_rows})
        w->setEnabled(true);
    table_statements->setSortingEnabled(_b_sorting);
    const int placed = statements::find_code_group_row(table_statements, values.value(0), values.value(1));
    if (table_statements->rowCount() > 0)
        change_current_row_statements(placed >= 0 ? placed : table_statements->rowCount() - 1, 0);
    _b_tables_ready = was_ready;
}

// Checks a typed cell and corrects it in place. Setting a cell here can bring the same
// notification again, so _b_inserting turns nested calls away until the end.
void set_permutations::check_inserted_value_statements(int row, int column)
{
    _b_answers_table_active = true;
    if (_b_inserting)
        return;
    set_unsaved_state();
    _b_inserting = true;
    // Sorting is off in both tables while row and twin are in use, as a corrected cell could
    // otherwise move its row. Each table gets its own former state back before _b_inserting is
    // cleared, so changes fired by the sorting are still turned away.
    const bool answers_sorting = table_answers->isSortingEnabled();
    const bool statements_sorting = table_statements->isSortingEnabled();
    table_answers->setSortingEnabled(false);
    table_statements->setSortingEnabled(false);
    if (!_b_duplicating) {
        _row_index_statements = row;
        const QString text = cell_text(table_statements, row, column);
        // The twin is searched by the pair remembered from the selection, because the edited cell
        // already holds the new text and would no longer match the answers table.
        const int twin =
            statements::find_code_group_row(table_answers, _QS_code_selected_statements, _QS_group_selected_statements);
        if (column <= 1) {
            QString &selected = column == 0 ? _QS_code_selected_statements : _QS_group_selected_statements;
            // An empty result means that the cell was not accepted, and then the remembered pair
            // stays as it was.
            const QString accepted = check_pair_cell(table_statements, row, column, selected,
                                                     tr("This permutation already exist!"), table_answers, twin);
            if (!accepted.isEmpty()) {
                selected = accepted;
                // The pair remembered for the answers table changes along only if the twin is the
                // row selected there; otherwise it describes another version.
                if (twin >= 0 && twin == _row_index)
                    (column == 0 ? _QS_code_selected : _QS_group_selected) = accepted;
            }
        } else {
            const QString t = text.trimmed();
            // A part number is no position: the cell then holds the mark of none, as the message says.
            if (versions::is_part_number(t))
                refuse_typed_number(this, t, typed_number_fault::not_whole, QString(), QString(), versions::kNoStatement,
                                    nullptr, false, true);
            // Text that is no whole number becomes 0 and fails the range test. With 12 statements,
            // " 7 " is stored as "7", while "0", "13" and "x" give way to the mark of no
            // statement. The cell is rewritten only if trimming changed it.
            const int v = versions::is_whole_number(t) ? t.toInt() : 0;
            if (num_statements() > 0 && v >= 1 && v <= num_statements()) {
                if (t != text)
                    set_cell(table_statements, row, column, t);
            } else {
                set_cell(table_statements, row, column, versions::kNoStatement);
            }
        }
    }
    refresh_statement_sheet();
    table_answers->setSortingEnabled(answers_sorting);
    table_statements->setSortingEnabled(statements_sorting);
    _b_inserting = false;
}

// Makes a row current and selects the same version in the answers table. The column is not used;
// the current cell is set to column 0.
void set_permutations::change_current_row_statements(int row, int)
{
    _b_answers_table_active = false;
    if (!_b_tables_ready || row == _row_index_statements || row < 0)
        return;
    // Stored before setCurrentCell, so that a call coming back for the same row ends at the test
    // above instead of going round in circles.
    _row_index_statements = row;
    table_statements->setCurrentCell(row, 0);
    _QS_code_selected_statements = cell_text(table_statements, row, 0);
    _QS_group_selected_statements = cell_text(table_statements, row, 1);
    const int twin = answers_twin(row);
    if (twin >= 0)
        table_answers->setCurrentCell(twin, 0);
    if (actionSwitch_view_boxes_statement->isChecked())
        refresh_statement_sheet();
}

void set_permutations::change_current_row_cursor_statements()
{
    _b_answers_table_active = false;
    const QList<QTableWidgetItem *> selected = table_statements->selectedItems();
    // Goes by the first selected item, and a selection within the current row causes no reload.
    if (!selected.isEmpty() && selected.first()->row() != _row_index_statements)
        change_current_row_statements(selected.first()->row(), selected.first()->column());
}

// Copies one row into the display structure. Column 2 becomes entry 0 of the list, and the
// position numbers are then turned into statement ids. A code or group cell without a number is
// stored as 0.
void set_permutations::fill_struct_permutation_solutions_statements(int row)
{
    struct_permutation_statements &d = _struct_permutation_staments_display;
    d.i32_code = cell_text(table_statements, row, 0).trimmed().toInt();
    d.i32_group = cell_text(table_statements, row, 1).trimmed().toInt();
    QStringList numbers;
    for (int c = 2; c < table_statements->columnCount(); ++c)
        numbers << cell_text(table_statements, row, c);
    d.QS_list_statements_id =
        statements::statement_ids_of_order(numbers, _struct_test_statements.QS_list_test_staments);
}

// Each view is brought up to date before it is shown, and the other is hidden last. The refresh of
// the sheet draws only while the action is checked, which holds in this branch.
void set_permutations::switch_view_boxes_statement_checked()
{
    if (actionSwitch_view_boxes_statement->isChecked()) {
        _tool_group->setVisible(false);
        refresh_statement_sheet();
        _text_edit_statements.show();
        _view->hide();
    } else {
        _tool_group->setVisible(true);
        update_test_boxes_draw();
        _text_edit_statements.hide();
        _view->show();
    }
}
