// The editor's actions and menus, its thirteen tools, the zoom, fit and
// quarter-turn controls of the view, and the cursors drawn for each tool.
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "marks/core/mark_shapes.h"
#include "marks/core/working_image.h"
#include "marks/diagram_scene.h"
#include "marks/manual_marks_detector.h"
#include "app/image_helpers.h"
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGraphicsView>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

namespace {
// These values are the button ids of _QButtonGroup_tools and are also handed to the scene by
// setActionPaint, so a new number here must be matched in both.
enum {
    ToolPointer = 0,
    ToolRubber = 1,
    ToolCorner = 2,
    ToolReference = 3,
    ToolId = 4,
    ToolAnswer = 5,
    ToolGrabber = 6,
    ToolFitWidth = 7,
    ToolFitWindow = 8,
    ToolZoomIn = 9,
    ToolZoomOut = 10,
    ToolRotateLeft = 11,
    ToolRotateRight = 12,
};
// Cursor kinds are numbered apart from the tools: 3 is the size-all cursor here but ToolReference
// above. Kinds not named here, 0, 1, 2, 5 and 6, go to cursor_picture in drawCursor.
enum { CursorSizeAll = 3, CursorArrow = 4, CursorZoomIn = 9, CursorZoomOut = 10 };
}  // namespace

