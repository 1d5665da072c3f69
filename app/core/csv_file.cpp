#include "app/core/csv_file.h"
#include "app/core/file_replace.h"
#include "app/core/text_helpers.h"
#include "app/core/typed_number.h"
#include <QFile>
#include <QStringDecoder>
#include <algorithm>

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

// The text as the standard reading (see csv_read_records) cuts it.
struct standard_reading {
    std::vector<text_span> lines;    // the text's lines, without their ends
    std::vector<text_span> records;  // its records
    std::vector<int> record_lines;   // the index of each record's first line
    // Every quote that opens a field closes it right before the delimiter, a line end or the end.
    bool quotes_as_standard = true;
    // Every line end outside a quoted field is CR LF, every line break inside one a bare line feed.
    bool own_form = true;
    // Lines (from 0) where a quote opens the line's last field and never
    // closes: nothing tells whether the field ends with the line.
    std::vector<int> unclosed_lines;
    bool crlf_seen = false;
    // A quote stands inside a field that it did not open (an inch mark, or a
    // cell's quote read at a delimiter that is not the file's).
    bool quote_inside_field = false;
};

standard_reading read_standard(const QString &text, QStringView delimiter)
{
    standard_reading r;
    const qsizetype n = text.size();
    const QChar *s = text.constData();
    const auto delimiter_at = [&](qsizetype at) {
        return !delimiter.isEmpty() && s[at] == delimiter.front() &&
               (delimiter.size() == 1 || QStringView(text).sliced(at).startsWith(delimiter));
    };
    // The length of the line end at `at` (2 for CR LF), 0 for none.
    const auto line_end_at = [&](qsizetype at) -> int {
        if (s[at] == QLatin1Char('\n'))
            return 1;
        if (s[at] == QLatin1Char('\r'))
            return at + 1 < n && s[at + 1] == QLatin1Char('\n') ? 2 : 1;
        return 0;
    };
    // The first quote after `open` that is no doubled one, -1 for none: the
    // next quote at the latest, so that stray quotes cost one pass.
    const auto closing_quote = [&](qsizetype open) -> qsizetype {
        for (qsizetype j = open + 1; j < n; ++j) {
            if (s[j] != QLatin1Char('"'))
                continue;
            if (j + 1 < n && s[j + 1] == QLatin1Char('"')) {
                ++j;
                continue;
            }
            return j;
        }
        return -1;
    };
    // Whether the rest of the line after `at` holds neither the delimiter nor a quote.
    const auto rest_of_line_bare = [&](qsizetype at) {
        for (qsizetype j = at + 1; j < n && !line_end_at(j); ++j)
            if (s[j] == QLatin1Char('"') || delimiter_at(j))
                return false;
        return true;
    };
    qsizetype i = 0, line_start = 0, record_start = 0;
    int record_line = 0;
    bool field_start = true;
    const auto end_line = [&](qsizetype at, int length) {
        r.lines.push_back({line_start, at});
        line_start = at + length;
    };
    const auto end_record = [&](qsizetype at) {
        r.records.push_back({record_start, at});
        r.record_lines.push_back(record_line);
    };
    while (i < n) {
        if (const int length = line_end_at(i)) {
            r.crlf_seen = r.crlf_seen || length == 2;
            r.own_form = r.own_form && length == 2;
            end_record(i);
            end_line(i, length);
            i += length;
            record_start = i;
            record_line = int(r.lines.size());
            field_start = true;
            continue;
        }
        if (field_start && s[i] == QLatin1Char('"')) {
            const qsizetype close = closing_quote(i);
            if (close >= 0 && (close + 1 == n || line_end_at(close + 1) || delimiter_at(close + 1))) {
                for (qsizetype k = i + 1; k < close; ++k)
                    if (const int length = line_end_at(k)) {
                        r.own_form = r.own_form && s[k] == QLatin1Char('\n');
                        end_line(k, length);
                        k += length - 1;
                    }
                i = close + 1;
                field_start = false;
                continue;
            }
            // A quote opening the line's last field that never closes is a
            // character, its line named: it keeps no reading from the file.
            if (rest_of_line_bare(i))
                r.unclosed_lines.push_back(int(r.lines.size()));
            else
                r.quotes_as_standard = false;
        }
        if (delimiter_at(i)) {
            i += delimiter.size();
            field_start = true;
            continue;
        }
        r.quote_inside_field = r.quote_inside_field || (!field_start && s[i] == QLatin1Char('"'));
        field_start = false;
        ++i;
    }
    // The end of the last line is no line of its own.
    if (record_start < n) {
        end_record(n);
        r.lines.push_back({line_start, n});
    }
    return r;
}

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

// How the whole text reads at a delimiter: the standard reading and whether
// it is taken.
struct whole_reading {
    standard_reading a;
    bool standard = false;  // taken: the program's own form, or read so with every record of its title's fields
    bool clean = false;     // the standard reading taken for what the file shows, not for want of a difference
    bool tidy = false;      // clean, and every quote of the file opens and closes a field or is doubled in one
    qsizetype title_fields = 0, title_raw = 0;
};

