/*
 * Derives the border, mark sizes and zones from the scan's size, pads the scan with white, and
 * cuts the padded picture back for saving. The ink search serves both cuts, the trimming of
 * margins and the saved frame. Cropping needs the same offsets that were used for padding, because
 * the frame is measured from them.
 */
#include "marks/core/working_image.h"
#include <QPainter>
#include <cstring>

working_geometry working_geometry_for(const QSize &sheet)
{
    working_geometry g;
    // Sizes are truncated to whole pixels. A sheet 1000 wide gets a border of 35 and a working
    // width of 1070, hence size_cursor 32, size_mark 12 and x limits 0, 356, 713, 1070.
    g.offset_x = int(0.035 * sheet.width());
    g.offset_y = int(0.035 * sheet.height());
    g.width = sheet.width() + 2 * g.offset_x;
    g.height = sheet.height() + 2 * g.offset_y;
    g.size_cursor = int(0.03 * g.width);
    g.size_mark = int(0.012 * g.width);
    g.x_limits = {0, g.width / 3, 2 * g.width / 3, g.width};
    g.y_limits = {0, g.height / 2, g.height};
    return g;
}

int zone_of_point(const std::vector<int> &x_limits, const std::vector<int> &y_limits, int x, int y)
{
    if (x_limits.size() < 3 || y_limits.size() < 2)
        return 0;
    // Only inner limits are compared, so a point outside the image falls into the nearest outer
    // zone. With x limits 356 and 713, x = 400 in the lower row gives 3 * 1 + 1 = 4.
    const int column = x <= x_limits[1] ? 0 : (x <= x_limits[2] ? 1 : 2);
    const int row = y <= y_limits[1] ? 0 : 1;
    return 3 * row + column;
}

namespace {
inline bool inked(QRgb p) { return qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200; }

// First and last inked column of a row, or false when the row has none.
template <typename Pixel, typename Inked>
bool row_ink(const Pixel *line, int width, Inked is_inked, int &first, int &last)
{
    int x = 0;
    while (x < width && !is_inked(line[x]))
        ++x;
    if (x == width)
        return false;
    first = x;
    // The search from the right stops at x at the latest, as that pixel is inked; a single inked
    // pixel gives first == last.
    int r = width - 1;
    while (r > x && !is_inked(line[r]))
        --r;
    last = r;
    return true;
}
}  // namespace

QRect ink_bounds(const QImage &image)
{
    if (image.isNull())
        return {};
    QImage converted;
    const QImage *src = &image;
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const bool rgb32 = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    // The row search reads only 8-bit grey or 32-bit pixels, so other formats are converted, and
    // src points at whichever image is readable.
    if (!grey && !rgb32) {
        converted = image.convertToFormat(QImage::Format_RGB32);
        src = &converted;
    }
    int min_x = src->width(), max_x = -1, min_y = -1, max_y = -1;
    for (int y = 0; y < src->height(); ++y) {
        int first = 0, last = 0;
        const bool found =
            grey ? row_ink(src->constScanLine(y), src->width(), [](uchar v) { return v < 200; }, first, last)
                 : row_ink(reinterpret_cast<const QRgb *>(src->constScanLine(y)), src->width(),
                           [](QRgb p) { return inked(p); }, first, last);
        if (!found)
            continue;
        if (min_y < 0)
            min_y = y;
        max_y = y;
        min_x = qMin(min_x, first);
        max_x = qMax(max_x, last);
    }
    if (min_y < 0)
        return {};
    return QRect(QPoint(min_x, min_y), QPoint(max_x, max_y));
}

void trim_white_margins(QImage &image)
{
    const QRect ink = ink_bounds(image);
    if (ink.isNull())
        return;
    const int a = int(0.035 * image.width());
    const int b = int(0.035 * image.height());
    // One wide side is enough to cut all four down to the ink. In an image 1000 wide, a is 35, so
    // ink starting at column 71 triggers the cut.
    const bool wide_margin = ink.left() > 2 * a || ink.top() > 2 * b || image.width() - ink.right() > 2 * a ||
                             image.height() - ink.bottom() > 2 * b;
    if (wide_margin)
        image = image.copy(ink);
}

QImage padded_image(const QImage &sheet, int offset_x, int offset_y)
{
    QImage out(sheet.width() + 2 * offset_x, sheet.height() + 2 * offset_y, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the border must be painted.
    out.fill(QColor(255, 255, 255, 255));
    if (sheet.isNull())
        return out;
    const QImage src = sheet.convertToFormat(QImage::Format_RGB32);
    const size_t row_bytes = size_t(src.width()) * 4;
    for (int y = 0; y < src.height(); ++y)
        std::memcpy(out.scanLine(y + offset_y) + size_t(offset_x) * 4, src.constScanLine(y), row_bytes);
    return out;
}

QRect saved_frame(const QImage &padded, const QSize &sheet, int offset_x, int offset_y)
{
    const QRect ink = ink_bounds(padded);
    int min_x = offset_x, min_y = offset_y, right = 0, bottom = 0;
    if (!ink.isNull()) {
        min_x = qMin(offset_x, ink.left());
        min_y = qMin(offset_y, ink.top());
        right = ink.right() + 1;
        bottom = ink.bottom() + 1;
    }
    // With a sheet 1000 wide, an offset of 35 and ink from column 20 to 900, min_x is 20 and right
    // becomes max(901, 1020), so the frame is 1000 wide.
    right = qMax(right, min_x + sheet.width());
    bottom = qMax(bottom, min_y + sheet.height());
    return QRect(min_x, min_y, right - min_x, bottom - min_y);
}

void crop_padded_image(const QImage &sheet, const QImage &padded, QImage &out, int offset_x, int offset_y,
                       QPoint *origin)
{
    const QRect frame = saved_frame(padded, sheet.size(), offset_x, offset_y);
    out = padded.copy(frame);
    if (origin)
        *origin = frame.topLeft();
}
