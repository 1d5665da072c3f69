/*
 * Flattens a filled form into one record text and wraps that text in the messages of a save.
 * Position alone tells the fields apart, so their order here is part of the format.
 */
#include "editors/survey_record_wire.h"
#include "app/core/wire_constants.h"

namespace survey_wire {
QString record_text(const survey_form &f)
{
    using namespace record_wire;
    QStringList fields = leading_fields(f, int(f.questions.size()), int(f.subjects.size()), false);
    fields << QStringLiteral("2") << QString::number(f.num_boxes) << trailing_fields(f);
    for (const QString &q : f.questions)
        fields << clean_statement_text(q);
    for (const QString &s : f.subjects)
        fields << clean_statement_text(s);
    return join_fields(fields);
}

QStringList save_messages(const QString &user, int code, bool create, const QString &record, int id_columns,
                          const QString &label_text)
{
    const QString by_parts = user + QString::fromLatin1(wire::sep_parts);
    QStringList out;
    // A new survey sends the same record twice, first after "CUN:" and last after "BEN:", making
    // four messages; an existing one sends three.
    if (create)
        out << QStringLiteral("CUN:") + by_parts + record;
    out << record_wire::id_columns_message(user, code, id_columns);
    out << record_wire::labels_message(user, code, label_text);
    out << QStringLiteral("BEN:") + by_parts + record;
    return out;
}
}  // namespace survey_wire
