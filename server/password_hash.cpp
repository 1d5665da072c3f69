/*
 * Makes and checks encoded Argon2 hashes through libsodium, and reads from a hash how much memory
 * its check will need. init() has to succeed before hashes are made or checked.
 */
#include "server/password_hash.h"

#include "server/password_verify.h"

#include <QRegularExpression>

#include <sodium.h>

namespace password_hash {

bool init()
{
    // sodium_init gives 1 when the library was already started, which is a success too.
    return sodium_init() >= 0;
}

QByteArray hash(const QByteArray &password, Strength strength)
{
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops =
        strength == Strength::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const size_t mem =
        strength == Strength::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    if (crypto_pwhash_str_alg(out, password.constData(), size_t(password.size()), ops, mem,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QByteArray(out);
}

bool verify(const QByteArray &encoded_hash, const QByteArray &password)
{
    return password_matches(encoded_hash.constData(), size_t(encoded_hash.size()), password.constData(),
                            size_t(password.size()));
}

qint64 verify_memory_bytes(const QByteArray &encoded_hash)
{
    // "$argon2id$v=19$m=65536,t=2,p=1$...": m counts KiB.
    static const QRegularExpression memory(QStringLiteral("^\\$argon2i?d?\\$(?:v=\\d+\\$)?m=(\\d{1,10}),"));
    // The parameters stand at the front of the encoded string, so its first 64 characters are
    // enough.
    const QRegularExpressionMatch m = memory.match(QString::fromLatin1(encoded_hash.left(64)));
    bool ok = false;
    const qint64 kib = m.hasMatch() ? m.captured(1).toLongLong(&ok) : 0;
    // m=65536 gives 65536 * 1024 = 67108864 bytes. Ten digits at most keep the product far below
    // the qint64 limit.
    return ok && kib > 0 ? kib * 1024 : qint64(crypto_pwhash_MEMLIMIT_INTERACTIVE);
}

}  // namespace password_hash
