#pragma once
// The statistics view's scene: a left press with the pointer opens the page
// in the image viewer, the zoom tools zoom (a double click twice); other
// buttons are refused. It reads the window's current statistics tool at
// each event and keeps the window's drag flag.
#include <QGraphicsScene>

class correction_results;

class MyGraphicsScene : public QGraphicsScene {
    Q_OBJECT
public:
    MyGraphicsScene(qint32 *tool, bool *dragging, const QRectF &rect, correction_results *owner);
    ~MyGraphicsScene() override;

signals:
    void show_image_viewer();

protected:
    bool event(QEvent *event) override;

    qint32 *i32_tool;
    bool *b_dragging;
    correction_results *owner_window;
};
