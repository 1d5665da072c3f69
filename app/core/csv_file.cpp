#include "app/core/csv_file.h"
#include "app/core/file_replace.h"
#include "app/core/text_helpers.h"
#include "app/core/typed_number.h"
#include <QFile>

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

bool opens_field_after(QChar c) { return c == QLatin1Char(';') || c == QLatin1Char('\t') || c == QLatin1Char(','); }

// Where the quoted field opened by the quote at `open` ends (just after its
// closing quote, doubled quotes being one quote inside), when that closing
// quote is followed by the end of `text` or by what `ends_field` accepts at
// that place; -1 otherwise: then the quote quotes nothing.
template <class EndsField>
qsizetype quoted_field_end(const QString &text, qsizetype open, EndsField ends_field)
{
    const qsizetype n = text.size();
    for (qsizetype i = open + 1; i < n; ++i) {
        if (text.at(i) != QLatin1Char('"'))
            continue;
        if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
            ++i;
            continue;
        }
        return i + 1 == n || ends_field(i + 1) ? i + 1 : -1;
    }
    return -1;
}

// A line break inside a quoted field of a text whose lines end in CR LF,
// while it is read: a cell's own line break, as spreadsheets write it.
constexpr char16_t kCellBreak = u'\uE000';

// One line of fields as csv_field makes them: a line break inside a quoted
// field stays a bare line feed, the cell's own; one outside ends a line.
QString with_line_ends(QString line)
{
    // A cell's own CR LF or CR is one line break, as is its line feed.
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString out;
    out.reserve(line.size());
    bool quoted = false, field_start = true;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"'))
                out += line.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            out += c;
            continue;
        }
        if (c == QLatin1Char('\n')) {
            out += QLatin1String(kLineEnd);
            field_start = true;
            continue;
        }
        quoted = c == QLatin1Char('"') && field_start;
        field_start = c == kCsvSeparator;
        out += c;
    }
    return out;
}

// The byte-order mark, each line and its end; a line feed inside a line,
// outside a quoted field, is a line end too.
QByteArray joined_lines(const QStringList &lines)
{
    QByteArray out(kByteOrderMark);
    for (const QString &text : lines) {
        out += with_line_ends(text).toUtf8();
        out += kLineEnd;
    }
    return out;
}

bool is_line_end(QChar c) { return c == QLatin1Char('\n') || c == QChar(kCellBreak); }
}  // namespace

QString csv_field(const QString &cell)
{
    QString out = needs_guard(cell) ? QLatin1Char('\'') + cell : cell;
    if (out.contains(kCsvSeparator) || out.contains(QLatin1Char('"')) || out.contains(QLatin1Char('\n')) ||
        out.contains(QLatin1Char('\r'))) {
        out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        out = QLatin1Char('"') + out + QLatin1Char('"');
    }
    return out;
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
    QStringList lines;
    lines.reserve(qsizetype(rows.size()));
    for (const QStringList &row : rows)
        lines << csv_line(row);
    return joined_lines(lines);
}

bool write_csv_file(const QString &path, const std::vector<QStringList> &rows, QString *error)
{
    return write_file_replacing(path, csv_content(rows), error);
}

QByteArray csv_lines_content(const QStringList &lines) { return joined_lines(lines); }

bool write_csv_lines(const QString &path, const QStringList &lines, QString *error)
{
    return write_file_replacing(path, csv_lines_content(lines), error);
}

