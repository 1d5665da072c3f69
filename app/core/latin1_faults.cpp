/*
 * Scans a text once for the pieces that Latin-1 cannot hold and pairs them with a replacement,
 * found by composing accents, by Unicode name or through nearest_latin1. Positions and lengths
 * count UTF-16 units. The faults come in text order and never overlap, which nearest_latin1_text
 * relies on when it copies the stretches between them.
 */
#include "app/core/latin1_faults.h"
#include "app/core/latin_letters.h"
#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace {
char32_t code_at(const QString &text, qsizetype at, qsizetype &length)
{
    // A surrogate without its partner counts as one unit with its own code, so a scan still moves
    // on. The caller must keep `at` inside the text.
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    }
    length = 1;
    return text[at].unicode();
}

QString name_of(char32_t code)
{
    char name[128] = {};
    UErrorCode status = U_ZERO_ERROR;
    u_charName(UChar32(code), U_UNICODE_CHAR_NAME, name, int32_t(sizeof name), &status);
    // A name too long for the buffer is a failure too, and gives an empty string.
    return U_SUCCESS(status) ? QString::fromLatin1(name).toLower() : QString();
}

bool is_invisible(char32_t code)
{
    const int8_t type = u_charType(UChar32(code));
    return type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

bool is_greek_letter(char32_t code)
{
    UErrorCode status = U_ZERO_ERROR;
    return u_isalpha(UChar32(code)) && uscript_getScript(UChar32(code), &status) == USCRIPT_GREEK;
}

// "greek capital letter delta with tonos" is "Delta"; small letters stay small.
QString greek_name(char32_t code)
{
    if (code == 0x03BC)  // mu: Latin-1 has the micro sign
        return QString(QChar(0x00B5));
    QString name = name_of(code);
    const qsizetype letter = name.indexOf(QLatin1String("letter "));
    // Some Greek characters are not named as letters ("greek beta symbol"); the empty result sends
    // latin1_faults on to its next choices.
    if (letter < 0)
        return QString();
    name = name.mid(letter + 7).section(QLatin1String(" with "), 0, 0);
    // The last word drops qualifiers: "final sigma" becomes "sigma".
    name = name.section(QLatin1Char(' '), -1);
    // The system's names spell it so.
    if (name == QLatin1String("lamda"))
        name = QStringLiteral("lambda");
    if (u_isupper(UChar32(code)) && !name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}
}  // namespace

std::vector<latin1_fault> latin1_faults(const QString &text)
{
    std::vector<latin1_fault> out;
    for (qsizetype k = 0; k < text.size();) {
        qsizetype length = 1;
        const char32_t code = code_at(text, k, length);
        // A letter and the accents written after it, read as the one letter they make.
        qsizetype end = k + length;
        while (end < text.size() && text[end].category() == QChar::Mark_NonSpacing)
            ++end;
        if (end > k + length) {
            const QString written = text.mid(k, end - k);
            const QString one = written.normalized(QString::NormalizationForm_C);
            // "e" and U+0301 compose to "é", one fault of length 2. "x" and U+0301 stay two
            // characters: the "x" passes below and the accent is judged alone on the next turn.
            // This must come before the plain Latin-1 test, which would accept the "e" and part it
            // from its accent.
            if (one.size() == 1 && one[0].unicode() <= 0xFF) {
                out.push_back({k, end - k, latin1_fault::decomposed, one});
                k = end;
                continue;
            }
        }
        if (code <= 0xFF) {
            k += length;
            continue;
        }
        latin1_fault f{k, length, latin1_fault::other, QString()};
        if (is_invisible(code)) {
            f.kind = latin1_fault::invisible;
        } else if (is_greek_letter(code) && !greek_name(code).isEmpty()) {
            // Chosen ahead of nearest_latin1, which would spell "β" by sound as "v" instead of
            // "beta".
            f.kind = latin1_fault::greek;
            f.nearest = greek_name(code);
        } else if (length == 1 && !nearest_latin1(text[k]).isEmpty()) {
            // The kind stays `other`, as set at the start. A surrogate pair cannot come here,
            // since nearest_latin1 takes a single QChar.
            f.nearest = nearest_latin1(text[k]);
        } else if (text[k].category() == QChar::Mark_NonSpacing) {
            // An accent that makes no Latin-1 letter with the one before it: the letter stays without it.
            f.kind = latin1_fault::accent;
        } else {
            f.kind = latin1_fault::unmatched;
            const QString name = name_of(code);
            // A character without a name shows its code instead: U+E000 gives "[U+E000]".
            f.nearest = QLatin1Char('[') +
                        (name.isEmpty() ? QStringLiteral("U+") + QString::number(uint(code), 16).toUpper() : name) +
                        QLatin1Char(']');
        }
        out.push_back(f);
        k += length;
    }
    return out;
}

QString nearest_latin1_text(const QString &text)
{
    QString out;
    qsizetype from = 0;
    for (const latin1_fault &f : latin1_faults(text)) {
        // For "a–b" the fault is at 1 with length 1: "a" is copied, "-" added, and `from` becomes
        // 2, leaving "b" for the copy after the loop.
        out += QStringView(text).sliced(from, f.at - from);
        out += f.nearest;
        from = f.at + f.length;
    }
    out += QStringView(text).sliced(from);
    return out;
}

QString character_name_at(const QString &text, qsizetype at)
{
    // `at` must be the first unit of the character: on the second half of a pair, code_at would
    // see a lone surrogate.
    qsizetype length = 1;
    return name_of(code_at(text, at, length));
}
