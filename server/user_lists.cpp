/*
 * Turns stored tests, statement records and logo names into the joined byte payloads of a user's
 * lists, without touching the database itself. In the test payloads, records and dates pair up by
 * position, while the optional values carry their test's code, so a test that lacks one can be
 * left out.
 */
#include "server/user_lists.h"

#include "app/core/wire_constants.h"
#include "server/wire_payload.h"

namespace {
// Ties a value to its test by code: code 12 with the value abc gives 12||abc.
QByteArray row(qint64 code, const QByteArray &value)
{
    return QByteArray::number(code) + "||" + value;
}
}  // namespace

test_list_payloads build_test_lists(const std::vector<stored_test> &tests)
{
    QList<QByteArray> exams, dates, labels, columns, statements, configs;
    // Each test adds one record and one date, even when they are empty, so the nth date stays that
    // of the nth record.
    for (const stored_test &t : tests) {
        exams << t.record;
        dates << t.created;
        // Only what was stored: a row without a value would override the
        // client's own defaults for that test.
        if (!t.labels.isNull())
            labels << row(t.code, t.labels);
        if (!t.id_columns.isNull())
            columns << row(t.code, t.id_columns);
        if (!t.statement_list.isNull())
            statements << row(t.code, t.statement_list);
        if (!t.statement_config.isNull())
            configs << row(t.code, t.statement_config);
    }
    test_list_payloads out;
    out.exams = wire_payload::join(exams, wire::sep_parts);
    out.dates = wire_payload::join(dates, wire::sep_parts);
    out.labels = wire_payload::join(labels, wire::sep_parts);
    out.id_columns = wire_payload::join(columns, wire::sep_parts);
    out.statements = wire_payload::join(statements, wire::sep_answers);
    out.statement_config = wire_payload::join(configs, wire::sep_answers);
    return out;
}

QByteArray build_statements(const std::vector<QByteArray> &records)
{
    return wire_payload::join(QList<QByteArray>(records.begin(), records.end()), wire::sep_records);
}

QByteArray build_logo_list(const QStringList &names)
{
    QList<QByteArray> parts;
    for (const QString &n : names)
        parts << n.toLatin1();
    return wire_payload::join(parts, "+++");
}
