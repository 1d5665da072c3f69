/*
 * Watches the events of the objects it filters and turns a wheel event with exactly Ctrl held into
 * a zoom signal; other events go to the scroll area's own filter.
 */
#include "viewers/image_widget.h"
#include "viewers/zoom_steps.h"
#include <QApplication>
#include <QWheelEvent>

ImageWidget::ImageWidget(QWidget *parent) : QScrollArea(parent) {}
ImageWidget::~ImageWidget() = default;

bool ImageWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || QApplication::keyboardModifiers() != Qt::ControlModifier)
        return QScrollArea::eventFilter(watched, event);
    const int direction = zoom_steps::wheel_zoom_direction(static_cast<QWheelEvent *>(event)->angleDelta().y());
    if (direction > 0)
        emit zoomValueChangedIn();
    else if (direction < 0)
        emit zoomValueChangedOut();
    // Consumed even when no signal was sent, so Ctrl + wheel does not also scroll.
    return true;
}
