/*
 * Turns text into Latin-1 bytes and back, and checks or mends scan names for use in a row. Whole
 * contents are converted line by line, each line decoded on its own and encoded again.
 */
#include "correction/latin1_text.h"
#include "app/core/latin1_faults.h"
#include "app/core/text_helpers.h"

QByteArray to_latin1_bytes(const QString &text) { return nearest_latin1_text(text).toLatin1(); }

QString result_line_text(const QByteArray &line) { return utf8_or_latin1(line); }

QByteArray result_lines_in_latin1(const QByteArray &content)
{
    QByteArray out;
    out.reserve(content.size());
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        // One past the line feed, or the end of the content for a last line without one, so
        // `start` moves on in each pass.
        end = end < 0 ? content.size() : end + 1;
        qsizetype text_end = end;
        // For "ab\r\n", `end` is 4 and `text_end` 2: "ab" is converted and the two end bytes are
        // copied.
        while (text_end > start && (content.at(text_end - 1) == '\n' || content.at(text_end - 1) == '\r'))
            --text_end;
        out += to_latin1_bytes(result_line_text(content.mid(start, text_end - start)));
        out += content.mid(text_end, end - text_end);
        start = end;
    }
    return out;
}

namespace {
// Control characters (line ends, tabs) would break the row into lines.
bool breaks_row(unsigned int c) { return c == ',' || c == '"' || c < 0x20; }
}  // namespace

QByteArray row_safe_file_name(const QString &file_name)
{
    // Converted first, so that a comma or quote coming out of the conversion is replaced too.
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
