#include "app/core/image_sources.h"
#include <QRegularExpression>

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
        const int group = m.capturedStart(1) >= 0 ? 1 : 2;
        out.append({m.capturedStart(group), m.capturedLength(group)});
    }
    return out;
}

QString image_source_file_name(const QString &source)
{
    return source.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
}
