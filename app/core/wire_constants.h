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

inline constexpr const char *sep_records = "|||+++---";
inline constexpr const char *sep_fields = "|-|++++";
inline constexpr const char *sep_answers = "++||----";
inline constexpr const char *sep_user = "+|-+|-";
inline constexpr const char *sep_test_fields = ";;;";
inline constexpr const char *sep_parts = "---";
}  // namespace wire
