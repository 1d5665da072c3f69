#pragma once
// Images made to cost a decoder what their files do not (a GIF's canvas
// behind a one-pixel frame, an APNG frame past its canvas, a progressive JPEG
// with its last scan repeated), and the ordinary images beside them, as
// bytes written here to the formats' own layouts.
#include <QByteArray>
#include <QBuffer>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QtEndian>
#include <opencv2/imgcodecs.hpp>
#include <vector>

namespace hostile {

inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(v, b.data());
    return b;
}

inline QByteArray le16(int v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF)); }

inline QByteArray png_chunk(const QByteArray &type, const QByteArray &data)
{
    return be32(quint32(data.size())) + type + data + be32(crc32(type + data));
}

// A GIF of a `canvas`, with one frame filled with colour 1 at each rectangle
// (each pixel coded on its own: a clear code before every second one keeps
// the codes three bits wide).
inline QByteArray gif(const QSize &canvas, const QList<QRect> &frames)
{
    QByteArray out = "GIF89a" + le16(canvas.width()) + le16(canvas.height());
    out += char(0x81);  // a global table of four colours
    out += QByteArray(2, '\0');
    out += QByteArray("\xff\xff\xff\x00\x00\x00\xff\x00\x00\x00\x00\xff", 12);
    for (const QRect &r : frames) {
        out += QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);  // a tenth of a second a frame
        out += char(0x2C) + le16(r.x()) + le16(r.y()) + le16(r.width()) + le16(r.height()) + char(0);
        out += char(2);  // the least code size
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        const auto put = [&](int code) {
            bits |= quint32(code) << count;
            count += 3;
            while (count >= 8) {
                data += char(bits & 0xFF);
                bits >>= 8;
                count -= 8;
            }
        };
        const qint64 pixels = qint64(r.width()) * r.height();
        for (qint64 p = 0; p < pixels; ++p) {
            if (p % 2 == 0)
                put(4);
            put(1);
        }
        put(5);
        if (count > 0)
            data += char(bits & 0xFF);
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            out += char(block.size()) + block;
        }
        out += char(0);
    }
    out += char(0x3B);
    return out;
}

// A PNG of `image` made an APNG of one frame of `frame` (its canvas the image's).
inline QByteArray apng(const QImage &image, const QSize &frame)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray actl = png_chunk("acTL", be32(1) + be32(0));
    QByteArray fctl_data = be32(0) + be32(quint32(frame.width())) + be32(quint32(frame.height())) + be32(0) + be32(0);
    fctl_data += QByteArray("\x00\x01\x00\x0a\x00\x00", 6);
    png.insert(8 + 25, actl + png_chunk("fcTL", fctl_data));
    return png;
}

// A PNG whose header declares `size`, with the few bytes of one row of data.
inline QByteArray png_header_only(const QSize &size)
{
    QByteArray ihdr = be32(quint32(size.width())) + be32(quint32(size.height()));
    ihdr += QByteArray("\x08\x00\x00\x00\x00", 5);  // 8-bit grey
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", ihdr) +
           png_chunk("IDAT", QByteArray("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9)) + png_chunk("IEND", {});
}

inline QByteArray encoded(const cv::Mat &image, const std::vector<int> &params)
{
    std::vector<uchar> bytes;
    cv::imencode(".jpg", image, bytes, params);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// `image` as a progressive JPEG (libjpeg's simple progression: ten scans in
// colour, six in grey) with its last scan repeated `repeats` more times.
inline QByteArray progressive_jpeg(const cv::Mat &image, int repeats = 0, int quality = 90)
{
    QByteArray jpeg = encoded(image, {cv::IMWRITE_JPEG_PROGRESSIVE, 1, cv::IMWRITE_JPEG_QUALITY, quality});
    const qsizetype last = jpeg.lastIndexOf(QByteArray("\xff\xda", 2));
    const qsizetype end = jpeg.size() - 2;  // its end marker
    const QByteArray scan = jpeg.mid(last, end - last);
    QByteArray more;
    for (int k = 0; k < repeats; ++k)
        more += scan;
    jpeg.insert(end, more);
    return jpeg;
}

// A JPEG with its frame header telling `size` in place of its own.
inline QByteArray with_frame_size(QByteArray jpeg, const QSize &size)
{
    for (const char *sof : {"\xff\xc0", "\xff\xc2"}) {
        const qsizetype at = jpeg.indexOf(QByteArray(sof, 2));
        if (at < 0)
            continue;
        qToBigEndian<quint16>(quint16(size.height()), jpeg.data() + at + 5);
        qToBigEndian<quint16>(quint16(size.width()), jpeg.data() + at + 7);
        break;
    }
    return jpeg;
}

// A JPEG whose frame header tells `size`, its own header again after its scans.
inline QByteArray framed_twice(const QByteArray &jpeg, const QSize &size)
{
    QByteArray out = with_frame_size(jpeg, size);
    for (const char *sof : {"\xff\xc0", "\xff\xc2"}) {
        const qsizetype at = jpeg.indexOf(QByteArray(sof, 2));
        if (at < 0)
            continue;
        const int length = qFromBigEndian<quint16>(jpeg.constData() + at + 2);
        out.insert(out.size() - 2, jpeg.mid(at, 2 + length));
        break;
    }
    return out;
}

// A JPEG with `bytes` put between its first scan and its second.
inline QByteArray after_first_scan(QByteArray jpeg, const QByteArray &bytes)
{
    const qsizetype first = jpeg.indexOf(QByteArray("\xff\xda", 2));
    const qsizetype second = first < 0 ? -1 : jpeg.indexOf(QByteArray("\xff\xda", 2), first + 2);
    if (second > 0)
        jpeg.insert(second, bytes);
    return jpeg;
}

// A JPEG carrying a colour profile of `bytes` bytes, in the segments it takes.
inline QByteArray with_profile(QByteArray jpeg, qint64 bytes)
{
    const int per_segment = 65519;
    const int segments = int((bytes + per_segment - 1) / per_segment);
    QByteArray app2;
    for (int k = 0; k < segments; ++k) {
        const int size = int(std::min<qint64>(per_segment, bytes - qint64(k) * per_segment));
        QByteArray seg("ICC_PROFILE\0", 12);
        seg += char(k + 1);
        seg += char(segments);
        seg += QByteArray(size, 'p');
        QByteArray length(2, '\0');
        qToBigEndian<quint16>(quint16(seg.size() + 2), length.data());
        app2 += QByteArray("\xff\xe2", 2) + length + seg;
    }
    jpeg.insert(2, app2);
    return jpeg;
}

}  // namespace hostile
