#include "app/core/csv_file.h"
#include "app/core/file_replace.h"
#include "app/core/text_helpers.h"
#include "app/core/typed_number.h"
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace {
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kLineEnd[] = "\r\n";

// Decimal numbers with a point or a comma: "-1000", "-2.5", "+3,75".
bool is_number(const QString &text) { return parse_typed_number(text).has_value(); }

bool starts_like_formula(const QString &cell)
{
    if (cell.isEmpty())
        return false;
    const QChar c = cell.at(0);
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@');
}

// A cell that gets a guard: a spreadsheet would run it as a formula once its
// leading "'" are gone. A cell that already starts with "'" gets one more, so
// that taking one off on import gives it back as typed.
bool needs_guard(const QString &cell)
{
    qsizetype quotes = 0;
    while (quotes < cell.size() && cell.at(quotes) == QLatin1Char('\''))
        ++quotes;
    const QString rest = cell.mid(quotes);
    return starts_like_formula(rest) && !is_number(rest);
}

// ";" or the tab when its lines split at it into at least two fields on
// average (the mean truncated to whole fields, as a count of fields is), the
// larger mean when both do, ";" on a tie; else "," on the same rule.
QString delimiter_of_means(const long fields[3], long counted)
{
    long mean[3];
    for (int k = 0; k < 3; ++k)
        mean[k] = counted ? fields[k] / counted : 0;
    const bool by_semicolon = mean[0] >= 2, by_tab = mean[1] >= 2;
    if (by_semicolon && (!by_tab || mean[0] >= mean[1]))
        return QStringLiteral(";");
    if (by_tab)
        return QStringLiteral("\t");
    if (mean[2] >= 2)
        return QStringLiteral(",");
    return QString();
}

// A field a spreadsheet reads whole whatever it splits at: quoted (quotes
// doubled inside) when it holds a separator any spreadsheet may split at
// (";", ",", the tab), a quote or a line break.
QString quoted_if_needed(QString cell)
{
    for (const QChar c : cell)
        if (c == kCsvSeparator || c == QLatin1Char(',') || c == QLatin1Char('\t') || c == QLatin1Char('"') ||
            c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            return QLatin1Char('"') + cell + QLatin1Char('"');
        }
    return cell;
}

// The byte-order mark, then each row of fields (formula guards in place) a
// line ended by CR LF; a cell's own CR LF or CR is one bare line feed, as
// spreadsheets write it, so that it never reads as a line end.
QByteArray file_of_fields(const std::vector<QStringList> &rows)
{
    QByteArray out(kByteOrderMark);
    for (const QStringList &row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (QString cell : row) {
            cell.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            cell.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            fields << quoted_if_needed(cell);
        }
        out += fields.join(kCsvSeparator).toUtf8();
        out += kLineEnd;
    }
    return out;
}

// Lines in CSV form cut into records: a line break outside a quoted field ends one.
QStringList records_of_lines(const QStringList &lines)
{
    QStringList out;
    for (QString line : lines) {
        line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        bool quoted = false, field_start = true;
        qsizetype start = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (quoted) {
                if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"'))
                    ++i;
                else if (c == QLatin1Char('"'))
                    quoted = false;
                continue;
            }
            if (c == QLatin1Char('\n')) {
                out << line.mid(start, i - start);
                start = i + 1;
                field_start = true;
                continue;
            }
            quoted = c == QLatin1Char('"') && field_start;
            field_start = c == kCsvSeparator;
        }
        out << line.mid(start);
    }
    return out;
}

QStringList fields_as_written(const QString &line, const QString &delimiter);
}  // namespace

QString csv_field(const QString &cell)
{
    return quoted_if_needed(needs_guard(cell) ? QLatin1Char('\'') + cell : cell);
}

QString csv_line(const QStringList &cells)
{
    QStringList fields;
    fields.reserve(cells.size());
    for (const QString &cell : cells)
        fields << csv_field(cell);
    return fields.join(kCsvSeparator);
}

QByteArray csv_content(const std::vector<QStringList> &rows)
{
    std::vector<QStringList> fields;
    fields.reserve(rows.size());
    for (QStringList row : rows) {
        for (QString &cell : row)
            if (needs_guard(cell))
                cell.prepend(QLatin1Char('\''));
        fields.push_back(row);
    }
    return file_of_fields(fields);
}

