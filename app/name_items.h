#pragma once
// Rows that sort by the language's order of names (app/core/name_order.h)
// when a teacher sorts a table or a tree by a column of names; a column of
// numbers (cells that hold a number, not a text) sorts as numbers.
#include <QTableWidgetItem>
#include <QTreeWidgetItem>

class name_table_item : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    ~name_table_item() override;
    bool operator<(const QTableWidgetItem &other) const override;
    QTableWidgetItem *clone() const override;
};

class name_tree_item : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    ~name_tree_item() override;
    bool operator<(const QTreeWidgetItem &other) const override;
};
