#pragma once
// A combo box whose drop-down list checks any number of items: the list
// stays open while items are clicked, and the closed box shows the texts of
// the checked items in item order, each followed by "|".
#include <QComboBox>
#include <QListView>
#include <QMap>
#include <QStandardItemModel>

// Every item is user-checkable; those with a check state show a box.
class CheckModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
};

// Swallows mouse releases after handling them itself, so that the popup,
// which closes on a release over an item, stays open.
class CheckView : public QListView {
public:
    using QListView::QListView;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class CheckComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CheckComboBox(QWidget *parent = nullptr);

    int addCheckItem(const QString &text, const QIcon &icon, bool checked);
    int addCheckItem(const QString &text, bool checked);
    void setItemChecked(int index, bool checked);
    void setAllChecked(bool checked);
    bool isItemChecked(int index) const;

private slots:
    void _itemCB(const QModelIndex &index);
    void _editTextChanged();

private:
    // Follows check changes made without a click (the keyboard's toggle).
    void follow_check_state(const QModelIndex &top_left, const QModelIndex &bottom_right,
                            const QList<int> &roles);

    QMap<qint32, QString> checked_texts;
};
