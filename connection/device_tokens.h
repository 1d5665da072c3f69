#pragma once
// The token each user's last successful login on this machine got from the
// server, which lets her next login past the refusal delay that other
// clients' wrong passwords for her name cause. "dev.c" in the program data
// folder, one "user<TAB>token" line each, the most recent first, kept with
// the care of the remembered credentials (credentials_file.h). Never shown.
#include <QString>

QString device_tokens_path();
// The form of a token the server gives.
bool is_device_token(const QString &text);
// Empty when the machine keeps none for `user`.
QString device_token_of(const QString &path, quint64 key, const QString &user);
// Replaces `user`'s token; the oldest users' go when the file would grow too large.
bool keep_device_token(const QString &path, quint64 key, const QString &user, const QString &token,
                       QString *error = nullptr);
