// The server's side of a connection: framing at any read boundaries, then
// the payload helpers every request goes through.
#include "app/core/wire_constants.h"
#include "server/frame_reader.h"
#include "server/wire_payload.h"

#include <cstdint>
#include <cstdlib>

namespace {
// Runs the payload helpers one after another on a payload, whatever its command. Most results are
// dropped; only the split and join below are compared.
void parse_payload(const wire_item &item)
{
    const QByteArray &p = item.payload;
    QByteArray rest;
    qint64 code = 0;
    wire_payload::take_user(p, "teacher1", wire::sep_parts, rest);
    // Both separators are tried on the same payload, and the steps below work on whatever rest
    // holds after the second call.
    wire_payload::take_user(p, "teacher1", wire::sep_user, rest);
    wire_payload::is_user_only(p, "teacher1", wire::sep_parts);
    wire_payload::parse_code(rest, code);
    const QByteArray record = wire_payload::restore_test_record(rest);
    const QList<QByteArray> fields = wire_payload::split(record, wire::sep_test_fields);
    // Splitting and joining at the same separator must give back the record byte for byte, empty
    // fields included.
    if (wire_payload::join(fields, wire::sep_test_fields) != record)
        std::abort();
    wire_payload::undo_quote_doubling(p);
    wire_payload::undo_apostrophe_doubling(p);
    wire_payload::restore_attribute_list(p);
    wire_payload::is_plain_name(QString::fromLatin1(rest));
}

QList<QByteArray> items_of(const QByteArray &stream, qsizetype chunk, bool &error, bool parse)
{
    QList<QByteArray> items;
    // The limits are the same in both passes, so a size error must show up in both.
    FrameReader reader(4096, 4096);
    error = false;
    for (qsizetype at = 0; at < stream.size() && !error; at += chunk) {
        reader.append(stream.mid(at, chunk));
        for (;;) {
            wire_item item;
            QString why;
            const FrameReader::Status s = reader.next(item, why);
            if (s == FrameReader::Status::NeedMore)
                break;
            if (s == FrameReader::Status::Error) {
                error = true;
                break;
            }
            // All parts of an item go into one string, so a difference in the command, payload,
            // tag or image makes the lists differ.
            items << item.command + ':' + item.payload + item.tag + item.png;
            // Items of another kind are still recorded for the comparison but skip the text
            // helpers.
            if (parse && item.kind == wire_item::Kind::Text)
                parse_payload(item);
        }
    }
    return items;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // A piece is 1 to 256 bytes long, never 0, which would keep the loop in items_of from ending.
    const qsizetype chunk = 1 + data[0];
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    bool error_in_pieces = false, error_whole = false;
    const QList<QByteArray> pieces = items_of(stream, chunk, error_in_pieces, true);
    // One read takes the whole stream, and the added 1 keeps the step positive when the stream is
    // empty.
    const QList<QByteArray> whole = items_of(stream, stream.size() + 1, error_whole, false);
    if (pieces != whole || error_in_pieces != error_whole)
        std::abort();
    return 0;
}
