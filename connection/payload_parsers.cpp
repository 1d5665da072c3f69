/*
 * Splits reply payloads into records, rows first and then the fields of a row. Numbers go through
 * number_or, so text that is no number becomes a default and the row is kept, while a row with too
 * few fields is left out. The list parsers append to the caller's vector and do not clear it.
 */
#include "connection/payload_parsers.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"

namespace {
const QString kRowSep = QStringLiteral("|");
const QString kFieldSep = QStringLiteral("+++");

// Base-10; anything else reads as `fallback`.
qint32 number_or(const QString &text, qint32 fallback)
{
    // The check on ok keeps a real 0 apart from a failed conversion, for which toInt also returns
    // 0.
    bool ok = false;
    const qint32 value = text.toInt(&ok, 10);
    return ok ? value : fallback;
}
}  // namespace

int parse_statement_fields(const QStringList &fields, struct_statement &statement)
{
    return struct_statement::from_fields(fields, statement) ? 1 : 0;
}

void parse_permutation_answers(const QString &payload, int use_code, int use_group,
                               std::vector<permutations_answers> &out)
{
    if (payload.isEmpty())
        return;
    for (const QString &row : payload.split(kRowSep)) {
        const QStringList f = row.split(kFieldSep);
        if (f.size() < 3)
            continue;
        permutations_answers p;
        // -1 means the column is not in use, 0 that it is in use but unreadable. With use_code 1
        // and use_group 0, "12+++3+++A;;C" gives code 12, group -1 and the answers 'A', '\0', 'C';
        // the '\0' keeps C in third place.
        p.code = use_code == 1 ? number_or(f[0], 0) : -1;
        p.group = use_group == 1 ? number_or(f[1], 0) : -1;
        for (const QString &letter : f[2].split(QLatin1Char(';')))
            p.vec_answers.push_back(letter.isEmpty() ? '\0' : char(letter.at(0).toLatin1()));
        out.push_back(std::move(p));
    }
}

void parse_names_list(const QString &payload, int use_code, int use_group, std::vector<struct_student> &out)
{
    if (payload.isEmpty())
        return;
    for (const QString &row : payload.split(kRowSep)) {
        const QStringList f = row.split(kFieldSep);
        if (f.size() < 7)
            continue;
        // Cells travel as UTF-8 bytes; a list stored in the old one-byte form reads as Latin-1.
        const auto cell = [&f](int k) { return utf8_or_latin1(f[k].toLatin1()); };
        struct_student s;
        s.QS_name = cell(0);
        s.QS_surname = cell(1);
        s.QS_id = cell(2);
        // Here -1000 stands both for a column not in use and for a number that cannot be read.
        s.i32_code = use_code == 1 ? number_or(f[3], -1000) : -1000;
        s.i32_group = use_group == 1 ? number_or(f[4], -1000) : -1000;
        s.QS_date = cell(5);
        s.QS_mail = cell(6);
        out.push_back(std::move(s));
    }
}

bool read_permutation_statements_from_text(const QString &row, struct_permutation_statements &record)
{
    if (!row.contains(kFieldSep))
        return false;
    const QStringList f = row.split(kFieldSep);
    if (f.size() < 3)
        return false;
    record.i32_code = number_or(f[0], 0);
    record.i32_group = number_or(f[1], 0);
    record.QS_list_statements_id = f[2].split(QLatin1Char(';'));
    return true;
}

struct_test_statements test_statements_from_entry(const QString &entry)
{
    struct_test_statements record;
    const QString sep = QStringLiteral("||");
    if (!entry.contains(sep))
        return record;
    const QStringList pieces = entry.split(sep);
    record.i32_test_code = number_or(pieces[0], 0);
    // Splitting empty text still yields one empty piece, so first() has an element to read. "7||"
    // thus gives code 7 and leaves the list of ids as it was.
    const QStringList ids = pieces.value(1).split(__QS_sep_fields);
    if (!ids.first().trimmed().isEmpty())
        record.QS_list_test_staments = ids;
    return record;
}