namespace {
// The records of `text`, in which a cell's own line break may stand as
// kCellBreak; `bare_line_end` (may be null) tells whether one ended a record.
QStringList records_of(QString text, bool *bare_line_end)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList records;
    qsizetype record_start = 0;
    // What came before the field being read: a line start (a null QChar) or a separator; else inside a field.
    QChar before;
    bool field_start = true;
    const qsizetype n = text.size();
    const auto record = [&](qsizetype from, qsizetype to) {
        QString r = text.mid(from, to - from);
        r.replace(QChar(kCellBreak), QLatin1Char('\n'));
        return r;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (is_line_end(c)) {
            if (bare_line_end && c == QChar(kCellBreak))
                *bare_line_end = true;
            records << record(record_start, i);
            record_start = i + 1;
            field_start = true;
            before = QChar();
            continue;
        }
        if (c == QLatin1Char('"') && field_start) {
            // A field opened after a separator closes before that separator;
            // one at a line start before any of them.
            const auto is_separator = [&](QChar next) {
                return before.isNull() ? opens_field_after(next) : next == before;
            };
            qsizetype end = quoted_field_end(text, i, [&](qsizetype at) {
                return is_line_end(text.at(at)) || is_separator(text.at(at));
            });
            // Across a line end only a field whose first line holds no
            // separator: else the quote is stray, and the line where it
            // stands is a record of its own, whatever quote comes later. A
            // field at a line start that closes before a separator is of that
            // separator: the others are text in it ("Ruiz, Ana" of a ";" file).
            const QChar closing = end > 0 && end < n ? text.at(end) : QChar();
            const bool own_separator = before.isNull() && opens_field_after(closing);
            const qsizetype line_end = end > 0 ? text.indexOf(QLatin1Char('\n'), i) : -1;
            if (line_end > 0 && line_end < end)
                for (qsizetype k = i + 1; k < line_end && end > 0; ++k)
                    if (own_separator ? text.at(k) == closing : is_separator(text.at(k)))
                        end = -1;
            if (end > 0) {
                i = end - 1;
                field_start = false;
                continue;
            }
        }
        field_start = opens_field_after(c);
        if (field_start)
            before = c;
    }
    records << record(record_start, n);
    // The end of the last line is no line of its own.
    if (!records.isEmpty() && records.last().isEmpty())
        records.removeLast();
    return records;
}
}  // namespace

QStringList csv_records(QString text)
{
    // In a text whose lines end in CR LF a bare line feed may be a cell's own
    // line break; it ends a line only outside a quoted field. One that ends a
    // line makes it a text whose lines end either way (lines added in another
    // editor): every line end is then read alike.
    if (text.contains(QStringLiteral("\r\n"))) {
        QString marked = text;
        marked.replace(QLatin1Char('\n'), QChar(kCellBreak));
        marked.replace(QStringLiteral("\r") + QChar(kCellBreak), QStringLiteral("\n"));
        bool bare_line_end = false;
        QStringList records = records_of(marked, &bare_line_end);
        if (!bare_line_end)
            return records;
    }
    return records_of(text, nullptr);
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
    if (bytes.startsWith(kByteOrderMark))
        bytes.remove(0, 3);
    lines = csv_records(utf8_or_latin1(bytes));
    return true;
}

QStringList split_csv_line(const QString &line, const QString &delimiter)
{
    if (delimiter.isEmpty())
        return {line};
    QStringList fields;
    QString field;
    const qsizetype n = line.size();
    const auto delimiter_at = [&](qsizetype at) { return QStringView(line).mid(at).startsWith(delimiter); };
    qsizetype i = 0;
    while (true) {
        // A field starts here.
        const qsizetype end = i < n && line.at(i) == QLatin1Char('"') ? quoted_field_end(line, i, delimiter_at) : -1;
        if (end > 0) {
            field = line.mid(i + 1, end - i - 2);
            field.replace(QStringLiteral("\"\""), QStringLiteral("\""));
            i = end;
        } else {
            // Plain, a quote that closes nothing included: up to the delimiter.
            qsizetype next = line.indexOf(delimiter, i);
            if (next < 0)
                next = n;
            field = line.mid(i, next - i);
            i = next;
        }
        fields << field;
        if (i >= n)
            break;
        i += delimiter.size();  // at a delimiter: another field follows, if only an empty one
        if (i >= n) {
            fields << QString();
            break;
        }
    }
    for (QString &f : fields)
        if (f.startsWith(QLatin1Char('\'')) && needs_guard(f.mid(1)))
            f.remove(0, 1);
    return fields;
}

QString csv_delimiter_guess(const QStringList &lines, int longer_than)
{
    const QChar candidates[] = {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')};
    long fields[3] = {0, 0, 0}, counted = 0;
    for (const QString &line : lines) {
        if (line.size() <= longer_than)
            continue;
        ++counted;
        for (int k = 0; k < 3; ++k)
            if (line.contains(candidates[k]))
                fields[k] += line.split(candidates[k]).size();
    }
    // Means truncated to whole fields, as a count of fields is.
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
