#include "server/uploaded_png.h"

#include "app/core/decode_limits.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <zlib.h>

namespace {
// Every chunk whole by its CRC, IHDR first and IEND last: the file is
// complete as its writer made it.
bool chunks_whole(const QByteArray &png)
{
    const auto *bytes = reinterpret_cast<const uchar *>(png.constData());
    qsizetype at = 8;
    bool first = true;
    while (at + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes + at);
        if (length > quint32(png.size() - at - 12))
            return false;
        const QByteArray type(png.constData() + at + 4, 4);
        if (first && type != "IHDR")
            return false;
        first = false;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), bytes + at + 4, uInt(length + 4));
        if (crc != qFromBigEndian<quint32>(bytes + at + 8 + length))
            return false;
        at += 12 + qsizetype(length);
        if (type == "IEND")
            return true;
    }
    return false;
}
}  // namespace

QString uploaded_png_name(const QByteArray &png)
{
    if (!png.startsWith("\x89PNG\r\n\x1a\n") || !decode_allowed(inspect_image(png), false) || !chunks_whole(png))
        return {};
    QByteArray copy = png;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // Its texts come with its header, before any pixel is read.
    QImageReader reader(&buffer, "png");
    return reader.canRead() ? reader.text(QStringLiteral("name")) : QString();
}
