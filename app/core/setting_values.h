#pragma once
// Values of the KEY:value lines of the settings (the user configuration, a
// result file's header). A value is written as typed when its line reads it
// back so. One whose cells hold what its line cannot carry (a line break, or
// a separator of its key's value) is written under its key followed by "%",
// each "%", line break, ":", ";" and "|" of its cells as "%" and two hex
// digits, so that it reads back exactly. Before it stays the plain line an
// earlier program reads, the cells with the replacements that program made:
// a program that knows no escaped key keeps what it kept before, and one that
// reads both keeps the last it reads, the escaped one, whole. Older files
// have no such key: they read as before. Widget-free.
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
// How the value of a key is laid out: rows joined by `row_separator`, the
// cells of each by `cell_separator` (none: one), the characters a cell may
// not hold in a plain line, and what an earlier program put in their place.
struct setting_form {
    QChar row_separator, cell_separator;
    QString reserved;
    QString (*plain_cell)(const QString &) = nullptr;
};
// The lines of `key` whose value is `rows`: the plain line as typed when no
// cell holds a line break or a character of `form.reserved`; else the plain
// line an earlier program reads (each cell through `form.plain_cell`, a line
// break a blank), then the escaped line.
QStringList setting_lines(const QString &key, const std::vector<QStringList> &rows, const setting_form &form = {});
// For each line, whether a reader passes over it: of a key written both
// ways, the plain line while it is what the escaped line's value writes
// plainly; else the escaped one (an earlier program wrote the plain line
// anew and kept the other). `form_of` gives a key's form, null for a key
// that has none.
std::vector<bool> setting_lines_passed_over(const std::vector<QString> &lines,
                                            const setting_form *(*form_of)(const QString &key));
