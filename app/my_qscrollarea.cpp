/*
 * Sets the cursor and b_mouse_inside as the pointer enters and leaves, then passes the event on to
 * QScrollArea; the content widget resizes with the area.
 */
#include "app/my_qscrollarea.h"

my_QScrollArea::my_QScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
}

my_QScrollArea::~my_QScrollArea() = default;

void my_QScrollArea::enterEvent(QEnterEvent *event)
{
    b_mouse_inside = true;
    setCursor(Qt::PointingHandCursor);
    QScrollArea::enterEvent(event);
}

void my_QScrollArea::leaveEvent(QEvent *event)
{
    b_mouse_inside = false;
    setCursor(Qt::ArrowCursor);
    QScrollArea::leaveEvent(event);
}
