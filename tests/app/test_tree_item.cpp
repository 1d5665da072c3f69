// Sorting rows that hold child rows.
#include "app/core/globals.h"
#include "app/core/name_order.h"
#include "app/my_qtreewidgetitem.h"
#include "app/name_items.h"
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

// Checks the order that the item classes and sort_names give to rows, by filling Qt widgets out of
// order, sorting them and reading the rows back. Names are tried three ways on the same input, as
// a plain list, a table column and a tree column, and have to come out alike. The language reaches
// the sort through the global __QS_language, so the test that changes it saves the old value first
// and puts it back at its end. The last test calls the comparison operator directly, to pin down
// cases that a finished sort would hide.
class TestTreeItem : public QObject {
    Q_OBJECT
private slots:
    void rows_with_children_sort_by_text_without_case()
    {
        QTreeWidget tree;
        tree.setColumnCount(1);
        // Passing the tree as parent inserts the row and hands it to the tree, which deletes it
        // with its children. Each top-level row gets at least one child, since the comparison
        // treats childless rows differently, as the last test shows.
        const auto row = [&tree](const QString &text, const QStringList &children) {
            auto *item = new my_QTreeWidgetItem(&tree);
            item->setText(0, text);
            for (const QString &c : children)
                (new my_QTreeWidgetItem(item, 1111))->setText(0, c);
            return item;
        };
        // Compared by character code, "Biology" and "Chemistry" would come before "algebra", as
        // capitals have lower codes. The expected order holds only if case is ignored.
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
        // Sorted by text the children would read a, m, z; "z" first and "m" last show that they
        // were left alone.
        QCOMPARE(biology->child(0)->text(0), QString("z"));
        QCOMPARE(biology->child(2)->text(0), QString("m"));
    }

    // Names in each language's order: an accented letter among its own, "ñ"
    // a letter of its own in Spanish only; case counts only between names
    // otherwise alike.
    void names_in_the_language_order_data()
    {
        // Qt Test pairs this slot with names_in_the_language_order by the _data suffix and calls
        // that test once for each row. Column names and types must match its QFETCH lines.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        // By character code these would come out as Geometría, Zoology, biología, Álgebra, Ética:
        // capitals first, then small letters, then accented ones.
        const QStringList subjects{QString::fromUtf8("Geometría"), QString::fromUtf8("Álgebra"), "biología",
                                   QString::fromUtf8("Ética"), "Zoology"};
        const QStringList by_letter{QString::fromUtf8("Álgebra"), "biología", QString::fromUtf8("Ética"),
                                    QString::fromUtf8("Geometría"), "Zoology"};
        for (const char *l : {"es", "ca", "en"})
            QTest::addRow("%s: accents", l) << QString(l) << subjects << by_letter;
        // In Spanish the first letter decides: N comes before Ñ, whatever follows, and Ñ before O.
        QTest::newRow("es: ñ after n") << "es" << QStringList{QString::fromUtf8("Ñu"), "Nube", "Oca"}
                                       << QStringList{"Nube", QString::fromUtf8("Ñu"), "Oca"};
        // Here "Ñu" is compared as "Nu", which is the start of "Nube" and so goes before it.
        QTest::newRow("ca: ñ is n") << "ca" << QStringList{"Nube", QString::fromUtf8("Ñu"), "Oca"}
                                    << QStringList{QString::fromUtf8("Ñu"), "Nube", "Oca"};
        QTest::newRow("case second") << "en" << QStringList{"b", "B", "a", "A"} << QStringList{"a", "A", "b", "B"};
    }
    void names_in_the_language_order()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        const QString before = __QS_language;
        // Set before the first sort, because the expected order of a data row belongs to its
        // language.
        __QS_language = language;
        QStringList listed = names;
        sort_names(listed);
        QCOMPARE(listed, sorted);
        // A table and a tree sorted by a column of names.
        QTableWidget table(int(names.size()), 1);
        QTreeWidget tree;
        for (int r = 0; r < names.size(); ++r) {
            // Filled from the unsorted names, not from the list sorted above, so the table has to
            // do its own sorting. setItem hands the cell to the table.
            table.setItem(r, 0, new name_table_item(names[r]));
            (new name_tree_item(&tree))->setText(0, names[r]);
        }
        table.sortItems(0);
        tree.sortItems(0, Qt::AscendingOrder);
        QStringList in_table, in_tree;
        for (int r = 0; r < names.size(); ++r) {
            in_table << table.item(r, 0)->text();
            in_tree << tree.topLevelItem(r)->text(0);
        }
        QCOMPARE(in_table, sorted);
        QCOMPARE(in_tree, sorted);
        __QS_language = before;
    }

    // A column of numbers (a mark, a count) sorts as numbers all the same.
    void numbers_stay_numbers()
    {
        QTreeWidget tree;
        QTableWidget table(3, 1);
        // As text these would sort 10, 2, 9.5, so a comparison of strings cannot pass.
        const QList<double> marks{10, 9.5, 2};
        for (int r = 0; r < marks.size(); ++r) {
            (new name_tree_item(&tree))->setData(0, Qt::DisplayRole, marks[r]);
            auto *cell = new name_table_item;
            // Stored as a double under the display role; setText would store a string and lose the
            // number's type.
            cell->setData(Qt::DisplayRole, marks[r]);
            table.setItem(r, 0, cell);
        }
        tree.sortItems(0, Qt::AscendingOrder);
        table.sortItems(0);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(tree.topLevelItem(r)->data(0, Qt::DisplayRole).toDouble(), (QList<double>{2, 9.5, 10})[r]);
            QCOMPARE(table.item(r, 0)->data(Qt::DisplayRole).toDouble(), (QList<double>{2, 9.5, 10})[r]);
        }
    }

    void the_other_row_counts_only_with_children()
    {
        QTreeWidget tree;
        // These items live on the stack and are declared after the tree, so they are destroyed
        // first and take themselves out of it. In the opposite order the tree would delete them
        // itself.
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
        // "empty" has a child, so it is the missing text that keeps it from sorting before "b".
        QVERIFY(!(empty < with));
        empty.setText(0, "a");
        // Both rows now have children and text, so "a" and "b" are compared as usual.
        QVERIFY(empty < with);
    }
};

QTEST_MAIN(TestTreeItem)
#include "test_tree_item.moc"
