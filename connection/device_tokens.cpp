/*
 * Keeps one token per user in a single enciphered text file. A lookup deciphers the file and scans
 * its lines; storing a token rewrites the whole file with that user's line in front, so the order
 * of lines is the order of last storing and decides who is dropped.
 */
#include "connection/device_tokens.h"
#include "app/core/globals.h"
#include "connection/credentials_cipher.h"
#include "connection/credentials_file.h"
#include <QStringList>

namespace {
constexpr qsizetype kTokenChars = 80;

QStringList token_lines(const QString &path, quint64 key)
{
    bool opened = false;
    QString text;
    // A missing or unreadable file counts as an empty list, so the next token stored starts a new
    // one.
    if (!read_enciphered_file(path, key, opened, text))
        return {};
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
}  // namespace

QString device_tokens_path() { return __QS_path_data + QStringLiteral("dev.c"); }

bool is_device_token(const QString &text)
{
    if (text.size() != kTokenChars)
        return false;
    for (QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

QString device_token_of(const QString &path, quint64 key, const QString &user)
{
    // The tab belongs to the prefix, so that "ana" does not match the line of "anabel".
    const QString head = user + QLatin1Char('\t');
    for (const QString &line : token_lines(path, key))
        if (line.startsWith(head) && is_device_token(line.mid(head.size())))
            return line.mid(head.size());
    return QString();
}

bool keep_device_token(const QString &path, quint64 key, const QString &user, const QString &token, QString *error)
{
    const QString head = user + QLatin1Char('\t');
    QStringList lines{head + token};
    // Counts characters, newlines included: with three-letter names and 80-character tokens a line
    // is 84, so 24 lines take 24 * 84 + 23 = 2039 of the 2048 allowed.
    qsizetype size = lines.front().size();
    for (const QString &line : token_lines(path, key)) {
        if (line.startsWith(head))
            continue;
        // The file holds a bounded text, which its cipher and encoding about
        // double: the users who logged in last stay.
        if (size + 1 + line.size() > credentials_cipher::kMaxPlainBytes / 2)
            break;
        lines << line;
        size += 1 + line.size();
    }
    return write_enciphered_file(path, key, lines.join(QLatin1Char('\n')), error);
}
