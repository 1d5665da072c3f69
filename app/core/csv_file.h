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
    // Records taken on one line where a quote opens a field and closes it in
    // no place (before the delimiter or the line's end): the quote is read as
    // a character, which the import says.
    std::vector<int> quote_lines;
};
// Each record is read on its own, so that a faulty quote reaches no record
// beyond its own. The standard reading (RFC 4180): a quote at a field's start
// (a line start or after the delimiter) opens a field that may span lines and
// closes at a quote that is not doubled right before the delimiter, a line
// end or the end (a quote that closes nowhere so is a character of its
// field). A record over lines is taken whole when every quote in it stands in
// place, its later lines hold no quote inside a field, and it has the fields
// of the file's title (its first record on one line that is not blank, past
// the lines of one field above the rows, "Class 1A", when a record of more
// follows them before any record over lines; by count, or by count without
// the empty fields a spreadsheet pads a line with), or it is in the
// program's own form (its line breaks bare line feeds in a file of CR LF
// lines). Else its quote is a faulty one: its first line is one record, its
// quotes quoting only within it (a stray quote, an inch mark, stay
// characters of their field), and the reading goes on from the next line;
// where the lines it ran over are not each of the title's fields (a cell
// over lines cut, or stray quotes: nothing tells which), they are all named
// as unsplit, one record each. A line where a quote opens its last field and
// never closes is named as unsplit too (a record taken whole, by its first
// line). A cell's own CR LF or CR reads as one line feed.
csv_reading csv_read_records(const QString &text, const QString &delimiter);
// The records of a text read at its delimiter (";", the tab or ","), chosen
// from the fields each reading gives, never from the characters of a quoted
// cell: the rule of csv_delimiter_guess over the records of the readings in
// which every quote stands in place, else of those that guessed no faulty
// quote's lines (else the one of them giving most fields), else of all (see
// csv_read_records).
QStringList csv_records(const QString &text);
// Records as a text that csv_read_records reads back to them, whatever
// delimiter the first reading took: to read them again at another. Each
// record ends in CR LF, as the program's own form, so that a record over
// lines reads back whole, also alone.
QString csv_text_of(const QStringList &records);
// The text of a CSV file's bytes: UTF-16 behind its byte-order mark (a
// spreadsheet's "Unicode" file); else UTF-8 (a leading byte-order mark
// dropped), or Windows-1252 when the bytes are no UTF-8 (a file a
// spreadsheet saved in the 8-bit form of Western Windows, which holds
// Latin-1's letters).
QString csv_file_text(QByteArray bytes);
// The records of a file as the CSV imports read it (csv_file_text, then
// csv_records); any line end; false when it cannot be read.
bool read_csv_lines(const QString &path, QStringList &lines, QString *error = nullptr);
// The fields of one record cut at `delimiter`; quoted fields lose their
// quotes (doubled quotes inside become one); a quote that does not close
// before the delimiter or the end of the record is a character of its field,
// as are quotes inside a field. A formula guard "'" written
// by csv_field goes again, so a field reads back as the cell it was written from.
QStringList split_csv_line(const QString &line, const QString &delimiter);

// The delimiter of an import's lines: ";" or the tab when the lines longer
// than `longer_than` characters split at it into at least two fields on
// average (the mean truncated to whole fields; fields as split_csv_line cuts
// them, so that a quoted cell's characters split nothing); when both do, the
// larger mean, ";" on a tie; when neither does, "," on the same rule; else
// empty. Only the delimiters at which every such line's quotes stand in
// place (a quote opening a field, closing it, or doubled inside it) count,
// when there is one; when those give none, each delimiter counts the fields
// of the lines whose quotes stand in place at it.
QString csv_delimiter_guess(const QStringList &lines, int longer_than);