bool write_csv_file(const QString &path, const std::vector<QStringList> &rows, QString *error)
{
    return write_file_replacing(path, csv_content(rows), error);
}

QByteArray csv_lines_content(const QStringList &lines)
{
    // Each cell again through the one quoting rule, its guard as the line has it.
    std::vector<QStringList> rows;
    for (const QString &record : records_of_lines(lines))
        rows.push_back(fields_as_written(record, QString(kCsvSeparator)));
    return file_of_fields(rows);
}

bool write_csv_lines(const QString &path, const QStringList &lines, QString *error)
{
    return write_file_replacing(path, csv_lines_content(lines), error);
}

namespace {
// Where the quoted field opened by the quote at `open` ends (just after its
// closing quote, doubled quotes being one quote inside), when that closing
// quote stands right before `delimiter` or the end of `text`; -1 otherwise.
qsizetype quoted_field_end(QStringView text, qsizetype open, QStringView delimiter)
{
    const qsizetype n = text.size();
    for (qsizetype i = open + 1; i < n; ++i) {
        if (text.at(i) != QLatin1Char('"'))
            continue;
        if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
            ++i;
            continue;
        }
        return i + 1 == n || (!delimiter.isEmpty() && text.sliced(i + 1).startsWith(delimiter)) ? i + 1 : -1;
    }
    return -1;
}

// Calls `field(from, to, quoted)` for each field of `line` as split_csv_line cuts it.
template <class Field>
void for_each_field(QStringView line, QStringView delimiter, Field field)
{
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (true) {
        const qsizetype end =
            i < n && line.at(i) == QLatin1Char('"') ? quoted_field_end(line, i, delimiter) : qsizetype(-1);
        qsizetype next = delimiter.isEmpty() ? -1 : line.indexOf(delimiter, end > 0 ? end : i);
        if (next < 0)
            next = n;
        field(i, end > 0 ? end : next, end > 0);
        if (next >= n)
            return;
        i = next + delimiter.size();
    }
}

qsizetype field_count(QStringView line, QStringView delimiter)
{
    qsizetype count = 0;
    for_each_field(line, delimiter, [&](qsizetype, qsizetype, bool) { ++count; });
    return count;
}

// The fields of a record at `delimiter`, quoted ones without their quotes, a
// formula guard kept.
QStringList fields_as_written(const QString &line, const QString &delimiter)
{
    if (delimiter.isEmpty())
        return {line};
    QStringList fields;
    for_each_field(line, delimiter, [&](qsizetype from, qsizetype to, bool quoted) {
        QString field = quoted ? line.mid(from + 1, to - from - 2) : line.mid(from, to - from);
        if (quoted)
            field.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        fields << field;
    });
    return fields;
}

struct text_span {
    qsizetype start = 0, end = 0;  // [start, end) of the text
};

// One record as the standard reading (RFC 4180) cuts it from a line's start.
struct record_scan {
    text_span record;              // without its line end
    std::vector<text_span> lines;  // its lines, without their ends
    qsizetype next = 0;            // where the next record starts
    // Every quote that opens a field closes it right before the delimiter, a
    // line end or the end (a quote opening a line's last field that never
    // closes aside).
    bool in_place = true;
    // A quote opens its line's last field and never closes: nothing tells
    // whether the field ends with the line.
    bool unclosed = false;
    // A quote stands inside a field that it did not open (an inch mark, or a
    // cell's quote read at a delimiter that is not the file's); on a line
    // after the record's first, a stray quote's mate more likely than a cell's end.
    bool quote_inside = false, quote_inside_later = false;
    // Every line break inside a quoted field is a bare line feed, and the
    // record ends in CR LF or the text: the program's own form.
    bool own_form = true;
    bool over_lines() const { return lines.size() > 1; }
};

class record_scanner {
public:
    record_scanner(const QString &text, QStringView delimiter)
        : s_(text.constData()), n_(text.size()), text_(text), delimiter_(delimiter)
    {
    }

    qsizetype size() const { return n_; }

