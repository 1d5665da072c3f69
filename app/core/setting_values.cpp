/*
 * Writes setting values as KEY:value lines and decides, when reading, which of two lines for one
 * key counts. setting_lines joins the rows plainly and, when a cell needs it, a second time
 * escaped under the marked key. setting_lines_passed_over goes the other way: it decodes an
 * escaped line, has setting_lines build the plain line anew and compares that with the one found.
 * Both directions must therefore follow the same setting_form, or a matching pair would look
 * changed.
 */
#include "app/core/setting_values.h"
#include "app/core/text_helpers.h"

namespace {
// The mark is in the set itself, so that a typed "%3A" is written "%253A" and comes back as typed.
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
        // Two digits are enough because the escaped characters all lie below 0x80: ';' becomes
        // "%3B" and a line feed "%0A".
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
        // -1 stands for no digit. A mark with fewer than two characters after it, as in "5%",
        // never reaches the digit test and is copied as it is.
        const int high = cell.at(i) == kEscapedKeyMark && i + 2 < cell.size() ? hex_digit(cell.at(i + 1)) : -1;
        const int low = high >= 0 ? hex_digit(cell.at(i + 2)) : -1;
        if (low >= 0) {
            out += QChar(char16_t(high * 16 + low));
            // Steps over both digits, so decoded text is not decoded again: "%253A" gives "%3A".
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

// Takes off one mark at most; `escaped` may be null.
QString setting_key(const QString &written, bool *escaped)
{
    const bool marked = written.endsWith(kEscapedKeyMark);
    if (escaped)
        *escaped = marked;
    return marked ? written.chopped(1) : written;
}

namespace {
QString joined(const std::vector<QStringList> &rows, const setting_form &form, bool escape)
{
    QStringList out;
    // Each row is a copy: the caller's cells must stay as typed, since setting_lines joins the
    // same rows twice.
    for (QStringList row : rows) {
        for (QString &cell : row) {
            if (escape) {
                cell = escaped_setting_cell(cell);
            } else {
                if (form.plain_cell)
                    cell = form.plain_cell(cell);
                // The pair goes first, so that a Windows line break becomes one blank and not two.
                cell.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
                cell.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            }
        }
        // A null separator means none; joining with it would put a U+0000 between the cells.
        out << (form.cell_separator.isNull() ? row.join(QString()) : row.join(form.cell_separator));
    }
    return form.row_separator.isNull() ? out.join(QString()) : out.join(form.row_separator);
}

// The key of a line and its value as written.
QString key_of(const QString &line, QString *value)
{
    const QString written = line_as_written(line);
    // Only the first colon parts key and value: "K:a:b" gives "K" and "a:b". A line without one
    // has an empty key and an empty value.
    const qsizetype colon = written.indexOf(QLatin1Char(':'));
    if (value)
        *value = colon < 0 ? QString() : written.mid(colon + 1);
    return colon < 0 ? QString() : written.left(colon);
}
}  // namespace

QStringList setting_lines(const QString &key, const std::vector<QStringList> &rows, const setting_form &form)
{
    bool escape = false;
    for (const QStringList &row : rows)
        for (const QString &cell : row)
            escape = escape || setting_cell_needs_escape(cell, form.reserved);
    const QString plain = key + QLatin1Char(':') + joined(rows, form, false);
    if (!escape)
        return {plain};
    // The order matters to readers that keep the last line. With ';' reserved and no plain_cell,
    // the cell "a;b" under K gives "K:a;b", then "K%:a%3Bb".
    return {plain, key + kEscapedKeyMark + QLatin1Char(':') + joined(rows, form, true)};
}

std::vector<bool> setting_lines_passed_over(const std::vector<QString> &lines,
                                            const setting_form *(*form_of)(const QString &key))
{
    std::vector<bool> passed(lines.size(), false);
    for (size_t e = 0; e < lines.size(); ++e) {
        QString value;
        bool escaped = false;
        const QString key = setting_key(key_of(lines[e], &value), &escaped);
        // Only marked keys are looked up; without a form the line is left alone and nothing is
        // passed over.
        const setting_form *form = escaped ? form_of(key) : nullptr;
        if (!form)
            continue;
        // The plain line of the same key nearest to it: written before it,
        // or after it as a writer of this version once did.
        const auto plain_at = [&](size_t at, QString &plain) {
            return at < lines.size() && key_of(lines[at], &plain) == key;
        };
        QString plain_value;
        size_t p = lines.size();
        // Looks outward from the escaped line, at each distance before it first. The search ends
        // at the first match, so plain_value holds that line's value.
        for (size_t d = 1; d < lines.size() && p == lines.size(); ++d) {
            if (d <= e && plain_at(e - d, plain_value))
                p = e - d;
            else if (plain_at(e + d, plain_value))
                p = e + d;
        }
        // With no plain line beside it the escaped one counts.
        if (p == lines.size())
            continue;
        std::vector<QStringList> rows;
        // Splitting comes before decoding: separators that belong to a cell are still "%" codes
        // here and cannot break it apart.
        const QStringList row_texts =
            form->row_separator.isNull() ? QStringList{value} : value.split(form->row_separator);
        for (const QString &row : row_texts) {
            QStringList cells = form->cell_separator.isNull() ? QStringList{row} : row.split(form->cell_separator);
            for (QString &cell : cells)
                cell = unescaped_setting_cell(cell);
            rows.push_back(cells);
        }
        // For "K%:a%3Bb" the plain line built is "K:a;b". If that is what stands there, the plain
        // line is passed over; if it now reads "K:c", the escaped one is.
        const bool still_beside = setting_lines(key, rows, *form).first() == key + QLatin1Char(':') + plain_value;
        passed[still_beside ? p : e] = true;
    }
    return passed;
}
