/*
 * Computes the transforms, bounding rectangle and render resolutions of a page from plain values,
 * without keeping any state.
 */
#include "viewers/page_geometry.h"

PageGeometry page_geometry(const QSizeF &page_size, int dpi_x, int dpi_y, double scale, int rotation)
{
    PageGeometry g;
    if (rotation >= 1 && rotation <= 3) {
        g.page_transform.rotate(90.0 * rotation, Qt::ZAxis);
        g.link_transform.rotate(90.0 * rotation, Qt::ZAxis);
    }
    const bool swapped = rotation == 2 || rotation == 3;
    const double sx = scale * (swapped ? dpi_y : dpi_x) / 72.0;
    const double sy = scale * (swapped ? dpi_x : dpi_y) / 72.0;
    // QTransform applies the operation added last first, so points are scaled and then turned: 600
    // x 800 points at 72 dpi, scale 1 and 90 degrees cover x from -800 to 0.
    g.page_transform.scale(sx, sy);
    g.link_transform.scale(sx * page_size.width(), sy * page_size.height());
    g.bounding_rect = g.page_transform.mapRect(QRectF(QPointF(0, 0), page_size));
    return g;
}

void render_resolution(int dpi_x, int dpi_y, double scale, int rotation, double &xres, double &yres)
{
    const bool swapped = rotation == 2 || rotation == 3;
    xres = scale * (swapped ? dpi_y : dpi_x);
    yres = scale * (swapped ? dpi_x : dpi_y);
}
