// The answers table: adding, duplicating and removing versions, the current
// row, sorting, the display record and the check of a typed cell.
#include "app/message_box.h"
#include "app/number_fields.h"
#include "statements/version_rows.h"
#include "versions/set_permutations.h"
#include "versions/table_cells.h"
#include "versions/version_cells.h"

using versions::cell_text;
using versions::set_cell;

namespace {

// Sorting off for a change and back on after it.
struct sorting_paused {
    // While sorting is on, a changed cell can move its row and make a held row number point at
    // another version. Each table's earlier setting is kept, so a table that was unsorted stays
    // so.
    sorting_paused(QTableWidget *t) : table(t), was(t->isSortingEnabled()) { table->setSortingEnabled(false); }
    ~sorting_paused() { table->setSortingEnabled(was); }
    QTableWidget *table;
    bool was;
};
}  // namespace

// The two tables can stand in different orders, so they are linked by the code and group pair and
// not by row number. A row outside the table gives -1, and callers take a negative result as no
// twin.
int set_permutations::statements_twin(int answers_row) const
{
    if (answers_row < 0 || answers_row >= table_answers->rowCount())
        return -1;
    return statements::find_code_group_row(table_statements, cell_text(table_answers, answers_row, 0),
                                           cell_text(table_answers, answers_row, 1));
}

int set_permutations::answers_twin(int statements_row) const
{
    if (statements_row < 0 || statements_row >= table_statements->rowCount())
        return -1;
    return statements::find_code_group_row(table_answers, cell_text(table_statements, statements_row, 0),
                                           cell_text(table_statements, statements_row, 1));
}

// Adds one version to both tables. Both lists must begin with the same code and group, since that
// pair alone links the tables. An answers list of the wrong length is dropped silently; a pair
// already in the answers table brings the message and changes nothing.
void set_permutations::do_insertRow(const QStringList &answers_values, const QStringList &statements_values)
{
    if (answers_values.size() != table_answers->columnCount())
        return;
    if (statements::find_code_group_row(table_answers, answers_values.value(0), answers_values.value(1)) >= 0) {
        MessageRequest m;
        m.text = tr("Can't add more permutations. All possible combinations are being used.");
        show_message(this, m);
        return;
    }
    set_unsaved_state();
    _b_tables_ready = false;
    // Only the call that raised the flag lowers it again, so a caller that already holds it keeps
    // check_inserted_value() silent after this returns.
    const bool set_inserting = !_b_inserting;
    _b_inserting = true;
    // With sorting on, the code written in column 0 could move the row at once, and the later
    // cells would land in another version.
    table_answers->setSortingEnabled(false);
    const int row = table_answers->rowCount();
    table_answers->insertRow(row);
    for (int c = 0; c < answers_values.size(); ++c)
        table_answers->setItem(row, c, new QTableWidgetItem(answers_values.at(c)));
    enable_row_buttons(true);
    _b_tables_ready = true;
    // Stands for no current row, so change_current_row() below cannot take the new row for the one
    // already current and return early.
    _row_index = 10000;
    table_answers->setSortingEnabled(_b_sorting);
    // The order row has to exist before change_current_row() runs, because that looks up the twin
    // and selects it.
    do_insertRow_statements(statements_values);
    if (set_inserting)
        _b_inserting = false;
    // Sorting may have moved the new version: it is the current one wherever it went.
    const int placed = statements::find_code_group_row(table_answers, answers_values.value(0), answers_values.value(1));
    change_current_row(placed >= 0 ? placed : table_answers->rowCount() - 1, 0);
    if (!actionSwitch_view_boxes_statement->isEnabled())
        actionSwitch_view_boxes_statement->setEnabled(true);
}

// Starts a new version from the next free pair, with answer A in each column and the statements in
// natural order. With 5 questions and 3 statements the order reads 1, 2, 3 and then kNoStatement
// twice. An order table with only the pair columns gets no positions.
void set_permutations::do_insertRow()
{
    QString code, group;
    versions::next_free_code_group(table_texts(table_answers), _use_code, _use_group, code, group);
    QStringList answers{code, group};
    for (int c = 2; c < table_answers->columnCount(); ++c)
        answers << QStringLiteral("A");
    QStringList order{code, group};
    for (int p = 1; p <= _num_questions && table_statements->columnCount() > 2; ++p)
        order << (p <= num_statements() ? QString::number(p) : versions::kNoStatement);
    do_insertRow(answers, order);
}

