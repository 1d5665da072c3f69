// zorvik-password-check: one password check for the server, in a process of
// its own. Reads the encoded hash, a newline and the password on standard
// input up to its end; exits 0 when they match, 1 when not, 2 on a failure.
#include "server/password_verify.h"

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

int main()
{
    // Far beyond any request the server accepts.
    constexpr std::size_t kMaxInput = 64 * 1024 * 1024;
    std::string input;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || input.size() + std::size_t(n) > kMaxInput)
            return 2;
        input.append(buffer, std::size_t(n));
    }
    const std::size_t newline = input.find('\n');
    if (newline == std::string::npos || sodium_init() < 0)
        return 2;
    const bool matches =
        password_matches(input.data(), newline, input.data() + newline + 1, input.size() - newline - 1);
    sodium_memzero(&input[0], input.size());
    return matches ? 0 : 1;
}
