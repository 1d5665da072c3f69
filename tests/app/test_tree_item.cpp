// Sorting rows that hold child rows.
#include "app/my_qtreewidgetitem.h"
#include <QTreeWidget>
#include <QtTest>

class TestTreeItem : public QObject {
    Q_OBJECT
private slots:
    void rows_with_children_sort_by_text_without_case()
    {
        QTreeWidget tree;
        tree.setColumnCount(1);
        const auto row = [&tree](const QString &text, const QStringList &children) {
            auto *item = new my_QTreeWidgetItem(&tree);
            item->setText(0, text);
            for (const QString &c : children)
                (new my_QTreeWidgetItem(item, 1111))->setText(0, c);
            return item;
        };
        row("Biology", {"z", "a", "m"});
        row("algebra", {"x"});
        row("Chemistry", {"c"});
        tree.setSortingEnabled(true);
        tree.sortByColumn(0, Qt::AscendingOrder);
        QStringList order;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            order << tree.topLevelItem(i)->text(0);
        QCOMPARE(order, (QStringList{"algebra", "Biology", "Chemistry"}));
        // Children keep their insertion order.
        QTreeWidgetItem *biology = tree.topLevelItem(1);
        QCOMPARE(biology->child(0)->text(0), QString("z"));
        QCOMPARE(biology->child(2)->text(0), QString("m"));
    }

    void the_other_row_counts_only_with_children()
    {
        QTreeWidget tree;
        my_QTreeWidgetItem with(&tree), without(&tree);
        with.setText(0, "b");
        new my_QTreeWidgetItem(&with, 1111);
        without.setText(0, "c");
        // Against a row without children, "b" is compared with the empty text.
        QVERIFY(!(with < without));
        QVERIFY(!(without < with));
        // A row with children but an empty text never sorts before another.
        my_QTreeWidgetItem empty(&tree);
        new my_QTreeWidgetItem(&empty, 1111);
        QVERIFY(!(empty < with));
        empty.setText(0, "a");
        QVERIFY(empty < with);
    }
};

QTEST_MAIN(TestTreeItem)
#include "test_tree_item.moc"
