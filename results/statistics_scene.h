#pragma once
// The statistics view's scene: it reads the window's current statistics tool
// and writes its drag flag. Its mouse handling comes with the statistics view.
#include <QGraphicsScene>

class correction_results;

class MyGraphicsScene : public QGraphicsScene {
    Q_OBJECT
public:
    MyGraphicsScene(qint32 *tool, bool *dragging, const QRectF &rect, correction_results *owner);

signals:
    void show_image_viewer();

protected:
    qint32 *i32_tool;
    bool *b_dragging;
    correction_results *owner_window;
};
