#include "app/name_items.h"
#include "app/core/name_order.h"
#include <QTreeWidget>

name_table_item::~name_table_item() = default;

bool name_table_item::operator<(const QTableWidgetItem &other) const { return name_less(text(), other.text()); }

QTableWidgetItem *name_table_item::clone() const { return new name_table_item(*this); }

name_tree_item::~name_tree_item() = default;

bool name_tree_item::operator<(const QTreeWidgetItem &other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return name_less(text(column), other.text(column));
}
