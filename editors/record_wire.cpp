/*
 * Turns the values of a test's form into the texts that a record, a message or the drawn sheet
 * carries. A header text is first put into its byte form, with a blank when empty; for the record
 * its separators are then broken up and its quotes doubled. The test name skips the first step and
 * the logo file gets only the blank. leading_fields and trailing_fields give the two ends of a
 * record, and join_fields joins whatever list it is given. No state is kept between calls.
 */
#include "editors/record_wire.h"
#include "app/core/text_helpers.h"
#include "app/core/wire_constants.h"

namespace record_wire {
namespace {
QString clean_separators(QString text, const QString &dashes_to)
{
    replace_all_repeatedly(text, QString::fromLatin1(wire::sep_test_fields), QStringLiteral("; "));
    // One pass can leave a new separator when dashes_to is "-": "-----" becomes "---", and only
    // the next pass gives "-".
    replace_all_repeatedly(text, QString::fromLatin1(wire::sep_parts), dashes_to);
    // A last ";" would join the separator after it into ";;;;", which splits
    // one character early and shifts every later field.
    if (text.endsWith(QLatin1Char(';')))
        text += QLatin1Char(' ');
    return text;
}

QString double_apostrophes(QString text) { return text.replace(QLatin1Char('\''), QStringLiteral("''")); }

QString double_quotes(QString text)
{
    return double_apostrophes(std::move(text)).replace(QLatin1Char('"'), QStringLiteral("\"\""));
}

QString or_blank(const QString &text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

QString free_field(const QString &text) { return clean_free_text(wire_text(text)); }
}  // namespace

QString wire_text(const QString &typed) { return or_blank(utf8_as_latin1(typed)); }

QString clean_free_text(QString text) { return double_quotes(clean_separators(std::move(text), QStringLiteral("- "))); }

QString clean_title_text(QString text) { return double_quotes(clean_separators(std::move(text), QStringLiteral("-"))); }

QString clean_statement_text(QString text)
{
    return double_apostrophes(clean_separators(std::move(text), QStringLiteral("- ")));
}

QString stored_test_name(QString name) { return clean_separators(std::move(name), QStringLiteral("- ")); }

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

QStringList leading_fields(const common_fields &f, int first_count, int second_count, bool correction_file)
{
    // The name goes in without wire_text, so its characters stay as typed and an empty name stays
    // empty.
    return {QString::number(f.code),   QString::number(first_count), QString::number(second_count),
            flag(f.use_id),            flag(f.use_code),             flag(f.use_group),
            flag(correction_file),     clean_free_text(f.test_name)};
}

QStringList trailing_fields(const common_fields &f)
{
    // Fields carry no names, so a reader can tell them apart by position only: keep this order.
    return {free_field(f.id_title),
            free_field(f.code_title),
            free_field(f.group_title),
            clean_title_text(wire_text(f.test_title)),
            free_field(f.instructions),
            or_blank(f.logo_file),
            free_field(f.field_name),
            free_field(f.field_surname),
            free_field(f.field_date),
            flag(f.big_letters)};
}

QString join_fields(const QStringList &fields)
{
    QString record = fields.join(QString::fromLatin1(wire::sep_test_fields));
    // The tests list joins records with "---": a last "-" would run into it
    // and split the list one character early.
    if (record.endsWith(QLatin1Char('-')))
        record += QLatin1Char(' ');
    return record;
}

sheet_texts sheet_texts_of(const common_fields &f)
{
    // The texts stay uncleaned because a doubled quote would be printed doubled. All members are
    // strings, so the compiler would not notice two swapped ones.
    return {wire_text(f.id_title),     wire_text(f.code_title),  wire_text(f.group_title),
            wire_text(f.test_title),   wire_text(f.instructions), wire_text(f.field_name),
            wire_text(f.field_surname), wire_text(f.field_date)};
}

QString id_columns_message(const QString &user, int code, int id_columns)
{
    const QString dashes = QString::fromLatin1(wire::sep_parts);
    // User "ana", code 12 and 8 columns give "MOD_NUM_COLS_ID:ana---12---8".
    return QStringLiteral("MOD_NUM_COLS_ID:") + user + dashes + QString::number(code) + dashes +
           QString::number(id_columns);
}

QString labels_message(const QString &user, int code, const QString &label_text)
{
    const QString dashes = QString::fromLatin1(wire::sep_parts);
    return QStringLiteral("MODLABELS:") + user + dashes + QString::number(code) + dashes + label_text;
}
}  // namespace record_wire
