#include "app/core/csv_file.h"
#include "app/core/file_replace.h"
#include "app/core/text_helpers.h"
#include <QFile>

namespace {
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kLineEnd[] = "\r\n";

// Decimal numbers with a point or a comma: "-1000", "-2.5", "+3,75".
bool is_number(const QString &text)
{
    bool ok = false;
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.toDouble(&ok);
    return ok;
}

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

// The byte-order mark, each line and its end; a line feed inside a line is a line end too.
QByteArray joined_lines(const QStringList &lines)
{
    QByteArray out(kByteOrderMark);
    for (const QString &text : lines) {
        QByteArray line = text.toUtf8();
        line.replace("\n", kLineEnd);
        out += line;
        out += kLineEnd;
    }
    return out;
}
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

QStringList csv_records(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList records;
    qsizetype record_start = 0, open_record = -1, open_start = 0;
    bool quoted = false, field_start = true;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"'))
                    ++i;
                else
                    quoted = false;
            }
            continue;
        }
        if (c == QLatin1Char('\n')) {
            records << text.mid(record_start, i - record_start);
            record_start = i + 1;
            field_start = true;
            continue;
        }
        if (c == QLatin1Char('"') && field_start) {
            quoted = true;
            open_record = records.size();
            open_start = record_start;
        }
        field_start = opens_field_after(c);
    }
    if (quoted) {
        // A stray quote: what follows it is plain lines.
        records.resize(open_record);
        records << text.mid(open_start).split(QLatin1Char('\n'));
    } else {
        records << text.mid(record_start);
    }
    // The end of the last line is no line of its own.
    if (!records.isEmpty() && records.last().isEmpty())
        records.removeLast();
    return records;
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
    bool quoted = false;
    int i = 0;
    const int n = int(line.size());
    bool field_start = true;
    while (i < n) {
        if (field_start && line.at(i) == QLatin1Char('"')) {
            quoted = true;
            field_start = false;
            ++i;
            continue;
        }
        field_start = false;
        if (quoted) {
            if (line.at(i) == QLatin1Char('"')) {
                if (i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    i += 2;
                    continue;
                }
                quoted = false;
                ++i;
                continue;
            }
            field += line.at(i++);
            continue;
        }
        if (line.mid(i, delimiter.size()) == delimiter) {
            fields << field;
            field.clear();
            field_start = true;
            i += int(delimiter.size());
            continue;
        }
        field += line.at(i++);
    }
    fields << field;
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
