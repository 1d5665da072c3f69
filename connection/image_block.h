#pragma once
// Image blocks of the server connection: a 32-bit big-endian length, a 4-byte
// tag, the image as PNG carrying its file name as the text entry "name", and
// the image end marker.
#include <QByteArray>
#include <QImage>
#include <QString>

// The finished block. `tag` is "IMG:" for a logo, "IMP:" for a statement image.
QByteArray build_image_block(const QByteArray &tag, QImage image, const QString &name);

// Decodes the image data of a received block and the name it carries.
// False when the data is no image.
bool read_block_image(const QByteArray &data, QImage &image, QString &name);
