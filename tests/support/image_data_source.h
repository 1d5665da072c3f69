#pragma once
// An image as a "data:" source of its file in `format` at `quality`, as other programs' HTML holds one.
#include <QBuffer>
#include <QImage>
#include <QString>

inline QString image_data_source(const QImage &image, const char *format = "PNG", int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return QStringLiteral("data:image/") + QString::fromLatin1(format).toLower() + QStringLiteral(";base64,") +
           QString::fromLatin1(bytes.toBase64());
}
