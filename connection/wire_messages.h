#pragma once
// Text messages of the server connection: the end marker that closes each one
// and the split of a received message into its command and payload.
#include <QByteArray>
#include <QString>

// The text followed by the message end marker, read as Latin-1.
QString add_end_marker(const QString &text);
// The end marker as text (104 characters).
const QString &message_end_marker_text();

// A received message (its bytes, end marker last) as the text the handlers
// see: one character per byte, cut at the first NUL byte of the body; the
// marker is kept at the end.
QString wire_text_of_message(const QByteArray &message_bytes);

// Splits a message text (end marker last) into the command the client knows
// and its payload. False for a command the client does not handle.
bool split_reply(const QString &message, QString &command, QString &payload);
