/*
 * Finds the quoted src values of <img> tags by pattern and turns them into names, paths and back
 * into attribute text. A source's start and length measure the text as written, while its value is
 * decoded and may be shorter, so a rewrite must replace the written range and escape the new name
 * with image_source_text. The path and file name functions expect the decoded value.
 */
#include "app/core/image_sources.h"
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace {
// The character a reference stands for: "&amp;", "&#38;", "&#x26;"; null when it is none.
QChar referenced(QStringView name)
{
    if (name.startsWith(u'#')) {
        bool ok = false;
        // "#x26" is read in base 16 and "#38" in base 10, both giving "&"; a bare "#" leaves no
        // digits and fails the conversion.
        const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X') ? name.mid(2).toUInt(&ok, 16)
                                                                                  : name.mid(1).toUInt(&ok, 10);
        // Only what fits one UTF-16 unit is accepted; for a larger code the null result makes
        // decoded() keep the reference as written.
        return ok && code > 0 && code <= 0xFFFF && !QChar::isSurrogate(code) ? QChar(char16_t(code)) : QChar();
    }
    static const struct {
        const char *name;
        char16_t c;
    } named[] = {{"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}, {"nbsp", u'\u00A0'}};
    for (const auto &n : named)
        if (name == QLatin1StringView(n.name))
            return QChar(n.c);
    return QChar();
}

// An attribute value as it reads: each reference its character; an "&" that starts none stays.
QString decoded(const QString &value)
{
    if (!value.contains(QLatin1Char('&')))
        return value;
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == QLatin1Char('&')) {
            const qsizetype end = value.indexOf(QLatin1Char(';'), i + 1);
            // The name between "&" and ";" must have 1 to 9 characters, so a plain "&" is not
            // paired with a distant semicolon.
            if (end > i + 1 && end - i <= 10) {
                const QChar c = referenced(QStringView(value).mid(i + 1, end - i - 1));
                if (!c.isNull()) {
                    out += c;
                    // Continues after the ";" without rereading the output: "&amp;lt;" becomes
                    // "&lt;", not "<".
                    i = end;
                    continue;
                }
            }
        }
        out += value.at(i);
    }
    return out;
}
}  // namespace

QList<image_source> image_sources(const QString &html)
{
    // "src" as an attribute of its own (not "data-src"), before the tag ends.
    static const QRegularExpression tag(
        QStringLiteral("<img(?=[\\s/>])[^>]*?[\\s\"'/]src\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"),
        QRegularExpression::CaseInsensitiveOption);
    QList<image_source> out;
    if (!html.contains(QLatin1String("<img"), Qt::CaseInsensitive))
        return out;
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // An unused group starts at -1, while an empty src="" still has a place, so the position
        // tells the quotes apart where the text could not.
        const int group = m.capturedStart(1) >= 0 ? 1 : 2;
        out.append({m.capturedStart(group), m.capturedLength(group), decoded(m.captured(group))});
    }
    return out;
}

QString image_source_file_name(const QString &source)
{
    return source.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
}

QString image_source_text(const QString &name)
{
    QString out = name.toHtmlEscaped();
    // Done after toHtmlEscaped, which leaves single quotes alone and would turn the "&" of "&#39;"
    // into "&amp;".
    out.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return out;
}

QString image_source_path(const QString &source)
{
    // Qt counts a resource path starting with ":" as absolute, so it is turned away before the
    // last test.
    if (source.isEmpty() || source.startsWith(QLatin1Char(':')))
        return {};
    if (source.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(source).toLocalFile();
    // A statement saved on Windows names its drive.
    const bool drive = source.size() > 2 && source[0].isLetter() && source[1] == QLatin1Char(':') &&
                       (source[2] == QLatin1Char('/') || source[2] == QLatin1Char('\\'));
    // The drive is tested apart because "C:/a.png" is not absolute to QDir outside Windows.
    return drive || QDir::isAbsolutePath(source) ? source : QString();
}