    // The record that starts at `from`, a line's start.
    record_scan scan(qsizetype from) const
    {
        record_scan r;
        r.record.start = from;
        qsizetype i = from, line_start = from;
        bool field_start = true;
        while (i < n_) {
            if (const int length = line_end_at(i)) {
                r.own_form = r.own_form && length == 2;
                r.record.end = i;
                r.lines.push_back({line_start, i});
                r.next = i + length;
                return r;
            }
            if (field_start && s_[i] == QLatin1Char('"')) {
                const qsizetype close = closing_quote(i);
                if (close >= 0 && (close + 1 == n_ || line_end_at(close + 1) || delimiter_at(close + 1))) {
                    for (qsizetype k = i + 1; k < close; ++k)
                        if (const int length = line_end_at(k)) {
                            r.own_form = r.own_form && s_[k] == QLatin1Char('\n');
                            r.lines.push_back({line_start, k});
                            line_start = k + length;
                            k += length - 1;
                        }
                    i = close + 1;
                    field_start = false;
                    continue;
                }
                if (rest_of_line_bare(i))
                    r.unclosed = true;
                else
                    r.in_place = false;
            }
            if (delimiter_at(i)) {
                i += delimiter_.size();
                field_start = true;
                continue;
            }
            if (!field_start && s_[i] == QLatin1Char('"')) {
                r.quote_inside = true;
                r.quote_inside_later = r.quote_inside_later || !r.lines.empty();
            }
            field_start = false;
            ++i;
        }
        r.record.end = n_;
        r.lines.push_back({line_start, n_});
        r.next = n_;
        return r;
    }

private:
    bool delimiter_at(qsizetype at) const
    {
        return !delimiter_.isEmpty() && s_[at] == delimiter_.front() &&
               (delimiter_.size() == 1 || QStringView(text_).sliced(at).startsWith(delimiter_));
    }
    // The length of the line end at `at` (2 for CR LF), 0 for none.
    int line_end_at(qsizetype at) const
    {
        if (s_[at] == QLatin1Char('\n'))
            return 1;
        if (s_[at] == QLatin1Char('\r'))
            return at + 1 < n_ && s_[at + 1] == QLatin1Char('\n') ? 2 : 1;
        return 0;
    }
    // The first quote after `open` that is no doubled one, -1 for none: the
    // next quote at the latest, so that stray quotes cost one pass.
    qsizetype closing_quote(qsizetype open) const
    {
        for (qsizetype j = open + 1; j < n_; ++j) {
            if (s_[j] != QLatin1Char('"'))
                continue;
            if (j + 1 < n_ && s_[j + 1] == QLatin1Char('"')) {
                ++j;
                continue;
            }
            return j;
        }
        return -1;
    }
    // Whether the rest of the line after `at` holds neither the delimiter nor a quote.
    bool rest_of_line_bare(qsizetype at) const
    {
        for (qsizetype j = at + 1; j < n_ && !line_end_at(j); ++j)
            if (s_[j] == QLatin1Char('"') || delimiter_at(j))
                return false;
        return true;
    }

    const QChar *s_;
    qsizetype n_;
    const QString &text_;
    QStringView delimiter_;
};

// The number of fields of a record, its trailing empty ones (a spreadsheet's
// padding) left out; at least one.
qsizetype fields_unpadded(QStringView record, QStringView delimiter)
{
    qsizetype count = 0, filled = 1;
    for_each_field(record, delimiter, [&](qsizetype from, qsizetype to, bool quoted) {
        ++count;
        if (quoted || to > from)
            filled = count;
    });
    return filled;
}

// The fields of the file's rows, from its title: its first record that is
// not blank, past the lines of one field above the rows ("Class 1A") when a
// record of more follows them before any record over lines (a file of one
// column has a cell over lines first). A record over lines that opens the
// file is the title only when no record on one line of more fields follows,
// for a stray quote may have made it. Read from the records the standard
// reading cuts one after another.
struct title_fields {
    qsizetype raw = 0, unpadded = 0;  // 0: no title, nothing to tell a record by
    bool fits(QStringView record, QStringView delimiter) const
    {
        return raw == 0 || field_count(record, delimiter) == raw || fields_unpadded(record, delimiter) == unpadded;
    }
};

title_fields title_of(const QString &text, const record_scanner &scanner, QStringView delimiter)
{
    const auto span_of = [&](const text_span &span) { return QStringView(text).sliced(span.start, span.end - span.start); };
    std::optional<text_span> first_single, opening_over_lines, title;
    bool crossed = false;
    for (qsizetype at = 0; at < scanner.size() && !title;) {
        const record_scan r = scanner.scan(at);
        at = r.next;
        if (r.record.start == r.record.end)
            continue;
        const bool wide = fields_unpadded(span_of(r.record), delimiter) >= 2;
        if (r.over_lines()) {
            if (!crossed && !first_single)
                opening_over_lines = r.record;
            crossed = true;
        } else if (opening_over_lines) {
            if (wide)
                title = r.record;
        } else {
            if (!first_single)
                first_single = r.record;
            if (crossed)
                title = first_single;
            else if (wide)
                title = r.record;
        }
    }
    if (!title)
        title = opening_over_lines ? opening_over_lines : first_single;
    title_fields t;
    if (title) {
        t.raw = field_count(span_of(*title), delimiter);
        t.unpadded = fields_unpadded(span_of(*title), delimiter);
    }
    return t;
}

