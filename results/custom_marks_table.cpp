/*
 * Edits a custom marks table through the widgets and the sorting flag its caller hands in; nothing
 * is kept here between calls. Row changes suspend sorting, change the rows and then restore it,
 * because a sorting QTableWidget may move a row as soon as its key cell is set. Marks typed
 * through the delegate or loaded by fill_custom_marks_table are stored as doubles, so they sort by
 * value and the export can tell them from text. An import only reads the file and passes on a
 * request; the rows are appended later by the preview, which gets the sorting flag too.
 */
#include "results/custom_marks_table.h"
#include "app/core/csv_file.h"
#include "app/core/globals.h"
#include "app/core/typed_number.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/number_fields.h"
#include "results/custom_mark_values.h"
#include "results/custom_marks_import.h"
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <initializer_list>

namespace {
// A mark is typed as text, with a decimal comma or point, and kept as a
// number; what is no number is refused and the cell keeps its mark.
class typed_mark_delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Qt's default editor for a double is a spin box; a line edit accepts any text and leaves the
    // check to setModelData.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return new QLineEdit(parent);
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
    }
    // Stores a double and not the typed text, so that 9 sorts before 10, where the texts would put
    // "10" first. On a refusal the model is not written. The delegate's parent, the table given in
    // set_up_custom_marks_table, serves as the parent widget of the message.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const QString typed = static_cast<QLineEdit *>(editor)->text().trimmed();
        if (const std::optional<double> mark = parse_typed_number(typed))
            model->setData(index, *mark);
        else
            refuse_typed_number(qobject_cast<QWidget *>(parent()), typed, typed_number_fault::not_a_number, QString(),
                                QString(), index.data(Qt::DisplayRole).toString());
    }
};
}  // namespace

void follow_custom_marks_check(const custom_marks_widgets &w)
{
    const bool on = w.use->isChecked();
    for (QWidget *x : std::initializer_list<QWidget *>{w.table, w.add_row, w.import_file})
        x->setEnabled(on);
    // With the box ticked and no rows, these three buttons are left as they are; unticking
    // switches them off whatever the row count.
    if (!on || w.table->rowCount() > 0)
        for (QWidget *x : std::initializer_list<QWidget *>{w.export_file, w.remove_row, w.remove_all})
            x->setEnabled(on);
}

void enable_custom_marks_rows(const custom_marks_widgets &w, bool on)
{
    for (QWidget *x : std::initializer_list<QWidget *>{w.table, w.remove_row, w.remove_all, w.export_file})
        x->setEnabled(on);
}

void set_up_custom_marks_table(const custom_marks_widgets &w)
{
    // A view does not take ownership of its delegate, so the table is made its parent and deletes
    // it.
    w.table->setItemDelegateForColumn(0, new typed_mark_delegate(w.table));
    if (w.table->rowCount() == 0)
        enable_custom_marks_rows(w, false);
    w.table->setSortingEnabled(true);
    w.table->sortByColumn(0, Qt::AscendingOrder);
}

// The flag is set here but not cleared, so a second suspension while sorting is already off still
// remembers that it was on.
void suspend_custom_marks_sorting(const custom_marks_table &t)
{
    if (t.w.table->isSortingEnabled()) {
        *t.sorting_suspended = true;
        t.w.table->setSortingEnabled(false);
    }
}

// Does nothing unless a suspension set the flag, so a table that was not sorting stays that way.
// Switching sorting on reorders the rows at once, hence the call after the last change that uses a
// row index. It also ends a suspension that an import left open.
void restore_custom_marks_sorting(const custom_marks_table &t)
{
    if (!*t.sorting_suspended)
        return;
    t.w.table->setSortingEnabled(true);
    *t.sorting_suspended = false;
}

void insert_custom_marks_row(const custom_marks_table &t)
{
    suspend_custom_marks_sorting(t);
    QTableWidget *table = t.w.table;
    const int row = table->rowCount();
    table->insertRow(row);
    // With sorting on, filling column 0 could move the new row, and the next cell would then land
    // in another one.
    for (int c = 0; c < table->columnCount(); ++c)
        table->setItem(row, c, new QTableWidgetItem(QStringLiteral("0")));
    enable_custom_marks_rows(t.w, true);
    // Done before sorting returns, while `row` is still the index of the new row.
    table->setCurrentCell(row, 0);
    restore_custom_marks_sorting(t);
}

void remove_custom_marks_row(const custom_marks_table &t)
{
    suspend_custom_marks_sorting(t);
    QTableWidget *table = t.w.table;
    const int last = table->rowCount() - 1;
    int removed = -1;
    // Searches from the bottom up and ends at the first row with a selected cell. Without a
    // selection `removed` stays -1 and the current cell is left alone.
    for (int r = last; r >= 0 && removed < 0; --r)
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *cell = table->item(r, c);
            if (cell && cell->isSelected()) {
                table->removeRow(r);
                removed = r;
                break;
            }
        }
    // The row that moved up into the gap becomes current, or the new last row when the last one
    // went: of 5 rows (last = 4), removing 2 leaves 2 current and removing 4 makes 3 current.
    if (table->rowCount() == 0)
        enable_custom_marks_rows(t.w, false);
    else if (removed >= 0)
        table->setCurrentCell(removed == last ? removed - 1 : removed, 0);
    restore_custom_marks_sorting(t);
}

