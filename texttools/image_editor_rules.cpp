/*
 * Works out the size text, the image pixel under an area point and the crop pen width by
 * arithmetic on the arguments alone.
 */
#include "texttools/image_editor_rules.h"

QString image_size_text(qint64 bytes)
{
    const qint64 k = bytes / 1024;
    if (bytes > 0 && k == 0)
        return QStringLiteral("KB:%1").arg(1);
    if (k <= 1024)
        return QStringLiteral("KB:%1").arg(k);
    const qint64 m = k / 1024;
    if (m < 1025)
        return QStringLiteral("MB:%1").arg(m);
    return QStringLiteral("GB:1+");
}

QPoint image_point(const QPoint &area_point, double zoom)
{
    // At 200 percent, area point (100, 50) becomes pixel (50, 25); a zero zoom must never reach
    // the division.
    if (zoom == 100.0 || zoom <= 0)
        return area_point;
    return QPoint(static_cast<int>(area_point.x() / zoom * 100), static_cast<int>(area_point.y() / zoom * 100));
}

int crop_pen_width(double zoom)
{
    if (zoom < 50)
        return 6;
    if (zoom < 81)
        return 4;
    if (zoom <= 130)
        return 2;
    return 1;
}
