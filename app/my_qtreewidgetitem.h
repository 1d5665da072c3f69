#pragma once
#include <QTreeWidgetItem>

// A tree item for rows that hold child rows: rows with children sort among
// themselves by the sort column's text in the language's order of names; a row
// without children never sorts before another, so children keep the order
// in which they were inserted.
class my_QTreeWidgetItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    ~my_QTreeWidgetItem() override;
    bool operator<(const QTreeWidgetItem &other) const override;
};
