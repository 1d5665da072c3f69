// The bank's filters, sorting, "Show all labels" and the test's statement list.
#include "app/label_captions.h"
#include "app/message_box.h"
#include "editors/statements_caller.h"
#include "statements/block_composer.h"
#include "statements/check_combo_box.h"
#include "statements/set_statements.h"
#include "statements/statement_table.h"
#include <QPixmap>
#include <QTextEdit>
#include <map>
#include <set>

namespace {
// The values of a filter: its shown text split at every "|"; none when the
// text is blank, so the filter is not applied.
QStringList filter_values(const CheckComboBox *filter)
{
    const QString shown = filter->currentText();
    if (shown.trimmed().isEmpty())
        return {};
    // "A||B" gives "A", an empty part and "B"; filter_hide_row passes over the empty one. The
    // parts are not trimmed, so spaces count in the comparison with a cell.
    return shown.split(QLatin1Char('|'), Qt::KeepEmptyParts);
}
}  // namespace

void set_statements::fill_label_filter()
{
    // The heading entry is put in here because set_filter_panel clears the whole box before
    // calling this again. Each label gets an icon filled with its own colour.
    comboBox_labels->insertItem(0, tr("Select items"));
    for (const struct_labels &l : vec_labels) {
        QPixmap swatch(100, 100);
        swatch.fill(l.color);
        comboBox_labels->addCheckItem(l.label_name, QIcon(swatch), false);
    }
}

void set_statements::build_filters()
{
    // Needs the subject and grade lists already set and sorted, since their items are added once
    // and not refreshed later.
    comboBox_labels = new CheckComboBox(this);
    comboBox_labels->setObjectName(QStringLiteral("comboBox_labels"));
    fill_label_filter();
    comboBox_difficulties = new CheckComboBox(this);
    comboBox_difficulties->setObjectName(QStringLiteral("comboBox_difficulties"));
    // The items are plain decimal text because filter_hide_row compares them with the text of the
    // cells, not as numbers. The same holds for the number of answers below.
    for (int d = 1; d <= 10; ++d)
        comboBox_difficulties->addCheckItem(QString::number(d), false);
    comboBox_num_answers = new CheckComboBox(this);
    comboBox_num_answers->setObjectName(QStringLiteral("comboBox_num_answers"));
    for (int n = 2; n <= 14; ++n)
        comboBox_num_answers->addCheckItem(QString::number(n), false);
    comboBox_subjects = new CheckComboBox(this);
    comboBox_subjects->setObjectName(QStringLiteral("comboBox_subjects"));
    for (const QString &s : QS_list_subjects)
        comboBox_subjects->addCheckItem(s, false);
    comboBox_grades = new CheckComboBox(this);
    comboBox_grades->setObjectName(QStringLiteral("comboBox_grades"));
    for (const QString &g : QS_list_grades)
        comboBox_grades->addCheckItem(g, false);
    // The layouts place the boxes in row 1 of their grids, under the captions set at the end.
    gridLayout_2->addWidget(comboBox_labels, 1, 0);
    gridLayout_2->addWidget(comboBox_num_answers, 1, 1);
    gridLayout_2->addWidget(comboBox_difficulties, 1, 2);
    gridLayout_4->addWidget(comboBox_subjects, 1, 0);
    gridLayout_4->addWidget(comboBox_grades, 1, 1);
    comboBox_labels->setMaximumWidth(300);
    comboBox_num_answers->setMaximumWidth(200);
    comboBox_difficulties->setMaximumWidth(200);
    comboBox_subjects->setMaximumWidth(300);
    comboBox_grades->setMaximumWidth(300);
    // An empty caption leaves the label over its filter empty, as it always did.
    const auto over_filter = [](const QString &stored, bool grades) {
        return stored.trimmed().isEmpty() ? QString() : attribute_caption(stored, grades);
    };
    label_subjects->setText(over_filter(QS_attribute_caption_1, false));
    label_grades->setText(over_filter(QS_attribute_caption_2, true));
}

void set_statements::set_filter_panel(bool on)
{
    // Closing the panel shows all rows again, as no filter would be visible to explain the missing
    // ones. Opening it leaves the rows alone.
    frame->setVisible(on);
    if (!on)
        for (int r = 0; r < table_data->rowCount(); ++r)
            table_data->setRowHidden(r, false);
    // Runs on opening and on closing alike, so the panel comes up with nothing checked. Only the
    // label box is emptied and refilled; the others keep their items.
    comboBox_labels->setAllChecked(false);
    comboBox_labels->clear();
    fill_label_filter();
    for (CheckComboBox *f : {comboBox_subjects, comboBox_grades, comboBox_difficulties, comboBox_num_answers})
        f->setAllChecked(false);
}