// Has to run before create_menus, which puts these same action objects into the menus.
void manual_marks_detector::create_actions()
{
    // An empty icon, shortcut or status tip means that the action goes without one.
    const auto action = [this](const QString &text, const QString &icon, const QString &shortcut,
                               const QString &status_tip, bool enabled) {
        auto *a = icon.isEmpty() ? new QAction(text, this) : new QAction(QIcon(icon), text, this);
        if (!shortcut.isEmpty())
            a->setShortcut(QKeySequence(shortcut));
        if (!status_tip.isEmpty())
            a->setStatusTip(status_tip);
        a->setEnabled(enabled);
        return a;
    };
    _QAction_save = action(tr("&Save"), QString(), tr("Ctrl+S"), QString(), true);
    connect(_QAction_save, &QAction::triggered, this, &manual_marks_detector::save_image);
    _QAction_close = action(tr("Close and back"), QStringLiteral(":/myresources/IconLeftBlueArrow.png"), tr("Ctrl+Q"),
                            QString(), true);
    // Alt+F4 too, where no window manager turns it into a close: the same question either way.
    _QAction_close->setShortcuts({QKeySequence(tr("Ctrl+Q")), QKeySequence(Qt::ALT | Qt::Key_F4)});
    connect(_QAction_close, &QAction::triggered, this, &QWidget::close);
    _QAction_delete = action(tr("&Delete"), QStringLiteral(":/myresources/IconDeleteManualMarks.png"), tr("Delete"),
                             tr("Delete item from test"), true);
    connect(_QAction_delete, &QAction::triggered, this, &manual_marks_detector::deleteItem);
    _QAction_select_all = action(tr("Select &All"), QString(), tr("Ctrl+A"), tr("Select all items"), true);
    connect(_QAction_select_all, &QAction::triggered, this, &manual_marks_detector::selectAllItems);
    _QAction_select_none = action(tr("Select &None"), QString(), tr("Ctrl+W"), tr("Unselect items"), true);
    connect(_QAction_select_none, &QAction::triggered, this, &manual_marks_detector::selectNoneItems);
    // The four view actions start disabled, as there is no sheet to zoom yet; enable_view_actions
    // turns them on.
    _QAction_zoom_in = action(tr("Zoom &In (25%)"), QString(), tr("Ctrl++"), QString(), false);
    connect(_QAction_zoom_in, &QAction::triggered, this, &manual_marks_detector::zoomIn);
    _QAction_zoom_out = action(tr("Zoom &Out (25%)"), QString(), tr("Ctrl+-"), QString(), false);
    connect(_QAction_zoom_out, &QAction::triggered, this, &manual_marks_detector::zoomOut);
    _QAction_normal_size = action(tr("&Normal Size"), QString(), tr("Ctrl+N"), QString(), false);
    connect(_QAction_normal_size, &QAction::triggered, this, &manual_marks_detector::normalSize);
    _QAction_fit_to_window = action(tr("&Fit to Window"), QString(), tr("Ctrl+F"), QString(), false);
    connect(_QAction_fit_to_window, &QAction::triggered, this, &manual_marks_detector::fit_in_view2);
    _QAction_about = action(tr("&About"), QString(), QString(), QString(), true);
    connect(_QAction_about, &QAction::triggered, this, &manual_marks_detector::about);

    // The close action at the far end of the tool bar.
    auto *spacer = new QWidget(toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addWidget(spacer);
    toolBar->addAction(_QAction_close);
}

void manual_marks_detector::create_menus()
{
    _QMenu_file = menuBar()->addMenu(tr("&File"));
    _QMenu_file->addAction(_QAction_save);
    _QMenu_file->addSeparator();
    _QMenu_file->addAction(_QAction_close);
    _QMenu_item = menuBar()->addMenu(tr("&Item"));
    _QMenu_item->addAction(_QAction_select_all);
    _QMenu_item->addAction(_QAction_select_none);
    _QMenu_item->addAction(_QAction_delete);
    _QMenu_view = menuBar()->addMenu(tr("&View"));
    _QMenu_view->addAction(_QAction_zoom_in);
    _QMenu_view->addAction(_QAction_zoom_out);
    _QMenu_view->addAction(_QAction_normal_size);
    _QMenu_view->addAction(_QAction_fit_to_window);
    _QMenu_view->addSeparator();
    _QMenu_help = menuBar()->addMenu(tr("&Help"));
    _QMenu_help->addAction(_QAction_about);
}

// The counterpart of show_no_test, which disables the same four actions. scale_view later switches
// the two zoom actions again by the scale reached.
void manual_marks_detector::enable_view_actions()
{
    for (QAction *a : {_QAction_zoom_in, _QAction_zoom_out, _QAction_normal_size, _QAction_fit_to_window})
        a->setEnabled(true);
}

// Gives the cursor kind that suits a tool at the present mouse position, or kNoValue for a tool
// that has none here, such as zoom, fit and turn.
int manual_marks_detector::cursor_kind_for_tool(int tool) const
{
    switch (tool) {
    case ToolPointer:
    case ToolGrabber: return CursorArrow;
    case ToolRubber: return 6;
    case ToolCorner: {
        const int x = _DiagramScene_scene ? _DiagramScene_scene->get_QPoint_mouse_move().x() : 0;
        // The left limit is excluded and the right one included: with limits 1 and 2 at 100 and
        // 500, x = 100 gives kind 0, and 101 to 500 give kind 1. With fewer than three limits the
        // kind stays 0.
        const bool middle = _vec_x_limits.size() > 2 && x > _vec_x_limits[1] && x <= _vec_x_limits[2];
        return middle ? 1 : 0;
    }
    case ToolReference:
    case ToolAnswer: return 2;
    case ToolId: return 5;
    default: return kNoValue;
    }
}

void manual_marks_detector::buttonGroupClicked(int id)
{
    // The fit buttons act once. They return before setActionPaint, so the tool in use stays active
    // in the scene.
    if (id == ToolFitWidth || id == ToolFitWindow) {
        if (QAbstractButton *b = _QButtonGroup_tools->button(id))
            b->setChecked(false);
        if (id == ToolFitWidth)
            fit_to_width();
        else
            fit_to_window();
        return;
    }
    if ((id == ToolRotateLeft || id == ToolRotateRight) && !test_shown()) {
        // Nothing to turn yet: the tool in use stays.
        if (QAbstractButton *b = _QButtonGroup_tools->button(id))
            b->setChecked(false);
        return;
    }
    if (_DiagramScene_scene)
        _DiagramScene_scene->setActionPaint(id);
    // Leaves the clicked button as the only one checked, whatever the state the click itself left.
    for (QAbstractButton *b : _QButtonGroup_tools->buttons())
        b->setChecked(_QButtonGroup_tools->id(b) == id);
    // Dragging is switched off for every tool first; only the pointer and the grabber turn on a
    // mode of their own below. Without this, the rubber band or the scrolling hand would outlive a
    // change of tool.
    if (_QGraphicsView_view)
        _QGraphicsView_view->setDragMode(QGraphicsView::NoDrag);
    switch (id) {
    case ToolPointer:
        drawCursor(CursorArrow);
        if (_QGraphicsView_view)
            _QGraphicsView_view->setDragMode(QGraphicsView::RubberBandDrag);
        break;
    case ToolGrabber:
        drawCursor(CursorArrow);
        if (_QGraphicsView_view)
            _QGraphicsView_view->setDragMode(QGraphicsView::ScrollHandDrag);
        break;
    case ToolRubber:
    case ToolCorner:
    case ToolReference:
    case ToolId:
    case ToolAnswer: drawCursor(cursor_kind_for_tool(id)); break;
    case ToolZoomIn: drawCursor(CursorZoomIn); break;
    case ToolZoomOut: drawCursor(CursorZoomOut); break;
    case ToolRotateLeft: rotate_90_degrees_left(); break;
    case ToolRotateRight: rotate_90_degrees_right(); break;
    default: break;
    }
}

// Draws only when the kind differs from the current one, so the cursor is not rebuilt at every
// mouse move. With the corner tool the kind changes as the mouse crosses a limit.
void manual_marks_detector::change_cursor_moving_mouse()
{
    if (!_DiagramScene_scene)
        return;
    const int kind = cursor_kind_for_tool(_DiagramScene_scene->getActionPaint());
    if (kind == kNoValue || kind == _i32_kind_of_cursor)
        return;
    drawCursor(kind);
    _i32_kind_of_cursor = kind;
}

void manual_marks_detector::mouse_is_over_item()
{
    // No tool yields this kind, so for a tool with a kind of its own the next
    // change_cursor_moving_mouse sees a difference and brings the tool's cursor back.
    drawCursor(CursorSizeAll);
    _i32_kind_of_cursor = CursorSizeAll;
}

void manual_marks_detector::drawCursor(int kind)
{
    // Without sizes, a loaded image or a view there is nothing to draw; the cursor and its
    // recorded kind stay as they are.
    if (_i32_size_cursor <= 0 || _i32_size_mark <= 0 || !_b_image_loaded || !_QGraphicsView_view)
        return;
    QCursor cursor;
    switch (kind) {
    case CursorSizeAll: cursor = QCursor(Qt::SizeAllCursor); break;
    case CursorArrow: cursor = QCursor(Qt::ArrowCursor); break;
    case CursorZoomIn:
    case CursorZoomOut: {
        const QPixmap picture(kind == CursorZoomIn ? QStringLiteral(":/myresources/IconZoomIn.png")
                                                   : QStringLiteral(":/myresources/IconZoomOut.png"));
        // The hot spot is the centre of the picture: one 32 pixels wide and high acts at 16, 16.
        cursor = QCursor(picture, picture.width() / 2, picture.height() / 2);
        break;
    }
    default: {
        // The picture is made for the current scale, which is why scale_view and fit_view draw the
        // cursor again after a change.
        const QImage picture = cursor_picture(kind, _i32_size_cursor, _i32_size_mark, _d_scale_factor);
        if (picture.isNull())
            return;
        cursor = QCursor(QPixmap::fromImage(picture), picture.width() / 2, picture.height() / 2);
        break;
    }
    }
    _QCursor_current = cursor;
    // Set on the viewport, the widget inside the view that is under the mouse over the sheet.
    _QGraphicsView_view->viewport()->setCursor(cursor);
    _i32_kind_of_cursor = kind;
}

// The one path for the zoom steps and the normal size, so that the zoom actions and the cursor
// follow the scale.
void manual_marks_detector::scale_view(double factor)
{
    if (!_QGraphicsView_view)
        return;
    set_view_scale(_QGraphicsView_view, _d_scale_factor, factor);
    // At a scale of exactly 1.0 zooming in is disabled and zooming out stays enabled; at 0.1 or
    // below it is the other way round.
    _QAction_zoom_in->setEnabled(_d_scale_factor < 1.0);
    _QAction_zoom_out->setEnabled(_d_scale_factor > 0.1);
    drawCursor(_i32_kind_of_cursor);
}

// The two steps undo each other, 1.25 x 0.8 = 1, so one step in and one out return to the same
// scale.
void manual_marks_detector::zoomIn() { scale_view(1.25); }
void manual_marks_detector::zoomOut() { scale_view(0.8); }

void manual_marks_detector::normalSize()
{
    if (!_QGraphicsView_view)
        return;
    // The stored scale is reset first and scale_view is then called with a neutral step, which
    // also refreshes the zoom actions and the cursor.
    _d_scale_factor = 1.0;
    scale_view(1.0);
    _QGraphicsView_view->centerOn(0, 0);
}

void manual_marks_detector::fit_view(fit_mode mode)
{
    QGraphicsView *view = _QGraphicsView_view;
    if (!view || !test_shown())
        return;
    const QRect vp = view->viewport()->rect();
    const QRectF scene = view->sceneRect();
    // A viewport or scene without area gives no ratio to fit by.
    if (vp.width() <= 0 || vp.height() <= 0 || scene.width() <= 0 || scene.height() <= 0)
        return;
    // The helper takes the mode as a number: 0 fits the width, 1 the whole window.
    fit_view_to_scene(view, scene, mode == fit_mode::width ? 0 : 1, _d_scale_factor);
    view->centerOn(0, 0);
    drawCursor(_i32_kind_of_cursor);
}

void manual_marks_detector::fit_in_view2() { fit_view(fit_mode::width); }
void manual_marks_detector::fit_to_width() { fit_view(fit_mode::width); }
void manual_marks_detector::fit_to_window() { fit_view(fit_mode::window); }

void manual_marks_detector::turn_image(int degrees)
{
    if (!test_shown())
        return;
    // Burnt marks and strokes are in the working image: they turn with the sheet.
    crop_padded_image(_QIm_original, _QIm_image_padding, _QIm_original, _i32_offset_x, _i32_offset_y);
    // The crop above has replaced the original with the edited sheet at its own size; that is what
    // is turned and loaded again, so a second turn starts from the result of the first.
    rotate_image(_QIm_original, degrees);
    load_image_in_scene(false);
    // image_changed answers true on this flag alone, whatever the image comparison says, so even
    // four turns to the same side count as a change. A successful write clears it.
    _b_turned_since_written = true;
}

void manual_marks_detector::rotate_90_degrees_left() { turn_image(-90); }
void manual_marks_detector::rotate_90_degrees_right() { turn_image(90); }

void manual_marks_detector::about()
{
    show_about(this, tr("About Zorvik Image Editor"), tr("<p>The Zorvik Test Image Editor</b>"));
}
