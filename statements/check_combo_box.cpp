/*
 * Implements a combo box with checkable items. A click reaches CheckView's event filter, which
 * lets the view toggle the item; the model's dataChanged and the view's clicked signal then bring
 * checked_texts, a map from row to text, into line with the check states. The closed box's text is
 * rebuilt from that map after each such change, so the map and the model's check states must
 * agree.
 */
#include "statements/check_combo_box.h"
#include <QLineEdit>
#include <QMouseEvent>

Qt::ItemFlags CheckModel::flags(const QModelIndex &index) const
{
    return QStandardItemModel::flags(index) | Qt::ItemIsUserCheckable;
}

bool CheckView::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    // Other events pass on untouched; only releases are consumed, after the view has handled them.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *release = static_cast<QMouseEvent *>(event);
    // The viewport's coordinates are the view's item coordinates.
    const QPointF at = watched == this ? viewport()->mapFrom(this, release->position()) : release->position();
    QMouseEvent on_view(release->type(), at, release->scenePosition(), release->globalPosition(), release->button(),
                        release->buttons(), release->modifiers(), release->pointingDevice());
    // The handler is called directly, since an event sent to the view would come back to this
    // filter.
    mouseReleaseEvent(&on_view);
    return true;
}

CheckComboBox::CheckComboBox(QWidget *parent) : QComboBox(parent)
{
    // lineEdit() is null until the combo box is editable, so this has to come first.
    setEditable(true);
    lineEdit()->setReadOnly(true);
    // The line edit only shows the checked items: Return adds no item.
    setInsertPolicy(QComboBox::NoInsert);
    // Overwrites text that the combo box itself puts in the line edit, such as that of the current
    // item, with the list of checked items.
    connect(lineEdit(), &QLineEdit::textChanged, this, &CheckComboBox::_editTextChanged);
    auto *model = new CheckModel(this);
    model->setColumnCount(1);
    setModel(model);
    auto *view = new CheckView(this);
    setView(view);
    // Installed after setView, so it runs before the popup container's filter.
    view->installEventFilter(view);
    view->viewport()->installEventFilter(view);
    setMinimumWidth(100);
    connect(view, &QListView::clicked, this, &CheckComboBox::_itemCB);
    connect(model, &QAbstractItemModel::dataChanged, this, &CheckComboBox::follow_check_state);
}

int CheckComboBox::addCheckItem(const QString &text, const QIcon &icon, bool checked)
{
    insertItem(count(), icon, text);
    // Also called for an unchecked item, because writing a check state is what gives the item its
    // box.
    setItemChecked(count() - 1, checked);
    return count() - 1;
}

int CheckComboBox::addCheckItem(const QString &text, bool checked) { return addCheckItem(text, QIcon(), checked); }

void CheckComboBox::setItemChecked(int index, bool checked)
{
    if (index < 0 || index >= count())
        return;
    // Emits dataChanged at once, so follow_check_state may already have updated the map; the test
    // below then finds the entry present.
    setItemData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    if (checked && !checked_texts.contains(index))
        checked_texts.insert(index, itemText(index));
    else if (!checked)
        checked_texts.remove(index);
    _editTextChanged();
}

void CheckComboBox::setAllChecked(bool checked)
{
    for (int i = 0; i < count(); ++i)
        setItemChecked(i, checked);
}

bool CheckComboBox::isItemChecked(int index) const
{
    if (index < 0 || index >= count())
        return false;
    // An item that never received a check state returns an invalid value and counts as unchecked.
    const QVariant state = itemData(index, Qt::CheckStateRole);
    return state.isValid() && state.toInt() == Qt::Checked;
}

void CheckComboBox::_itemCB(const QModelIndex &index)
{
    const int row = index.row();
    if (isItemChecked(row)) {
        if (!checked_texts.contains(row))
            checked_texts.insert(row, itemText(row));
    } else {
        checked_texts.remove(row);
    }
    _editTextChanged();
}

void CheckComboBox::follow_check_state(const QModelIndex &top_left, const QModelIndex &bottom_right,
                                       const QList<int> &roles)
{
    // By Qt's convention an empty role list means that any role may have changed, so it is not
    // skipped.
    if (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole))
        return;
    bool changed = false;
    for (int row = top_left.row(); row <= bottom_right.row(); ++row) {
        const bool on = isItemChecked(row);
        // Comparing with the map first means that a change already recorded causes no further
        // rebuild.
        if (on && !checked_texts.contains(row)) {
            checked_texts.insert(row, itemText(row));
            changed = true;
        } else if (!on && checked_texts.remove(row) > 0) {
            changed = true;
        }
    }
    if (changed)
        _editTextChanged();
}

void CheckComboBox::_editTextChanged()
{
    QString shown;
    // Walks the rows in order, so checked items "A" and "C" at rows 0 and 2 give "A|C|" in
    // whatever order they were clicked.
    for (int i = 0; i < count(); ++i) {
        const auto entry = checked_texts.constFind(i);
        if (entry != checked_texts.constEnd() && !entry->isEmpty())
            shown += *entry + QLatin1Char('|');
    }
    // setEditText triggers textChanged, which calls this slot again; the comparison ends that
    // recursion, as the text then matches.
    if (lineEdit()->text() != shown)
        setEditText(shown);
    // Shows a long list from its beginning; the tooltip holds it whole.
    lineEdit()->setCursorPosition(0);
    setToolTip(shown);
}
