#include "app/core/setting_values.h"

namespace {
bool escaped_character(QChar c)
{
    return c == kEscapedKeyMark || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char(':') ||
           c == QLatin1Char(';') || c == QLatin1Char('|');
}

int hex_digit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return -1;
}
}  // namespace

QString escaped_setting_cell(const QString &cell)
{
    QString out;
    out.reserve(cell.size());
    for (const QChar c : cell) {
        if (escaped_character(c))
            out += kEscapedKeyMark + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

QString unescaped_setting_cell(const QString &cell)
{
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const int high = cell.at(i) == kEscapedKeyMark && i + 2 < cell.size() ? hex_digit(cell.at(i + 1)) : -1;
        const int low = high >= 0 ? hex_digit(cell.at(i + 2)) : -1;
        if (low >= 0) {
            out += QChar(char16_t(high * 16 + low));
            i += 2;
        } else {
            out += cell.at(i);
        }
    }
    return out;
}

bool setting_cell_needs_escape(const QString &cell, const QString &reserved)
{
    for (const QChar c : cell)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || reserved.contains(c))
            return true;
    return false;
}

QString setting_key(const QString &written, bool *escaped)
{
    const bool marked = written.endsWith(kEscapedKeyMark);
    if (escaped)
        *escaped = marked;
    return marked ? written.chopped(1) : written;
}

QString setting_line(const QString &key, const std::vector<QStringList> &rows, QChar row_separator,
                     QChar cell_separator, const QString &reserved)
{
    bool escape = false;
    for (const QStringList &row : rows)
        for (const QString &cell : row)
            escape = escape || setting_cell_needs_escape(cell, reserved);
    QStringList joined;
    for (QStringList row : rows) {
        if (escape)
            for (QString &cell : row)
                cell = escaped_setting_cell(cell);
        joined << (cell_separator.isNull() ? row.join(QString()) : row.join(cell_separator));
    }
    return key + (escape ? QString(kEscapedKeyMark) : QString()) + QLatin1Char(':') +
           (row_separator.isNull() ? joined.join(QString()) : joined.join(row_separator));
}