// The records of a text at a delimiter, and how well its quotes read.
struct records_read {
    csv_reading reading;
    bool clean = true;  // every record read the standard way: no quote made a guess of lines
    bool tidy = true;   // clean, and every quote of the text opens and closes a field or is doubled in one
};

// Each record the standard way when it stands whole: on one line; or over
// lines with every quote in place, its later lines free of stray quotes, and
// the title's fields (or in the program's own form). A record over lines
// that does not stand whole is a faulty quote's: its first line is read
// alone, the reading starting again on the next line, so that the fault
// reaches no record beyond; when the lines it ran over are not each a row of
// the title's fields, they are all named, none guessed.
records_read read_records(const QString &text, const QString &delimiter)
{
    const record_scanner scanner(text, delimiter);
    const title_fields title = title_of(text, scanner, delimiter);
    const auto span_of = [&](const text_span &span) { return text.mid(span.start, span.end - span.start); };
    const bool crlf_lines = text.contains(QLatin1String("\r\n"));
    records_read out;
    csv_reading &read = out.reading;
    int line = 1;  // of the text, from 1
    const auto add = [&](const QString &record, bool named, bool quote_read) {
        read.records << record;
        read.first_lines.push_back(line);
        if (named)
            read.unsplit_lines.push_back(line);
        else if (quote_read)
            read.quote_lines.push_back(line);
    };
    for (qsizetype at = 0; at < scanner.size();) {
        const record_scan r = scanner.scan(at);
        out.tidy = out.tidy && r.in_place && !r.quote_inside && !r.unclosed;
        // Without a delimiter only the program's own form tells a cell over lines.
        const bool whole = !r.over_lines() ||
                           (r.in_place && !r.quote_inside_later &&
                            ((!delimiter.isEmpty() && title.fits(span_of(r.record), delimiter)) ||
                             (r.own_form && crlf_lines)));
        if (whole) {
            QString record = span_of(r.record);
            if (r.over_lines()) {
                // A cell's own CR LF or CR is one line break.
                record.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                record.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            }
            add(record, r.unclosed, !r.in_place);
            line += int(r.lines.size());
            at = r.next;
            continue;
        }
        out.clean = false;
        // Without a delimiter nothing tells: the lines stay, to be read again
        // at the delimiter the import takes.
        const bool rows = delimiter.isEmpty() || std::all_of(r.lines.begin(), r.lines.end(), [&](const text_span &l) {
                              return title.fits(span_of(l), delimiter);
                          });
        if (rows) {
            // Its opening quote read as a character.
            add(span_of(r.lines.front()), false, !delimiter.isEmpty());
            ++line;
            at = r.lines[1].start;
            continue;
        }
        for (const text_span &l : r.lines) {
            add(span_of(l), true, false);
            ++line;
        }
        at = r.next;
    }
    out.tidy = out.tidy && out.clean;
    return out;
}
}  // namespace

csv_reading csv_read_records(const QString &text, const QString &delimiter)
{
    return read_records(text, delimiter).reading;
}

