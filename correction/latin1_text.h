#pragma once
// Result and box files hold one byte per character: Latin-1, a character it
// lacks in its nearest form (nearest_latin1_text: "'" for "’", "EUR" for
// "€"), never "?". Never the locale's encoding.
#include <QByteArray>
#include <QString>

QByteArray to_latin1_bytes(const QString &text);
// A scan's file name as a row field: a comma, a double quote or a control
// character would split the row or end the link formula early, so each
// becomes "_".
QByteArray row_safe_file_name(const QString &file_name);
// Whether a scan's name holds such a character, or one Latin-1 lacks (the
// row would name another file): the run renames such a scan.
bool name_breaks_rows(const QString &file_name);

// One line of a result or box file as text: Latin-1, unless it is UTF-8
// holding more than ASCII (an earlier run wrote survey titles so; Latin-1
// text of accented letters is never UTF-8 too).
QString result_line_text(const QByteArray &line);
// The bytes with every such UTF-8 line written again in Latin-1; the line
// ends as they were.
QByteArray result_lines_in_latin1(const QByteArray &content);
