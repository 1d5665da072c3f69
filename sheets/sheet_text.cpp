/*
 * Draws the sheet's captions, instructions and title, and measures texts for the choices this
 * needs. Each drawing passes its text through sheet_text and adds the shared font offset to its
 * base size, so that offset and the big-letters flag must be set beforehand. Captions shrink until
 * they fit their box; the title keeps its size and changes place instead. Picture and printer
 * versions share the private helpers and differ in units and in how they measure the title.
 */
#include "sheets/sheet_text.h"
#include "app/core/globals.h"
#include "app/core/own_fonts.h"
#include "sheets/sheet_state.h"
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>

QFont sheet_font(double point_size, bool bold)
{
    QFont font(own_family(QStringLiteral("Arial")));
    font.setPointSizeF(std::max(1.0, point_size));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

bool text_shows_whole(const QString &text, const QFont &font, int dpi, qreal width, int flags)
{
    QImage device(1, 1, QImage::Format_Mono);
    // Qt takes dots per metre: 72 dpi becomes 2834.6, rounded to 2835, the resolution of the
    // template image.
    const int per_metre = qRound(dpi / 0.0254);
    device.setDotsPerMeterX(per_metre);
    device.setDotsPerMeterY(per_metre);
    const QFontMetricsF metrics(font, &device);
    // The height of 1000 leaves room for wrapped lines, so a second line shows up as a used height
    // above one line's; the 0.01 absorbs rounding.
    const QRectF used = metrics.boundingRect(QRectF(0, 0, width, 1000), flags, text);
    return used.width() <= width + 0.01 && used.height() <= metrics.height() + 0.01;
}

namespace {
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
constexpr int kLeft = Qt::AlignLeft | Qt::TextWordWrap;

void draw_in_rect(QPainter &painter, const QString &text, const QRectF &rect, int base_size,
                  const QColor &color, bool bold)
{
    // A caption its box would cut (a grid's title in the PDF's larger
    // letters) is made smaller, half a point at a time, to show whole.
    const QString shown = sheet_text(text);
    QFont font = sheet_font(base_size + __i32_font_size_offset, bold);
    // A 12 point caption is tried at 12, 11.5, 11 and so on. At 4 points the loop ends without
    // measuring, so a very long caption is drawn at that size even if it does not fit.
    for (; font.pointSizeF() > 4; font.setPointSizeF(font.pointSizeF() - 0.5)) {
        const QRectF used = QFontMetricsF(font, painter.device()).boundingRect(rect, kCentred, shown);
        if (used.width() <= rect.width() + 0.01 && used.height() <= rect.height() + 0.01)
            break;
    }
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, kCentred, shown);
}

// Without a logo the title is centred in its rectangle; beside a logo
// `place` decides, with the font, where the text goes.
template <typename Real, typename Place>
void draw_title(QPainter &painter, const QString &title, Real x1, Real y1, Real x2, Real y2,
                int base_size, const QColor &color, bool bold, Place place)
{
    // An empty title leaves the painter's font and pen as they were; any other title changes both
    // for whatever is drawn next.
    if (title.isEmpty())
        return;
    const QFont font = sheet_font(base_size + __i32_font_size_offset, bold);
    painter.setFont(font);
    painter.setPen(color);
    const QString shown = sheet_text(title);
    if (x1 <= 0)
        painter.drawText(QRectF(x1, y1, x2 - x1, y2 - y1), kCentred, shown);
    else
        place(font, shown);
}
}  // namespace

void draw_caption_text(QPainter &painter, const QString &text, int x1, int y1, int x2, int y2,
                       int base_size, const QColor &color, bool bold)
{
    draw_in_rect(painter, text, QRectF(QRect(x1, y1, x2 - x1, y2 - y1)), base_size, color, bold);
}

void draw_caption_text_pdf(QPainter &painter, const QString &text, double x1, double y1,
                           double x2, double y2, int base_size, const QColor &color, bool bold)
{
    draw_in_rect(painter, text, QRectF(x1, y1, x2 - x1, y2 - y1), base_size, color, bold);
}

