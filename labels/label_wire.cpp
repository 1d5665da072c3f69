/*
 * Turns labels and attribute lists into message texts: each text is cleaned first and joined to
 * the others afterwards, so the separators added here stay the ones that split it. Payloads remain
 * ordinary text, and become UTF-8 bytes only when a message is built around them.
 */
#include "labels/label_wire.h"
#include "app/core/text_helpers.h"

namespace label_wire {

namespace {
// Works on its own copy, because the sanitizer changes its argument in place and the labels must
// keep their text.
QString cleaned(QString text)
{
    sanitize_message_field(text);
    return text;
}
}  // namespace

QString label_entry(const struct_labels &l)
{
    // The fields are known by position only, so their order is fixed. HexRgb writes the colour as
    // "#rrggbb", without its alpha.
    const QStringList fields{l.color.name(QColor::HexRgb),
                             cleaned(l.label_name),
                             l.b_academic ? QStringLiteral("1") : QStringLiteral("0"),
                             cleaned(l.QS_degree),
                             cleaned(l.QS_matter),
                             cleaned(l.QS_subject),
                             cleaned(l.QS_grade),
                             cleaned(l.QS_department),
                             cleaned(l.QS_group),
                             cleaned(l.QS_description),
                             cleaned(l.QS_ref_number)};
    return fields.join(QStringLiteral("+++"));
}

QString labels_payload(const std::vector<struct_labels> &labels)
{
    QStringList entries;
    for (const auto &l : labels)
        entries << label_entry(l);
    return entries.join(QStringLiteral("||"));
}

QString stored_form(const QString &payload)
{
    QString out = payload;
    out.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return out;
}

QString labels_message(const QString &user, const QString &payload)
{
    return QStringLiteral("LABELS:") + user + QStringLiteral("---") + utf8_as_latin1(payload);
}

QString attribute_payload(const QString &caption, const QStringList &entries)
{
    // A caption "Year|Group" goes out as "Year.Group", so the first "||" is the one added below.
    QString head = caption;
    head.replace(QLatin1Char('|'), QLatin1Char('.'));
    QStringList written;
    for (const QString &e : entries) {
        if (e.trimmed().isEmpty())
            continue;
        const QString c = cleaned(e);
        // Tested again in case cleaning leaves only blanks. With no entry left, the payload is the
        // caption and "||".
        if (!c.trimmed().isEmpty())
            written << c;
    }
    return head + QStringLiteral("||") + written.join(QStringLiteral("+++"));
}

QString attribute_message(const QString &command, const QString &user, const QString &payload)
{
    return command + user + QStringLiteral("---") + utf8_as_latin1(payload);
}

// With "7", "abc" and "12" and a random part of 5 the result is 12 + 1 + 5 = 18. Negative numbers
// are passed over, and an empty list gives 1 + random.
QString next_reference_number(const QStringList &existing, int random)
{
    qint64 largest = 0;
    for (const QString &t : existing) {
        bool ok = false;
        const qint64 v = t.toLongLong(&ok, 10);
        if (ok && v > largest)
            largest = v;
    }
    return QString::number(largest + 1 + random);
}

}  // namespace label_wire