namespace {
// The delimiter of a text, chosen from the fields its reading at each of ";",
// the tab and "," gives (csv_read_records), never from the characters of a
// quoted cell: by the rule of csv_delimiter_guess over its records, among
// the delimiters at which the file reads best (every quote in its place,
// else no faulty quote's lines guessed); else, of those, the one whose
// reading gives most fields; else by the rule among those that read it
// less well; else none.
QString delimiter_read(const QString &text)
{
    const QString candidates[] = {QStringLiteral(";"), QStringLiteral("\t"), QStringLiteral(",")};
    long fields[3] = {0, 0, 0}, counted[3] = {0, 0, 0}, total[3] = {0, 0, 0};
    int rank[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c) {
        const records_read read = read_records(text, candidates[c]);
        rank[c] = read.tidy ? 2 : read.clean ? 1 : 0;
        for (const QString &record : read.reading.records) {
            if (record.isEmpty())
                continue;
            ++counted[c];
            const qsizetype n = field_count(record, candidates[c]);
            if (n > 1)
                fields[c] += long(n);
            total[c] += long(n - 1);
        }
    }
    // Each mean over the records of its own reading, in thousandths.
    const auto choose = [&](int least_rank) {
        long f[3];
        for (int c = 0; c < 3; ++c)
            f[c] = rank[c] >= least_rank && counted[c] ? fields[c] * 1000 / counted[c] : 0;
        return delimiter_of_means(f, 1000);
    };
    // Only the readings of the best rank count: the others misread quotes.
    const int best = std::max({rank[0], rank[1], rank[2]});
    if (const QString guess = choose(best); !guess.isEmpty())
        return guess;
    long t[3];
    for (int c = 0; c < 3; ++c)
        t[c] = rank[c] == best ? total[c] : 0;
    const int most = t[1] > t[0] && t[1] >= t[2] ? 1 : t[2] > t[0] ? 2 : 0;
    if (t[most] > 0)
        return candidates[most];
    // None of those splits a record: one that guessed a faulty quote's lines may.
    for (int least = best - 1; least >= 0; --least)
        if (const QString guess = choose(least); !guess.isEmpty())
            return guess;
    return QString();
}
}  // namespace

QStringList csv_records(const QString &text) { return csv_read_records(text, delimiter_read(text)).records; }

QString csv_text_of(const QStringList &records)
{
    // Every record ended, as the program's own form ends its lines, so that a
    // record over lines reads back whole, and a last empty record stays.
    QString text;
    for (const QString &record : records)
        text += record + QStringLiteral("\r\n");
    return text;
}

QString csv_file_text(QByteArray bytes)
{
    // A spreadsheet's "Unicode" file: UTF-16 behind its byte-order mark.
    // One mark is taken off; a cell's own U+FEFF after it stays.
    constexpr auto kept = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, kept);
        return utf16.decode(bytes.mid(2));
    }
    if (bytes.startsWith(kByteOrderMark))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, kept);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? utf8_or_windows1252(bytes) : text;
}

bool read_csv_lines(const QString &path, QStringList &lines, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    lines = csv_records(csv_file_text(bytes));
    return true;
}

QStringList split_csv_line(const QString &line, const QString &delimiter)
{
    QStringList fields = fields_as_written(line, delimiter);
    // The formula guard written by csv_field goes again.
    for (QString &field : fields)
        if (field.startsWith(QLatin1Char('\'')) && needs_guard(field.mid(1)))
            field.remove(0, 1);
    return fields;
}

QString csv_delimiter_guess(const QStringList &lines, int longer_than)
{
    const QString candidates[] = {QStringLiteral(";"), QStringLiteral("\t"), QStringLiteral(",")};
    long fields[3] = {0, 0, 0}, in_place[3] = {0, 0, 0}, of_tidy_lines[3] = {0, 0, 0}, counted = 0;
    bool tidy[3] = {true, true, true};
    for (const QString &line : lines) {
        if (line.size() <= longer_than)
            continue;
        ++counted;
        for (int k = 0; k < 3; ++k) {
            // Fields as the reading cuts them: a quoted cell's own characters split nothing.
            const qsizetype n = field_count(line, candidates[k]);
            if (n > 1)
                fields[k] += long(n);
            const record_scan r = record_scanner(line, candidates[k]).scan(0);
            const bool line_tidy = r.in_place && !r.quote_inside && !r.unclosed;
            tidy[k] = tidy[k] && line_tidy;
            if (line_tidy && n > 1)
                of_tidy_lines[k] += long(n);
        }
    }
    // Among the delimiters at which every counted line's quotes stand in
    // place when there is one; else among all.
    const bool any_tidy = tidy[0] || tidy[1] || tidy[2];
    for (int k = 0; k < 3; ++k)
        in_place[k] = tidy[k] || !any_tidy ? fields[k] : 0;
    const QString guess = delimiter_of_means(in_place, counted);
    // None of those splits the lines (a quote typed in a cell after a comma
    // leaves the comma alone in place): each delimiter by the lines whose
    // quotes stand in place at it.
    return guess.isEmpty() && any_tidy ? delimiter_of_means(of_tidy_lines, counted) : guess;
}
