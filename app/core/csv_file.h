#pragma once
// The program's one CSV form, for every table it hands to a spreadsheet and
// takes back: fields separated by ";", UTF-8 behind a byte-order mark (so
// that a spreadsheet in any locale reads the accents), every line ended by
// CR LF. A field holding a separator any spreadsheet may split at (";", ","
// or the tab), a quote or a line break is quoted (quotes doubled inside), so
// that every spreadsheet reads each cell whole, a number with a decimal comma
// as a number where the comma is the decimal point; a quoted field may span lines and reads back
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
// Each cell is written again by the one quoting rule above (a number with a
// decimal comma quoted), its formula guard as the line has it.
QByteArray csv_lines_content(const QStringList &lines);
bool write_csv_lines(const QString &path, const QStringList &lines, QString *error = nullptr);

// A CSV text cut into records at `delimiter` (empty: none).
struct csv_reading {
    QStringList records;             // each without its line end; a cell's own line break is a line feed
    std::vector<int> first_lines;    // the line of the text each record starts on, from 1
    std::vector<int> unsplit_lines;  // lines that no reading splits as the file shows: not to be taken
};
// A text is read two ways: the standard reading (RFC 4180), in which a quote
// at a field's start (a line start or after the delimiter) opens a field that
// may span lines and closes at a quote that is not doubled right before the
// delimiter, a line end or the end (a quote that closes nowhere so is a
// character of its field); and one record a line, quotes quoting only within
// it (a stray quote at a field's start, an inch mark, stay characters of
// their field). They differ only where the standard reading runs a record
// over lines. A file in the program's own form (every quote as standard,
// every line ending in CR LF, a line break inside a quoted field a bare line
// feed) is read the standard way. Elsewhere each record over lines decides
// for itself: its lines, one record each, when each has the number of fields
// most other records have (the header's, in a class list; the first line's
// when there are none) and there is no delimiter, its field over lines
// holds the delimiter before its first line break, as a stray quote's field
// holds the rest of its line, or it has not that number of fields whole; else the record whole when every quote of the
// file stands as standard or it has that number of fields whole (a cell over
// lines beside a stray quote elsewhere); else its lines, named as unsplit
// unless each has that number of fields. A line where a quote opens its last
// field and never closes is named as unsplit too (a record taken whole, by its
// first line): whether the field ends with the line nothing tells. A cell's
// own CR LF or CR reads as one line feed.
csv_reading csv_read_records(const QString &text, const QString &delimiter);
// The records of a text read at the delimiter its lines show (";", the tab
// or ","; see csv_delimiter_guess and csv_read_records).
QStringList csv_records(const QString &text);
// Records as a text that csv_read_records reads back to them, whatever
// delimiter the first reading took: to read them again at another. Each
// record ends in CR LF, as the program's own form, so that a record over
// lines reads back whole, also alone.
QString csv_text_of(const QStringList &records);
// The records of a file as the CSV imports read it (csv_records): UTF-8 (a
// leading byte-order mark dropped), or Windows-1252 when the bytes are no
// UTF-8 (a file a spreadsheet saved in the 8-bit form of Western Windows,
// which holds Latin-1's letters); any line end; false when it cannot be read.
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
