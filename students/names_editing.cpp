// The names table: rows appended, duplicated and removed, every edited cell
// put in its form, the current row and its record, sorting and the Display switches.
#include "app/message_box.h"
#include "students/set_names.h"
#include "app/name_items.h"
#include <QHeaderView>

// Appends a row of default values. While _b_table_ready is false, the cell check still puts each
// value in form, but does not rebuild the record and the preview for every cell.
void set_names::do_insertRow()
{
    mark_modified();
    _b_table_ready = false;
    // With sorting on, the new row could move as soon as its sort column is filled, and the
    // remaining items would land in another person's row.
    if (_b_sorting_enabled)
        table_data->setSortingEnabled(false);
    const int row = table_data->rowCount();
    table_data->insertRow(row);
    const QStringList typed{names::kBlank, names::kBlank, QStringLiteral("00000000"), QStringLiteral("0"),
                            QStringLiteral("00"), names::kBlank, names::kBlank};
    // Each item passes the cell check, which makes the row current.
    for (int c = 0; c < names::kColumns; ++c)
        table_data->setItem(row, c, new name_table_item(typed[c]));
    enable_row_widgets(true);
    if (_b_init_done)
        table_data->resizeColumnsToContents();
    if (_b_sorting_enabled)
        table_data->setSortingEnabled(true);
    _b_table_ready = true;
    if (!actionSwitch_view_boxes_statement->isEnabled())
        actionSwitch_view_boxes_statement->setEnabled(true);
}

void set_names::do_duplicate_perm()
{
    // Without a current row there is nothing to copy.
    if (!row_exists(_row_index))
        return;
    mark_modified();
    _b_table_ready = false;
    // Makes check_inserted_value leave the cells as copied and _row_index on the source, so the
    // copy does not become current while it is filled.
    _b_duplicating = true;
    if (_b_sorting_enabled)
        table_data->setSortingEnabled(false);
    // The texts are taken before the new row exists, while _row_index still names the source.
    const QStringList source = table_rows()[size_t(_row_index)];
    const int row = table_data->rowCount();
    table_data->insertRow(row);
    for (int c = 0; c < names::kColumns; ++c)
        table_data->setItem(row, c, new name_table_item(source[c]));
    _b_table_ready = true;
    _b_duplicating = false;
    if (_b_sorting_enabled)
        table_data->setSortingEnabled(true);
}

// Removes the rows with at least one selected cell, then makes the last remaining row current or,
// with none left, shows the blank template.
void set_names::do_removeRow()
{
    mark_modified();
    if (_b_sorting_enabled)
        table_data->setSortingEnabled(false);
    // From the bottom up, because a removal shifts the rows below it: once row 2 is gone, row 3
    // becomes row 2, and an upward count would skip it.
    for (int r = table_data->rowCount() - 1; r >= 0; --r) {
        bool selected = false;
        for (int c = 0; c < names::kColumns && !selected; ++c)
            selected = table_data->item(r, c) && table_data->item(r, c)->isSelected();
        if (selected)
            table_data->removeRow(r);
    }
    // The remembered row may be gone or hold another person now.
    _row_index = names::kNoRow;
    if (table_data->rowCount() > 0) {
        change_current_row(table_data->rowCount() - 1, 0);
        reset_background_view(_QIm_template_personalized);
    } else {
        enable_row_widgets(false);
        actionSwitch_view_boxes_statement->setEnabled(false);
        show_blank_template();
    }
    table_data->resizeColumnsToContents();
    if (_b_sorting_enabled)
        table_data->setSortingEnabled(true);
}

void set_names::do_removeRow_all()
{
    MessageRequest ask;
    ask.text = tr("You are going to remove the content of the table.");
    ask.informative = tr("This step can not be undone. Do you want to continue?");
    ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    ask.default_button = QMessageBox::Cancel;
    if (show_message(nullptr, ask) == QMessageBox::Ok) {
        mark_modified();
        // Read before the loop empties the table; a table that was already empty needs no change
        // of widgets or template.
        const bool had_rows = table_data->rowCount() > 0;
        for (int r = table_data->rowCount() - 1; r >= 0; --r)
            table_data->removeRow(r);
        _row_index = names::kNoRow;
        if (had_rows) {
            enable_row_widgets(false);
            show_blank_template();
        }
    }
    // Outside the question, so it also applies when the user cancels on an empty table.
    if (table_data->rowCount() == 0)
        actionSwitch_view_boxes_statement->setEnabled(false);
}

void set_names::show_blank_template()
{
    // A copy, so that the blank template and the personalized one remain separate images.
    _QIm_template_personalized = _QIm_template.copy();
    reset_background_view(_QIm_template_personalized);
}

