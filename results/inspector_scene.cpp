/*
 * Turns mouse events on the inspected sheet into signals, box edits, a drag flag or a cursor
 * shape, depending on the window's current tool. Presses and moves share one lookup, which reads
 * the mask pixel under the pointer to find a box. The tool, the flag and the window are borrowed
 * pointers used without a null check, so they must stay valid while events arrive.
 */
#include "results/inspector_scene.h"
#include "results/correction_results.h"
#include "results/sheet_painting.h"
#include <QGraphicsSceneMouseEvent>
#include <cmath>

MyGraphicsScene_inspector::MyGraphicsScene_inspector(qint32 *tool, bool *dragging, const QRectF &rect,
                                                     correction_results *owner)
    : QGraphicsScene(rect, owner), i32_tool(tool), b_dragging(dragging), owner_window(owner)
{
}

MyGraphicsScene_inspector::~MyGraphicsScene_inspector() = default;

bool MyGraphicsScene_inspector::get_box_under_mouse(QGraphicsSceneMouseEvent *event, unsigned &box_value, int &x,
                                                    int &y)
{
    x = int(std::trunc(event->scenePos().x()));
    y = int(std::trunc(event->scenePos().y()));
    box_value = 0;
    const QImage &mask = owner_window->Qim_shown_mask;
    // An empty mask has width and height 0, so it fails here too and no pixel is read outside the
    // image. x and y are already set by now, even when the result is false.
    if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height())
        return false;
    const int index = box_index_of(mask.pixel(x, y));
    if (index < 0)
        return false;
    box_value = unsigned(index);
    return true;
}

bool MyGraphicsScene_inspector::event(QEvent *event)
{
    const int tool = *i32_tool;
    // Null for events that are not mouse events, which leaves `left` false.
    auto *mouse = dynamic_cast<QGraphicsSceneMouseEvent *>(event);
    const bool left = mouse && mouse->button() == Qt::LeftButton;
    switch (event->type()) {
    case QEvent::Enter: return true;
    case QEvent::Leave:
    case QEvent::GraphicsSceneLeave:
        owner_window->setCursor(Qt::ArrowCursor);
        QGraphicsScene::event(event);
        return true;
    case QEvent::GraphicsSceneMousePress:
        // Other buttons are reported as unhandled and never reach the base scene.
        if (!left)
            return false;
        if (tool == 0) {
            if (!owner_window->b_edit_results) {
                emit image_viewer_inspector_signal();
            } else {
                unsigned box = 0;
                int x = 0, y = 0;
                if (get_box_under_mouse(mouse, box, x, y)) {
                    bool hit = true;
                    owner_window->edit_clicked_box(hit, box, x, y);
                }
            }
        } else if (tool == 4) {
            emit zoom_in_inspector_signal();
        } else if (tool == 5) {
            emit zoom_out_inspector_signal();
        } else if (tool == 6) {
            *b_dragging = true;
        }
        QGraphicsScene::mousePressEvent(mouse);
        return true;
    // Qt sends the second press of a quick pair as a double click, so the zoom tools must answer
    // here as well or fast clicking would skip steps.
    case QEvent::GraphicsSceneMouseDoubleClick:
        if (!left)
            return false;
        if (tool == 4)
            emit zoom_in_inspector_signal();
        else if (tool == 5)
            emit zoom_out_inspector_signal();
        QGraphicsScene::mousePressEvent(mouse);
        return true;
    case QEvent::GraphicsSceneMouseRelease:
        if (!left)
            return false;
        *b_dragging = false;
        QGraphicsScene::mouseReleaseEvent(mouse);
        return true;
    case QEvent::GraphicsSceneMouseMove: {
        // Only tool 0 sets the cursor on a move; for the others the move ends here.
        if (tool != 0)
            return true;
        if (!owner_window->b_edit_results) {
            owner_window->drawCursorInspector(6);
            return true;
        }
        unsigned box = 0;
        int x = 0, y = 0;
        owner_window->drawCursorInspector(get_box_under_mouse(mouse, box, x, y) ? 6 : 4);
        QGraphicsScene::mouseMoveEvent(mouse);
        return true;
    }
    default:
        // Everything else (the scene's own queued updates among it) is the scene's.
        return QGraphicsScene::event(event);
    }
}
