#pragma once
#include <QScrollArea>

// A scroll area that shows a pointing hand while the mouse is inside.
class my_QScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit my_QScrollArea(QWidget *parent = nullptr);
    ~my_QScrollArea() override;
    bool b_mouse_inside = false;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
