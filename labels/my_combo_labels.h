#pragma once
// The choice boxes of the labels table: a press is announced before the
// popup opens, so that the box's row becomes current before a choice.
#include <QComboBox>

class myComboLabels : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

signals:
    void combo_clicked_signal();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
