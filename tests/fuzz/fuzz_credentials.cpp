// The remembered-credentials reader on any file content.
#include "connection/credentials_cipher.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The arguments are fixed so that an input gives the same result on every run.
    const credentials_cipher cipher(Q_UINT64_C(0x0123456789abcdef), 1);
    if (cipher.decipher_bytes(bytes).size() > credentials_cipher::kMaxPlainBytes)
        std::abort();
    // Latin-1 turns each byte into one character, so the text form sees the whole input.
    cipher.decipher_text(QString::fromLatin1(bytes));
    return 0;
}
