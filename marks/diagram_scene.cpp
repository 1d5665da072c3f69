/*
 * Turns mouse events on the sheet into marks, rubber strokes, drags or zoom steps, and keeps the
 * sheet's picture below the other items. A press places something only if the tool id agrees with
 * the cursor kind, which is read through a pointer at each event. Moving over a mark makes it the
 * active one, and a press then starts a drag that lasts until the release. Rubber strokes change
 * the working image itself, while marks stay separate items announced by signal.
 */
#include "marks/diagram_scene.h"
#include "marks/core/mark_shapes.h"
#include "marks/diagram_items.h"
#include "marks/manual_marks_detector.h"
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPixmap>

namespace {
// Cursor kinds (the editor draws them): what the mouse shows decides what a press places.
enum { CursorRound = 0, CursorSquare = 1, CursorWide = 2, CursorId = 5, CursorRubber = 6, CursorZoomIn = 9,
       CursorZoomOut = 10 };
}  // namespace

DiagramScene::DiagramScene(QMenu *item_menu, int *kind_of_cursor, int x, int y, int width, int height,
                           QImage *working_image, manual_marks_detector *editor)
    : QGraphicsScene(editor),
      kind_of_cursor_(kind_of_cursor),
      editor_(editor),
      item_menu_(item_menu),
      working_image_(working_image)
{
    setSceneRect(x, y, width, height);
}

bool DiagramScene::is_background(const QGraphicsItem *item)
{
    return item && item->type() == QGraphicsPixmapItem::Type;
}

QGraphicsItem *DiagramScene::background() const
{
    for (QGraphicsItem *item : items())
        if (is_background(item))
            return item;
    return nullptr;
}

void DiagramScene::replace_background()
{
    // The pixmap is a copy, so later changes to the working image show only after another call.
    const QPixmap picture = QPixmap::fromImage(*working_image_);
    for (QGraphicsItem *item : items())
        if (is_background(item)) {
            // removeItem() hands ownership back to the caller, so the item must be deleted here.
            // The loop runs over a copy of the item list, which makes removal during it possible.
            removeItem(item);
            delete item;
        }
    // The new picture goes just under the lowest item: marks at 0 put it at -0.1. Old pictures are
    // removed first, or the value would sink further with each rubber stroke.
    qreal z = 0;
    for (const QGraphicsItem *item : items())
        if (item->zValue() <= z)
            z = item->zValue() - 0.1;
    addPixmap(picture)->setZValue(z);
}

bool DiagramScene::zoom_tool_acted()
{
    if (*kind_of_cursor_ == CursorZoomIn) {
        editor_->zoomIn();
        return true;
    }
    if (*kind_of_cursor_ == CursorZoomOut) {
        editor_->zoomOut();
        return true;
    }
    return false;
}

void DiagramScene::place(const QPointF &pos)
{
    const int kind = *kind_of_cursor_;
    const int s = size_mark_;
    if (action_paint_ == ToolRubber) {
        if (kind != CursorRubber)
            return;
        // Scene coordinates serve directly as image pixels, which works because the picture lies
        // at the scene's origin.
        rub_out(*working_image_, int(pos.x()), int(pos.y()), s);
        replace_background();
        return;
    }
    // Stays -1 when tool and cursor disagree, and nothing is placed. The wide cursor is shared by
    // reference and answer marks, so there the tool decides.
    int mark = -1;
    if (action_paint_ == ToolCorner && (kind == CursorRound || kind == CursorSquare))
        mark = kind == CursorRound ? kRoundCorner : kSquareCorner;
    else if (action_paint_ == ToolReference && kind == CursorWide)
        mark = kReferenceMark;
    else if (action_paint_ == ToolId && kind == CursorId)
        mark = kIdMark;
    else if (action_paint_ == ToolAnswer && kind == CursorWide)
        mark = kAnswerMark;
    if (mark < 0)
        return;
    const QRectF shape = mark_shape(mark, s);
    QGraphicsItem *item = nullptr;
    if (mark == kRoundCorner)
        item = new DiagramItem_rounded_corner(int(shape.x()), int(shape.y()), int(shape.width()),
                                              int(shape.height()), item_menu_);
    else
        item = new DiagramItem_rect_corner(shape.x(), shape.y(), shape.width(), shape.height(), item_menu_, mark);
    addItem(item);
    // The shape is in item coordinates relative to the placed point, so setting the position moves
    // that origin to the press.
    item->setPos(pos);
    mouse_pressed_ = QPoint(int(pos.x()), int(pos.y()));
    // Marking the new item as active makes another press at the same spot start a drag instead of
    // stacking a second mark.
    active_mark_ = item;
    if (mark == kRoundCorner)
        emit itemInserted(static_cast<DiagramItem_rounded_corner *>(item));
    else
        emit itemInserted(static_cast<DiagramItem_rect_corner *>(item));
}

void DiagramScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (zoom_tool_acted())
        return;
    if (mode_ == InsertItem && !active_mark_)
        place(event->scenePos());
    else if (mode_ == InsertItem)
        mode_ = MoveItem;
    // Runs after placing, so the new mark is already in the scene when the base class looks for an
    // item to select.
    QGraphicsScene::mousePressEvent(event);
}

void DiagramScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (*kind_of_cursor_ == CursorZoomIn || *kind_of_cursor_ == CursorZoomOut)
        return;
    // Only in this mode do moves reach the base class, which does the dragging.
    if (mode_ == MoveItem) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    const int x = int(event->scenePos().x()), y = int(event->scenePos().y());
    for (const QGraphicsItem *item : items()) {
        if (!is_mark_item(item))
            continue;
        const QPointF p = item->pos();
        const QRectF b = item->boundingRect();
        // The box is centred on the item's position. A mark at (100, 80) with bounds 20 by 10 is
        // hit for x from 91 to 109 and y from 76 to 84.
        if (p.x() - b.width() / 2 < x && x < p.x() + b.width() / 2 && p.y() - b.height() / 2 < y &&
            y < p.y() + b.height() / 2) {
            active_mark_ = item;
            emit mouseOverItem();
            return;
        }
    }
    if (x >= 0 && x < sceneRect().width() && y >= 0 && y < sceneRect().height()) {
        active_mark_ = nullptr;
        mouse_move_ = QPoint(x, y);
        emit mouseMove_in_scene();
    }
}

void DiagramScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Each release ends the drag, so the next press depends again on what lies under the mouse.
    mode_ = InsertItem;
    QGraphicsScene::mouseReleaseEvent(event);
}

void DiagramScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (zoom_tool_acted())
        return;
    // Qt sends a double click in place of the second press. Zoom tools therefore act on it too,
    // while other tools only pass it on for selection and place nothing.
    QGraphicsScene::mousePressEvent(event);
}

void DiagramScene::update_size()
{
    const int s = size_mark_;
    for (QGraphicsItem *item : selectedItems()) {
        const int kind = mark_kind_of(item);
        if (kind == kRoundCorner) {
            auto *round = static_cast<QGraphicsEllipseItem *>(item);
            round->setRect(mark_shape_around(kind, s, round->rect().center()));
        } else if (kind > kRoundCorner) {
            auto *rect = static_cast<DiagramItem_rect_corner *>(item);
            // The centre comes from the construction rectangle, which resizing leaves alone, so
            // repeated size changes start from the same centre.
            rect->setRect(mark_shape_around(kind, s, rect->construction_rect().center()));
        }
    }
    update(sceneRect());
}
