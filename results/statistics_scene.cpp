/*
 * Handles the statistics view's mouse events in event() itself, before the base scene sees them.
 * The tool number is read through a pointer into the owner's state at each event, so a change of
 * tool needs no call here. A left press acts on the window or raises the drag flag, and is then
 * passed on to the base class.
 */
#include "results/statistics_scene.h"
#include "results/correction_results.h"
#include <QGraphicsSceneMouseEvent>

// Keeps the two pointers, not copies of their values, so both targets must live as long as the
// scene gets events.
MyGraphicsScene::MyGraphicsScene(qint32 *tool, bool *dragging, const QRectF &rect, correction_results *owner)
    : QGraphicsScene(rect, owner), i32_tool(tool), b_dragging(dragging), owner_window(owner)
{
}

MyGraphicsScene::~MyGraphicsScene() = default;

bool MyGraphicsScene::event(QEvent *event)
{
    const qint32 tool = *i32_tool;
    auto *mouse = dynamic_cast<QGraphicsSceneMouseEvent *>(event);
    // An event that is no scene mouse event casts to null and counts as not left.
    const bool left = mouse && mouse->button() == Qt::LeftButton;
    switch (event->type()) {
    case QEvent::Enter: return true;
    case QEvent::Leave:
    case QEvent::GraphicsSceneLeave:
        owner_window->setCursor(Qt::ArrowCursor);
        QGraphicsScene::event(event);
        return true;
    case QEvent::GraphicsSceneMousePress:
        if (!left)
            return false;
        if (tool == 4)
            emit show_image_viewer();
        else if (tool == 2)
            owner_window->zoomIn();
        else if (tool == 5)
            owner_window->zoomOut();
        else if (tool == 6)
            *b_dragging = true;
        QGraphicsScene::mousePressEvent(mouse);
        return true;
    case QEvent::GraphicsSceneMouseDoubleClick:
        if (!left)
            return false;
        if (tool == 2)
            owner_window->zoomIn();
        else if (tool == 5)
            owner_window->zoomOut();
        // Passed on as a press, so the base scene handles the double click as a second press.
        QGraphicsScene::mousePressEvent(mouse);
        return true;
    case QEvent::GraphicsSceneMouseRelease:
        // A left release ends the drag whatever the tool is by now, so changing tools in mid-drag
        // cannot leave the flag set.
        if (!left)
            return false;
        *b_dragging = false;
        QGraphicsScene::mouseReleaseEvent(mouse);
        return true;
    default:
        // Everything else (the scene's own queued updates among it) is the scene's.
        return QGraphicsScene::event(event);
    }
}
