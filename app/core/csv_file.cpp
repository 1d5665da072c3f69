#include "app/core/csv_file.h"
#include "app/core/file_replace.h"
#include "app/core/text_helpers.h"
#include <QFile>

namespace {
#ifdef Q_OS_WIN
constexpr char kLineEnd[] = "\r\n";
#else
constexpr char kLineEnd[] = "\n";
#endif

// Decimal numbers with a point or a comma: "-1000", "-2.5", "+3,75".
bool is_number(const QString &text)
{
    bool ok = false;
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.toDouble(&ok);
    return ok;
}

// Each line and its end; with `inner_line_feeds` a line feed inside a line too.
QByteArray joined_lines(const QStringList &lines, const csv_line_ends &ends, bool inner_line_feeds)
{
    const QByteArray line_end = ends.crlf ? QByteArray("\r\n") : QByteArray(kLineEnd);
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i].toUtf8();
        if (inner_line_feeds && line_end != "\n")
            line.replace('\n', line_end);
        out += line;
        if (ends.after_last_line || i + 1 < lines.size())
            out += line_end;
    }
    return out;
}

bool starts_like_formula(const QString &cell)
{
    if (cell.isEmpty())
        return false;
    const QChar c = cell.at(0);
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@');
}
// A cell a spreadsheet would run as a formula.
bool is_guarded(const QString &cell) { return starts_like_formula(cell) && !is_number(cell); }
}  // namespace

QString csv_field(const QString &cell)
{
    QString out = is_guarded(cell) ? QLatin1Char('\'') + cell : cell;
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

QByteArray csv_content(const std::vector<QStringList> &rows, const csv_line_ends &ends)
{
    QStringList lines;
    lines.reserve(qsizetype(rows.size()));
    for (const QStringList &row : rows)
        lines << csv_line(row);
    return joined_lines(lines, ends, false);
}

bool write_csv_file(const QString &path, const std::vector<QStringList> &rows, QString *error,
                    const csv_line_ends &ends)
{
    return write_file_replacing(path, csv_content(rows, ends), error);
}

QByteArray csv_lines_content(const QStringList &lines, const csv_line_ends &ends)
{
    return joined_lines(lines, ends, true);
}

bool write_csv_lines(const QString &path, const QStringList &lines, QString *error, const csv_line_ends &ends)
{
    return write_file_replacing(path, csv_lines_content(lines, ends), error);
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
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString text = utf8_or_latin1(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines = text.split(QLatin1Char('\n'));
    // The end of the last line is no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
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
        if (f.startsWith(QLatin1Char('\'')) && is_guarded(f.mid(1)))
            f.remove(0, 1);
    return fields;
}

QString csv_delimiter_guess(const QStringList &lines, int longer_than)
{
    long semicolons = 0, tabs = 0, counted = 0;
    for (const QString &line : lines) {
        if (line.size() <= longer_than)
            continue;
        ++counted;
        if (line.contains(QLatin1Char(';')))
            semicolons += line.split(QLatin1Char(';')).size();
        if (line.contains(QLatin1Char('\t')))
            tabs += line.split(QLatin1Char('\t')).size();
    }
    // Means truncated to whole fields, as a count of fields is.
    const long mean_semicolons = counted ? semicolons / counted : 0;
    const long mean_tabs = counted ? tabs / counted : 0;
    const bool by_semicolon = mean_semicolons >= 2, by_tab = mean_tabs >= 2;
    if (by_semicolon && (!by_tab || mean_semicolons >= mean_tabs))
        return QStringLiteral(";");
    if (by_tab)
        return QStringLiteral("\t");
    return QString();
}
