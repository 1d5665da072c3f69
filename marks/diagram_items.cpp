/*
 * Builds the two kinds of graphics item used for hand-placed marks and lets other code ask what an
 * item is. Both constructors apply the same brush and flags, and both context menus go through one
 * helper. The free functions tell the classes apart by type(), because code walking a scene holds
 * plain QGraphicsItem pointers.
 */
#include "marks/diagram_items.h"
#include "marks/core/mark_shapes.h"
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>

namespace {
template <typename Item>
void start_mark(Item *item)
{
    item->setBrush(QBrush(kUnburntMarkColor, Qt::SolidPattern));
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
}

void open_item_menu(QGraphicsItem *item, QMenu *menu, QGraphicsSceneContextMenuEvent *event)
{
    // Clearing first leaves the clicked mark as the only selected item, so a command that works on
    // the selection meets just this one.
    if (item->scene())
        item->scene()->clearSelection();
    item->setSelected(true);
    // exec() returns only once the menu closes. The item is not touched afterwards, which matters
    // if a chosen action deletes it.
    if (menu)
        menu->exec(event->screenPos());
}
}  // namespace

DiagramItem_rect_corner::DiagramItem_rect_corner(double x, double y, double width, double height, QMenu *item_menu,
                                                 int kind, QGraphicsItem *parent)
    : QGraphicsRectItem(x, y, width, height, parent),
      item_menu_(item_menu),
      kind_(kind),
      x_(x),
      y_(y),
      width_(width),
      height_(height)
{
    start_mark(this);
}

void DiagramItem_rect_corner::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    open_item_menu(this, item_menu_, event);
}

DiagramItem_rounded_corner::DiagramItem_rounded_corner(int x, int y, int width, int height, QMenu *item_menu,
                                                       QGraphicsItem *parent)
    : QGraphicsEllipseItem(x, y, width, height, parent),
      item_menu_(item_menu),
      x0_(x),
      y0_(y),
      x1_(x + width - 1),
      y1_(y + height - 1)
{
    start_mark(this);
}

void DiagramItem_rounded_corner::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    open_item_menu(this, item_menu_, event);
}

bool is_mark_item(const QGraphicsItem *item)
{
    return item && (item->type() == DiagramItem_rect_corner::Type || item->type() == DiagramItem_rounded_corner::Type);
}

int mark_kind_of(const QGraphicsItem *item)
{
    if (!item)
        return -1;
    if (item->type() == DiagramItem_rounded_corner::Type)
        return kRoundCorner;
    // The cast relies on the Type value, so no other item class in the scene may reuse it.
    if (item->type() == DiagramItem_rect_corner::Type)
        return static_cast<const DiagramItem_rect_corner *>(item)->kind();
    return -1;
}

bool is_unburnt_mark(const QGraphicsItem *item)
{
    // The brush is the only record of the unburnt state: a mark given another colour, alpha or
    // pattern counts as burnt.
    const QBrush green(kUnburntMarkColor, Qt::SolidPattern);
    if (!item)
        return false;
    if (item->type() == DiagramItem_rounded_corner::Type)
        return static_cast<const QGraphicsEllipseItem *>(item)->brush() == green;
    if (item->type() == DiagramItem_rect_corner::Type)
        return static_cast<const QGraphicsRectItem *>(item)->brush() == green;
    return false;
}
