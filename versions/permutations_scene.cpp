/*
 * Numbers the boxes of a sheet by colour and turns the mouse events of the preview into actions of
 * the owning window. box_code_colour packs a running number into red, green and blue, and
 * box_code_of_pixel turns such a colour back into a box code, so the two have to change together.
 * Mouse events arrive in event(), which chooses by the cursor kind, read through a pointer at each
 * event. In pointer mode with editing on, the pixel of the owner's mask under the mouse gives the
 * code, which goes to insert_value_from_box.
 */
#include "versions/permutations_scene.h"
#include "versions/set_permutations.h"
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

// Red is the low byte, green the next, and each further 65536 lowers blue by one. Index 70000 with
// first blue 255 gives red 112, green 17 and blue 254; read back, 17 * 256 + 112 + 65536 is 70000
// again.
QRgb box_code_colour(int index, int first_blue)
{
    return qRgba(index % 256, (index / 256) % 256, first_blue - index / 65536, 255);
}

// Blue tells the grids apart: 31 and above are answers, 29 is CODE, 28 is GROUP, and other values
// are refused with code left untouched. Red 12 and green 0 read as 11012 with blue 29 and as 10012
// with blue 28. CODE and GROUP indices must stay below 65536, as a CODE blue lowered by one would
// read as GROUP.
bool box_code_of_pixel(QRgb pixel, int &code)
{
    if (qAlpha(pixel) == 0)
        return false;
    const int blue = qBlue(pixel);
    const int running = qGreen(pixel) * 256 + qRed(pixel);
    if (blue >= 31)
        code = running + (255 - blue) * 65536;
    else if (blue == 29)
        code = kCodeBoxCodes + running;
    else if (blue == 28)
        code = kGroupBoxCodes + running;
    else
        return false;
    return true;
}

MyGraphicsScene_permutations::MyGraphicsScene_permutations(int *kind_of_cursor, bool *mouse_pressed, qreal x,
                                                           qreal y, qreal width, qreal height,
                                                           set_permutations *owner)
    : QGraphicsScene(x, y, width, height, owner), _kind_of_cursor(kind_of_cursor), _mouse_pressed(mouse_pressed),
      _owner(owner)
{
}

bool MyGraphicsScene_permutations::get_box_code_under_mouse(QGraphicsSceneMouseEvent *event, int &box_code, int &x,
                                                            int &y) const
{
    x = int(event->scenePos().x());
    y = int(event->scenePos().y());
    // In ascending order the first item is the lowest one. It only has to be a pixmap; the colour
    // itself is read from the owner's mask image, with scene coordinates used directly as pixel
    // coordinates.
    const QList<QGraphicsItem *> all = items(Qt::AscendingOrder);
    if (all.isEmpty())
        return false;
    const auto *map = dynamic_cast<const QGraphicsPixmapItem *>(all.first());
    if (!map)
        return false;
    const QImage &image = _owner->_Qim_mask;
    // The sign is tested on the unrounded position, because int() cuts towards zero: -0.4 would
    // become pixel 0 and pass as inside.
    if (event->scenePos().x() < 0 || event->scenePos().y() < 0 || x >= image.width() || y >= image.height())
        return false;
    return box_code_of_pixel(image.pixel(x, y), box_code);
}

bool MyGraphicsScene_permutations::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        return true;
    case QEvent::Leave:
    case QEvent::GraphicsSceneLeave:
        _owner->setCursor(Qt::ArrowCursor);
        return true;
    case QEvent::GraphicsSceneMouseMove: {
        auto *me = static_cast<QGraphicsSceneMouseEvent *>(event);
        // The cursor shape follows the mouse only in pointer mode; in the other modes a move is
        // accepted without being passed on to the items.
        if (*_kind_of_cursor == 0) {
            if (!_owner->_b_edit_permutation) {
                _owner->drawCursor(6);
            } else {
                int code = 0, x = 0, y = 0;
                _owner->drawCursor(get_box_code_under_mouse(me, code, x, y) ? 6 : 4);
            }
            QGraphicsScene::mouseMoveEvent(me);
        }
        return true;
    }
    case QEvent::GraphicsSceneMousePress: {
        auto *me = static_cast<QGraphicsSceneMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            return false;
        switch (*_kind_of_cursor) {
        case 6: *_mouse_pressed = true; break;
        case 4: _owner->zoomIn(); break;
        case 5: _owner->zoomOut(); break;
        case 0:
            if (_owner->_b_edit_permutation) {
                int code = 0, x = 0, y = 0;
                // A click beside the boxes changes nothing, as code holds no value when the lookup
                // fails.
                if (get_box_code_under_mouse(me, code, x, y))
                    _owner->insert_value_from_box(code);
            } else {
                _owner->preview_row_pdf();
            }
            break;
        default: break;
        }
        QGraphicsScene::mousePressEvent(me);
        return true;
    }
    // Qt sends a double click in place of the second press, so without this case fast clicking
    // would lose every second zoom step. In pointer mode nothing is inserted a second time.
    case QEvent::GraphicsSceneMouseDoubleClick: {
        auto *me = static_cast<QGraphicsSceneMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            return false;
        if (*_kind_of_cursor == 4)
            _owner->zoomIn();
        else if (*_kind_of_cursor == 5)
            _owner->zoomOut();
        QGraphicsScene::mousePressEvent(me);
        return true;
    }
    case QEvent::GraphicsSceneMouseRelease: {
        auto *me = static_cast<QGraphicsSceneMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            return false;
        *_mouse_pressed = false;
        QGraphicsScene::mouseReleaseEvent(me);
        return true;
    }
    default:
        return QGraphicsScene::event(event);
    }
}
