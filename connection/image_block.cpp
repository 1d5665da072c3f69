/*
 * Builds the image blocks that go to the server and decodes the image data of received ones; the
 * file name travels inside the PNG as a text entry.
 */
#include "connection/image_block.h"
#include "app/core/globals.h"
#include "app/image_helpers.h"
#include <QBuffer>
#include <QtEndian>

QByteArray build_image_block(const QByteArray &tag, QImage image, const QString &name)
{
    QByteArray png;
    {
        QBuffer device(&png);
        device.open(QIODevice::WriteOnly);
        image.setText(QStringLiteral("name"), name);
        image.save(&device, "PNG");
    }
    // Counts the PNG and the marker but not the 8 header bytes, as MessageFramer expects: it adds
    // those itself.
    const qint32 length = qint32(png.size() + __QBA_image_end_marker.size());
    QByteArray block(4, '\0');
    qToBigEndian<qint32>(length, block.data());
    block.append(tag.left(4));
    block.append(png);
    block.append(__QBA_image_end_marker);
    return block;
}

bool read_block_image(const QByteArray &data, QImage &image, QString &name)
{
    image = read_image_data(data);
    if (image.isNull())
        return false;
    name = image.text(QStringLiteral("name"));
    return true;
}
