#pragma once
// The scene of the manual marks editor: the sheet as its background picture,
// mouse presses turned into marks or rubber strokes by the chosen tool, and
// the editor told where the mouse is.
#include "marks/diagram_items.h"
#include <QGraphicsScene>
#include <QPoint>

class QImage;
class QMenu;
class manual_marks_detector;

class DiagramScene : public QGraphicsScene {
    Q_OBJECT
public:
    enum Mode { InsertItem = 0, MoveItem = 1 };
    // Tool ids that place something: 1 rubber, 2 corner, 3 reference number, 4 ID, 5 answer box.
    enum { ToolRubber = 1, ToolCorner = 2, ToolReference = 3, ToolId = 4, ToolAnswer = 5 };

    DiagramScene(QMenu *item_menu, int *kind_of_cursor, int x, int y, int width, int height, QImage *working_image,
                 manual_marks_detector *editor);

    void set_size_mark(int size) { size_mark_ = size; }
    int size_mark() const { return size_mark_; }
    // The background picture: the one pixmap item of the scene.
    static bool is_background(const QGraphicsItem *item);
    QGraphicsItem *background() const;
    // Shows the working image again under every other item.
    void replace_background();

public slots:
    void setMode(DiagramScene::Mode mode) { mode_ = mode; }
    DiagramScene::Mode getMode() const { return mode_; }
    void setActionPaint(int action) { action_paint_ = action; }
    int getActionPaint() const { return action_paint_; }
    QPoint get_QPoint_mouse_move() const { return mouse_move_; }
    QPoint get_QPoint_mouse_pressed() const { return mouse_pressed_; }
    void update_size();
    QMenu *get_myItemMenu() const { return item_menu_; }

signals:
    void itemInserted(DiagramItem_rounded_corner *item);
    void itemInserted(DiagramItem_rect_corner *item);
    void mouseMove_in_scene();
    void mouseOverItem();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void place(const QPointF &pos);
    bool zoom_tool_acted();

    int size_mark_ = 0;
    int *kind_of_cursor_;
    manual_marks_detector *editor_;
    QMenu *item_menu_;
    Mode mode_ = InsertItem;
    QPoint mouse_move_;
    QPoint mouse_pressed_;
    // The mark under the mouse; only compared, never followed, since the
    // editor may have deleted it.
    const QGraphicsItem *active_mark_ = nullptr;
    int action_paint_ = 0;
    QImage *working_image_;
};
