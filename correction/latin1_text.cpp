#include "correction/latin1_text.h"

QByteArray to_latin1_bytes(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        out.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
    return out;
}

namespace {
// Control characters (line ends, tabs) would break the row into lines.
bool breaks_row(unsigned int c) { return c == ',' || c == '"' || c < 0x20; }
}  // namespace

QByteArray row_safe_file_name(const QString &file_name)
{
    QByteArray out = to_latin1_bytes(file_name);
    for (char &c : out)
        if (breaks_row(static_cast<unsigned char>(c)))
            c = '_';
    return out;
}

bool name_breaks_rows(const QString &file_name)
{
    for (const QChar c : file_name)
        if (breaks_row(c.unicode()) || c.unicode() > 0xFF)
            return true;
    return false;
}
