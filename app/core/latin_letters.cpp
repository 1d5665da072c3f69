#include "app/core/latin_letters.h"
#include <QHash>
#include <mutex>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace {
// Small letters that no accent removal reaches, with their Latin spelling;
// a capital takes its small letter's spelling, capitalised.
const QHash<char16_t, QLatin1StringView> &spellings()
{
    static const QHash<char16_t, QLatin1StringView> map = [] {
        QHash<char16_t, QLatin1StringView> m;
        const auto add = [&m](const char16_t *letters, std::initializer_list<const char *> latin) {
            const char *const *l = latin.begin();
            for (const char16_t *c = letters; *c; ++c, ++l)
                m.insert(*c, QLatin1StringView(*l));
        };
        // Latin letters of their own; the schwa as Azerbaijani names are written without it.
        add(u"łđðøæœßþıħŋĸſƒəǝ",
            {"l", "d", "d", "o", "ae", "oe", "ss", "th", "i", "h", "ng", "k", "s", "f", "e", "e"});
        // Greek, as names are usually written in Latin letters; accents go as in Latin.
        add(u"αβγδεζηθικλμνξοπρσςτυφχψω", {"a", "v", "g", "d",  "e", "z", "i", "th", "i", "k", "l", "m", "n",
                                           "x", "o", "p", "r", "s", "s", "t", "y", "f", "ch", "ps", "o"});
        // Cyrillic: Russian, then the letters of Ukrainian, Belarusian, Serbian and Macedonian. The hard
        // and soft signs are no sound of their own and are not written, as usual.
        add(u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
            {"a", "b", "v", "g", "d", "e",  "yo", "zh", "z", "i",    "y", "k", "l", "m", "n", "o", "p",
             "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "",  "y", "",  "e", "yu", "ya"});
        add(u"єіїґўђјљњћџѓќѕ", {"ye", "i", "yi", "g", "u", "dj", "j", "lj", "nj", "c", "dz", "gj", "kj", "dz"});
        // Kazakh and Tatar, which the library leaves as they are.
        add(u"әғқңөұүһ", {"a", "g", "k", "ng", "o", "u", "u", "h"});
        return m;
    }();
    return map;
}

bool is_mark(QChar c)
{
    const QChar::Category k = c.category();
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining || k == QChar::Mark_Enclosing;
}

bool is_ascii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// The spelling of a letter of the table, capitalised for a capital; false when it has none.
bool spelled(QChar c, QString &out)
{
    const QChar small = c.toLower();
    const auto it = spellings().constFind(small.unicode());
    if (it == spellings().constEnd())
        return false;
    QString latin = it.value();
    if (small != c && !latin.isEmpty())
        latin[0] = latin[0].toUpper();
    out += latin;
    return true;
}

// The library's Latin, then plain Latin, of one letter; the library's
// objects are not for two threads at once.
QString library_latin(QChar c)
{
    static std::mutex guard;
    static icu::Transliterator *to_latin = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::Transliterator *t =
            icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status);
        return U_SUCCESS(status) ? t : nullptr;
    }();
    if (!to_latin)
        return QString(c);
    icu::UnicodeString text(char16_t(c.unicode()));
    {
        const std::lock_guard<std::mutex> lock(guard);
        to_latin->transliterate(text);
    }
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// A letter no rule spells: the last word of the name Unicode gives it before
// any "WITH" ("Ϙ", GREEK LETTER ARCHAIC KOPPA, is "koppa"), capitalised for a capital.
QString named_letter(QChar c)
{
    char name[128] = {};
    UErrorCode status = U_ZERO_ERROR;
    u_charName(UChar32(c.unicode()), U_UNICODE_CHAR_NAME, name, int32_t(sizeof name), &status);
    QString letter = QString::fromLatin1(name).section(QStringLiteral(" WITH "), 0, 0);
    QString word = letter.section(QLatin1Char(' '), -1).toLower();
    if (word.isEmpty())
        return QString();
    if (c.isUpper())
        word[0] = word[0].toUpper();
    return word;
}

// The Latin letters and digits of `text`.
QString plain_part(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            out += c;
    return out;
}

// One letter, not in the table and with no decomposition, in Latin letters:
// the library's, else the table's for what the library gave ("Ә" is "Ə"), else its name.
void add_latin(QChar c, QString &out)
{
    const QString library = library_latin(c);
    const QString latin = plain_part(library);
    if (!latin.isEmpty()) {
        out += latin;
        return;
    }
    QString spelt;
    for (const QChar p : library)
        spelled(p, spelt);
    out += spelt.isEmpty() ? named_letter(c) : spelt;
}
}  // namespace

QString in_latin_letters(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // A name kept decomposed (as a Mac keeps it) is spelled as the letters it
    // makes: "й" as "y", not as "и" with a mark.
    for (const QChar c : text.normalized(QString::NormalizationForm_C)) {
        if (c.unicode() < 0x80) {
            out += c;
            continue;
        }
        if (spelled(c, out) || is_mark(c))
            continue;
        // A letter with accents: its letter, itself perhaps one of the table ("ά" is "α" and a mark); a
        // letter written as others ("ŀ" is "l·", "ǆ" is "dž", "º" is "o"): those.
        const QString parts =
            QString(c).normalized(c.isLetter() ? QString::NormalizationForm_KD : QString::NormalizationForm_D);
        if (parts != QString(c)) {
            for (const QChar p : parts) {
                if (is_mark(p) || spelled(p, out))
                    continue;
                if (p.unicode() >= 0x80 && p.isLetter())
                    add_latin(p, out);
                else
                    out += p;
            }
            continue;
        }
        if (c.isLetter())
            add_latin(c, out);
        else
            out += c;
    }
    return out;
}

QString nearest_latin1(QChar c)
{
    if (c.unicode() <= 0xFF)
        return QString(c);
    static const QHash<char16_t, QLatin1StringView> marks = [] {
        QHash<char16_t, QLatin1StringView> m;
        const auto add = [&m](const char16_t *from, const char *to) {
            for (const char16_t *k = from; *k; ++k)
                m.insert(*k, QLatin1StringView(to));
        };
        add(u"\u2010\u2011\u2012\u2013\u2014\u2015\u2212", "-");
        add(u"\u2018\u2019\u201A\u201B\u2032", "'");
        add(u"\u201C\u201D\u201E\u201F\u2033", "\"");
        add(u"\u2039", "<");
        add(u"\u203A", ">");
        add(u"\u2026", "...");
        add(u"\u20AC", "EUR");
        add(u"\u2022", "*");
        add(u"\u2122", "(TM)");
        add(u"\u2264", "<=");
        add(u"\u2265", ">=");
        add(u"\u2260", "!=");
        add(u"\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u202F\u205F\u3000", " ");
        return m;
    }();
    const auto it = marks.constFind(c.unicode());
    if (it != marks.constEnd())
        return it.value();
    if (!c.isLetter())
        return QString();
    const QString latin = in_latin_letters(QString(c));
    for (const QChar l : latin)
        if (l.unicode() > 0xFF)
            return QString();
    return latin;
}
