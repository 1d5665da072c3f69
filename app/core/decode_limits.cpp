#include "app/core/decode_limits.h"
#include <QCoreApplication>
#include <QImageReader>
#include <algorithm>

namespace {
quint32 be32(const QByteArray &b, qsizetype at)
{
    return (quint32(uchar(b[at])) << 24) | (quint32(uchar(b[at + 1])) << 16) | (quint32(uchar(b[at + 2])) << 8) |
           quint32(uchar(b[at + 3]));
}
quint32 be16(const QByteArray &b, qsizetype at) { return (quint32(uchar(b[at])) << 8) | quint32(uchar(b[at + 1])); }
quint32 le16(const QByteArray &b, qsizetype at) { return quint32(uchar(b[at])) | (quint32(uchar(b[at + 1])) << 8); }
qint32 le32(const QByteArray &b, qsizetype at)
{
    return qint32(quint32(le16(b, at)) | (quint32(le16(b, at + 2)) << 16));
}

// Sizes past what an int holds count as the most pixels and more.
QSize size_of(qint64 w, qint64 h)
{
    const qint64 most = 1 << 30;
    return QSize(int(std::min(w, most)), int(std::min(h, most)));
}

QSize extent(const QSize &a, const QSize &b)
{
    return QSize(std::max(a.width(), b.width()), std::max(a.height(), b.height()));
}

image_kind kind_of(const QByteArray &b)
{
    if (b.startsWith("\x89PNG\r\n\x1a\n"))
        return image_kind::png;
    // Its start marker alone: libjpeg (and Qt's reader) skip any bytes before the next.
    if (b.size() >= 2 && uchar(b[0]) == 0xFF && uchar(b[1]) == 0xD8)
        return image_kind::jpeg;
    if (b.startsWith("BM"))
        return image_kind::bmp;
    if (b.startsWith("GIF87a") || b.startsWith("GIF89a"))
        return image_kind::gif;
    if (b.startsWith("II*\0") || b.startsWith(QByteArray("MM\0*", 4)) || b.startsWith(QByteArray("II+\0", 4)) ||
        b.startsWith(QByteArray("MM\0+", 4)))
        return image_kind::tiff;
    if (b.left(1024).contains("%PDF-"))
        return image_kind::pdf;
    if (b.size() >= 12 && b.startsWith("RIFF") && b.mid(8, 4) == "WEBP")
        return image_kind::webp;
    if (b.size() >= 12 && b.mid(4, 4) == "ftyp") {
        const QByteArray brand = b.mid(8, 4);
        for (const char *heif : {"heic", "heix", "hevc", "heim", "heis", "mif1", "msf1", "avif", "avis"})
            if (brand == heif)
                return image_kind::heif;
    }
    if (b.startsWith(QByteArray("\0\0\0\x0cjP  ", 8)) || b.startsWith("\xff\x4f\xff\x51"))
        return image_kind::jpeg2000;
    if (b.size() >= 3 && b[0] == 'P' && b[1] >= '1' && b[1] <= '7' && QByteArray(" \t\r\n").contains(b[2]))
        return image_kind::pnm;
    // XML holding an svg element, as drawing programs write it: perhaps a
    // byte order mark, the declaration, comments or the doctype before it.
    QByteArray head = b.left(1024);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    head = head.trimmed().toLower();
    if (head.startsWith('<') && head.contains("<svg"))
        return image_kind::svg;
    return image_kind::unknown;
}

void inspect_png(const QByteArray &b, image_facts &f)
{
    qsizetype at = 8;
    while (at + 12 <= b.size()) {
        const quint32 length = be32(b, at);
        const QByteArray type = b.mid(at + 4, 4);
        const qsizetype data = at + 8;
        if (length > quint32(b.size()) || data + qsizetype(length) > b.size())
            break;
        if (type == "IHDR" && length >= 8) {
            f.decoded = size_of(be32(b, data), be32(b, data + 4));
            f.frames = f.decoded;
        } else if (type == "fcTL" && length >= 20) {
            // An animation's frame: its size and its place on the canvas.
            f.frames = extent(f.frames, size_of(qint64(be32(b, data + 4)) + be32(b, data + 12),
                                                qint64(be32(b, data + 8)) + be32(b, data + 16)));
        } else if (type == "iCCP") {
            f.icc_bytes += length;
        } else if (type == "IEND") {
            break;
        }
        at = data + qsizetype(length) + 4;
    }
}

bool sof_marker(int m)
{
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// The markers as libjpeg reads them: segments skipped by their lengths, the
// entropy-coded data after each scan's header up to the next marker.
void inspect_jpeg(const QByteArray &b, image_facts &f)
{
    const qsizetype n = b.size();
    qsizetype at = 2;
    bool progressive = false, framed = false;
    while (at + 1 < n) {
        if (uchar(b[at]) != 0xFF) {
            ++at;  // stray bytes: libjpeg looks for the next marker too
            continue;
        }
        while (at < n && uchar(b[at]) == 0xFF)
            ++at;
        if (at >= n)
            break;
        const int marker = uchar(b[at++]);
        if (marker == 0xD9)
            break;
        if (marker == 0x00 || marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (at + 2 > n)
            break;
        // A length under 2 is skipped by libjpeg as no bytes, not as an end.
        const qsizetype length = std::max<qsizetype>(be16(b, at), 2);
        const qsizetype data = at + 2;
        // libjpeg decodes at the first frame header; a later one ends the
        // decode with an error, once the first's pixels are made.
        if (sof_marker(marker) && data + 5 <= n && !framed) {
            framed = true;
            f.decoded = size_of(be16(b, data + 3), be16(b, data + 1));
            f.frames = f.decoded;
            progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        } else if (marker == 0xE2 && length >= 16 && data + 14 <= n &&
                   b.mid(data, 12) == QByteArray("ICC_PROFILE\0", 12)) {
            f.icc_bytes += length - 16;
        }
        at += length;
        if (marker != 0xDA)
            continue;
        ++f.scans;
        // Inside the data only a stuffed 0xFF00, a restart marker or fill bytes follow 0xFF.
        while (at + 1 < n) {
            if (uchar(b[at]) != 0xFF) {
                ++at;
                continue;
            }
            const int next = uchar(b[at + 1]);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                at += 2;
            else if (next == 0xFF)
                ++at;
            else
                break;
        }
    }
    f.held_whole = progressive || f.scans > 1;
}

void inspect_bmp(const QByteArray &b, image_facts &f)
{
    if (b.size() < 26)
        return;
    const qint32 header = le32(b, 14);
    if (header == 12) {
        f.decoded = size_of(le16(b, 18), le16(b, 20));
    } else if (header >= 40 && b.size() >= 26) {
        const qint64 w = le32(b, 18), h = le32(b, 22);
        if (w > 0 && h != 0)
            f.decoded = size_of(w, h < 0 ? -h : h);
    }
    f.frames = f.decoded;
}

// Sub-blocks after a GIF's block header: their end, or -1 when cut short.
qsizetype past_sub_blocks(const QByteArray &b, qsizetype at)
{
    while (at < b.size()) {
        const int length = uchar(b[at]);
        ++at;
        if (length == 0)
            return at;
        at += length;
    }
    return -1;
}

void inspect_gif(const QByteArray &b, image_facts &f)
{
    if (b.size() < 13)
        return;
    const QSize canvas = size_of(le16(b, 6), le16(b, 8));
    const int flags = uchar(b[10]);
    qsizetype at = 13 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
    QSize frames = canvas, first;
    while (at >= 0 && at < b.size()) {
        const int block = uchar(b[at]);
        if (block == 0x21) {
            at = past_sub_blocks(b, at + 2);
        } else if (block == 0x2C && at + 10 <= b.size()) {
            const QSize frame = size_of(qint64(le16(b, at + 1)) + le16(b, at + 5), qint64(le16(b, at + 3)) + le16(b, at + 7));
            if (!first.isValid())
                first = frame;
            frames = extent(frames, frame);
            const int local = uchar(b[at + 9]);
            at += 10 + ((local & 0x80) ? 3 * (2 << (local & 7)) : 0) + 1;
            at = past_sub_blocks(b, at);
        } else {
            break;
        }
    }
    // A GIF is decoded onto its canvas; one without a canvas onto its first frame.
    f.decoded = canvas.isEmpty() && first.isValid() ? first : canvas;
    f.frames = extent(frames, f.decoded);
}

// Qt's decoders allocate at most the pixels any decode may make, four bytes each.
void hold_qt_decoders()
{
    const qint64 megabytes = (kMostDecodedPixels * 4 + (1 << 20) - 1) >> 20;
    QImageReader::setAllocationLimit(int(megabytes));
}
}  // namespace

// Every executable linking app_core holds Qt's decoders to the limit at start-up.
extern "C" void zorvik_decode_limits_at_start() {}
Q_COREAPP_STARTUP_FUNCTION(hold_qt_decoders)

QString image_kind_name(image_kind kind)
{
    switch (kind) {
    case image_kind::png: return QStringLiteral("PNG");
    case image_kind::jpeg: return QStringLiteral("JPEG");
    case image_kind::bmp: return QStringLiteral("BMP");
    case image_kind::gif: return QStringLiteral("GIF");
    case image_kind::tiff: return QStringLiteral("TIFF");
    case image_kind::pdf: return QStringLiteral("PDF");
    case image_kind::webp: return QStringLiteral("WebP");
    case image_kind::heif: return QStringLiteral("HEIF");
    case image_kind::jpeg2000: return QStringLiteral("JPEG 2000");
    case image_kind::pnm: return QStringLiteral("PNM");
    case image_kind::svg: return QStringLiteral("SVG");
    case image_kind::unknown: break;
    }
    return QString();
}

image_facts inspect_image(const QByteArray &bytes)
{
    image_facts f;
    f.kind = kind_of(bytes);
    switch (f.kind) {
    case image_kind::png: inspect_png(bytes, f); break;
    case image_kind::jpeg: inspect_jpeg(bytes, f); break;
    case image_kind::bmp: inspect_bmp(bytes, f); break;
    case image_kind::gif: inspect_gif(bytes, f); break;
    default: break;
    }
    return f;
}

decode_verdict judge_decode(const image_facts &f, bool whole)
{
    const bool sized = f.kind == image_kind::png || f.kind == image_kind::jpeg || f.kind == image_kind::bmp ||
                       f.kind == image_kind::gif;
    if (!sized)
        return decode_verdict::allowed;
    if (!f.decoded.isValid() || f.decoded.isEmpty())
        return decode_verdict::unreadable_header;
    const auto pixels = [](const QSize &s) { return qint64(s.width()) * s.height(); };
    // A JPEG of one scan is decoded a row at a time, at the size its reader
    // asks for: its own size is then not what is decoded.
    const bool counted = whole || f.kind != image_kind::jpeg || f.held_whole;
    if (counted && (pixels(f.decoded) > kMostDecodedPixels || pixels(f.frames) > kMostDecodedPixels))
        return decode_verdict::too_many_pixels;
    if (f.scans > kMostJpegScans)
        return decode_verdict::too_many_scans;
    if (f.icc_bytes > kMostIccBytes)
        return decode_verdict::profile_too_large;
    return decode_verdict::allowed;
}
