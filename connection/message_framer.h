#pragma once
// Cuts the byte stream of the server connection into frames by position: at
// a frame boundary, a length and an "IMG:"/"IMP:" tag start an image block,
// anything else is a text message running to the message end marker.
#include "app/core/wire_constants.h"
#include <QByteArray>

class MessageFramer {
public:
    enum class Result { NeedMore, Text, Block, Error };
    static constexpr qsizetype kDefaultMaxFrame = wire::max_reply_text_bytes;

    explicit MessageFramer(qsizetype max_frame = kDefaultMaxFrame);

    void append(const QByteArray &bytes);
    void clear();
    qsizetype buffered() const { return buffer.size(); }

    // Takes the next complete frame off the front. Text: `frame` is the whole
    // message, end marker included. Block: `frame` is the image data and `tag`
    // its 4-byte tag. Error: the stream cannot be framed (oversized frame or a
    // block without its end marker); the buffer is left as it was.
    Result next(QByteArray &frame, QByteArray &tag);

private:
    QByteArray buffer;
    qsizetype max_frame;
    qsizetype scanned = 0;  // bytes already searched for the text end marker
};
