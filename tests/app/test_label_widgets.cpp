// Label combo boxes and the duplicate-name check of the labels table.
#include "app/label_widgets.h"
#include <QComboBox>
#include <QTableWidget>
#include <QtTest>

// Exercises two helpers on widgets built by hand: one refills three combo boxes from a list of
// labels, the other reports the pairs of rows with equal text in one table column. The second
// hands back its results through references, so its test reuses the same variables from call to
// call.
class TestLabelWidgets : public QObject {
    Q_OBJECT
private slots:
    void combo_boxes()
    {
        QComboBox a, b, c;
        // The fill has to remove this item, and an empty list still leaves one blank entry.
        a.addItem("stale");
        fill_comboboxes_with_labels(&a, &b, &c, {});
        for (QComboBox *box : {&a, &b, &c}) {
            QCOMPARE(box->count(), 1);
            QVERIFY(box->itemText(0).isEmpty());
        }
        std::vector<struct_labels> labels(2);
        labels[0].label_name = "Maths";
        labels[0].color = QColor(255, 0, 0);
        labels[1].label_name = "Art";
        fill_comboboxes_with_labels(&a, &b, &c, labels);
        // The blank entry comes first, so labels[1] sits at index 2.
        QCOMPARE(c.count(), 3);
        QCOMPARE(c.itemText(2), QStringLiteral("Art"));
        const QImage icon = b.itemIcon(1).pixmap(100, 100).toImage();
        QCOMPARE(QColor(icon.pixel(50, 50)), QColor(255, 0, 0));
    }

    void duplicates()
    {
        QTableWidget t(5, 2);
        const QStringList names = {"Maths", " ", "Maths", " ", "Maths"};
        for (int r = 0; r < names.size(); ++r)
            t.setItem(r, 1, new QTableWidgetItem(names[r]));
        QList<QPair<int, int>> pairs;
        bool found = false;
        int column = 0;
        find_duplicate_cells(&t, pairs, found, column);
        QVERIFY(!found);  // column 0 is empty
        column = 1;
        find_duplicate_cells(&t, pairs, found, column);
        QVERIFY(found);
        // Blank names are never duplicates; each pair once.
        QCOMPARE(pairs, (QList<QPair<int, int>>{{0, 2}, {0, 4}, {2, 4}}));
        // Called with three pairs already in the list: were they not cleared, the size would be 6.
        find_duplicate_cells(&t, pairs, found, column);
        QCOMPARE(pairs.size(), 3);
    }
};

QTEST_MAIN(TestLabelWidgets)
#include "test_label_widgets.moc"
