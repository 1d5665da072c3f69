#pragma once
// Layout arithmetic of the document view, free of widgets: page scales in the
// fit modes, page positions, the page-top map, the placement of the view and
// the current page while scrolling.
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVector>

namespace page_layout {

constexpr double spacing = 5.0;  // around and between rows; S/2 each side of the centre line
constexpr double min_scale_factor = 0.1;
constexpr double max_scale_factor = 10.0;

enum ScaleMode { ByScaleFactor = 0, FitToWidth = 1, FitToPage = 2 };

// The scale of one page in a fit mode (page size in points, rotation 0..3).
double fit_scale(const QSizeF &page_points, int rotation, int dpi_x, int dpi_y, int viewport_width,
                 int viewport_height, ScaleMode mode, bool two_pages);

struct Layout {
    QVector<QPointF> positions;  // item positions, page order
    QMap<qreal, int> page_tops;  // key -> 0-based page index
    QRectF scene_rect;
};
// bounds: each item's bounding rectangle (after its scale and rotation).
Layout layout_pages(const QVector<QRectF> &bounds, bool two_pages);

struct Placement {
    QVector<bool> visible;
    QRectF area;  // the part of the scene the scroll bars cover
    int h = 0;
    int v = 0;
};
// page_rects: each page's scene rectangle; current_page is 1-based (or -1).
Placement place_view(const QVector<QRectF> &page_rects, const QRectF &scene_rect, int current_page,
                     bool continuous, bool two_pages, double change_left, double change_top);

// The 1-based current page for a vertical scroll value (the page-top map's lower bound of -value).
int page_at_scroll(const QMap<qreal, int> &page_tops, int value);

// The relative offsets of a scene point inside a page's scene rectangle.
void relative_offsets(const QRectF &page_rect, const QPointF &point, double &left, double &top);
// 1 + a and 1 + b equal within a relative tolerance of 1e-12.
bool same_offset(double a, double b);

// The last page that can be current: in two-pages mode the left page of the last row.
int last_current_page(int number_of_pages, bool two_pages);

}  // namespace page_layout