// The cells are read before do_insertRow() runs, because that moves _row_index to the new row.
// Position p lies in column p + 1, after code and group, so position 1 comes from column 2. A
// version without an order row gets the natural order, as a new one does.
void set_permutations::do_duplicate_perm()
{
    if (table_answers->rowCount() == 0 || _row_index < 0 || _row_index >= table_answers->rowCount())
        return;
    _b_duplicating = true;
    QString code, group;
    versions::next_free_code_group(table_texts(table_answers), _use_code, _use_group, code, group);
    QStringList answers{code, group};
    for (int c = 2; c < table_answers->columnCount(); ++c)
        answers << cell_text(table_answers, _row_index, c);
    // The copy takes the whole order of the same version, found by its pair.
    const int twin = statements_twin(_row_index);
    QStringList order{code, group};
    for (int p = 1; p <= _num_questions && table_statements->columnCount() > 2; ++p)
        order << (twin >= 0                ? cell_text(table_statements, twin, p + 1)
                  : p <= num_statements() ? QString::number(p)
                                          : versions::kNoStatement);
    do_insertRow(answers, order);
    _b_duplicating = false;
}

void set_permutations::switch_view_off_and_disable()
{
    actionSwitch_view_boxes_statement->setChecked(false);
    switch_view_boxes_statement_checked();
    actionSwitch_view_boxes_statement->setEnabled(false);
}

void set_permutations::show_blank_template()
{
    enable_row_buttons(false);
    _Qim_display = _Qim_template.copy();
    reset_background_view(_Qim_display, _Qim_mask);
}

// Removes the selected versions from the table last worked in, and their twins from the other one.
// A single selected cell is enough to take the whole row.
void set_permutations::do_removeRow()
{
    const bool was_sorting = _b_sorting;
    table_answers->setSortingEnabled(false);
    table_statements->setSortingEnabled(false);
    set_unsaved_state();
    QTableWidget *active = _b_answers_table_active ? table_answers : table_statements;
    QTableWidget *twin = _b_answers_table_active ? table_statements : table_answers;
    // Goes from the bottom up so that a removal does not shift rows still to be looked at: with
    // rows 1 and 3 selected, 3 goes first and 1 keeps its number.
    for (int r = active->rowCount() - 1; r >= 0; --r) {
        bool selected = false;
        for (int c = 0; c < active->columnCount() && !selected; ++c)
            selected = active->item(r, c) && active->item(r, c)->isSelected();
        if (!selected)
            continue;
        const int twin_row = statements::find_code_group_row(twin, cell_text(active, r, 0), cell_text(active, r, 1));
        if (active->rowCount() == 1)
            switch_view_off_and_disable();
        active->removeRow(r);
        if (twin_row >= 0)
            twin->removeRow(twin_row);
    }
    // The rows left are selected afresh, so the preview and the remembered
    // pair follow the row that is current now.
    _row_index = 10000;
    // The reset matters even when the number stays the same: taking away row 1 of rows 0 to 2
    // leaves 1 as the last row, now another version, and change_current_row() would return early
    // on the old number.
    _row_index_statements = 10000;
    if (table_answers->rowCount() > 0)
        change_current_row(table_answers->rowCount() - 1, 0);
    else
        show_blank_template();
    table_answers->setSortingEnabled(was_sorting);
    table_statements->setSortingEnabled(was_sorting);
}

void set_permutations::do_removeRow_all()
{
    MessageRequest m;
    m.text = tr("You are going to remove the content of the table.");
    m.informative = tr("This step can not be undone. Do you want to continue?");
    m.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    m.default_button = QMessageBox::Cancel;
    if (show_message(nullptr, m) != QMessageBox::Ok)
        return;
    switch_view_off_and_disable();
    set_unsaved_state();
    if (table_statements->rowCount() > 0) {
        while (table_statements->rowCount() > 0)
            table_statements->removeRow(table_statements->rowCount() - 1);
        _text_edit_statements.clear();
        table_statements->setEnabled(false);
    }
    if (table_answers->rowCount() > 0) {
        while (table_answers->rowCount() > 0)
            table_answers->removeRow(table_answers->rowCount() - 1);
        show_blank_template();
    }
}

// Makes a row current: redraws its sheet, remembers its pair and selects its twin. The remembered
// pair lets check_inserted_value() find the twin after the user has overwritten the code or group.
void set_permutations::change_current_row(int row, int)
{
    _b_answers_table_active = true;
    if (!_b_tables_ready || row == _row_index)
        return;
    // Set before setCurrentCell(), so that a signal coming back here finds the row already current
    // and stops at the test above.
    _row_index = row;
    table_answers->setCurrentCell(row, 0);
    update_test_boxes_draw();
    _QS_code_selected = cell_text(table_answers, row, 0);
    _QS_group_selected = cell_text(table_answers, row, 1);
    const int twin = statements_twin(row);
    if (twin >= 0)
        table_statements->setCurrentCell(twin, 0);
}

void set_permutations::change_current_row_cursor()
{
    _b_answers_table_active = true;
    const QList<QTableWidgetItem *> selected = table_answers->selectedItems();
    if (!selected.isEmpty() && selected.first()->row() != _row_index)
        change_current_row(selected.first()->row(), selected.first()->column());
}

void set_permutations::display_message(int)
{
    const QList<QTableWidgetItem *> selected = table_answers->selectedItems();
    if (!selected.isEmpty())
        change_current_row(selected.first()->row(), selected.first()->column());
}

