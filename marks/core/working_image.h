#pragma once
// The editor's working image: the scan on a white border, its sizes and its
// six corner zones; finding ink, cutting white margins, and cutting the
// working image back to what is written over the scan.
#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

inline constexpr int kNoValue = -1000;

// Sizes that follow from a scan of `sheet` pixels.
struct working_geometry {
    int offset_x = 0;  // white border left and right
    int offset_y = 0;  // white border above and below
    int width = 0;     // of the working image
    int height = 0;
    int size_mark = 0;
    int size_cursor = 0;
    std::vector<int> x_limits;  // 0, W/3, 2W/3, W
    std::vector<int> y_limits;  // 0, H/2, H
};
working_geometry working_geometry_for(const QSize &sheet);

// The zone 0..5 of a point: three columns, two rows; a point on a limit
// belongs to the column on its left and the row above.
int zone_of_point(const std::vector<int> &x_limits, const std::vector<int> &y_limits, int x, int y);

// The smallest rectangle holding every pixel with a red, green or blue
// value below 200; a null rectangle when there is none.
QRect ink_bounds(const QImage &image);

// Cuts wide white margins off: when a margin is wider than twice the border
// the editor adds, the image keeps only its inked rectangle. An image without
// ink stays as it is.
void trim_white_margins(QImage &image);

// The sheet on a white border of (offset_x, offset_y), 32-bit RGB.
QImage padded_image(const QImage &sheet, int offset_x, int offset_y);

// The part of the working image written over the scan: the sheet's frame,
// grown to take in ink that reaches into the border, and still as wide and
// high as the sheet from its left and top.
QRect saved_frame(const QImage &padded, const QSize &sheet, int offset_x, int offset_y);
void crop_padded_image(const QImage &sheet, const QImage &padded, QImage &out, int offset_x, int offset_y,
                       QPoint *origin = nullptr);
