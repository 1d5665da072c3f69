/*
 * Makes login tokens, takes presented ones apart and matches them with the store. Both make and
 * split reduce a token to the same parts, a selector to look up and a hash of the secret, so issue
 * can store what trusted_selector later compares.
 */
#include "server/device_token.h"

#include "server/user_store.h"

#include <sodium.h>

namespace device_token {
namespace {
QByteArray secret_hash(const unsigned char *secret)
{
    QByteArray hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), size_t(hash.size()), secret, kSecretBytes,
                       nullptr, 0);
    return hash;
}

bool is_lower_hex(const QByteArray &text)
{
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}
}  // namespace

// The 40 random bytes become 80 hex characters: the first 16 are the selector, and the hash covers
// the raw bytes 8 to 39, not their hex form.
QByteArray make(parts &stored)
{
    unsigned char bytes[kSelectorBytes + kSecretBytes];
    randombytes_buf(bytes, sizeof bytes);
    const QByteArray token = QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes).toHex();
    stored.selector = token.left(2 * kSelectorBytes);
    stored.secret_hash = secret_hash(bytes + kSelectorBytes);
    sodium_memzero(bytes, sizeof bytes);
    return token;
}

bool split(const QByteArray &token, parts &out)
{
    // fromHex skips characters that are not hex digits, so this check ensures the 32 bytes that
    // secret_hash reads. Lower case only, as toHex writes it, gives each token one spelling.
    if (token.size() != kTokenChars || !is_lower_hex(token))
        return false;
    QByteArray secret = QByteArray::fromHex(token.mid(2 * kSelectorBytes));
    out.selector = token.left(2 * kSelectorBytes);
    out.secret_hash = secret_hash(reinterpret_cast<const unsigned char *>(secret.constData()));
    sodium_memzero(secret.data(), size_t(secret.size()));
    return true;
}

bool same_secret(const QByteArray &stored_hash, const QByteArray &presented_hash)
{
    // The sizes are tested first because sodium_memcmp reads a fixed number of bytes from both
    // sides.
    return stored_hash.size() == crypto_generichash_BYTES && presented_hash.size() == crypto_generichash_BYTES &&
           sodium_memcmp(stored_hash.constData(), presented_hash.constData(), crypto_generichash_BYTES) == 0;
}

QByteArray trusted_selector(UserStore &store, const QString &user, const QByteArray &token)
{
    parts presented;
    QString owner;
    QByteArray stored_hash;
    if (user.isEmpty() || !split(token, presented) || !store.device_token(presented.selector, owner, stored_hash))
        return {};
    // Both are checked, whatever the first says.
    const bool secret_matches = same_secret(stored_hash, presented.secret_hash);
    return secret_matches && owner == user ? presented.selector : QByteArray();
}

QByteArray issue(UserStore &store, const QString &user)
{
    parts stored;
    const QByteArray token = make(stored);
    // A token that was not stored could never be recognised, so it is not handed out.
    return store.add_device_token(user, stored.selector, stored.secret_hash) ? token : QByteArray();
}

}  // namespace device_token
