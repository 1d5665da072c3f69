#pragma once
// The remembered user name and password: "cre.c" in the program data folder,
// one Base64 line of the enciphered "user\npassword".
#include <QString>

inline constexpr qint64 kMaxCredentialsFileBytes = 4096;

QString credentials_file_path();
// Written owner-only through write_file_replacing; false, with `error` set and
// the old file kept, when it cannot be.
bool write_credentials(const QString &path, quint64 key, const QString &user, const QString &password,
                       QString *error = nullptr);
// `opened` tells whether the file could be opened; the names are filled only
// when it deciphers to exactly a user and a password. A file larger than
// kMaxCredentialsFileBytes is not read.
bool read_credentials(const QString &path, quint64 key, bool &opened, QString &user, QString &password);
void forget_credentials(const QString &path);

// The two halves of the above for any short text kept with the same care:
// enciphered, owner-only, at most kMaxCredentialsFileBytes on disk.
bool write_enciphered_file(const QString &path, quint64 key, const QString &text, QString *error = nullptr);
// False when the file cannot be opened (`opened` false), is too large or
// does not decipher.
bool read_enciphered_file(const QString &path, quint64 key, bool &opened, QString &text);
