#pragma once
// Argon2id password hashes (libsodium). Only hashes are ever stored.
#include <QByteArray>

namespace password_hash {

enum class Strength {
    Interactive,  // what accounts get
    Minimal       // the library's floor; only for tests that create many accounts
};

// False when libsodium cannot be started.
bool init();
// The encoded hash string, or an empty array when hashing failed.
QByteArray hash(const QByteArray &password, Strength strength = Strength::Interactive);
bool verify(const QByteArray &encoded_hash, const QByteArray &password);
// The memory a check against `encoded_hash` takes, as its parameters ask;
// that of a new account's hash when they cannot be read.
qint64 verify_memory_bytes(const QByteArray &encoded_hash);

}  // namespace password_hash
