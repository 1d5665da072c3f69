/*
 * Moves selected numbers between two list widgets, finding each one's place in the target by
 * value.
 */
#include "results/mark_lists.h"
#include <QListWidget>

namespace {
int value_of(const QString &text) { return text.toInt(nullptr, 10); }
}  // namespace

int sorted_insert_row(const QListWidget *list, int value)
{
    for (int r = 0; r < list->count(); ++r)
        if (value_of(list->item(r)->text()) > value)
            return r;
    return list->count();
}

void move_selected_numbers(QListWidget *source, QListWidget *target)
{
    const QList<QListWidgetItem *> selected = source->selectedItems();
    for (QListWidgetItem *item : selected) {
        const QString text = item->text();
        // takeItem gives up ownership, hence the delete, and the text is copied first. The row is
        // looked up afresh because earlier removals shift it.
        delete source->takeItem(source->row(item));
        target->insertItem(sorted_insert_row(target, value_of(text)), text);
    }
}
