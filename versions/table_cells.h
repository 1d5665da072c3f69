#pragma once
// Reading and writing one cell of a versions table; a cell without an item
// reads as empty and gets one when written.
#include <QTableWidget>

namespace versions {
inline QString cell_text(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

inline void set_cell(QTableWidget *table, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}
}  // namespace versions
