#include "correction/latin1_text.h"

QByteArray to_latin1_bytes(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        out.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
    return out;
}

QByteArray row_safe_file_name(const QString &file_name)
{
    QByteArray out = to_latin1_bytes(file_name);
    out.replace(',', '_');
    out.replace('"', '_');
    return out;
}
