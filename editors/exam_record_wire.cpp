#include "editors/exam_record_wire.h"
#include "app/core/text_helpers.h"
#include "app/core/wire_constants.h"

namespace exam_wire {
namespace {
QString clean_separators(QString text, const QString &dashes_to)
{
    replace_all_repeatedly(text, QString::fromLatin1(wire::sep_test_fields), QStringLiteral("; "));
    replace_all_repeatedly(text, QString::fromLatin1(wire::sep_parts), dashes_to);
    // A last ";" would join the separator after it into ";;;;", which splits
    // one character early and shifts every later field.
    if (text.endsWith(QLatin1Char(';')))
        text += QLatin1Char(' ');
    return text;
}

QString double_quotes(QString text)
{
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return text;
}

QString or_blank(const QString &text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

QString free_field(const QString &text) { return clean_free_text(wire_text(text)); }

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

QString wire_text(const QString &typed) { return or_blank(utf8_as_latin1(typed)); }

QString clean_free_text(QString text) { return double_quotes(clean_separators(std::move(text), QStringLiteral("- "))); }

QString clean_title_text(QString text) { return double_quotes(clean_separators(std::move(text), QStringLiteral("-"))); }

QString stored_test_name(QString name) { return clean_separators(std::move(name), QStringLiteral("- ")); }

bool is_latin1(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xff)
            return false;
    return true;
}

QString record_text(const exam_form &f)
{
    const QStringList fields = {
        QString::number(f.code),
        QString::number(f.num_questions),
        QString::number(f.num_answers),
        flag(f.use_id),
        flag(f.use_code),
        flag(f.use_group),
        flag(f.correction_file),
        clean_free_text(f.test_name),
        QStringLiteral("1"),
        free_field(f.id_title),
        free_field(f.code_title),
        free_field(f.group_title),
        clean_title_text(wire_text(f.test_title)),
        free_field(f.instructions),
        or_blank(f.logo_file),
        free_field(f.field_name),
        free_field(f.field_surname),
        free_field(f.field_date),
        flag(f.big_letters),
    };
    return fields.join(QString::fromLatin1(wire::sep_test_fields));
}

QString statement_list_text(const QStringList &ids) { return ids.join(QString::fromLatin1(wire::sep_fields)); }

QStringList save_messages(const save_parts &p)
{
    const QString code = QString::number(p.code);
    const QString by_parts = p.user + QString::fromLatin1(wire::sep_parts);
    const QString by_user = p.user + QString::fromLatin1(wire::sep_user) + code + QString::fromLatin1(wire::sep_records);
    const QString dashes = QString::fromLatin1(wire::sep_parts);
    QStringList out;
    if (p.create)
        out << QStringLiteral("CIN:") + by_parts + p.record;
    out << QStringLiteral("MOD_NUM_COLS_ID:") + by_parts + code + dashes + QString::number(p.id_columns);
    out << QStringLiteral("MODLABELS:") + by_parts + code + dashes + p.label_text;
    out << QStringLiteral("MOD_TEST_STATEMENT_CONFIG:") + by_user + p.options_text;
    out << QStringLiteral("MOD_TEST_STATEMENTS:") + by_user + p.statement_list;
    out << QStringLiteral("CEN:") + by_parts + p.record;
    return out;
}
}  // namespace exam_wire
