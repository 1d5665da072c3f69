#pragma once
// An image as a "data:" source of its PNG, as other programs' HTML holds one.
#include <QBuffer>
#include <QImage>
#include <QString>

inline QString image_data_source(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}
