#include "server/password_verify.h"

#include <sodium.h>

#include <cstring>

bool password_matches(const char *encoded_hash, std::size_t hash_size, const char *password,
                      std::size_t password_size)
{
    // The library reads the hash up to its terminating zero, within its size.
    char hash[crypto_pwhash_STRBYTES];
    if (hash_size == 0 || hash_size >= sizeof hash || std::memchr(encoded_hash, 0, hash_size))
        return false;
    std::memcpy(hash, encoded_hash, hash_size);
    hash[hash_size] = 0;
    return crypto_pwhash_str_verify(hash, password, password_size) == 0;
}