void set_permutations::change_sorting()
{
    _b_sorting = button_sort->isChecked();
    for (QTableWidget *t : {table_answers, table_statements}) {
        t->setSortingEnabled(_b_sorting);
        if (_b_sorting)
            t->sortItems(0, Qt::AscendingOrder);
    }
}

void set_permutations::fill_struct_permutation_solutions(int row)
{
    permutation_display &d = _str_perm_sol_display;
    d.i32_code = cell_text(table_answers, row, 0).trimmed().toInt();
    // 47 splits into tens 4 and units 7, while 5 gives 0 and 5. Text that is no number reads as 0.
    const int g = cell_text(table_answers, row, 1).trimmed().toInt();
    d.i32_group_tens = g > 9 ? g / 10 : 0;
    d.i32_group_units = g > 9 ? g % 10 : g;
    d.vec_answers.clear();
    for (int c = 2; c < table_answers->columnCount(); ++c) {
        const QString t = cell_text(table_answers, row, c);
        const int index = t.isEmpty() ? -1 : t.at(0).unicode() - 'A';
        // A gives 0 and C gives 2. An empty cell, or a character outside A to M, counts as 0 too,
        // so the list keeps one entry for each answer column.
        d.vec_answers.push_back(index >= 0 && index <= 12 ? index : 0);
    }
}

// Checks a typed code or group. It returns the stored value when accepted and an empty string when
// the cell was reset, so the caller then leaves its remembered pair alone. A duplicate brings a
// warning, while text that does not fit the form just gets the previous value back.
QString set_permutations::check_pair_cell(QTableWidget *table, int row, int column, const QString &previous,
                                          const QString &duplicate_warning, QTableWidget *other, int twin_row)
{
    if ((column == 0 ? _use_code : _use_group) != 1) {
        set_cell(table, row, column, versions::kUnusedCell);
        return {};
    }
    const QString text = cell_text(table, row, column);
    if (versions::is_part_number(text)) {
        refuse_typed_number(this, text.trimmed(), typed_number_fault::not_whole, QString(), QString(), previous);
        set_cell(table, row, column, previous);
        return {};
    }
    QString value;
    bool in_form = false;
    if (column == 0) {
        in_form = versions::normalise_code(text, value);
    } else {
        const versions::group_form form = versions::normalise_group(text, value);
        // Text that is no number reads as group 0.
        if (form == versions::group_form::not_a_number)
            value = QStringLiteral("00");
        in_form = form != versions::group_form::out_of_range;
    }
    if (!in_form) {
        set_cell(table, row, column, previous);
        return {};
    }
    // Written before the uniqueness test, which works on the table's content; a clash puts the
    // previous text back.
    set_cell(table, row, column, value);
    QString group = cell_text(table, row, 1);
    if (statements::check_code_group_unique(table, cell_text(table, row, 0), group) < 0) {
        show_warning(this, duplicate_warning);
        set_cell(table, row, column, previous);
        return {};
    }
    // The twin must take the same value, or the two rows would no longer share a pair and could
    // not find each other.
    if (twin_row >= 0)
        set_cell(other, twin_row, column, value);
    return value;
}

void set_permutations::check_inserted_value(int row, int column)
{
    _b_answers_table_active = true;
    if (_b_inserting)
        return;
    set_unsaved_state();
    // Cells written below raise the table's change signal again; the flag makes a nested call
    // return at the top.
    _b_inserting = true;
    {
        // Both guards end at the closing brace, before _b_inserting is lowered, so the sorting
        // they switch back on still runs with the flag up.
        sorting_paused answers_paused(table_answers);
        sorting_paused statements_paused(table_statements);
        if (!_b_duplicating) {
            _row_index = row;
            const QString text = cell_text(table_answers, row, column);
            // The version's statement order is found by the pair it had.
            const int twin = statements::find_code_group_row(table_statements, _QS_code_selected, _QS_group_selected);
            if (column <= 1) {
                QString &selected = column == 0 ? _QS_code_selected : _QS_group_selected;
                const QString accepted =
                    check_pair_cell(table_answers, row, column, selected,
                                    column == 0 ? tr("This permutation already exists!")
                                                : tr("This permutation already exist!"),
                                    table_statements, twin);
                if (!accepted.isEmpty()) {
                    selected = accepted;
                    // The order table keeps a remembered pair of its own; when its current row is
                    // this twin, that pair has to follow.
                    if (twin >= 0 && twin == _row_index_statements)
                        (column == 0 ? _QS_code_selected_statements : _QS_group_selected_statements) = accepted;
                }
            } else {
                const QString checked = versions::checked_answer_cell(text, _num_answers);
                if (checked != text)
                    set_cell(table_answers, row, column, checked);
            }
            if (_b_tables_ready) {
                fill_struct_permutation_solutions(_row_index);
                QString none;
                show_save_mask_image_label(false, none);
                refresh_statement_sheet();
            }
        }
    }
    _b_inserting = false;
}
