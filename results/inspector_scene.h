#pragma once
// The inspector's scene: it reads the window's current inspector tool and
// writes its drag flag. Its mouse handling comes with the inspector tools.
#include <QGraphicsScene>

class correction_results;

class MyGraphicsScene_inspector : public QGraphicsScene {
    Q_OBJECT
public:
    MyGraphicsScene_inspector(qint32 *tool, bool *dragging, const QRectF &rect, correction_results *owner);

signals:
    void image_viewer_inspector_signal();
    void zoom_in_inspector_signal();
    void zoom_out_inspector_signal();

protected:
    qint32 *i32_tool;
    bool *b_dragging;
    correction_results *owner_window;
};
