#include "app/statement_image_budget.h"
#include "app/core/wire_constants.h"
#include <QBuffer>
#include <QColorSpace>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace {
QSize scaled_to_width(const QSize &own, qreal width)
{
    if (own.isEmpty() || own.width() <= width)
        return own;
    const qreal factor = width / own.width();
    return QSize(std::max(1, int(std::ceil(own.width() * factor))), std::max(1, int(std::ceil(own.height() * factor))));
}

bool encode(const QImage &image, const char *format, int quality, QByteArray &bytes)
{
    bytes.clear();
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format, quality);
}

// The qualities a photograph or a scan is tried at before it loses pixels,
// and those it is tried at, at the size it shows, before it shows fewer.
constexpr std::initializer_list<int> kGoodQualities{92, 85, 78};
constexpr std::initializer_list<int> kLastQualities{65, 50, 35, 20};

// The size within `size`, in its proportions, whose pixels travel to the
// server within its image block: an upload goes as a PNG, which may hold
// every byte of its pixels (`depth` a pixel) whatever they are.
QSize within_upload(const QSize &size, int depth)
{
    constexpr qint64 kRoom = wire::max_image_block_bytes - 512 * 1024;  // the PNG's own bytes, its name
    const qint64 bytes = qint64(size.width()) * size.height() * depth + size.height();
    if (bytes <= kRoom)
        return size;
    const qreal factor = std::sqrt(qreal(kRoom) / bytes);
    return QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor)));
}

// The bytes the image's PNG comes to, judged from eight strips across it
// (an eighth of its rows); the PNG's own where the image is small.
qint64 png_guess(const QImage &image)
{
    constexpr int kStrips = 8;
    const int strip = std::max(8, image.height() / (8 * kStrips));
    QByteArray bytes;
    if (image.height() < 4 * kStrips * strip) {
        encode(image, "png", -1, bytes);
        return bytes.size();
    }
    QImage sample(image.width(), kStrips * strip, image.format());
    for (int i = 0; i < kStrips; ++i) {
        const int from = int(qint64(image.height() - strip) * i / (kStrips - 1));
        for (int y = 0; y < strip; ++y)
            std::memcpy(sample.scanLine(i * strip + y), image.constScanLine(from + y), size_t(image.bytesPerLine()));
    }
    encode(sample, "png", -1, bytes);
    return qint64(bytes.size()) * image.height() / sample.height();
}

QImage on_white(const QImage &image)
{
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, image);
    painter.end();
    return paper;
}

int pixel_depth(const QImage &image)
{
    return image.hasAlphaChannel() ? 4 : image.format() == QImage::Format_Grayscale8 ? 1 : 3;
}

// Tries the encodings `kinds` allows at the image's size (a JPEG no larger
// than uploads whole); `smallest` takes the fewest bytes any of them came to.
bool fits(const QImage &image, bool transparent, budget_kinds kinds, std::initializer_list<int> qualities,
          bool png, qint64 budget, budget_encoding &out, qint64 &smallest, qint64 *png_bytes)
{
    QByteArray bytes;
    const auto take = [&](const char *format, const QSize &size) {
        smallest = std::min(smallest, qint64(bytes.size()));
        if (bytes.isEmpty() || bytes.size() > budget)
            return false;
        out.bytes = bytes;
        out.format = format;
        out.size = size;
        return true;
    };
    if (png && kinds != budget_kinds::jpeg_only && encode(image, "png", -1, bytes)) {
        if (png_bytes)
            *png_bytes = bytes.size();
        if (take("png", image.size()))
            return true;
    }
    if (transparent || kinds == budget_kinds::png_only)
        return false;
    const QSize travels = within_upload(image.size(), pixel_depth(image));
    const QImage jpeg =
        travels == image.size() ? image : image.scaled(travels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The lowest quality first: where it does not fit, no higher one does.
    const int lowest = *(qualities.end() - 1);
    if (!encode(jpeg, "jpg", lowest, bytes) || !take("jpg", travels))
        return false;
    const budget_encoding fallback = out;
    for (const int q : qualities)
        if (q != lowest && encode(jpeg, "jpg", q, bytes) && take("jpg", travels))
            return true;
    out = fallback;
    return true;
}
}  // namespace

