#pragma once
// The image editor's arithmetic: the size text of its info line, the mapping
// of a point of the image area to an image pixel and the crop pen.
#include <QPoint>
#include <QString>

// "KB:n" up to 1024 KB (a non-empty file is at least KB:1), "MB:n" below
// 1025 MB, else "GB:1+".
QString image_size_text(qint64 bytes);
// The image pixel under a point of the image area shown at `zoom` percent.
QPoint image_point(const QPoint &area_point, double zoom);
// The width of the crop rectangle's pen at a zoom: thicker when shown smaller.
int crop_pen_width(double zoom);
