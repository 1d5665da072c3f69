/*
 * Stores the user name and password as one enciphered text, joined by a newline on writing and
 * split there on reading. Both directions go through a general pair of functions that the device
 * tokens use too. A cipher is built for each call, so reading needs the same key as writing.
 */
#include "connection/credentials_file.h"
#include "app/core/file_replace.h"
#include "app/core/globals.h"
#include "connection/credentials_cipher.h"
#include <QFile>
#include <QStringList>

QString credentials_file_path() { return __QS_path_data + QStringLiteral("cre.c"); }

bool write_enciphered_file(const QString &path, quint64 key, const QString &text, QString *error)
{
    credentials_cipher cipher(key);
    const QByteArray bytes = cipher.encipher_text(text).toLatin1();
    // Owner-only before the first byte lands.
    return write_file_replacing(path, bytes, error, file_access::owner_only);
}

bool read_enciphered_file(const QString &path, quint64 key, bool &opened, QString &text)
{
    QFile file(path);
    opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!opened)
        return false;
    // A few short lines: anything larger is not ours.
    const QByteArray bytes = file.read(kMaxCredentialsFileBytes + 1);
    // The extra byte asked for tells a file of exactly 4096 bytes, which passes, from a longer
    // one.
    if (bytes.size() > kMaxCredentialsFileBytes)
        return false;
    // The Base64 decoding in decipher_text fails on line breaks, so they go first.
    const QString joined = QString::fromLatin1(bytes).remove(QLatin1Char('\n'));
    const credentials_cipher cipher(key);
    text = cipher.decipher_text(joined);
    return !text.isEmpty();
}

bool write_credentials(const QString &path, quint64 key, const QString &user, const QString &password,
                       QString *error)
{
    return write_enciphered_file(path, key, user + QLatin1Char('\n') + password, error);
}

bool read_credentials(const QString &path, quint64 key, bool &opened, QString &user, QString &password)
{
    QString text;
    if (!read_enciphered_file(path, key, opened, text))
        return false;
    const QStringList parts = text.split(QLatin1Char('\n'));
    // A newline inside either value makes three parts and fails here, before the caller's strings
    // are touched.
    if (parts.size() != 2)
        return false;
    user = parts[0];
    password = parts[1];
    return true;
}

void forget_credentials(const QString &path) { QFile::remove(path); }