void remove_all_custom_marks_rows(const custom_marks_table &t)
{
    MessageRequest ask;
    ask.kind = MessageRequest::Warning;
    ask.text = t.tr("You are going to remove the content of the table.", nullptr, -1);
    ask.informative = t.tr("This step can not be undone. Do you want to continue?", nullptr, -1);
    ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    ask.default_button = QMessageBox::Cancel;
    QTableWidget *table = t.w.table;
    if (show_message(t.owner, ask) == QMessageBox::Ok) {
        suspend_custom_marks_sorting(t);
        // Going from the last row down keeps the indexes still to be visited valid.
        for (int r = table->rowCount() - 1; r >= 0; --r)
            table->removeRow(r);
        restore_custom_marks_sorting(t);
    }
    if (table->rowCount() == 0)
        enable_custom_marks_rows(t.w, false);
}

void export_custom_marks(const custom_marks_table &t, const QString &path, const QStringList &captions)
{
    const QTableWidget *table = t.w.table;
    std::vector<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            // A missing item gives an empty cell, which keeps the columns aligned. Only a double
            // takes the separator: 7.5 becomes "7,5" with a decimal comma, while a text such as
            // "N.P." keeps its points.
            const QTableWidgetItem *item = table->item(r, c);
            QString cell = item ? item->text() : QString();
            // A mark as every figure of a CSV file: with the separator in force.
            if (item && item->data(Qt::DisplayRole).typeId() == QMetaType::Double)
                cell.replace(QLatin1Char('.'), __QS_decimal_point);
            cells << cell;
        }
        rows.push_back(cells);
    }
    QString error;
    if (!write_csv_file(path, custom_values_csv(captions, rows), &error)) {
        MessageRequest m;
        m.kind = MessageRequest::Plain;
        m.text = t.tr("Error when opening the file. Please try again!!!", nullptr, -1);
        m.informative = error;
        show_message(t.owner, m);
        return;
    }
    show_success(t.owner, t.tr("Table successfully exported!!!", nullptr, -1));
}

// The preview returns while its window is still open and works on `rows`, the widgets and the
// sorting flag through pointers, so all of them must outlive this call.
void import_custom_marks(const custom_marks_table &t, const QString &path, const QStringList &captions,
                         std::vector<QStringList> &rows)
{
    suspend_custom_marks_sorting(t);
    QStringList lines;
    if (!read_csv_lines(path, lines)) {
        MessageRequest m;
        m.kind = MessageRequest::Information;
        m.title = t.tr("Error when opening the file", nullptr, -1);
        m.text = t.tr("Try again.", nullptr, -1);
        show_message(t.owner, m);
        return;
    }
    custom_marks_import_request request;
    // The guess has to come first: the next statement moves the lines away.
    request.delimiter = guess_csv_delimiter(lines);
    request.lines = std::move(lines);
    const custom_marks_import_preview &preview = custom_marks_import_preview_hook();
    // Without the preview the import ends after the guess; the table is as it was.
    if (!preview) {
        // No preview will append rows or switch sorting back on, so it is done here.
        restore_custom_marks_sorting(t);
        return;
    }
    request.rows = &rows;
    request.table = t.w.table;
    request.remove_row = t.w.remove_row;
    request.export_table = t.w.export_file;
    request.remove_all = t.w.remove_all;
    request.captions = captions;
    request.restore_sorting = t.sorting_suspended;
    request.owner = t.owner;
    preview(request);
}

QString choose_custom_marks_file(const custom_marks_table &t, bool for_export, QString &last, QString &first,
                                 const QString &fallback)
{
    // Used by the open dialog only; the save dialog gets a suggested name instead.
    const QString start = !last.isEmpty() ? last : !first.isEmpty() ? first : fallback;
    const QString filter = t.tr("CSV files (*.csv)", nullptr, -1);
    const QString chosen =
        for_export ? choose_save_as(t.owner, saved_kind::custom_marks_csv, t.tr("custom_marks", nullptr, -1), filter,
                                    t.tr("Save File", nullptr, -1))
                   : choose_open_file(t.owner, t.tr("Open .csv file with custom marks", nullptr, -1), start, filter);
    if (chosen.isEmpty())
        return QString();
    last = QDir::fromNativeSeparators(chosen);
    // Once set, `first` keeps its value and later choices change only `last`.
    if (first.isEmpty())
        first = last;
    return last;
}

// The rows come in the table's present order, and a missing item reads as an empty string.
std::vector<custom_mark_row> custom_marks_rows(const QTableWidget *table)
{
    std::vector<custom_mark_row> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *mark = table->item(r, 0);
        const QTableWidgetItem *text = table->item(r, 1);
        rows.push_back({mark ? mark->text() : QString(), text ? text->text() : QString()});
    }
    return rows;
}

// Replaces all rows. An empty mark leaves its cell without an item, which custom_marks_rows reads
// back as empty; a mark that is no number becomes 0. The buttons are not touched, so enabling them
// is up to the caller.
void fill_custom_marks_table(QTableWidget *table, const std::vector<custom_mark_row> &rows)
{
    // Sorting moves rows while they are filled: fill first, then sort.
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    for (int r = table->rowCount() - 1; r >= 0; --r)
        table->removeRow(r);
    for (const custom_mark_row &row : rows) {
        const int r = table->rowCount();
        table->insertRow(r);
        if (!row.mark.isEmpty()) {
            auto *mark = new QTableWidgetItem;
            mark->setData(Qt::DisplayRole, parse_typed_number(row.mark).value_or(0.0));
            table->setItem(r, 0, mark);
        }
        if (table->columnCount() > 1)
            table->setItem(r, 1, new QTableWidgetItem(row.text));
    }
    table->setSortingEnabled(sorting);
}