void draw_instructions_text(QPainter &painter, const QString &text, int x, int y, int width,
                            int height, int base_size, const QColor &color)
{
    // Unlike captions, this text is not shrunk to its rectangle; big letters add one point.
    painter.setFont(sheet_font(base_size + __i32_font_size_offset + (__b_big_letters ? 1 : 0),
                               false));
    painter.setPen(color);
    painter.drawText(QRect(x, y, width, height), kCentred, sheet_text(text));
    // The pen is left black, so later drawing does not inherit the text's colour.
    painter.setPen(Qt::black);
}

// Beside a logo the title is centred on the page when half of it fits in the
// half page right of the logo; otherwise it starts 20 units past the logo and
// wraps before the page's edge.
void draw_sheet_title(QPainter &painter, const QString &title, int x1, int y1, int x2, int y2,
                      int base_size, const QColor &color, bool bold)
{
    draw_title(painter, title, x1, y1, x2, y2, base_size, color, bold,
               [&](const QFont &font, const QString &shown) {
                   // With x2 = 795 and x1 = 255 the space is 397 - 255 = 142. A title with 300 of
                   // ink needs 150, so it starts at 275; one with 280 needs 140 and is centred on
                   // the page.
                   const int space = x2 / 2 - x1;
                   // The title goes in undecoded because text_pixel_width calls sheet_text itself;
                   // passing `shown` would decode it twice and spoil accented letters.
                   const int ink = text_pixel_width(title, font, painter.pen());
                   // Compared unsigned: a title without ink goes beside the logo.
                   if (static_cast<quint32>(space) < static_cast<quint32>(ink / 2))
                       painter.drawText(QRect(x1 + 20, y1, x2 - x1 - 20, y2 - y1), kLeft, shown);
                   else
                       painter.drawText(QRect(0, y1, x2, y2 - y1), kCentred, shown);
               });
}

void draw_sheet_title_pdf(QPainter &painter, const QString &title, double x1, double y1,
                          double x2, double y2, double sx, int base_size, const QColor &color,
                          bool bold)
{
    draw_title(painter, title, x1, y1, x2, y2, base_size, color, bold,
               [&](const QFont &font, const QString &shown) {
                   const double space = x2 / 2 - x1;
                   // Here the width is the text's advance on one line, not its ink, and sx brings
                   // it to the printer units of x1 and x2. The comparison is signed, so a zero
                   // width is centred while there is space.
                   const double width = QFontMetricsF(font).horizontalAdvance(shown) * sx;
                   if (width / 2 > space)
                       painter.drawText(QRect(int(x1 + 20 * sx), int(y1), int(x2 - x1 - 20 * sx),
                                              int(y2 - y1)),
                                        kLeft, shown);
                   else
                       painter.drawText(QRect(0, int(y1), int(x2), int(y2 - y1)), kCentred,
                                        shown);
               });
}

int text_pixel_width(const QString &text, const QFont &font, const QPen &pen)
{
    if (text.isEmpty())
        return 0;
    // Drawn at the page's width and resolution, so a long title wraps as it would across the page,
    // and the result is that of its widest line, at most 794.
    QImage image(795, 100, QImage::Format_RGB32);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&image);
        p.setFont(font);
        p.setPen(pen);
        p.drawText(QRect(0, 0, 795, 100), kLeft, sheet_text(text));
    }
    // Starting values that the first inked pixel replaces; without one, the subtraction below
    // gives -99999999.
    int smallest = 99999999;
    int largest = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask ignores the unused top byte; any pixel not pure white counts, faint
            // smoothed edges included.
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
                smallest = std::min(smallest, x);
                largest = std::max(largest, x);
            }
        }
    }
    // This is the distance between the outermost inked columns: ink from 10 to 109 gives 99, and a
    // single column gives 0.
    return largest - smallest;
}
