#pragma once
// Small byte-level helpers for request payloads and replies. Payloads stay
// bytes from the socket to the database: what a client sends is what it gets
// back, except for the quote doubling that its senders add.
#include <QByteArray>
#include <QList>
#include <QString>

namespace wire_payload {

QList<QByteArray> split(const QByteArray &text, const QByteArray &separator);
QByteArray join(const QList<QByteArray> &parts, const QByteArray &separator);

// `payload` must begin with `user` followed by `separator`; `rest` gets the
// bytes after it. A payload naming another user gives false.
bool take_user(const QByteArray &payload, const QByteArray &user, const QByteArray &separator,
               QByteArray &rest);
// The user alone, with or without a trailing separator.
bool is_user_only(const QByteArray &payload, const QByteArray &user, const QByteArray &separator);

// A test reference code: decimal digits only, 1 to 9 digits.
bool parse_code(const QByteArray &text, qint64 &code);

// Every "" back to " (the senders double each double quote).
QByteArray undo_quote_doubling(const QByteArray &text);
// Every '' back to '.
QByteArray undo_apostrophe_doubling(const QByteArray &text);
// The free texts of an exam or survey record with their doubling undone,
// field by field as the editors clean them.
QByteArray restore_test_record(const QByteArray &record);
// "caption||entries": the entries are cleaned, the caption goes as typed.
QByteArray restore_attribute_list(const QByteArray &payload);

// A user, logo or image name: one plain file name.
bool is_plain_name(const QString &name);

QByteArray text_message(const QByteArray &command, const QByteArray &payload);
QByteArray image_block(const QByteArray &tag, const QByteArray &png);

}  // namespace wire_payload
