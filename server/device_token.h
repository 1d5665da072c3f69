#pragma once
// The token a program keeps from its last successful login of a user on its
// machine: a public selector and a secret, both random, sent as hex. The
// server keeps only the selector and a hash of the secret; a login that
// carries a valid token for its name is let past the name's refusal delay,
// into one of the token's own.
#include <QByteArray>
#include <QString>

class UserStore;

namespace device_token {

inline constexpr int kSelectorBytes = 8;
inline constexpr int kSecretBytes = 32;
// The longest token a client may send: anything longer is not one of ours.
inline constexpr int kTokenChars = 2 * (kSelectorBytes + kSecretBytes);

struct parts {
    QByteArray selector;     // hex, the database key
    QByteArray secret_hash;  // of the secret's bytes
};

// A new token for the wire, and what the server stores of it.
QByteArray make(parts &stored);
// False when `token` does not have a token's form.
bool split(const QByteArray &token, parts &out);
// Compares two secret hashes in constant time.
bool same_secret(const QByteArray &stored_hash, const QByteArray &presented_hash);

// The selector of `token` when it is a valid token of `user`; otherwise empty.
QByteArray trusted_selector(UserStore &store, const QString &user, const QByteArray &token);
// A new token of `user`, stored; empty when it could not be.
QByteArray issue(UserStore &store, const QString &user);

}  // namespace device_token
