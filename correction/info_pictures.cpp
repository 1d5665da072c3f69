/*
 * Paints three instruction pictures with QPainter on white images of fixed size. Each picture
 * function makes a blank image and places sheets, rows of boxes, arrows and ticks on it at fixed
 * pixel positions, so an image's size and its coordinates have to change together. The helpers
 * share the painter and leave their pen, brush and font on it, so a step sets what it needs before
 * drawing.
 */
#include "correction/info_pictures.h"
#include "app/core/own_fonts.h"
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor kRed(220, 30, 30);
const QColor kGreen(21, 220, 28);

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &color)
{
    p.setPen(QPen(color, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // Reversed so that its first point is the tip: setLength and setAngle keep the first point, so
    // both head strokes start at the tip, 14 long and 30 degrees to either side of the shaft.
    QLineF back(to, from);
    back.setLength(14);
    for (double turn : {30.0, -30.0}) {
        QLineF head = back;
        head.setAngle(back.angle() + turn);
        p.drawLine(head);
    }
}

// A small answer sheet with its marks; `cut_bottom` prints the bottom corner circles only in part.
void sheet(QPainter &p, const QRectF &r, bool cut_bottom)
{
    p.setPen(QPen(Qt::gray, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    const double d = 18;
    // Top-left points of the circles' boxes, so the right and bottom ones also subtract the
    // diameter: on a sheet from x = 20 to 240 the right circles start at 240 - 8 - 18 = 214. The
    // bottom pair must stay at 2 and 3, which is what the loop cuts.
    const QPointF corners[4] = {r.topLeft() + QPointF(8, 8), r.topRight() + QPointF(-8 - d, 8),
                                r.bottomLeft() + QPointF(8, -8 - d), r.bottomRight() + QPointF(-8 - d, -8 - d)};
    for (int i = 0; i < 4; ++i) {
        const QRectF c(corners[i], QSizeF(d, d));
        if (cut_bottom && i >= 2) {
            // The clip leaves the upper 45 % of the circle, 8.1 of 18 pixels; without the restore
            // it would also cut off what is drawn afterwards.
            p.save();
            p.setClipRect(QRectF(c.left(), c.top(), d, d * 0.45));
            p.drawEllipse(c);
            p.restore();
        } else {
            p.drawEllipse(c);
        }
    }
    p.drawRect(QRectF(r.center().x() - 6, r.top() + 8, 12, 12));
    for (int k = 0; k < 6; ++k)
        p.drawRect(QRectF(r.left() + 4, r.top() + 60 + k * 30, 8, 8));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // Column 4 starts 50 + 4 * 22 = 138 from the left and row 7 starts 130 + 7 * 18 = 256 from the
    // top, so the grid stays inside a sheet of 220 x 330.
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawRect(QRectF(r.left() + 50 + col * 22, r.top() + 130 + row * 18, 12, 10));
}

// Five boxes lettered A to E, of which only the second, B, can be marked: style 0 fills it, 1
// crosses it, 2 scribbles in it, 3 fills its left half, a higher one puts a dot in it, and a
// negative one leaves it empty.
void boxes_row(QPainter &p, double x, double y, int filled_style, const QString &number)
{
    p.setPen(QPen(Qt::black, 1));
    p.setFont(QFont(own_family(QStringLiteral("Sans")), 12));
    if (!number.isEmpty())
        p.drawText(QPointF(x - 25, y + 20), number);
    for (int k = 0; k < 5; ++k) {
        const QRectF box(x + k * 60, y, 40, 26);
        // Set again for each box, because the mark in B leaves a pen 3 wide, and the dot a black
        // brush, that would carry over to C.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawRect(box);
        p.drawText(box.adjusted(0, 28, 0, 28), Qt::AlignHCenter | Qt::AlignTop, QString(QChar('A' + k)));
        if (k != 1 || filled_style < 0)
            continue;
        p.setPen(QPen(Qt::black, 3));
        switch (filled_style) {
        case 0: p.fillRect(box, Qt::black); break;
        case 1: p.drawLine(box.topLeft(), box.bottomRight()); p.drawLine(box.topRight(), box.bottomLeft()); break;
        case 2: {
            // A zigzag of points 6 apart, from 6 to 36 across the box of 40, low for even i and
            // high for odd. The brush is still NoBrush here; with one set, drawPath would also
            // fill the shape.
            QPainterPath scribble(box.topLeft() + QPointF(4, 6));
            for (int i = 0; i < 6; ++i)
                scribble.lineTo(box.left() + 6 + i * 6, i % 2 ? box.top() + 6 : box.bottom() - 6);
            p.drawPath(scribble);
            break;
        }
        case 3: p.fillRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()), Qt::black); break;
        default: p.setBrush(Qt::black); p.drawEllipse(box.center(), 3, 3); break;
        }
    }
}

// `at` is the left end at mid-height: both the tick and the cross reach 12 above and 12 below it,
// so they line up when given the same y.
void tick(QPainter &p, QPointF at, bool good)
{
    p.setPen(QPen(good ? kGreen : kRed, 6, Qt::SolidLine, Qt::RoundCap));
    if (good) {
        p.drawLine(at, at + QPointF(10, 12));
        p.drawLine(at + QPointF(10, 12), at + QPointF(30, -12));
    } else {
        p.drawLine(at + QPointF(0, -12), at + QPointF(24, 12));
        p.drawLine(at + QPointF(24, -12), at + QPointF(0, 12));
    }
}

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before anything is painted on it.
    img.fill(Qt::white);
    return img;
}
}  // namespace