// Puts a changed cell in its column's form, makes its row current and, once the table is ready,
// refreshes the record, the solutions and the preview.
void set_names::check_inserted_value(int row, int column)
{
    if (_b_in_cell_check)
        return;
    mark_modified();
    // setText below changes the cell again, which would lead back into this method; the flag stays
    // up until sorting is restored as well.
    _b_in_cell_check = true;
    // The table's present state, not _b_sorting_enabled: do_insertRow and do_duplicate_perm have
    // already paused sorting, and it must stay off until their row is complete.
    const bool sorting = table_data->isSortingEnabled();
    // Rewriting a cell of the sort column could move the row, and `row` would then name another
    // person in the calls below.
    if (sorting)
        table_data->setSortingEnabled(false);
    QTableWidgetItem *item = table_data->item(row, column);
    if (!_b_duplicating) {
        if (item) {
            const QString text = item->text();
            const QString checked = names::checked_cell(column, text, _i32_use_code, _i32_use_group);
            if (checked != text)
                item->setText(checked);
        }
        _row_index = row;
        // During a fill the row is still incomplete, so nothing is built from it yet.
        if (_b_table_ready) {
            fill_struct_student_data(_row_index);
            fill_struct_permutation_solutions(_row_index);
            if (_i32_test_kind == 1)
                fill_struct_permutation_solutions_statements(_row_index);
            QString none;
            show_save_mask_image_label(false, none);
            if (actionSwitch_view_boxes_statement->isChecked())
                show_save_mask_image_label_statements(false, none);
        }
    }
    // Switching sorting on reorders the rows at once; the item pointer still refers to the same
    // cell, so its row() gives the new position.
    if (sorting) {
        table_data->setSortingEnabled(true);
        // The edited person keeps being the current one wherever sorting puts it.
        if (item && !_b_duplicating)
            _row_index = item->row();
    }
    _b_in_cell_check = false;
}

void set_names::fill_struct_student_data(int row)
{
    // No row: the record stays as it was.
    if (!row_exists(row))
        return;
    _struct_student_data = names::student_data_of_row(table_rows()[size_t(row)]);
}

// Makes `row` current, loads its record and redraws. While the table is being filled, the current
// row is left alone.
void set_names::change_current_row(int row, int)
{
    if (_b_table_ready) {
        _row_index = row;
        fill_struct_student_data(row);
        QString none;
        show_save_mask_image_label(false, none);
        if (actionSwitch_view_boxes_statement->isChecked())
            update_test_statement();
    }
    if (_b_init_done)
        table_data->resizeColumnsToContents();
}

void set_names::change_current_row_cursor()
{
    read_display_flags();
    const QList<QTableWidgetItem *> selected = table_data->selectedItems();
    // Moving between cells of the current row stops here, which spares a reload of the same
    // person.
    if (!selected.isEmpty() && selected.first()->row() != _row_index)
        change_current_row(selected.first()->row(), selected.first()->column());
}

// Unlike change_current_row_cursor, reloads the selected row even when it is already the current
// one.
void set_names::display_message(int)
{
    const QList<QTableWidgetItem *> selected = table_data->selectedItems();
    if (!selected.isEmpty())
        change_current_row(selected.first()->row(), selected.first()->column());
}

void set_names::read_display_flags()
{
    _print_personal_fields.b_print_name = actionDisplay_Name->isChecked();
    _print_personal_fields.b_print_surname = actionDisplay_Surname->isChecked();
    _print_personal_fields.b_print_id = actionDisplay_ID->isChecked();
    _print_personal_fields.b_print_code = actionDisplay_Code->isChecked();
    _print_personal_fields.b_print_group = actionDisplay_Group->isChecked();
    _print_personal_fields.b_print_date = actionDisplay_Date->isChecked();
}

void set_names::refresh_display()
{
    // Read before the row test, so the flags follow the switches even when there is no person to
    // redraw.
    read_display_flags();
    if (!row_exists(_row_index))
        return;
    fill_struct_student_data(_row_index);
    QString none;
    show_save_mask_image_label(false, none);
    if (actionSwitch_view_boxes_statement->isChecked())
        update_test_statement();
}

void set_names::change_sorting()
{
    // Remembers the user's choice, by which the methods that pause sorting know whether to switch
    // it back on.
    _b_sorting_enabled = button_sort->isChecked();
    table_data->setSortingEnabled(_b_sorting_enabled);
    // Turning sorting on starts from the first column, ascending, whichever column was used
    // before; turning it off leaves the rows in their last order.
    if (_b_sorting_enabled)
        table_data->sortByColumn(0, Qt::AscendingOrder);
}
