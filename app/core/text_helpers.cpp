/*
 * Reshapes texts for messages, settings lines and label lists, and reads bytes whose encoding is
 * not known beforehand. Nothing is kept between calls, and several functions hand back their
 * result by overwriting a reference argument. The two byte readers both try strict UTF-8 through
 * read_utf8 first and differ only in the 8-bit table they fall back to. The label look-ups scan
 * the vector in order, so the first match wins.
 */
#include "app/core/text_helpers.h"
#include <QStringDecoder>
#include <unicode/ucnv.h>
#include <cmath>

// A pass does not look again at what it has just put in, so passes repeat until the pattern is
// gone: with "aa" to "a", "aaaa" becomes "aa", then "a".
void replace_all_repeatedly(QString &text, const QString &pattern, const QString &replacement)
{
    if (pattern.isEmpty() || replacement.contains(pattern))
        return;  // would never end
    while (text.contains(pattern, Qt::CaseSensitive))
        text.replace(pattern, replacement, Qt::CaseSensitive);
}

// Keeps '|', '+' and "---", which wire separators are built from, out of the field. One "---"
// turns every hyphen of the text into a space, while "a-b" alone keeps its own. Quotes are
// doubled, so a second call would double them again.
void sanitize_message_field(QString &text)
{
    text.replace(QLatin1Char('|'), QLatin1Char('.'));
    text.replace(QLatin1Char('+'), QLatin1Char('.'));
    if (text.contains(QStringLiteral("---")))
        text.replace(QLatin1Char('-'), QLatin1Char(' '));
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    if (text.trimmed().isEmpty())
        text = QStringLiteral(" ");
}

// Each UTF-8 byte becomes one character, so "é" comes out as two, U+00C3 and U+00A9. The text ends
// before its first zero byte.
QString utf8_as_latin1(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}

QString latin1_as_utf8(const QString &text)
{
    return QString::fromUtf8(text.toLatin1());
}

namespace {
// The bytes as UTF-8; false when they are no UTF-8.
bool read_utf8(const QByteArray &bytes, QString &text)
{
    // Stateless makes a sequence cut off at the end of the bytes an error instead of holding it
    // back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(bytes);
    return !utf8.hasError();
}
}  // namespace

QString utf8_or_latin1(const QByteArray &bytes)
{
    QString text;
    return read_utf8(bytes, text) ? text : QString::fromLatin1(bytes);
}

QString utf8_or_windows1252(const QByteArray &bytes)
{
    QString text;
    if (read_utf8(bytes, text))
        return text;
    // ICU's table reads the five bytes the code page leaves undefined as Latin-1 does.
    UErrorCode status = U_ZERO_ERROR;
    UConverter *cp1252 = ucnv_open("windows-1252", &status);
    if (U_FAILURE(status))
        return QString::fromLatin1(bytes);
    // One character a byte.
    text.resize(bytes.size());
    // The buffer has no room for a terminating zero; ICU reports that as a warning, which
    // U_FAILURE does not count.
    const int32_t length = ucnv_toUChars(cp1252, reinterpret_cast<UChar *>(text.data()), int32_t(text.size()),
                                         bytes.constData(), int32_t(bytes.size()), &status);
    ucnv_close(cp1252);
    if (U_FAILURE(status))
        return QString::fromLatin1(bytes);
    text.truncate(length);
    return text;
}

QString line_as_written(const QString &line)
{
    qsizetype first = 0;
    while (first < line.size() && line.at(first).isSpace())
        ++first;
    qsizetype end = line.size();
    while (end > first && (line.at(end - 1) == QLatin1Char('\r') || line.at(end - 1) == QLatin1Char('\n')))
        --end;
    return line.mid(first, end - first);
}

bool is_latin1(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xff)
            return false;
    return true;
}

// Adds a half and rounds down, so halves go up: to one place, 2.25 gives 2.3 and -2.25 gives -2.2.
// The power of ten must fit a long long, so at most 18 decimals.
float round_to_decimals(float value, unsigned decimals)
{
    long long p = 1;
    for (unsigned k = 0; k < decimals; ++k)
        p *= 10;
    return static_cast<float>(std::floor(value * p + 0.5) / p);
}

QString double_to_text(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

void answer_number_to_letter(qint32 &answer_number, QString &letter)
{
    if (answer_number >= 1 && answer_number <= 13)
        letter = QString(QChar('A' + answer_number - 1));
    else
        letter = QStringLiteral("N");
}

// Only capitals "A" to "M" match, as 1 to 13; anything else, "N" and "a" included, gives 1000,
// which answer_number_to_letter turns back into "N".
void letter_to_answer_number(const QString &letter, qint32 &answer_number)
{
    for (int k = 0; k < 13; ++k) {
        if (letter == QString(QChar('A' + k))) {
            answer_number = k + 1;
            return;
        }
    }
    answer_number = 1000;
}

void list_answer_labels(QStringList &labels)
{
    for (char c = 'a'; c <= 'n'; ++c)
        labels << QString(QChar(c)) + QLatin1Char(')');
}

// Without a match the colour is fully transparent and `name` keeps the caller's value, unlike the
// two look-ups below, which set a single space.
void get_label_color_and_name(const std::vector<struct_labels> &labels, const QString &ref_number,
                              QColor &color, QString &name)
{
    color = QColor(255, 255, 255, 0);
    for (const auto &l : labels) {
        if (l.QS_ref_number == ref_number) {
            color = l.color;
            name = l.label_name;
            return;
        }
    }
}

void get_label_ref_number(const std::vector<struct_labels> &labels, const QString &label_name,
                          QString &ref_number)
{
    ref_number = QStringLiteral(" ");
    for (const auto &l : labels) {
        if (l.label_name == label_name) {
            ref_number = l.QS_ref_number;
            return;
        }
    }
}

void get_label_name(const std::vector<struct_labels> &labels, const QString &ref_number, QString &name)
{
    name = QStringLiteral(" ");
    for (const auto &l : labels) {
        if (l.QS_ref_number == ref_number) {
            name = l.label_name;
            return;
        }
    }
}

void ensure_blank_entry(QStringList &first, QStringList &second)
{
    const QString blank = QStringLiteral(" ");
    if (!first.contains(blank))
        first << blank;
    if (!second.contains(blank))
        second << blank;
}
