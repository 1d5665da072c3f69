#pragma once
// A combo box that shows as much of its current text as its width holds,
// ending in "…" when it is cut, with the whole text as its tooltip; its list
// shows each whole name as the item's tooltip. Its width never follows the
// length of its texts.
#include <QComboBox>

class elided_combo_box : public QComboBox {
    Q_OBJECT
public:
    explicit elided_combo_box(QWidget *parent = nullptr);
    // The text as it shows at the box's width.
    QString shown_text() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    bool event(QEvent *e) override;

private:
    QRect text_rect() const;
};
