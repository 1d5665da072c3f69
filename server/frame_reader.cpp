/*
 * Collects received bytes in one buffer and cuts complete items off its front. After each append
 * the caller repeats next until it stops returning Item, since one read may hold several messages
 * or only part of one. The first unread byte picks the text or the image path, and each path moves
 * `_head` past an item only once it is whole. An error is final: the buffer is emptied, later
 * bytes are ignored and next repeats the same reason.
 */
#include "server/frame_reader.h"

#include "app/core/wire_constants.h"

#include <QtEndian>

namespace {
constexpr qsizetype kBlockHeader = 8;

bool is_command_char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

FrameReader::FrameReader(qsizetype max_text_bytes, qsizetype max_image_bytes)
    : _max_text(max_text_bytes), _max_image(max_image_bytes)
{
}

void FrameReader::append(const QByteArray &bytes)
{
    if (_failed)
        return;
    // Items are taken by moving `_head`; the bytes before it go once per read,
    // so many small messages in one read cost no more than one large one.
    if (_head > 0) {
        _buffer.remove(0, _head);
        _head = 0;
    }
    _buffer.append(bytes);
}

FrameReader::Status FrameReader::fail(QString &error, const QString &why)
{
    _failed = true;
    _failure = why;
    _buffer.clear();
    _head = 0;
    error = why;
    return Status::Error;
}

FrameReader::Status FrameReader::next(wire_item &item, QString &error)
{
    if (_failed) {
        error = _failure;
        return Status::Error;
    }
    if (buffered() == 0)
        return Status::NeedMore;
    if (_buffer.at(_head) == '\0')
        return next_image(item, error);
    return next_text(item, error);
}

FrameReader::Status FrameReader::next_text(wire_item &item, QString &error)
{
    const QByteArray &marker = wire::message_end_marker();
    // The marker may be split between two reads, so the search steps back by one byte less than
    // its length. With a 5-byte marker and 100 bytes searched, it resumes at offset 96. `_scanned`
    // counts from `_head`, so it stays right when append moves the bytes down.
    const qsizetype from = _head + qMax<qsizetype>(0, _scanned - marker.size() + 1);
    const qsizetype at = _buffer.indexOf(marker, from);
    if (at < 0) {
        _scanned = buffered();
        // The marker's size is allowed on top, as a message of the full permitted length may still
        // have its marker incomplete.
        if (buffered() > _max_text + marker.size())
            return fail(error, QStringLiteral("text message over the size limit"));
        return Status::NeedMore;
    }
    const qsizetype end = at - _head;
    if (end > _max_text)
        return fail(error, QStringLiteral("text message over the size limit"));

    const QByteArray message = _buffer.mid(_head, end);
    _head = at + marker.size();
    _scanned = 0;

    const qsizetype colon = message.indexOf(':');
    item = wire_item();
    item.kind = wire_item::Kind::Text;
    if (colon <= 0) {
        item.command.clear();  // malformed: no command; the caller logs and drops it
        return Status::Item;
    }
    for (qsizetype k = 0; k < colon; ++k)
        if (!is_command_char(message.at(k))) {
            item.command.clear();
            return Status::Item;
        }
    item.command = message.left(colon);
    item.payload = message.mid(colon + 1);
    return Status::Item;
}

FrameReader::Status FrameReader::next_image(wire_item &item, QString &error)
{
    if (buffered() < kBlockHeader)
        return Status::NeedMore;
    // The length counts the image and its end marker but not the 8 header bytes. With a 5-byte
    // marker, a length of 105 means a block of 113 bytes holding a 100-byte image.
    const qint32 length = qFromBigEndian<qint32>(_buffer.constData() + _head);
    const QByteArray tag = _buffer.mid(_head + 4, 4);
    const QByteArray &marker = wire::image_end_marker();
    // Tag and length are judged before waiting for the body, so a bad header fails at once instead
    // of filling the buffer.
    if (tag != "IMG:" && tag != "IMP:")
        return fail(error, QStringLiteral("image block with an unknown tag"));
    // Keeps the image size below from becoming negative.
    if (length < marker.size())
        return fail(error, QStringLiteral("image block shorter than its end marker"));
    if (length > _max_image)
        return fail(error, QStringLiteral("image block over the size limit"));
    if (buffered() < kBlockHeader + length)
        return Status::NeedMore;
    if (_buffer.mid(_head + kBlockHeader + length - marker.size(), marker.size()) != marker)
        return fail(error, QStringLiteral("image block without its end marker"));

    item = wire_item();
    item.kind = wire_item::Kind::Image;
    item.tag = tag;
    item.png = _buffer.mid(_head + kBlockHeader, length - marker.size());
    _head += kBlockHeader + length;
    _scanned = 0;
    return Status::Item;
}