void set_statements::change_filterings() { set_filter_panel(button_filter->isChecked()); }

void set_statements::filter_hide_row(const QStringList &values, int column, std::vector<int> &rows) const
{
    // Hides nothing itself: it appends the rows that fail to `rows`, so that the caller can
    // combine several columns before deciding. With no values or a column outside the table no row
    // fails.
    if (values.isEmpty() || column < 0 || column >= table_data->columnCount())
        return;
    for (int r = 0; r < table_data->rowCount(); ++r) {
        // A row hidden by an earlier filter is already out, so filters applied one after another
        // narrow the result.
        if (table_data->isRowHidden(r))
            continue;
        const QTableWidgetItem *item = table_data->item(r, column);
        const QString cell = item ? item->text() : QString();
        bool matches = false;
        for (const QString &v : values) {
            // An empty part must not match, or it would let through the rows whose cell is empty.
            if (v.trimmed().isEmpty())
                continue;
            // The whole text has to be equal: "1" does not let a cell with "10" through. One
            // matching value is enough.
            if (cell == v) {
                matches = true;
                break;
            }
        }
        if (!matches)
            rows.push_back(r);
    }
}

void set_statements::filter_table_column(const QStringList &values, int column)
{
    std::vector<int> rows;
    filter_hide_row(values, column, rows);
    for (int r : rows)
        table_data->setRowHidden(r, true);
}

void set_statements::filter_table()
{
    // Each run starts from the full table. Otherwise rows hidden by the previous run would be
    // skipped and could not come back when a filter is loosened.
    for (int r = 0; r < table_data->rowCount(); ++r)
        table_data->setRowHidden(r, false);
    const QStringList labels = filter_values(comboBox_labels);
    if (!labels.isEmpty()) {
        std::vector<int> rows;
        // A label may stand in any of three columns, so failing one of them is not enough. For the
        // label "Exam", a row with "Home", "Exam" and an empty cell fails twice and stays; one
        // without it fails three times and is hidden. Nothing is hidden between the passes, so all
        // three see the same rows.
        for (int column : {statements::col_label_1, statements::col_label_2, statements::col_label_3})
            filter_hide_row(labels, column, rows);
        std::map<int, int> failures;
        for (int r : rows)
            ++failures[r];
        // The 3 is the number of columns searched above and has to change with them.
        for (const auto &[row, count] : failures)
            if (count == 3)
                table_data->setRowHidden(row, true);
    }
    const std::pair<CheckComboBox *, int> others[] = {{comboBox_subjects, statements::col_subject},
                                                      {comboBox_grades, statements::col_grade},
                                                      {comboBox_difficulties, statements::col_difficulty},
                                                      {comboBox_num_answers, statements::col_number_answers}};
    // A row must pass each filter in use, but any checked value of a filter will do: subjects A
    // and B with grade 2 leaves the rows of grade 2 in either subject.
    for (const auto &[filter, column] : others) {
        const QStringList values = filter_values(filter);
        if (!values.isEmpty())
            filter_table_column(values, column);
    }
}

void set_statements::change_sorting()
{
    if (button_sort->isChecked()) {
        // Sorting starts by id upwards, and from then on set_sorting_paused and create_new_row
        // take moving rows into account through b_sorting.
        table_data->setSortingEnabled(true);
        table_data->sortByColumn(statements::col_id, Qt::AscendingOrder);
        b_sorting = true;
    } else {
        // The rows stay in their sorted order; the order they were loaded in does not come back.
        table_data->setSortingEnabled(false);
        b_sorting = false;
    }
}

void set_statements::actionShow_all_labels_pressed()
{
    // Switches the second and third label columns in both tables together, so the bank and the
    // test list show the same labels. The first label's column is not touched.
    const bool hide = !actionShow_all_labels->isChecked();
    for (QTableWidget *table : {table_data, table_data_for_test}) {
        table->setColumnHidden(statements::col_label_2, hide);
        table->setColumnHidden(statements::col_label_3, hide);
    }
}

// ---- The test's statement list ---------------------------------------------------

void set_statements::change_current_row_test_statements()
{
    const QList<QTableWidgetItem *> selected = table_data_for_test->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = selected.first()->row();
    if (row == i32_current_row_test)
        return;
    i32_current_row_test = row;
    statements::preview_statement(table_data_for_test, row, textEdit_test_statement);
}

