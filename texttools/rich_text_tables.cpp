/*
 * Creates tables in the rich-text editing area and changes the one the caret stands in. The slots
 * for an existing table look it up at the caret and do nothing outside one; where a number, a
 * colour or a dialog is needed, that comes next, before the document is touched. Inserting,
 * merging and removing run through changeText, so that an editor with protected text can check
 * them, while colours, widths and the table's own format are set directly. A new table goes in as
 * an HTML fragment, and the caret is then moved into its first cell.
 */
#include "app/input_dialogs.h"
#include "texttools/rich_text_window.h"
#include "texttools/table_setting.h"
#include <QStringList>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextTable>

QString new_table_html(int columns, int rows, int percent)
{
    QStringList lines;
    // Just %1 is a placeholder; the percent sign after it stays as text, so 50 gives a width of
    // "50%".
    lines << QStringLiteral("<table border=\"1\" align=\"center\" width=\"%1%\" cellspacing=\"0\" cellpadding=\"0\" "
                            "bgcolor=\"#ffffff\">")
                 .arg(percent);
    for (int r = 0; r < rows; ++r) {
        lines << QStringLiteral("<tr>");
        for (int c = 0; c < columns; ++c)
            lines << QStringLiteral("<td><p></p></td>");
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
    return lines.join(QLatin1Char('\n'));
}

bool tab_to_table_cell(QTextEdit *edit, bool forward)
{
    const QTextCursor cursor = edit->textCursor();
    QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    const QTextTableCell cell = table->cellAt(cursor);
    const int columns = table->columns();
    // Cells in reading order, each at the place where it starts (a merged
    // cell covers the places after it).
    const auto starts_at = [table, columns](int k) {
        // cellAt returns the same merged cell for each place it covers, so the index matches at
        // its top left place alone. With 3 columns and a cell merged over the first two places of
        // row 0, k = 1 finds column 0, and 0 is not 1: the place is skipped.
        const QTextTableCell c = table->cellAt(k / columns, k % columns);
        return c.row() * columns + c.column() == k;
    };
    // Row and column make one index: row 1, column 2 of a 3-column table is 1 * 3 + 2 = 5, and one
    // step forward, 6, is row 2, column 0.
    int k = cell.row() * columns + cell.column();
    do {
        k += forward ? 1 : -1;
        // Before the first cell the caret stays, but the result is still true, so the key counts
        // as used.
        if (k < 0)
            return true;
        if (k >= table->rows() * columns) {
            // rows() already counts the appended row below, so k becomes that row's first place.
            table->appendRows(1);
            k = (table->rows() - 1) * columns;
            break;
        }
    } while (!starts_at(k));
    const QTextTableCell next = table->cellAt(k / columns, k % columns);
    QTextCursor to = next.firstCursorPosition();
    // The anchor stays at the cell's start, which selects its content; in an empty cell both ends
    // are equal and a plain caret is left.
    to.setPosition(next.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    edit->setTextCursor(to);
    return true;
}

namespace {
// The cursor of the editing area when it stands inside a table.
QTextTable *table_at(QTextEdit *edit, QTextCursor &cursor)
{
    cursor = edit->textCursor();
    return cursor.currentTable();
}
}  // namespace

void rich_text_window::CreateanewTable()
{
    if (!insertionAllowed())
        return;
    bool ok = false;
    const int columns = ask_integer(this, {tr("New Table cool"), tr("Column:"), 3, 1, 10, 1}, &ok);
    if (!ok)
        return;
    const int rows = ask_integer(this, {tr("New Table row"), tr("Row:"), 3, 1, 100, 1}, &ok);
    if (!ok)
        return;
    const int percent = ask_integer(this, {tr("New Table percent on page"), tr("Percent %:"), 100, 10, 100, 1}, &ok);
    if (!ok)
        return;
    if (columns <= 0 || rows <= 0 || percent <= 0)
        return;
    // Taken before the insertion, which replaces the selection and moves the cursor; the search
    // below starts from here.
    const int from = editing_area->textCursor().selectionStart();
    changeText([&] {
        editing_area->textCursor().insertFragment(
            QTextDocumentFragment::fromHtml(new_table_html(columns, rows, percent)));
    });
    // What is typed next goes into the new table's first cell (a table the
    // caret stood in starts before it). A change taken back leaves none.
    const int after = editing_area->textCursor().position();
    for (QTextBlock b = editing_area->document()->findBlock(from); b.isValid() && b.position() <= after; b = b.next())
        if (QTextTable *table = QTextCursor(b).currentTable(); table && table->firstPosition() > from) {
            editing_area->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
            return;
        }
}

void rich_text_window::AppendTableRows()
{
    QTextCursor cursor;
    QTextTable *table = table_at(editing_area, cursor);
    if (!table)
        return;
    bool ok = false;
    const int n = ask_integer(this, {tr("Append NR. line row"), tr("Row:"), 1, 1, 100, 1}, &ok);
    // New rows go in right below the caret's row: from row 1, two rows become rows 2 and 3. For a
    // merged cell, row() is its top row.
    if (ok && n > 0)
        changeText([&] { table->insertRows(table->cellAt(cursor).row() + 1, n); });
}

void rich_text_window::AppendTableCools()
{
    QTextCursor cursor;
    QTextTable *table = table_at(editing_area, cursor);
    if (!table)
        return;
    bool ok = false;
    const int n = ask_integer(this, {tr("Append table column"), tr("Column:"), 1, 1, 10, 1}, &ok);
    if (ok && n > 0)
        changeText([&] { table->insertColumns(table->cellAt(cursor).column() + 1, n); });
}

void rich_text_window::RemoveRowByCursorPosition()
{
    QTextCursor cursor;
    // Qt deletes the whole table along with its last remaining row, so the pointer must not be
    // used after this call.
    if (QTextTable *table = table_at(editing_area, cursor))
        changeText([&] { table->removeRows(table->cellAt(cursor).row(), 1); });
}

void rich_text_window::RemoveCoolByCursorPosition()
{
    QTextCursor cursor;
    if (QTextTable *table = table_at(editing_area, cursor))
        changeText([&] { table->removeColumns(table->cellAt(cursor).column(), 1); });
}

void rich_text_window::MergeCellByCursorPosition()
{
    QTextCursor cursor;
    // Merges the cells the cursor has selected; without a selection of cells the table stays as it
    // is.
    if (QTextTable *table = table_at(editing_area, cursor))
        changeText([&] { table->mergeCells(cursor); });
}

void rich_text_window::SetTableCellColor()
{
    QTextCursor cursor;
    QTextTable *table = table_at(editing_area, cursor);
    if (!table)
        return;
    QColor col = choose_color(this, Qt::black, QColorDialog::ShowAlphaChannel);
    if (!col.isValid())
        return;
    col.setAlpha(255);
    QTextTableCell cell = table->cellAt(cursor);
    // Starting from the cell's present format keeps its other properties when the background is
    // replaced.
    QTextCharFormat fmt = cell.format();
    fmt.setBackground(QBrush(col, Qt::SolidPattern));
    cell.setFormat(fmt);
}

void rich_text_window::SetColumLarge()
{
    QTextCursor cursor;
    QTextTable *table = table_at(editing_area, cursor);
    if (!table)
        return;
    QTextTableFormat fmt = table->format();
    const int column = table->cellAt(cursor).column();
    bool ok = false;
    const int percent = ask_integer(this, {tr("Set Cell Width"), tr("Percentage Length:"), 10, 1, 100, 1}, &ok);
    if (!ok || percent <= 0)
        return;
    QList<QTextLength> widths = fmt.columnWidthConstraints();
    // Just the caret's column gets the new percentage; with three columns and the caret in the
    // second, widths[1] changes and the others keep their constraints. The check keeps the index
    // inside a list that may be shorter than the table.
    if (column < widths.size())
        widths[column] = QTextLength(QTextLength::PercentageLength, percent);
    fmt.setColumnWidthConstraints(widths);
    table->setFormat(fmt);
}

void rich_text_window::TableSetting()
{
    QTextCursor cursor;
    QTextTable *table = table_at(editing_area, cursor);
    if (!table)
        return;
    Table_Setting *dialog = Table_Setting::self(this);
    // The dialog is shared by the whole program, so it must be loaded with this table before it is
    // shown, or it would still hold the format of the table edited before.
    dialog->SetFormat(table);
    dialog->exec();
    const QTextTableFormat fmt = dialog->GetFormat();
    // However the dialog was closed, what it holds is applied.
    if (fmt.isTableFormat())
        table->setFormat(fmt);
}
