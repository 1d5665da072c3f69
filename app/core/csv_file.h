#pragma once
// The program's one CSV form, for every table it hands to a spreadsheet and
// takes back: fields separated by ";", UTF-8 without byte-order mark, the
// platform's line ends. A field holding the separator, a quote or a line
// break is quoted (quotes doubled inside). A field that starts with "=",
// "+", "-" or "@" and is no number gets a leading "'", so that a spreadsheet
// never runs it as a formula. Widget-free.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

inline constexpr QChar kCsvSeparator = QLatin1Char(';');

// One field as it is written.
QString csv_field(const QString &cell);
// One line without its end: the fields, each through csv_field, joined by ";".
QString csv_line(const QStringList &cells);
// How the lines of a file end: by default the platform's line end after
// every line; the results' reports and custom values end theirs in CR LF,
// and a report's last line in nothing.
struct csv_line_ends {
    bool crlf = false;
    bool after_last_line = true;
};
// The whole file: each row a line (an empty row is an empty line), as UTF-8 bytes.
QByteArray csv_content(const std::vector<QStringList> &rows, const csv_line_ends &ends = {});
// Writes the rows through the program's file replacement; false with the
// reason in `error` when the file could not be written whole.
bool write_csv_file(const QString &path, const std::vector<QStringList> &rows, QString *error = nullptr,
                    const csv_line_ends &ends = {});
// Lines already in CSV form (cells joined by ";", free texts through
// csv_field), each followed by a line end; a line feed inside a line is
// written as that line end too.
QByteArray csv_lines_content(const QStringList &lines, const csv_line_ends &ends = {});
bool write_csv_lines(const QString &path, const QStringList &lines, QString *error = nullptr,
                     const csv_line_ends &ends = {});

// The lines of a text file as the CSV imports read it: UTF-8 (a leading
// byte-order mark dropped), or Latin-1 when the bytes are no UTF-8 (a file a
// spreadsheet saved in the old 8-bit form); any line end; false when it
// cannot be read.
bool read_csv_lines(const QString &path, QStringList &lines, QString *error = nullptr);
// The fields of one line cut at `delimiter`; quoted fields lose their quotes
// (doubled quotes inside become one), and a formula guard "'" written by
// csv_field goes again, so a field reads back as the cell it was written from.
QStringList split_csv_line(const QString &line, const QString &delimiter);

// The delimiter of an import's lines: ";" or the tab when the lines longer
// than `longer_than` characters split at it into at least two fields on
// average (the mean truncated to whole fields); when both do, the larger
// mean, ";" on a tie; empty when neither does.
QString csv_delimiter_guess(const QStringList &lines, int longer_than);