// False when the list already holds the row's statement.
bool set_statements::add_row_to_test_list(int row)
{
    struct_statement s;
    // An unreadable row adds nothing but still returns true, because the callers take false to
    // mean a duplicate and tell the teacher so.
    if (!statements::get_row_values(table_data, row, s))
        return true;
    int n = table_data_for_test->rowCount();
    // Compared by id, so a local copy of a statement already in the list is refused as well.
    if (statements::id_in_table(table_data_for_test, int(s.ui32_statement_id)))
        return false;
    table_data_for_test->insertRow(n);
    statements::modify_row_values(table_data_for_test, n, s, vec_labels);
    // Undoes the disabling done by the constructor, or by remove_test_list_row when the list ran
    // empty.
    pushButton_remove_from_test_list->setEnabled(true);
    table_data_for_test->setEnabled(true);
    textEdit_test_statement->setEnabled(true);
    table_data_for_test->setCurrentCell(n, 0);
    // Column 0 is hidden, so making its cell current may select nothing.
    if (i32_current_row_test != n) {
        i32_current_row_test = n;
        statements::preview_statement(table_data_for_test, n, textEdit_test_statement);
    }
    return true;
}

void set_statements::on_pushButton_add_to_list_clicked()
{
    MessageRequest alert;
    alert.kind = MessageRequest::Information;
    alert.title = QStringLiteral("Statement Alert");
    const QList<QTableWidgetItem *> selected = table_data->selectedItems();
    if (!selected.isEmpty()) {
        std::vector<int> rows;
        std::set<int> seen;
        // The selection comes cell by cell: two rows of five selected cells give ten items. The
        // set lets each row through once, and the vector keeps the order in which they were met.
        for (const QTableWidgetItem *item : selected)
            if (seen.insert(item->row()).second)
                rows.push_back(item->row());
        bool skipped = false;
        // The call must stand before the "||": the other way round, the first duplicate would stop
        // the remaining rows from being added.
        for (int r : rows)
            skipped = !add_row_to_test_list(r) || skipped;
        if (skipped) {
            alert.text = QStringLiteral("One or more statements have been already added to the test.");
            show_message(this, alert);
        }
    } else if (i32_current_row != no_row) {
        // With nothing selected, the current row is the one added.
        if (!add_row_to_test_list(i32_current_row)) {
            alert.text = QStringLiteral("This statement has been already added to the test.");
            show_message(this, alert);
        }
    }
}

void set_statements::on_pushButton_remove_from_test_list_clicked()
{
    const QList<QTableWidgetItem *> selected = table_data_for_test->selectedItems();
    if (!selected.isEmpty())
        remove_test_list_row(selected.first()->row());
}

void set_statements::remove_test_list_row(int row)
{
    if (table_data_for_test->rowCount() == 0 || row < 0 || row >= table_data_for_test->rowCount())
        return;
    table_data_for_test->removeRow(row);
    // Besides switching the list off, this resets the current row to no_row. If it stayed at 0,
    // the next statement added, also at row 0, would look current already and get no preview.
    if (table_data_for_test->rowCount() == 0) {
        table_data_for_test->setEnabled(false);
        textEdit_test_statement->clear();
        textEdit_test_statement->setEnabled(false);
        pushButton_remove_from_test_list->setEnabled(false);
        i32_current_row_test = no_row;
    }
}

void set_statements::export_statements_to_test()
{
    // The tables can still be read after this call, since Qt deletes a closed window at the
    // earliest from the event loop.
    close();
    vec_statements_export.clear();
    // The whole bank goes back, with the rows a filter hides, next to the chosen statements, which
    // keep the order of the test list. A row that cannot be read is left out of its list.
    for (int r = 0; r < table_data->rowCount(); ++r) {
        struct_statement s;
        if (statements::get_row_values(table_data, r, s))
            vec_statements_export.push_back(s);
    }
    std::vector<struct_statement> chosen;
    for (int r = 0; r < table_data_for_test->rowCount(); ++r) {
        struct_statement s;
        if (statements::get_row_values(table_data_for_test, r, s))
            chosen.push_back(s);
    }
    // The cast gives null when the caller is gone or does not take statements, and then nothing is
    // handed over.
    if (auto *editor = dynamic_cast<statements_caller *>(caller.data()))
        editor->import_statements(chosen, vec_statements_export);
}
