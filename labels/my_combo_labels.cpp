/*
 * Slots connected directly finish before QComboBox handles the press and opens its popup.
 */
#include "labels/my_combo_labels.h"

void myComboLabels::mousePressEvent(QMouseEvent *event)
{
    emit combo_clicked_signal();
    QComboBox::mousePressEvent(event);
}
