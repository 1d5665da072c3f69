/*
 * Turns the five mark positions into plain lines and rectangles in scene pixels, without painting
 * them. Edges need both end marks inside the scene's width, while brackets, discs and the middle
 * square need only a found mark.
 */
#include "marks/core/corner_overlay.h"
#include "marks/core/working_image.h"

namespace {
bool found(const QPoint &p) { return p.x() != kNoValue; }
}  // namespace

corner_overlay corner_overlay_for(const std::vector<QPoint> &points, int S, double scene_width)
{
    corner_overlay o;
    // With fewer than five points the overlay stays empty, which keeps the fixed indexes below in
    // range.
    if (points.size() < 5)
        return o;
    const QPoint &tl = points[0], &tr = points[1], &bl = points[2], &br = points[3], &mid = points[4];
    const auto drawable = [scene_width](const QPoint &p) { return found(p) && p.x() >= 0 && p.x() < scene_width; };
    const std::pair<QPoint, QPoint> edges[] = {{tl, tr}, {tr, br}, {br, bl}, {bl, tl}};
    for (const auto &[a, b] : edges)
        if (drawable(a) && drawable(b))
            o.edges.emplace_back(a, b);

    // Each corner's inward directions: +1 right or down, -1 left or up.
    const struct {
        QPoint p;
        int dx, dy;
    } corners[] = {{tl, 1, 1}, {tr, -1, 1}, {bl, 1, -1}, {br, -1, -1}};
    for (const auto &c : corners) {
        if (!found(c.p))
            continue;
        const double x = c.p.x(), y = c.p.y();
        o.arms.emplace_back(x, y, x, y + c.dy * 3.0 * S);
        o.arms.emplace_back(x, y, x + c.dx * 3.0 * S, y);
        // The rectangle starts at its top-left, so leftward or upward discs step back a diameter:
        // with S = 10, a top-right mark at (700, 50) gives x 680 to 700, y 50 to 70.
        o.discs.emplace_back(c.dx > 0 ? x : x - 2 * S, c.dy > 0 ? y : y - 2 * S, 2 * S, 2 * S);
    }
    if (found(mid))
        o.squares.emplace_back(mid.x() - S, mid.y() - S, 2 * S, 2 * S);
    return o;
}
