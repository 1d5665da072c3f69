#pragma once
// Cuts the bytes of one client connection into text messages and image blocks.
// At a message boundary an image block starts with its 32-bit big-endian
// length (whose first byte is 0 for any allowed size); anything else is a text
// message that runs to the message end marker.
#include <QByteArray>
#include <QString>

struct wire_item {
    enum class Kind { Text, Image };
    Kind kind = Kind::Text;
    QByteArray command;  // text: the letters before the first ':'
    QByteArray payload;  // text: the bytes after the colon, marker removed
    QByteArray tag;      // image: "IMG:" or "IMP:"
    QByteArray png;      // image: the encoded image
};

class FrameReader {
public:
    enum class Status { Item, NeedMore, Error };

    FrameReader(qsizetype max_text_bytes, qsizetype max_image_bytes);

    void append(const QByteArray &bytes);
    // Takes the next complete item off the front of the buffer. After Error
    // the reader stays in error: the connection must be dropped.
    Status next(wire_item &item, QString &error);
    qsizetype buffered() const { return _buffer.size() - _head; }

private:
    Status next_text(wire_item &item, QString &error);
    Status next_image(wire_item &item, QString &error);
    Status fail(QString &error, const QString &why);

    qsizetype _max_text;
    qsizetype _max_image;
    QByteArray _buffer;
    qsizetype _head = 0;     // start of the unread bytes; the rest moves down on the next append
    qsizetype _scanned = 0;  // bytes of a text message already searched for the marker
    bool _failed = false;
    QString _failure;
};
