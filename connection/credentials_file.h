#pragma once
// The remembered user name and password: "cre.c" in the program data folder,
// one Base64 line of the enciphered "user\npassword".
#include <QString>

QString credentials_file_path();
// Written owner-only through a temporary file; false when it cannot be.
bool write_credentials(const QString &path, quint64 key, const QString &user, const QString &password);
// `opened` tells whether the file could be read; the names are filled only
// when it deciphers to exactly a user and a password.
bool read_credentials(const QString &path, quint64 key, bool &opened, QString &user, QString &password);
void forget_credentials(const QString &path);
