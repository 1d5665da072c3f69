/*
 * Routes the mouse events of a sheet by the tool mode, which lives in the owner window and not in
 * the scene. The scene holds pointers to the owner's mode and drag flag, so a mode that
 * action_group_clicked writes into the owner's field holds from the next event on. Zooming by
 * click and by toolbar goes through the window helpers, which are handed the owner's view and
 * scale. The scene must be built with a live owner, which is also its QObject parent and so
 * deletes it.
 */
#pragma once
// The zoomable sheet scene shared by the exam and survey editors, and the two
// functions that put a sheet into it and apply a toolbar tool.
//
// The owner T provides: `QGraphicsView *graphicsView`, `double d_scale`,
// `QCursor cursor_view`, `qint32 i32_tool_mode`, `bool b_drag` and `void show_mask()`;
// a window may name another of its functions for the pointer's click.
#include "app/window_helpers.h"
#include <QAction>
#include <QEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// Tool modes of the editors.
enum : qint32 { kToolPointer = 0, kToolZoomIn = 4, kToolZoomOut = 5, kToolGrabber = 6, kToolNone = 1000 };

// T has to be a widget class: it is passed on as the QObject parent, and its setCursor is called
// when the mouse leaves.
template <typename T>
class MyGraphicsScene_zoom : public QGraphicsScene {
public:
    // In the initialisers `owner` is the parameter, which hides the member of that name, so the
    // addresses can be taken before the member itself is set.
    MyGraphicsScene_zoom(const QRectF &rect, T *owner, void (T::*pointer_click)() = &T::show_mask)
        : QGraphicsScene(rect, owner), i32_tool_mode(&owner->i32_tool_mode), b_drag(&owner->b_drag),
          owner(owner), pointer_click(pointer_click)
    {
    }
    ~MyGraphicsScene_zoom() override = default;

    qint32 *i32_tool_mode;
    bool *b_drag;
    T *owner;
    void (T::*pointer_click)();

protected:
    // Events handled here do not reach QGraphicsScene::event, so its own dispatch is skipped for
    // them; press and release therefore call the base handlers themselves. Returning false for the
    // other buttons leaves those events unhandled.
    bool event(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Enter:
            return true;
        case QEvent::Leave:
        case QEvent::GraphicsSceneLeave:
            owner->setCursor(Qt::ArrowCursor);
            return true;
        case QEvent::GraphicsSceneMousePress: {
            auto *me = static_cast<QGraphicsSceneMouseEvent *>(e);
            if (me->button() != Qt::LeftButton)
                return false;
            switch (*i32_tool_mode) {
            // The owner's function runs before the items of the scene get the press.
            case kToolPointer: (owner->*pointer_click)(); break;
            case kToolGrabber: *b_drag = true; break;
            case kToolZoomIn: zoom_in_view(owner->graphicsView, owner->d_scale); break;
            case kToolZoomOut: zoom_out_view(owner->graphicsView, owner->d_scale); break;
            default: break;
            }
            QGraphicsScene::mousePressEvent(me);
            return true;
        }
        // Qt sends the second press of a quick pair as a double click, not as a press. Zooming
        // here too makes two fast clicks zoom twice; the pointer's function is not run a second
        // time.
        case QEvent::GraphicsSceneMouseDoubleClick: {
            auto *me = static_cast<QGraphicsSceneMouseEvent *>(e);
            if (me->button() != Qt::LeftButton)
                return false;
            if (*i32_tool_mode == kToolZoomIn)
                zoom_in_view(owner->graphicsView, owner->d_scale);
            else if (*i32_tool_mode == kToolZoomOut)
                zoom_out_view(owner->graphicsView, owner->d_scale);
            QGraphicsScene::mousePressEvent(me);
            return true;
        }
        case QEvent::GraphicsSceneMouseRelease: {
            auto *me = static_cast<QGraphicsSceneMouseEvent *>(e);
            if (me->button() != Qt::LeftButton)
                return false;
            *b_drag = false;
            QGraphicsScene::mouseReleaseEvent(me);
            return true;
        }
        case QEvent::GraphicsSceneMouseMove:
            if (*i32_tool_mode == kToolPointer)
                set_view_cursor(owner->graphicsView, owner->cursor_view, 6);
            return true;
        default:
            // The scene needs its own handling of everything else to repaint.
            return QGraphicsScene::event(e);
        }
    }
};

inline void set_scene_image(QGraphicsView *view, QGraphicsScene *scene, const QImage &image)
{
    // Deletes every item of the scene, so pointers kept to earlier items are no longer valid after
    // this call.
    scene->clear();
    // This sets the view's rectangle only; the fits in action_group_clicked read the scene's own,
    // which the zoom scene gets at construction.
    view->setSceneRect(0, 0, image.width(), image.height());
    QGraphicsPixmapItem *item = scene->addPixmap(QPixmap::fromImage(image));
    item->setTransformationMode(Qt::SmoothTransformation);
}

// T appears in no parameter, so a call has to spell it out. Actions are told apart by object name:
// one renamed in the form no longer matches and does nothing here.
template <typename T>
void action_group_clicked(QGraphicsView *view, QGraphicsScene *scene, QCursor &cursor, qint32 &tool_mode,
                          double &scale, QAction *action)
{
    const QString name = action->objectName();
    // In ScrollHandDrag a left press pans the view, so the hand is dropped before these actions.
    // Fit to width is not among them and keeps the drag mode.
    if (name == QLatin1String("actionFit_to_window") || name == QLatin1String("actionOriginal_Size") ||
        name == QLatin1String("actionZoom_In") || name == QLatin1String("actionZoom_out"))
        view->setDragMode(QGraphicsView::NoDrag);
    const QRectF sr = scene->sceneRect();
    if (name == QLatin1String("actionPointer")) {
        set_view_cursor(view, cursor, 4);
        view->setDragMode(QGraphicsView::NoDrag);
        tool_mode = kToolPointer;
    } else if (name == QLatin1String("actionGrabber")) {
        set_view_cursor(view, cursor, 6);
        view->setDragMode(QGraphicsView::ScrollHandDrag);
        tool_mode = kToolGrabber;
    } else if (name == QLatin1String("actionFit_to_width")) {
        // For a sheet 800 wide and 1100 high the rectangle passed is 800 by 10, so the sheet's
        // height plays no part in it.
        fit_view_to_scene(view, QRectF(0, 0, sr.width(), 10), 0, scale);
        view->centerOn(0, 0);
    } else if (name == QLatin1String("actionFit_to_window")) {
        fit_view_to_scene(view, QRectF(0, 0, sr.width(), sr.height()), 1, scale);
        view->centerOn(0, 0);
    } else if (name == QLatin1String("actionZoom_In")) {
        set_view_cursor(view, cursor, 2);
        tool_mode = kToolZoomIn;
    } else if (name == QLatin1String("actionZoom_out")) {
        set_view_cursor(view, cursor, 5);
        tool_mode = kToolZoomOut;
    } else if (name == QLatin1String("actionOriginal_Size")) {
        reset_view_zoom(view, scale);
    }
}
