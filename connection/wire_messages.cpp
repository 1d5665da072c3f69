/*
 * Turns received bytes into the text the handlers see, splits that text into command and payload,
 * and adds the end marker to outgoing text. split_reply expects the form wire_text_of_message
 * returns, with the marker last, because it takes the payload's end from the marker's length.
 */
#include "connection/wire_messages.h"
#include "app/core/globals.h"
#include <array>

namespace {
// Replies the client announces. Every other command is dropped.
constexpr std::array<const char *, 32> kReplies = {
    "NICKLIST", "NEWNICK", "OLDNICK", "MSGFROM", "VALIDATION", "USER_PATH", "USER_EXAMS",
    "USER_ID", "USER_EX_DATE", "USER_EX_ANS", "USER_EX_NAM", "SUBJ", "GRAD", "LABELS",
    "GETLABELS", "USER_EX_LABELS", "USER_EX_COLUMN_ID", "STATEMENTS", "STATEMENTS2",
    "USER_EXAMS_STATEMENT_CONFIG", "USER_EXAMS_STATEMENTS", "USER_EX_STA_PERM",
    "USER_LOGOS_LIST", "LOGO_UPLOADED", "NOT_CONNECTED", "NOT_STORED", "LOGIN_DELAY", "DEVICE", "CLOSING",
    "IDLE_TIMEOUT", "SERVES", "IM_STATEMENT_MISSING"};
}  // namespace

const QString &message_end_marker_text()
{
    static const QString marker = QString::fromLatin1(__QBA_message_end_marker);
    return marker;
}

QString add_end_marker(const QString &text) { return text + message_end_marker_text(); }

QString wire_text_of_message(const QByteArray &message_bytes)
{
    const qsizetype marker_size = __QBA_message_end_marker.size();
    // The marker is cut off by length, without comparing its bytes; a message shorter than the
    // marker gives an empty body.
    QByteArray body = message_bytes.left(qMax<qsizetype>(0, message_bytes.size() - marker_size));
    const qsizetype zero = body.indexOf('\0');
    if (zero >= 0)
        body.truncate(zero);
    return QString::fromLatin1(body) + message_end_marker_text();
}

bool split_reply(const QString &message, QString &command, QString &payload)
{
    const qsizetype colon = message.indexOf(QLatin1Char(':'));
    // No colon (-1) or an empty name (0) is refused before `command` and `payload` are touched.
    if (colon <= 0)
        return false;
    const QString name = message.left(colon);
    bool known = false;
    for (const char *reply : kReplies)
        known = known || name == QLatin1String(reply);
    if (!known)
        return false;
    command = name;
    // LOGO_UPLOADED passes on the whole message, name and marker included. In the general case
    // "SUBJ:ab" plus the 104-character marker has size 111 and its colon at 4, so 111 - 4 - 1 -
    // 104 = 2 characters remain: "ab".
    if (name == QLatin1String("LOGO_UPLOADED"))
        payload = message;
    else if (name == QLatin1String("NOT_CONNECTED"))
        payload = QStringLiteral("eee");
    else
        payload = message.mid(colon + 1, qMax<qsizetype>(0, message.size() - colon - 1 -
                                                                 message_end_marker_text().size()));
    return true;
}
