/*
 * Works out the rectangles of the marks from their kind and size, paints or erases marks on an
 * image, and draws the cursor pictures. The ID mark's proportions come from one helper, so its
 * outline and its cursor agree. The cursor code sorts kinds into square and wide pictures, checks
 * the size, then paints through a translated painter.
 */
#include "marks/core/mark_shapes.h"
#include <QPainter>

namespace {
// The ID mark's proportions: half-width s + 0.14 s, height s - 0.17 s.
constexpr double kIdWiden = 0.14;
constexpr double kIdLower = 0.17;

QRectF id_shape(double cx, double cy, double s)
{
    return QRectF(cx - (s + kIdWiden * s), cy - (0.5 * s - 0.5 * kIdLower * s), 2 * (s + kIdWiden * s),
                  s - kIdLower * s);
}
}  // namespace

QRectF mark_shape(int kind, int s)
{
    switch (kind) {
    case kRoundCorner:
    case kSquareCorner: return QRectF(-s, -s, 2 * s, 2 * s);
    // s / 2 is an integer division: s = 5 puts the top at -2, where the answer mark's is at -2.5.
    case kReferenceMark: return QRectF(-s, -(s / 2), 2 * s, s);
    case kIdMark: return id_shape(0, 0, s);
    case kAnswerMark: return QRectF(-s, -0.5 * s, 2 * s, s);
    default: return {};
    }
}

QRectF mark_shape_around(int kind, int s, const QPointF &centre)
{
    const double cx = centre.x(), cy = centre.y();
    switch (kind) {
    // The centre is cut to whole pixels for this kind alone; 10.7 becomes 10, while the other
    // shapes keep the fraction.
    case kRoundCorner: return QRectF(int(cx) - s, int(cy) - s, 2 * s, 2 * s);
    case kSquareCorner: return QRectF(cx - s, cy - s, 2 * s, 2 * s);
    case kReferenceMark:
    case kAnswerMark: return QRectF(cx - s, cy - 0.5 * s, 2 * s, s);
    case kIdMark: return id_shape(cx, cy, s);
    default: return {};
    }
}

void burn_marks(QImage &image, const std::vector<burnt_mark> &marks)
{
    if (image.isNull() || marks.empty())
        return;
    QPainter p(&image);
    // Only the brush is set; the painter's default pen still draws a thin black outline around
    // each shape.
    p.setBrush(QBrush(QColor(0, 0, 0, 255), Qt::SolidPattern));
    for (const burnt_mark &m : marks) {
        if (m.round)
            p.drawEllipse(m.rect);
        else
            p.drawRect(m.rect);
    }
}

void rub_out(QImage &image, int x, int y, int s)
{
    if (image.isNull())
        return;
    QPainter p(&image);
    // The pen is white as well as the brush, otherwise a black ring would remain around the erased
    // disc.
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    p.drawEllipse(QRect(x - s, y - s, 2 * s, 2 * s));
}

namespace {
// Both draw the picture at its full size; the caller's painter may cut it.
void draw_square_cursor(QPainter &p, int kind, int R, int M, double k)
{
    const int D = int(2 * R * k);
    const int c = int(R * k);
    p.drawLine(c, c - 5, c, c + 5);
    p.drawLine(c - 5, c, c + 5, c);
    // Every second pixel is set, giving dotted lines across the full width and height through the
    // centre.
    for (int i = 0; i < D; i += 2) {
        p.drawPoint(c, i);
        p.drawPoint(i, c);
    }
    p.setBrush(QBrush(kind == 6 ? QColor(255, 255, 255, 180) : QColor(0, 255, 0, 180), Qt::SolidPattern));
    if (kind == 1) {
        const int left = int(c - M * k);
        const int side = int(2 * M * k);
        p.drawRect(QRect(left, left, side, side));
    } else {
        const int m = int(M * k);
        p.drawEllipse(QRect(c - m, c - m, 2 * m, 2 * m));
    }
}

void draw_wide_cursor(QPainter &p, int kind, int R, int M, double k)
{
    // A wide picture is half as high as it is wide: R = 20 and k = 1.5 give 60 by 30, with the
    // centre at (30, 15).
    const int D = int(2 * R * k);
    const int E = int(R * k);
    const double cx = R * k, cy = 0.5 * R * k;
    const int ix = int(cx), iy = int(cy);
    p.drawLine(ix, int(cy - 5), ix, int(cy + 5));
    p.drawLine(int(cx - 5), iy, int(cx + 5), iy);
    for (int i = 0; i < E; i += 2)
        p.drawPoint(ix, i);
    for (int i = 0; i < D; i += 2)
        p.drawPoint(i, iy);
    p.setBrush(QBrush(QColor(0, 255, 0, 180), Qt::SolidPattern));
    const double mk = M * k;
    if (kind == 2)
        p.drawRect(QRectF(cx - mk, cy - 0.5 * mk, 2 * mk, mk));
    else
        p.drawRect(id_shape(cx, cy, mk));
}
}  // namespace

QImage cursor_picture(int kind, int R, int M, double k)
{
    // Kinds outside both groups get a null image, so the two drawing helpers only ever see kinds
    // they handle.
    const bool square = kind == 0 || kind == 1 || kind == 6;
    const bool wide = kind == 2 || kind == 5;
    if (!square && !wide)
        return {};
    const int D = int(2 * R * k);
    const int E = square ? D : int(R * k);
    // Checked after scaling, since a small R * k can truncate to zero and leave nothing to paint
    // on.
    if (D <= 0 || E <= 0)
        return {};
    // Each side is limited separately and the scale stays the same. If the limit were 100, a side
    // of 300 would be shifted by -100, bringing its centre from 150 to 50.
    const int w = qMin(D, kCursorPictureMaxSide), h = qMin(E, kCursorPictureMaxSide);
    QImage picture(w, h, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it must be cleared to transparent before
    // painting.
    picture.fill(QColor(0, 0, 0, 0));
    QPainter p(&picture);
    // A cut picture keeps the full picture's centre at its own.
    p.translate(-(D - w) / 2, -(E - h) / 2);
    if (square)
        draw_square_cursor(p, kind, R, M, k);
    else
        draw_wide_cursor(p, kind, R, M, k);
    return picture;
}
