#pragma once
// Bytes shared by the program and the user-space server: message end markers
// and payload separators. Both sides must use these very values.
#include <QByteArray>
#include <QString>

namespace wire {
// 104 bytes; byte 33 is 0xF1; ends with LF then CR.
const QByteArray &message_end_marker();
// 98 bytes; byte 8 is 0xF1; no line end.
const QByteArray &image_end_marker();

// The largest text message, without its end marker, that the program
// accepts from the server, and the largest the server accepts from the
// program by default. Lists the server sends (the login's list of tests)
// join many stored records, so the server refuses a save that would grow one
// of them past max_reply_text_bytes; one record of the largest request size
// always fits, with room for the command and the lists' separators.
inline constexpr qint64 max_reply_text_bytes = 8 * 1024 * 1024;
inline constexpr qint64 max_request_text_bytes = 4 * 1024 * 1024;
static_assert(max_request_text_bytes + 64 * 1024 <= max_reply_text_bytes);
// The largest image block the server accepts by default: every image the
// program stores for the server fits it.
inline constexpr qint64 max_image_block_bytes = 8 * 1024 * 1024;

inline constexpr const char *sep_records = "|||+++---";
inline constexpr const char *sep_fields = "|-|++++";
inline constexpr const char *sep_answers = "++||----";
inline constexpr const char *sep_user = "+|-+|-";
inline constexpr const char *sep_test_fields = ";;;";
inline constexpr const char *sep_parts = "---";

// Why the server closes a connection that has not logged in: the payload of
// the CLOSING reply it sends first.
inline constexpr const char *closing_address_full = "ADDRESS_FULL";    // too many from the client's address
inline constexpr const char *closing_server_full = "SERVER_FULL";      // too many connections at once
inline constexpr const char *closing_login_timeout = "LOGIN_TIMEOUT";  // not logged in in time
// The password was right, but the account holds its most connections.
inline constexpr const char *closing_account_full = "ACCOUNT_FULL";
}  // namespace wire
