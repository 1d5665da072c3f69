#pragma once
// The marks drawn by hand on a sheet: translucent green shapes that can be
// selected and dragged until they are burnt into the image.
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>

class QMenu;

// A square corner, reference-number, ID or answer-box mark (kinds 1 to 4).
class DiagramItem_rect_corner : public QGraphicsRectItem {
public:
    enum { Type = UserType + 11 };
    DiagramItem_rect_corner(double x, double y, double width, double height, QMenu *item_menu, int kind,
                            QGraphicsItem *parent = nullptr);
    ~DiagramItem_rect_corner() override = default;
    int type() const override { return Type; }
    int kind() const { return kind_; }
    // The rectangle given at construction; a size change leaves it as it was.
    QRectF construction_rect() const { return QRectF(x_, y_, width_, height_); }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *) override {}

private:
    QMenu *item_menu_;
    int kind_;
    double x_, y_, width_, height_;
};

// A round corner mark (kind 0).
class DiagramItem_rounded_corner : public QGraphicsEllipseItem {
public:
    enum { Type = UserType + 10 };
    DiagramItem_rounded_corner(int x, int y, int width, int height, QMenu *item_menu, QGraphicsItem *parent = nullptr);
    ~DiagramItem_rounded_corner() override = default;
    int type() const override { return Type; }
    int kind() const { return 0; }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *) override {}

private:
    QMenu *item_menu_;
    int x0_, y0_, x1_, y1_;
};

// Whether an item is one of the two mark classes, and its kind (-1 otherwise).
bool is_mark_item(const QGraphicsItem *item);
int mark_kind_of(const QGraphicsItem *item);
// Whether a mark still has the green brush of a mark not burnt yet.
bool is_unburnt_mark(const QGraphicsItem *item);
