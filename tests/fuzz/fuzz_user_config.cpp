// The user configuration file on any content.
#include "mainwindow/user_config.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Invalid UTF-8 becomes replacement characters, so any bytes reach the parser.
    const user_config_read read =
        parse_user_config_text(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Every value is tried as a number, whatever its key.
    for (const user_config_entry &e : read.entries)
        config_number(e.value);
    return 0;
}
