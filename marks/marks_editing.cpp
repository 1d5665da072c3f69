// The commands on the marks of the shown sheet: one reference corner per
// zone, selection, deletion, clearing, the mark size, restoring the image,
// and zooming with Ctrl and the wheel.
#include "app/window_helpers.h"
#include "marks/core/mark_shapes.h"
#include "marks/core/working_image.h"
#include "marks/diagram_items.h"
#include "marks/diagram_scene.h"
#include "marks/manual_marks_detector.h"
#include <QGraphicsView>

namespace {
// Keeps _vec_corner_marks, one truncated position per zone, in step with the corner items of the
// scene. A corner reported by the scene goes through save_marks_in_vector, which drops an older
// one in its zone; deleting a corner frees its entry, and clearing resets them all. Selection and
// deletion pass over the background item. The remaining commands resize the marks, restore the
// working image and zoom.
QPoint truncated(const QPointF &p) { return QPoint(int(p.x()), int(p.y())); }
bool is_corner(const QGraphicsItem *item)
{
    const int kind = mark_kind_of(item);
    return kind == kRoundCorner || kind == kSquareCorner;
}
}  // namespace

void manual_marks_detector::itemInserted(DiagramItem_rounded_corner *item)
{
    drawCursor(3);
    _i32_kind_of_cursor = 3;
    // A corner is recorded only while the corner tool is active.
    if (_DiagramScene_scene->getActionPaint() == DiagramScene::ToolCorner)
        save_marks_in_vector(item);
}

void manual_marks_detector::itemInserted(DiagramItem_rect_corner *item)
{
    drawCursor(3);
    _i32_kind_of_cursor = 3;
    if (_DiagramScene_scene->getActionPaint() == DiagramScene::ToolCorner)
        save_marks_in_vector(item);
}

void manual_marks_detector::save_marks_in_vector(QGraphicsItem *item)
{
    // Positions are cut to whole pixels, (120.9, 80.2) to (120, 80), and each comparison below
    // cuts the same way.
    const QPoint at = truncated(item->pos());
    const int zone = get_cuadrant(at.x(), at.y());
    if (_vec_corner_marks[size_t(zone)] != QPoint(kNoValue, kNoValue)) {
        // The newer corner replaces the one already in the zone.
        for (QGraphicsItem *other : _DiagramScene_scene->items()) {
            // The new corner is told apart by its position, so it does not delete itself if the
            // scene already holds it.
            if (!is_corner(other) || truncated(other->pos()) == at)
                continue;
            const QPoint p = truncated(other->pos());
            if (get_cuadrant(p.x(), p.y()) == zone) {
                // removeItem hands ownership back, so the item must be deleted here. The loop
                // walks a copy of the item list, which removal does not disturb.
                _DiagramScene_scene->removeItem(other);
                delete other;
            }
        }
    }
    _vec_corner_marks[size_t(zone)] = at;
}

void manual_marks_detector::selectNoneItems()
{
    if (_DiagramScene_scene)
        _DiagramScene_scene->clearSelection();
}

void manual_marks_detector::selectAllItems()
{
    if (!_DiagramScene_scene)
        return;
    for (QGraphicsItem *item : _DiagramScene_scene->items())
        if (!DiagramScene::is_background(item))
            item->setSelected(true);
}

void manual_marks_detector::deleteItem()
{
    if (!_DiagramScene_scene)
        return;
    for (QGraphicsItem *item : _DiagramScene_scene->selectedItems()) {
        if (DiagramScene::is_background(item))
            continue;
        if (is_corner(item)) {
            // Read before the item is deleted, to mark its zone as empty.
            const QPoint p = truncated(item->pos());
            _vec_corner_marks[size_t(get_cuadrant(p.x(), p.y()))] = QPoint(kNoValue, kNoValue);
        }
        _DiagramScene_scene->removeItem(item);
        delete item;
    }
}

void manual_marks_detector::clear_marks()
{
    // Done before the scene is tested, so the zones are reset even without one.
    _vec_corner_marks.assign(6, QPoint(kNoValue, kNoValue));
    if (!_DiagramScene_scene)
        return;
    for (QGraphicsItem *item : _DiagramScene_scene->items())
        if (!DiagramScene::is_background(item)) {
            _DiagramScene_scene->removeItem(item);
            delete item;
        }
}

void manual_marks_detector::change_size_mark(int value)
{
    // The fraction is dropped: a mark of 15 gives a cursor of 37.
    _i32_size_cursor = int(2.5 * value);
    _i32_size_mark = value;
    if (_DiagramScene_scene) {
        _DiagramScene_scene->set_size_mark(value);
        _DiagramScene_scene->update_size();
    }
    drawCursor(_i32_kind_of_cursor);
}

bool manual_marks_detector::has_unburnt_marks() const
{
    if (!_DiagramScene_scene)
        return false;
    for (const QGraphicsItem *item : _DiagramScene_scene->items())
        if (is_unburnt_mark(item))
            return true;
    return false;
}

void manual_marks_detector::undo_modifications()
{
    if (!test_shown())
        return;
    // The backup stays intact, since QImage copies its pixels when one of the two is changed.
    _QIm_image_padding = _QIm_image_padding_backup;
    _DiagramScene_scene->replace_background();
}

bool manual_marks_detector::eventFilter(QObject *object, QEvent *event)
{
    const std::optional<int> steps =
        ctrl_wheel_steps(object, event, _QGraphicsView_view ? _QGraphicsView_view->viewport() : nullptr);
    // No value means the event is not ours and takes its usual way; zero steps are still
    // swallowed, without a zoom.
    if (!steps)
        return QMainWindow::eventFilter(object, event);
    if (*steps > 0)
        zoomIn();
    else if (*steps < 0)
        zoomOut();
    return true;
}
