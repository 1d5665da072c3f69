#include "connection/message_framer.h"
#include "app/core/globals.h"
#include <QtEndian>

namespace {
constexpr qsizetype kHeader = 8;  // 32-bit length and 4-byte tag

bool is_block_tag(const QByteArray &buffer)
{
    const QByteArray tag = buffer.mid(4, 4);
    return tag == "IMG:" || tag == "IMP:";
}

// The length of the longest end of `buffer` that begins `marker`.
qsizetype partial_marker_at_end(const QByteArray &buffer, const QByteArray &marker)
{
    for (qsizetype k = qMin(marker.size() - 1, buffer.size()); k > 0; --k)
        if (buffer.endsWith(QByteArrayView(marker.constData(), k)))
            return k;
    return 0;
}
}  // namespace

MessageFramer::MessageFramer(qsizetype max_frame_bytes) : max_frame(max_frame_bytes) {}

void MessageFramer::append(const QByteArray &bytes) { buffer.append(bytes); }

void MessageFramer::clear()
{
    buffer.clear();
    scanned = 0;
}

MessageFramer::Result MessageFramer::next(QByteArray &frame, QByteArray &tag)
{
    // No text message is shorter than a block header, so eight bytes decide.
    if (buffer.size() < kHeader)
        return Result::NeedMore;

    if (is_block_tag(buffer)) {
        const qint32 length = qFromBigEndian<qint32>(buffer.constData());
        const qsizetype marker_size = __QBA_image_end_marker.size();
        if (length < marker_size || length > max_frame)
            return Result::Error;
        const qsizetype total = kHeader + length;
        if (buffer.size() < total)
            return Result::NeedMore;
        if (buffer.mid(total - marker_size, marker_size) != __QBA_image_end_marker)
            return Result::Error;
        tag = buffer.mid(4, 4);
        frame = buffer.mid(kHeader, length - marker_size);
        buffer.remove(0, total);
        scanned = 0;
        return Result::Block;
    }

    const QByteArray &marker = __QBA_message_end_marker;
    const qsizetype from = qMax<qsizetype>(0, scanned - marker.size() + 1);
    const qsizetype at = buffer.indexOf(marker, from);
    if (at < 0) {
        scanned = buffer.size();
        // The tail may be the first bytes of the marker: only what precedes
        // it surely belongs to the message.
        return buffer.size() - partial_marker_at_end(buffer, marker) > max_frame ? Result::Error : Result::NeedMore;
    }
    const qsizetype total = at + marker.size();
    if (total > max_frame + marker.size())
        return Result::Error;
    frame = buffer.left(total);
    tag.clear();
    buffer.remove(0, total);
    scanned = 0;
    return Result::Text;
}