QImage picture_marks_badly_scanned()
{
    QImage img = blank(533, 374);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sheet(p, QRectF(20, 10, 220, 330), true);
    sheet(p, QRectF(293, 10, 220, 330), false);
    arrow(p, QPointF(70, 300), QPointF(35, 325), kRed);
    arrow(p, QPointF(190, 300), QPointF(222, 325), kRed);
    arrow(p, QPointF(340, 60), QPointF(310, 30), kGreen);
    arrow(p, QPointF(466, 60), QPointF(496, 30), kGreen);
    arrow(p, QPointF(340, 290), QPointF(310, 325), kGreen);
    arrow(p, QPointF(466, 290), QPointF(496, 325), kGreen);
    // The square at the top middle of the right sheet is centred on 293 + 110 = 403 and ends at y
    // = 30, so the tip stops 2 pixels below it.
    arrow(p, QPointF(403, 60), QPointF(403, 32), kGreen);
    arrow(p, QPointF(340, 120), QPointF(310, 120), kGreen);
    return img;
}

QImage picture_fill_marks()
{
    QImage img = blank(722, 452);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    boxes_row(p, 120, 30, 0, QString());
    tick(p, QPointF(450, 45), true);
    // Styles 1 to 4 are the wrong ways to fill a box, each with a red cross. Row and cross move
    // down together by 95, so the last row starts at 30 + 4 * 95 = 410 of 452.
    for (int k = 1; k <= 4; ++k) {
        boxes_row(p, 120, 30 + k * 95, k, QString());
        tick(p, QPointF(450, 45 + k * 95), false);
    }
    return img;
}

QImage picture_smudges()
{
    QImage img = blank(708, 210);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int q = 0; q < 3; ++q)
        boxes_row(p, 80, 20 + q * 60, q == 1 ? 0 : -1, QString::number(q + 1));
    p.setPen(Qt::NoPen);
    // Half transparent and painted after the rows, so the boxes show through. It spans x 300 to
    // 390 and so covers column E, 80 + 4 * 60 = 320 to 360, in all three rows.
    p.setBrush(QColor(120, 120, 120, 110));
    p.drawEllipse(QRectF(300, 5, 90, 170));
    tick(p, QPointF(450, 100), false);
    p.setPen(QPen(kRed, 1));
    p.setFont(QFont(own_family(QStringLiteral("Sans")), 11));
    p.drawText(QPointF(490, 105), QStringLiteral("2E"));
    return img;
}
