#include "results/statistics_scene.h"
#include "results/correction_results.h"

MyGraphicsScene::MyGraphicsScene(qint32 *tool, bool *dragging, const QRectF &rect, correction_results *owner)
    : QGraphicsScene(rect, owner), i32_tool(tool), b_dragging(dragging), owner_window(owner)
{
}