whole_reading read_whole(const QString &text, QStringView delimiter)
{
    whole_reading w;
    w.a = read_standard(text, delimiter);
    const standard_reading &a = w.a;
    const auto span_of = [&](const text_span &span) { return QStringView(text).sliced(span.start, span.end - span.start); };
    // The title: the first record that is not blank.
    size_t title = 0;
    while (title < a.records.size() && a.records[title].start == a.records[title].end)
        ++title;
    const auto over_lines = [&](size_t k) {
        return (k + 1 < a.records.size() ? a.record_lines[k + 1] - 1 : int(a.lines.size()) - 1) > a.record_lines[k];
    };
    // Lines of one field above the rows ("Class 1A") are captions: the first
    // record of more fields after them gives the file's, unless a record over
    // lines comes first (a file of one column).
    size_t widest = title;
    while (widest < a.records.size() && !over_lines(widest) &&
           fields_unpadded(span_of(a.records[widest]), delimiter) < 2)
        ++widest;
    if (widest == a.records.size() || fields_unpadded(span_of(a.records[widest]), delimiter) < 2)
        widest = title;
    if (widest < a.records.size()) {
        w.title_fields = fields_unpadded(span_of(a.records[widest]), delimiter);
        w.title_raw = field_count(span_of(a.records[widest]), delimiter);
    }
    // A record on one line reads alike both ways: the records over lines
    // tell, each with the title's fields where the standard reading is right.
    // Without a delimiter nothing tells (every line is one field): the lines
    // stay, to be read again at the delimiter the import takes.
    bool fit = a.quotes_as_standard && (!delimiter.isEmpty() || a.records.size() == a.lines.size());
    for (size_t k = title; k < a.records.size() && fit; ++k) {
        const QStringView record = span_of(a.records[k]);
        fit = !over_lines(k) || field_count(record, delimiter) == w.title_raw ||
              fields_unpadded(record, delimiter) == w.title_fields;
    }
    w.clean = fit || (a.quotes_as_standard && a.own_form && a.crlf_seen);
    w.tidy = w.clean && !a.quote_inside_field && a.unclosed_lines.empty();
    w.standard = w.clean || a.records.size() == a.lines.size();
    return w;
}
}  // namespace

csv_reading csv_read_records(const QString &text, const QString &delimiter)
{
    const whole_reading w = read_whole(text, delimiter);
    const standard_reading &a = w.a;
    const size_t records = a.records.size();
    const auto last_line = [&](size_t k) {
        return k + 1 < records ? a.record_lines[k + 1] - 1 : int(a.lines.size()) - 1;
    };
    csv_reading out;
    std::vector<bool> whole(records, false);
    if (w.standard) {
        for (size_t k = 0; k < records; ++k) {
            whole[k] = true;
            QString record = text.mid(a.records[k].start, a.records[k].end - a.records[k].start);
            if (last_line(k) > a.record_lines[k]) {
                // A cell's own CR LF or CR is one line break.
                record.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                record.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            }
            out.records << record;
            out.first_lines.push_back(a.record_lines[k] + 1);
        }
    } else {
        // One record a line for the whole file. The lines the standard reading
        // runs over lines, where they have not the title's fields, are named:
        // a cell over lines cut, or stray quotes; nothing tells which.
        for (size_t k = 0; k < records; ++k) {
            const bool over_lines = last_line(k) > a.record_lines[k];
            for (int l = a.record_lines[k]; l <= last_line(k); ++l) {
                const text_span &span = a.lines[size_t(l)];
                const QString line = text.mid(span.start, span.end - span.start);
                out.records << line;
                out.first_lines.push_back(l + 1);
                if (over_lines && field_count(line, delimiter) != w.title_raw &&
                    fields_unpadded(line, delimiter) != w.title_fields)
                    out.unsplit_lines.push_back(l + 1);
            }
        }
    }
    // A line where a quote opens its last field and never closes is named
    // too, a record taken whole by its first line: whether the field ends
    // with the line nothing tells.
    size_t k = 0;
    for (const int l : a.unclosed_lines) {
        while (k + 1 < records && a.record_lines[k + 1] <= l)
            ++k;
        out.unsplit_lines.push_back((whole[k] ? a.record_lines[k] : l) + 1);
    }
    std::sort(out.unsplit_lines.begin(), out.unsplit_lines.end());
    out.unsplit_lines.erase(std::unique(out.unsplit_lines.begin(), out.unsplit_lines.end()), out.unsplit_lines.end());
    return out;
}

namespace {
// The delimiter of a text, chosen from the fields its reading at each of ";",
// the tab and "," gives (csv_read_records), never from the characters of a
// quoted cell: by the rule of csv_delimiter_guess over its records, among
// the delimiters at which the file reads best: the standard way with every
// quote in its place, else the standard way, else any; among those, else
// the one whose reading gives most fields; else none.
QString delimiter_read(const QString &text)
{
    const QString candidates[] = {QStringLiteral(";"), QStringLiteral("\t"), QStringLiteral(",")};
    long fields[3] = {0, 0, 0}, counted[3] = {0, 0, 0}, total[3] = {0, 0, 0};
    int rank[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c) {
        const whole_reading w = read_whole(text, candidates[c]);
        rank[c] = w.tidy ? 2 : w.clean ? 1 : 0;
        for (const QString &record : csv_read_records(text, candidates[c]).records) {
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
    return t[most] > 0 ? candidates[most] : QString();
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
            const standard_reading r = read_standard(line, candidates[k]);
            const bool line_tidy = r.quotes_as_standard && !r.quote_inside_field && r.unclosed_lines.empty();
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
