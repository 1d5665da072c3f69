#pragma once
// Values of the KEY:value lines of the settings (the user configuration, a
// result file's header). A value is written as typed when its line reads it
// back so. One whose cells hold what its line cannot carry (a line break, or
// a separator of its key's value) is written under its key followed by "%",
// each "%", line break, ":", ";" and "|" of its cells as "%" and two hex
// digits, so that it reads back exactly. Older files have no such key: they
// read as before, and an older program skips the line. Widget-free.
#include <QString>
#include <QStringList>
#include <vector>

inline constexpr QChar kEscapedKeyMark = QLatin1Char('%');

// A cell in the escaped form.
QString escaped_setting_cell(const QString &cell);
// The cell an escaped one was written from; a "%" without two hex digits stays.
QString unescaped_setting_cell(const QString &cell);
// Whether any character of `cell` is a line break or one of `reserved`.
bool setting_cell_needs_escape(const QString &cell, const QString &reserved);
// The key of a line and whether its value is escaped: "KEY%" gives "KEY" and true.
QString setting_key(const QString &written, bool *escaped);
// The line of `key` whose value is `rows` joined by `row_separator`, the
// cells of each by `cell_separator`: as typed when no cell holds a line break
// or a character of `reserved`, else escaped.
QString setting_line(const QString &key, const std::vector<QStringList> &rows, QChar row_separator = QChar(),
                     QChar cell_separator = QChar(), const QString &reserved = QString());
