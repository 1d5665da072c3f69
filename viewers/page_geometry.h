#pragma once
// Geometry of one page in the document view: from page points to item
// coordinates, for a resolution, a scale factor and a quarter-turn rotation.
#include <QRectF>
#include <QSizeF>
#include <QTransform>

struct PageGeometry {
    QTransform page_transform;  // page points -> item coordinates
    QTransform link_transform;  // normalised page (0..1) -> item coordinates
    QRectF bounding_rect;       // image of the page rectangle; may lie at negative coordinates
};

// rotation: 0 none, 1 = 90, 2 = 180, 3 = 270 degrees.
PageGeometry page_geometry(const QSizeF &page_size, int dpi_x, int dpi_y, double scale, int rotation);
// The render resolutions for a rotation: the two products change places at 180 and 270 degrees.
void render_resolution(int dpi_x, int dpi_y, double scale, int rotation, double &xres, double &yres);
