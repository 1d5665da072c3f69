/*
 * Cuts the current text to the room the style leaves for it, and uses that one result both for
 * painting and for deciding whether a tooltip is needed. The room is worked out afresh on each
 * call, so it follows the box's width, icon and font.
 */
#include "app/elided_combo_box.h"
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

elided_combo_box::elided_combo_box(QWidget *parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setSizePolicy(QSizePolicy::Expanding, sizePolicy().verticalPolicy());
}

QRect elided_combo_box::text_rect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

QString elided_combo_box::shown_text() const
{
    int room = text_rect().width() - 2;
    // The icon shares the edit field with the text: a field 100 wide with a 16 wide icon leaves
    // 100 - 2 - 16 - 4 = 78.
    if (!itemIcon(currentIndex()).isNull())
        room -= iconSize().width() + 4;
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, std::max(0, room));
}

void elided_combo_box::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Only the style option gets the cut text; currentText() stays whole.
    option.currentText = shown_text();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool elided_combo_box::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        // The whole name only where the box cuts it.
        const QString shown = shown_text();
        if (shown != currentText()) {
            QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), currentText(), this);
            return true;
        }
    }
    return QComboBox::event(e);
}
