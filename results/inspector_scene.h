#pragma once
// The inspector's scene: a press with the pointer opens the image viewer, or
// in edit mode changes the answer of the box under the pointer; the zoom
// tools zoom; the grabber's drag is the view's own. It reads the window's
// current tool and writes its drag flag.
#include <QGraphicsScene>

class correction_results;
class QGraphicsSceneMouseEvent;

class MyGraphicsScene_inspector : public QGraphicsScene {
    Q_OBJECT
public:
    MyGraphicsScene_inspector(qint32 *tool, bool *dragging, const QRectF &rect, correction_results *owner);
    ~MyGraphicsScene_inspector() override;

    // The box under the event's scene position, read from the window's box
    // mask: its index, and the position truncated toward zero.
    bool get_box_under_mouse(QGraphicsSceneMouseEvent *event, unsigned &box_value, int &x, int &y);

signals:
    void image_viewer_inspector_signal();
    void zoom_in_inspector_signal();
    void zoom_out_inspector_signal();

protected:
    bool event(QEvent *event) override;

    qint32 *i32_tool;
    bool *b_dragging;
    correction_results *owner_window;
};
