/*
 * Builds the texts of one save: the record, the statement list and the messages that carry them.
 * save_messages adds the user and code prefixes to parts that are already joined, so record_text
 * and statement_list_text have to run first.
 */
#include "editors/exam_record_wire.h"
#include "app/core/wire_constants.h"

namespace exam_wire {
QString record_text(const exam_form &f)
{
    using namespace record_wire;
    return join_fields(leading_fields(f, f.num_questions, f.num_answers, f.correction_file) << QStringLiteral("1")
                       << trailing_fields(f));
}

QString statement_list_text(const QStringList &ids) { return ids.join(QString::fromLatin1(wire::sep_fields)); }

QStringList save_messages(const save_parts &p)
{
    const QString code = QString::number(p.code);
    const QString by_parts = p.user + QString::fromLatin1(wire::sep_parts);
    const QString by_user = p.user + QString::fromLatin1(wire::sep_user) + code + QString::fromLatin1(wire::sep_records);
    QStringList out;
    // A new test sends its record twice, here and in the closing CEN message; an existing one
    // sends it only at the end.
    if (p.create)
        out << QStringLiteral("CIN:") + by_parts + p.record;
    out << record_wire::id_columns_message(p.user, p.code, p.id_columns);
    out << record_wire::labels_message(p.user, p.code, p.label_text);
    out << QStringLiteral("MOD_TEST_STATEMENT_CONFIG:") + by_user + p.options_text;
    out << QStringLiteral("MOD_TEST_STATEMENTS:") + by_user + p.statement_list;
    out << QStringLiteral("CEN:") + by_parts + p.record;
    return out;
}
}  // namespace exam_wire