QSize shown_on_page(const QSize &own, qreal page_width) { return scaled_to_width(own, page_width); }

QSize print_resolution_size(const QSize &own, qreal page_width)
{
    return scaled_to_width(own, shown_on_page(own, page_width).width() * kPrintDotsPerInch / 72.0);
}

void pixels_in_srgb(QImage &image)
{
    const QColorSpace space = image.colorSpace();
    if (space.isValid() && space != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace::SRgb);
    // An sRGB profile says nothing the pixels do not: it is never written.
    image.setColorSpace(QColorSpace());
}

bool uploads_whole(const QImage &image) { return within_upload(image.size(), pixel_depth(image)) == image.size(); }

bool has_transparency(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

bool encode_within_budget(const QImage &source, const QSize &floor_in, qint64 budget, budget_encoding &out,
                          budget_kinds kinds)
{
    if (source.isNull())
        return false;
    const bool transparent = has_transparency(source);
    // A grey scan goes as grey: the same pixels in fewer bytes.
    const QImage image = transparent        ? source.convertToFormat(QImage::Format_ARGB32)
                         : source.allGray() ? source.convertToFormat(QImage::Format_Grayscale8)
                                            : source.convertToFormat(QImage::Format_RGB32);
    const QSize floor = floor_in.isValid() ? floor_in.boundedTo(image.size()).expandedTo(QSize(1, 1)) : QSize(1, 1);
    const auto at = [&image](const QSize &size) {
        return size == image.size() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    // A PNG's bytes go with its pixels: past the budget at one size, it is
    // tried at a smaller one only where its pixels would bring it within.
    qint64 png_bytes = 0;
    qint64 png_pixels = 0;
    QSize size = image.size();
    // An opaque picture whose PNG is far past the budget (a photo, a scan) is
    // known so from strips of it, without encoding it whole.
    if (!transparent && kinds != budget_kinds::png_only) {
        png_bytes = png_guess(image);
        png_pixels = png_bytes > 2 * budget ? qint64(size.width()) * size.height() : 0;
    }
    for (;;) {
        const qint64 pixels = qint64(size.width()) * size.height();
        const bool png = png_pixels == 0 || qreal(png_bytes) * pixels / png_pixels <= 1.2 * budget;
        qint64 smallest = std::numeric_limits<qint64>::max();
        qint64 tried_png = 0;
        if (fits(at(size), transparent, kinds, kGoodQualities, png, budget, out, smallest, &tried_png))
            return true;
        if (tried_png > 0) {
            png_bytes = tried_png;
            png_pixels = pixels;
        }
        if (size == floor || smallest == std::numeric_limits<qint64>::max())
            break;
        // From the size the fewest bytes came at: a JPEG's, where it was tried.
        const QSize tried = transparent || kinds == budget_kinds::png_only
                                ? size
                                : within_upload(size, pixel_depth(image));
        const qreal factor = std::min(0.97, 0.97 * std::sqrt(qreal(budget) / smallest));
        size = QSize(std::max(floor.width(), int(tried.width() * factor)),
                     std::max(floor.height(), int(tried.height() * factor)));
    }
    // At the size it shows: a lower quality, a transparent picture on its paper.
    qint64 smallest = std::numeric_limits<qint64>::max();
    if (kinds != budget_kinds::png_only &&
        fits(transparent ? on_white(at(size)) : at(size), false, budget_kinds::jpeg_only, kLastQualities, false,
             budget, out, smallest, nullptr))
        return true;
    // Only past every encoding at its shown size does it show fewer pixels.
    while (size.width() > 1 || size.height() > 1) {
        size = QSize(std::max(1, size.width() / 2), std::max(1, size.height() / 2));
        if (fits(at(size), transparent, kinds, kLastQualities, true, budget, out, smallest, nullptr))
            return true;
    }
    return false;
}
