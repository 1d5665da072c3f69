#pragma once
// The one comparison of a password against its Argon2id hash, free of Qt so
// that the check helper stays small to start.
#include <cstddef>

// False as well when the hash cannot be read or its memory cannot be had.
bool password_matches(const char *encoded_hash, std::size_t hash_size, const char *password,
                      std::size_t password_size);
