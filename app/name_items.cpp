/*
 * Orders table and tree rows by what their cells display: two strings are compared by name_less,
 * while a pair with anything else in it, such as a number or an empty cell, gets Qt's own
 * comparison.
 */
#include "app/name_items.h"
#include "app/core/name_order.h"
#include <QTreeWidget>

namespace {
// Names are texts; a cell that holds a number sorts as one, as before.
bool both_texts(const QVariant &a, const QVariant &b)
{
    return a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString;
}
}  // namespace

name_table_item::~name_table_item() = default;

bool name_table_item::operator<(const QTableWidgetItem &other) const
{
    const QVariant a = data(Qt::DisplayRole), b = other.data(Qt::DisplayRole);
    return both_texts(a, b) ? name_less(a.toString(), b.toString()) : QTableWidgetItem::operator<(other);
}

// QTableWidget clones its item prototype to make cells; a plain QTableWidgetItem copy would lose
// the name order.
QTableWidgetItem *name_table_item::clone() const { return new name_table_item(*this); }

name_tree_item::~name_tree_item() = default;

bool name_tree_item::operator<(const QTreeWidgetItem &other) const
{
    // An item in no tree has no sort column, so column 0 is compared.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    const QVariant a = data(column, Qt::DisplayRole), b = other.data(column, Qt::DisplayRole);
    return both_texts(a, b) ? name_less(a.toString(), b.toString()) : QTreeWidgetItem::operator<(other);
}
