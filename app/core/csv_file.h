#pragma once
// The program's one CSV form, for every table it hands to a spreadsheet and
// takes back: fields separated by ";", UTF-8 behind a byte-order mark (so
// that a spreadsheet in any locale reads the accents), every line ended by
// CR LF. A field holding the separator, a quote or a line break is quoted
// (quotes doubled inside); a quoted field may span lines and reads back
// whole. A field that a spreadsheet would run as a formula (it starts with
// "=", "+", "-" or "@" and is no number, after any leading "'") gets one more
// leading "'", which the import takes off again, so that every field reads
// back as it was typed. Widget-free.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

inline constexpr QChar kCsvSeparator = QLatin1Char(';');

// One field as it is written.
QString csv_field(const QString &cell);
// One line without its end: the fields, each through csv_field, joined by ";".
QString csv_line(const QStringList &cells);
// The whole file: the byte-order mark, then each row a line (an empty row is
// an empty line), as UTF-8 bytes. A cell's own line break is a bare line
// feed, as spreadsheets write it, so that it never reads as a line end.
QByteArray csv_content(const std::vector<QStringList> &rows);
// Writes the rows through the program's file replacement; false with the
// reason in `error` when the file could not be written whole.
bool write_csv_file(const QString &path, const std::vector<QStringList> &rows, QString *error = nullptr);
// Lines already in CSV form (cells joined by ";", free texts through
// csv_field), each followed by a line end; a line feed inside a line is
// written as that line end too, but inside a quoted field as a bare line feed.
QByteArray csv_lines_content(const QStringList &lines);
bool write_csv_lines(const QString &path, const QStringList &lines, QString *error = nullptr);

// The records of a CSV text: its lines, except that a line break inside a
// quoted field stays in its record, as a line feed. A quote opens a field at
// a line start or after ";", a tab or ","; it quotes only when it closes
// before a line end, the end of the text, or the separator it opened after
// (any of the three at a line start). A quote that does not close so quotes
// nothing, and its line is a record of its own. So is the line of a quote
// whose field would run past a line end with that separator before it: a
// record cut short by a stray quote, whatever quote follows; a field at a
// line start that closes before a separator is of that one, the other two
// being text in it. In a text whose
// lines end in CR LF, a bare line feed inside a quoted field is the cell's
// own line break and spans lines whatever the field holds.
QStringList csv_records(QString text);
// The records of a file as the CSV imports read it: UTF-8 (a leading
// byte-order mark dropped), or Latin-1 when the bytes are no UTF-8 (a file a
// spreadsheet saved in the old 8-bit form); any line end; false when it
// cannot be read.
bool read_csv_lines(const QString &path, QStringList &lines, QString *error = nullptr);
// The fields of one record cut at `delimiter`; quoted fields lose their
// quotes (doubled quotes inside become one); a quote that does not close
// before the delimiter or the end of the record is a character of its field,
// as are quotes inside a field. A formula guard "'" written
// by csv_field goes again, so a field reads back as the cell it was written from.
QStringList split_csv_line(const QString &line, const QString &delimiter);

// The delimiter of an import's lines: ";" or the tab when the lines longer
// than `longer_than` characters split at it into at least two fields on
// average (the mean truncated to whole fields); when both do, the larger
// mean, ";" on a tie; when neither does, "," on the same rule; else empty.
QString csv_delimiter_guess(const QStringList &lines, int longer_than);
