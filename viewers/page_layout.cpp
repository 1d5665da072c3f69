/*
 * Works out scales, positions and scroll offsets for the pages as pure functions of their
 * arguments. layout_pages() places the item rectangles and builds the page-top map that
 * page_at_scroll() later searches, so the sign and form of its keys must match in both.
 * place_view() then takes the placed rectangles and chooses what is visible and where the scroll
 * bars go.
 */
#include "viewers/page_layout.h"
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace page_layout {

double fit_scale(const QSizeF &page_points, int rotation, int dpi_x, int dpi_y, int viewport_width,
                 int viewport_height, ScaleMode mode, bool two_pages)
{
    const double S = spacing;
    // A viewport 1000 wide leaves 1000 - 6 - 10 = 984 for a single page, or (994 - 15) / 2 = 489.5
    // for each of two.
    const double wv = two_pages ? ((viewport_width - 6) - 3 * S) / 2 : viewport_width - 6 - 2 * S;
    const double hv = viewport_height - 2 * S;
    // A quarter turn lays the page on its side, so its height counts as the width.
    const bool across = rotation == 1 || rotation == 3;
    const double w1 = (across ? page_points.height() : page_points.width()) * dpi_x / 72.0;
    const double h1 = (across ? page_points.width() : page_points.height()) * dpi_y / 72.0;
    if (mode == FitToWidth)
        return wv / w1;
    return std::min(wv / w1, hv / h1);
}

Layout layout_pages(const QVector<QRectF> &bounds, bool two_pages)
{
    const double S = spacing;
    Layout l;
    l.positions.resize(bounds.size());
    double y = S, left = 0, right = 0, h = 0;
    for (int i = 0; i < bounds.size(); ++i) {
        const QRectF &b = bounds[i];
        if (!two_pages) {
            // Subtracting b.x() and b.y() puts the visible rectangle, not the item origin, in
            // place; the two differ on turned pages.
            l.positions[i] = QPointF(-b.width() / 2 - b.x(), y - b.y());
            // Keys fall down the document, and h is still the height of the row above. With two
            // pages 800 high the keys are 0 and 5 - 810 + 240 = -565, so page 2 becomes current at
            // scroll value 565, before its top reaches the viewport's.
            l.page_tops.insert(S - y + 0.3 * h, i);
            left = std::min(left, -b.width() / 2 - S);
            right = std::max(right, b.width() / 2 + S);
            y = y + S + b.height();
            h = b.height();
        } else if (i % 2 == 0) {
            l.positions[i] = QPointF(-b.x() - b.width() - S / 2, y - b.y());
            l.page_tops.insert(S - y + 0.3 * h, i);
            left = std::min(left, -1.5 * S - b.width());
            h = b.height();
        } else {
            l.positions[i] = QPointF(S / 2 - b.x(), y - b.y());
            const double row = std::max(h, b.height());
            right = std::max(right, 1.5 * S + b.width());
            y = y + S + row;
            h = row;
        }
    }
    if (two_pages && bounds.size() % 2 == 1) {
        right = std::max(right, S / 2);
        // A last left page without a partner has not advanced y in the loop, so its row is closed
        // here.
        y = y + S + h;
    }
    l.scene_rect = QRectF(left, 0, right - left, y);
    return l;
}

Placement place_view(const QVector<QRectF> &page_rects, const QRectF &scene_rect, int current_page,
                     bool continuous, bool two_pages, double change_left, double change_top)
{
    const double S = spacing;
    Placement p;
    p.area = scene_rect;
    p.visible.fill(false, page_rects.size());
    const int cur = current_page - 1;
    auto offsets = [&](const QRectF &r) {
        // floor() rounds down on both sides of the centre line: -2.5 gives -3, where a plain cast
        // would give -2.
        p.h = static_cast<int>(std::floor(r.left() + change_left * r.width()));
        p.v = static_cast<int>(std::floor(r.top() + change_top * r.height()));
    };
    for (int i = 0; i < page_rects.size(); ++i) {
        const QRectF &r = page_rects[i];
        if (continuous) {
            p.visible[i] = true;
            if (i == cur)
                offsets(r);
        } else if (i == cur) {
            p.visible[i] = true;
            // setTop() keeps the bottom edge and so alters the height, which is why the height is
            // set after it.
            p.area.setTop(r.top() - S);
            p.area.setHeight(r.height() + 2 * S);
            offsets(r);
        } else if (two_pages && i == cur + 1 && cur >= 0) {
            p.visible[i] = true;
            // The test cur >= 0 protects this index: a current_page of 0 makes cur -1, and page 0
            // would otherwise count as its right neighbour.
            const QRectF &c = page_rects[cur];
            const double top = std::min(c.top(), r.top()) - S;
            const double height = std::max(c.height(), r.height()) + 2 * S;
            p.area.setTop(top);
            p.area.setHeight(height);
        }
    }
    return p;
}

int page_at_scroll(const QMap<qreal, int> &page_tops, int value)
{
    const auto it = page_tops.lowerBound(-static_cast<qreal>(value));
    // A negative scroll value can lie beyond the largest key; -1 then means no page.
    if (it == page_tops.end())
        return -1;
    return it.value() + 1;
}

void relative_offsets(const QRectF &page_rect, const QPointF &point, double &left, double &top)
{
    // Not bounded: a point outside the page gives a value below 0 or above 1.
    left = page_rect.width() != 0 ? (point.x() - page_rect.left()) / page_rect.width() : 0;
    top = page_rect.height() != 0 ? (point.y() - page_rect.top()) / page_rect.height() : 0;
}

bool same_offset(double a, double b)
{
    // Shifted by 1 because a purely relative tolerance shrinks to nothing at 0; this way 0 and
    // 1e-13 count as equal.
    const double x = 1 + a, y = 1 + b;
    return std::fabs(x - y) <= 1e-12 * std::min(std::fabs(x), std::fabs(y));
}

int last_current_page(int number_of_pages, bool two_pages)
{
    // With 4 pages the last row starts at page 3; with 5, page 5 stands alone on the left.
    if (two_pages && number_of_pages % 2 == 0)
        return number_of_pages - 1;
    return number_of_pages;
}

}  // namespace page_layout
