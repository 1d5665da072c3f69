#pragma once
// Result and box files hold one byte per character: Latin-1, "?" for what
// Latin-1 lacks. Never the locale's encoding.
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
