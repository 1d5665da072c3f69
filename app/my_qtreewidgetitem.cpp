#include "app/my_qtreewidgetitem.h"
#include "app/core/name_order.h"

my_QTreeWidgetItem::~my_QTreeWidgetItem() = default;

bool my_QTreeWidgetItem::operator<(const QTreeWidgetItem &other) const
{
    if (childCount() == 0)
        return false;
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    const QString a = text(column);
    if (a.isEmpty())
        return false;
    // The other row's text counts only when it has children itself.
    const QString b = other.childCount() > 0 ? other.text(column) : QString();
    return name_less(a, b);
}
