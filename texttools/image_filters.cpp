/*
 * Produces filtered or rotated copies of an image and turns a filter's text into a colour. The
 * pixel filters first convert to 32-bit ARGB, which lets the scan lines be read as QRgb values,
 * and the caller's image stays as it was. For a colour filter, filter_colour_name extracts the
 * name, named_filter_colour makes the colour and colorize applies it.
 */
#include "texttools/image_filters.h"
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace {
QImage as_argb32(const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32); }
}  // namespace

QImage grey_scale(const QImage &image)
{
    QImage out = as_argb32(image);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // The weights add up to 32, so white stays exactly 255 and no channel can overflow.
            const int q = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) / 32;
            line[x] = qRgba(q, q, q, qAlpha(p));
        }
    }
    return out;
}

QImage rgb_swapped(const QImage &image) { return as_argb32(image).rgbSwapped(); }

QImage invert_pixels(const QImage &image)
{
    QImage out = as_argb32(image);
    out.invertPixels(QImage::InvertRgb);
    return out;
}

QImage colorize(const QImage &image, const QColor &color)
{
    QImage out = as_argb32(image);
    const int h = color.hsvHue();
    const int s = color.hsvSaturation();
    // The value is the only thing that varies: one colour per value.
    QRgb by_value[256];
    // Filling the table once spares an HSV conversion per pixel. A grey colour has hue -1, which
    // fromHsv accepts.
    for (int v = 0; v < 256; ++v)
        by_value[v] = QColor::fromHsv(h, s, v).rgb() | 0xff000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Pure red gives 2125 * 255 / 10000 = 54, so it takes table entry 54.
            const QRgb p = line[x];
            // Integer weights give the truncation of the real sum exactly.
            const int v = (2125 * qRed(p) + 7154 * qGreen(p) + 721 * qBlue(p)) / 10000;
            line[x] = by_value[std::clamp(v, 0, 255)];
        }
    }
    return out;
}

QImage rotated_square(const QImage &image, int degrees)
{
    const int w = image.width();
    const int h = image.height();
    const int side = std::max(w, h);
    const int half = side / 2;
    QImage square(side, side, QImage::Format_ARGB32);
    square.fill(Qt::white);
    QPainter p(&square);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Painter transforms act on the drawn points last call first: the centre moves to the origin,
    // turns there and moves back.
    p.translate(half, half);
    p.rotate(degrees);
    p.translate(-half, -half);
    // A 100 by 60 image is drawn at (0, 20) in a square of side 100.
    p.drawImage(half - w / 2, half - h / 2, image);
    p.end();
    return square;
}

QString filter_colour_name(const QString &filter_name)
{
    static const QRegularExpression re(QStringLiteral("color=[\"'](.*)[\"']"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString name = filter_name;
    auto it = re.globalMatch(filter_name);
    while (it.hasNext())
        name = it.next().captured(1);
    return name;
}

QColor named_filter_colour(const QString &name)
{
    if (name == QLatin1String("sepia"))
        return QColor(162, 128, 101);
    return QColor::fromString(name);
}
