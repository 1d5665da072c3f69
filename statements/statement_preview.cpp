/*
 * Builds one HTML text for the preview out of separately stored parts. Each part is first cut down
 * to the content of its body, then each answer gets its label, and the answers follow the
 * statement either as one paragraph or as blocks of their own.
 */
#include "statements/statement_preview.h"
#include <QRegularExpression>

namespace {
// A part's HTML without its own document head and body.
QString body_of(const QString &html)
{
    qsizetype start = html.indexOf(QLatin1String("<body"));
    if (start < 0)
        return html;
    start = html.indexOf(QLatin1Char('>'), start) + 1;
    // Without a closing tag `end` is -1, which is below `start`, so everything after the opening
    // tag is taken.
    const qsizetype end = html.lastIndexOf(QLatin1String("</body>"));
    return html.mid(start, end < start ? -1 : end - start);
}

// The answer's HTML with its label in front of its first paragraph's content.
QString labelled(const QString &html, const QString &label)
{
    QString body = body_of(html);
    const qsizetype p = body.indexOf(QLatin1String("<p"));
    if (p < 0)
        return label + body;
    const qsizetype close = body.indexOf(QLatin1Char('>'), p);
    body.insert(close + 1, label);
    return body;
}

QString inline_content(QString html)
{
    // A paragraph left inside would break the line the answers share.
    html.replace(QRegularExpression(QStringLiteral("</?p[^>]*>")), QString());
    return html;
}
}  // namespace

QString editor_statement_preview(const QString &statement_html, const QStringList &answers_html, int answers,
                                 int correct, const QStringList &letters, bool in_line)
{
    QString html = body_of(statement_html);
    QStringList items;
    for (int k = 0; k < answers && k < answers_html.size(); ++k) {
        // With `correct` 1 and letters "a)", "b)" the labels are "*a) " and "b) ": the correct
        // answers are the first ones stored.
        const QString label =
            (k < correct ? QStringLiteral("*") : QString()) + letters.value(k) + QLatin1Char(' ');
        items << (in_line ? label.toHtmlEscaped() + inline_content(body_of(answers_html[k]))
                          : labelled(answers_html[k], label.toHtmlEscaped()));
    }
    if (in_line)
        html += QStringLiteral("<p>") + items.join(QStringLiteral("&#160;&#160;&#160;")) + QStringLiteral("</p>");
    else
        html += items.join(QString());
    return html;
}
