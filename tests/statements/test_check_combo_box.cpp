// The filter combo box driven as a teacher does: the popup open, items
// clicked on their check boxes with real mouse events on the view.
#include "statements/check_combo_box.h"
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace {
// The centre of the item's check box, as the item delegate lays it out.
QPoint check_box_centre(QAbstractItemView *view, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    const QModelIndex index = view->model()->index(row, 0);
    option.rect = view->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = index.data().toString();
    option.showDecorationSelected = true;
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).center();
}
}  // namespace

class TestCheckComboBox : public QObject {
    Q_OBJECT
private slots:
    void clicks_check_and_keep_the_popup_open();
    void shown_text_rules_data();
    void shown_text_rules();
    void out_of_range_and_plain_items();
    void check_changes_without_a_click();
};

void TestCheckComboBox::clicks_check_and_keep_the_popup_open()
{
    QWidget window;
    auto *box = new CheckComboBox(&window);
    for (int k = 1; k <= 10; ++k)
        box->addCheckItem(QString::number(k), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->showPopup();
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    // Item "3", then item "1": the text follows the item order.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, check_box_centre(view, 2));
    QVERIFY(box->isItemChecked(2));
    QVERIFY(view->isVisible());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, check_box_centre(view, 0));
    QCOMPARE(box->currentText(), QStringLiteral("1|3|"));
    QCOMPARE(box->toolTip(), QStringLiteral("1|3|"));
    QVERIFY(view->isVisible());
    // The same box again unchecks it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, check_box_centre(view, 2));
    QVERIFY(!box->isItemChecked(2));
    QCOMPARE(box->currentText(), QStringLiteral("1|"));
    // Return in the list makes an item current; the text stays the checked list.
    box->setCurrentIndex(5);
    QCOMPARE(box->currentText(), QStringLiteral("1|"));
    box->hidePopup();
}

void TestCheckComboBox::shown_text_rules_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing checked") << QStringList{"a", "b"} << QList<int>{} << QString();
    QTest::newRow("same text twice") << QStringList{"A", "B", "A"} << QList<int>{0, 2} << QStringLiteral("A|A|");
    QTest::newRow("empty text adds nothing") << QStringList{"", "x"} << QList<int>{0, 1} << QStringLiteral("x|");
    QTest::newRow("checked in reverse") << QStringList{"p", "q", "r"} << QList<int>{2, 0} << QStringLiteral("p|r|");
}

void TestCheckComboBox::shown_text_rules()
{
    QFETCH(QStringList, items);
    QFETCH(QList<int>, checked);
    QFETCH(QString, shown);
    CheckComboBox box;
    for (const QString &t : items)
        box.addCheckItem(t, false);
    for (int k : checked)
        box.setItemChecked(k, true);
    QCOMPARE(box.currentText(), shown);
    QCOMPARE(box.toolTip(), shown);
    // Unchecking everything before clearing leaves a refilled box empty.
    box.setAllChecked(false);
    box.clear();
    box.addCheckItem(QStringLiteral("new"), false);
    QCOMPARE(box.currentText(), QString());
}

void TestCheckComboBox::out_of_range_and_plain_items()
{
    QWidget window;
    auto *box = new CheckComboBox(&window);
    box->insertItem(0, QStringLiteral("Select items"));
    box->addCheckItem(QStringLiteral("one"), true);
    QCOMPARE(box->currentText(), QStringLiteral("one|"));
    box->setItemChecked(-1, true);
    box->setItemChecked(box->count(), true);
    QCOMPARE(box->currentText(), QStringLiteral("one|"));
    QVERIFY(!box->isItemChecked(-1) && !box->isItemChecked(box->count()));
    // The plain item has no box: a click on it checks nothing and keeps the list open.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->showPopup();
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, check_box_centre(view, 0));
    QVERIFY(!box->isItemChecked(0));
    QVERIFY(!box->itemData(0, Qt::CheckStateRole).isValid());
    QCOMPARE(box->currentText(), QStringLiteral("one|"));
    QVERIFY(view->isVisible());
    box->hidePopup();
}

void TestCheckComboBox::check_changes_without_a_click()
{
    // The keyboard's toggle changes the check state in the model alone.
    CheckComboBox box;
    box.addCheckItem(QStringLiteral("a"), false);
    box.addCheckItem(QStringLiteral("b"), false);
    box.model()->setData(box.model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(box.currentText(), QStringLiteral("b|"));
    box.model()->setData(box.model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(box.currentText(), QString());
}

QTEST_MAIN(TestCheckComboBox)
#include "test_check_combo_box.moc"
