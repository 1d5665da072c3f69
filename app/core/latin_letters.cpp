#include "app/core/latin_letters.h"
#include <QHash>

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
        // Latin letters of their own.
        add(u"łđðøæœßþıħŋĸſƒ", {"l", "d", "d", "o", "ae", "oe", "ss", "th", "i", "h", "ng", "k", "s", "f"});
        // Greek, as names are usually written in Latin letters; accents go as in Latin.
        add(u"αβγδεζηθικλμνξοπρσςτυφχψω", {"a", "v", "g", "d",  "e", "z", "i", "th", "i", "k", "l", "m", "n",
                                           "x", "o", "p", "r", "s", "s", "t", "y", "f", "ch", "ps", "o"});
        // Cyrillic: Russian, then the letters of Ukrainian, Belarusian, Serbian and Macedonian. The hard
        // and soft signs are no sound of their own and are not written, as usual.
        add(u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
            {"a", "b", "v", "g", "d", "e",  "yo", "zh", "z", "i",    "y", "k", "l", "m", "n", "o", "p",
             "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "",  "y", "",  "e", "yu", "ya"});
        add(u"єіїґўђјљњћџѓќѕ", {"ye", "i", "yi", "g", "u", "dj", "j", "lj", "nj", "c", "dz", "gj", "kj", "dz"});
        return m;
    }();
    return map;
}

bool is_mark(QChar c)
{
    const QChar::Category k = c.category();
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining || k == QChar::Mark_Enclosing;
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
}  // namespace

QString in_latin_letters(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            out += c;
            continue;
        }
        if (spelled(c, out) || is_mark(c))
            continue;
        // A letter with accents: its letter, itself perhaps one of the table ("ά" is "α" and a mark).
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        if (parts.size() > 1) {
            for (const QChar p : parts)
                if (!is_mark(p) && !spelled(p, out))
                    out += p;
            continue;
        }
        out += c;
    }
    return out;
}
