/*
 * Cuts request payloads into fields, checks names and codes, undoes quote doubling and frames
 * replies, working on raw bytes without shared state. Restoring a test record splits it, repairs
 * chosen fields and joins it with the same separator, so split and join must stay exact inverses.
 */
#include "server/wire_payload.h"

#include "app/core/safe_name.h"
#include "app/core/wire_constants.h"

#include <QtEndian>

namespace wire_payload {

QList<QByteArray> split(const QByteArray &text, const QByteArray &separator)
{
    // The separator must not be empty, or the search position would never advance.
    QList<QByteArray> parts;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0) {
            // The tail is added even when empty: "a||" cut at "||" gives "a" and "", and an empty
            // text gives one empty part.
            parts.append(text.mid(from));
            return parts;
        }
        parts.append(text.mid(from, at - from));
        from = at + separator.size();
    }
}

QByteArray join(const QList<QByteArray> &parts, const QByteArray &separator)
{
    QByteArray out;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        if (k > 0)
            out += separator;
        out += parts[k];
    }
    return out;
}

bool take_user(const QByteArray &payload, const QByteArray &user, const QByteArray &separator,
               QByteArray &rest)
{
    // Matching the separator too keeps user "ann" from accepting a payload that begins with
    // "anna".
    const QByteArray head = user + separator;
    if (user.isEmpty() || !payload.startsWith(head))
        return false;
    rest = payload.mid(head.size());
    return true;
}

bool is_user_only(const QByteArray &payload, const QByteArray &user, const QByteArray &separator)
{
    return !user.isEmpty() && (payload == user || payload == user + separator);
}

bool parse_code(const QByteArray &text, qint64 &code)
{
    // Nine digits stay below 1000000000, so the conversion cannot overflow. Leading zeros are
    // dropped: "007" gives 7.
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    code = text.toLongLong();
    return true;
}

QByteArray undo_quote_doubling(const QByteArray &text)
{
    QByteArray out = text;
    // Pairs are taken left to right and not rescanned, so four quotes become two, not one.
    out.replace("\"\"", "\"");
    return out;
}

QByteArray undo_apostrophe_doubling(const QByteArray &text)
{
    QByteArray out = text;
    out.replace("''", "'");
    return out;
}

QByteArray restore_test_record(const QByteArray &record)
{
    QList<QByteArray> fields = split(record, wire::sep_test_fields);
    // The kind is read from index 8, so a shorter record goes back unchanged.
    if (fields.size() < 9)
        return record;
    const QByteArray kind = fields[8];
    auto both = [&](qsizetype k) {
        if (k < fields.size())
            fields[k] = undo_quote_doubling(undo_apostrophe_doubling(fields[k]));
    };
    // Test name, captions, titles and instructions are cleaned with both
    // doublings; the question texts and subject titles of a survey only with
    // the apostrophe one; numbers, flags and the logo name with none.
    if (kind == "1") {
        for (qsizetype k : {7, 9, 10, 11, 12, 13, 15, 16, 17})
            both(k);
    } else if (kind == "2") {
        for (qsizetype k : {7, 10, 11, 12, 13, 14, 16, 17, 18})
            both(k);
        // Doubled double quotes stay as they are in these fields.
        for (qsizetype k = 20; k < fields.size(); ++k)
            fields[k] = undo_apostrophe_doubling(fields[k]);
    }
    return join(fields, wire::sep_test_fields);
}

QByteArray restore_attribute_list(const QByteArray &payload)
{
    const qsizetype at = payload.indexOf("||");
    if (at < 0)
        return payload;
    // Only the first "||" divides; later ones belong to the entries.
    return payload.left(at + 2) + undo_quote_doubling(payload.mid(at + 2));
}

bool is_plain_name(const QString &name)
{
    return is_safe_path_component(name) && !name.contains(QLatin1String("..")) && name.size() <= 255;
}

QByteArray text_message(const QByteArray &command, const QByteArray &payload)
{
    return command + ':' + payload + wire::message_end_marker();
}

QByteArray image_block(const QByteArray &tag, const QByteArray &png)
{
    const QByteArray &marker = wire::image_end_marker();
    QByteArray block(4, '\0');
    // The big-endian length covers image and end marker, but neither itself nor the tag: 100 and
    // 10 bytes give 110.
    qToBigEndian<qint32>(qint32(png.size() + marker.size()), block.data());
    block += tag;
    block += png;
    block += marker;
    return block;
}

}  // namespace wire_payload
