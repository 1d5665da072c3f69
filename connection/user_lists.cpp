/*
 * Turns the text of the server's list replies into the lists the session works with. A payload is
 * cut into rows by one separator, each row into fields by a second, and some fields again into
 * items. The loaders that fill a vector clear it first, so a reply replaces the old list, while
 * parse_exam_list appends and merge_changed_statement touches one entry. Nothing is kept here
 * between calls.
 */
#include "connection/user_lists.h"
#include "app/core/wire_constants.h"
#include "app/core/globals.h"
#include "connection/payload_parsers.h"

namespace {
const QString kParts = QString::fromLatin1(wire::sep_parts);
const QString kCodeSep = QStringLiteral("||");
const QString kItemSep = QStringLiteral("+++");

// Text that is no decimal number gives 0, so a malformed code does not stop the load.
qint32 code_of(const QString &text) { return text.toInt(nullptr, 10); }
}  // namespace

QStringList split_test_records(const QString &payload)
{
    QStringList out;
    qsizetype from = 0;
    for (qsizetype at = payload.indexOf(kParts); at >= 0; at = payload.indexOf(kParts, from)) {
        qsizetype end = at;
        while (end < payload.size() && payload.at(end) == QLatin1Char('-'))
            ++end;
        // No record holds "---": what the joins leave over ends the record.
        qsizetype cut = at + (end - at) % kParts.size();
        // A record ending in "-" makes a run of four dashes with the join: 4 % 3 = 1, so one dash
        // stays with the record and three are the separator.
        out << payload.mid(from, cut - from);
        // Each further "---" in the run means an empty record: six dashes end one record and add
        // one empty string.
        for (cut += kParts.size(); cut < end; cut += kParts.size())
            out << QString();
        from = end;
    }
    out << payload.mid(from);
    return out;
}

void parse_exam_list(const QString &user_path, const QString &payload,
                     std::vector<std::vector<QString>> &records)
{
    for (const QString &piece : split_test_records(payload)) {
        const QStringList fields = piece.split(QString::fromLatin1(wire::sep_test_fields));
        if (fields.size() < kMinTestFields)
            continue;
        // The path takes index 0, so the test's first field, its code, lands at index 1.
        std::vector<QString> record{user_path};
        record.insert(record.end(), fields.begin(), fields.end());
        records.push_back(std::move(record));
    }
}

void load_tests_labels(const QString &payload, std::vector<struct_test_labels> &out)
{
    out.clear();
    for (const QString &piece : payload.split(kParts)) {
        const QStringList p = piece.split(kCodeSep);
        struct_test_labels t;
        // split() gives at least one piece, so p[0] exists even for an empty row, which loads as
        // code 0 without labels.
        t.i32_test_code = code_of(p[0]);
        if (p.size() > 1)
            t.QSList_labels = p[1].split(kItemSep);
        out.push_back(std::move(t));
    }
}

void load_tests_id_columns(const QString &payload, std::vector<struct_test_id_columns> &out)
{
    out.clear();
    for (const QString &piece : payload.split(kParts)) {
        const QStringList p = piece.split(kCodeSep);
        struct_test_id_columns t;
        t.i32_test_code = code_of(p[0]);
        // A missing or blank count becomes "8", the value get_test_id_columns also gives a test
        // without a row.
        t.QS_num_columns = (p.size() > 1 && !p[1].trimmed().isEmpty()) ? p[1] : QStringLiteral("8");
        out.push_back(std::move(t));
    }
}

void load_labels(const QString &text, std::vector<struct_labels> &out)
{
    out.clear();
    for (const QString &piece : text.split(kCodeSep)) {
        const QStringList f = piece.split(kItemSep);
        // The highest index read below is 10; further fields are ignored.
        if (f.size() < 11)
            continue;
        struct_labels l;
        l.color = QColor::fromString(f[0]);
        l.label_name = f[1];
        l.b_academic = code_of(f[2]) != 0;
        l.QS_degree = f[3];
        l.QS_matter = f[4];
        l.QS_subject = f[5];
        l.QS_grade = f[6];
        l.QS_department = f[7];
        l.QS_group = f[8];
        l.QS_description = f[9];
        l.QS_ref_number = f[10];
        out.push_back(std::move(l));
    }
}

void load_statements(const QString &text, std::vector<struct_statement> &out)
{
    out.clear();
    if (!text.contains(__QS_sep_fields))
        return;
    for (const QString &piece : text.split(__QS_sep_records)) {
        struct_statement s;
        if (parse_statement_fields(piece.split(__QS_sep_fields), s))
            out.push_back(std::move(s));
    }
}

void load_tests_statements(const QString &payload, std::vector<struct_test_statements> &out)
{
    out.clear();
    for (const QString &piece : payload.split(__QS_sep_answers))
        out.push_back(test_statements_from_entry(piece));
}

void load_tests_statement_config(const QString &payload, std::vector<struct_statement_config> &out)
{
    out.clear();
    for (const QString &piece : payload.split(__QS_sep_answers))
        out.emplace_back(piece);
}

// "Year||A+++B" gives the caption "Year" and the items A and B; "||A" gives the default caption.
// Without "||" `items` keeps its former content.
void load_label_attribute(const QString &text, const QString &default_caption, QString &caption,
                          QStringList &items)
{
    const QStringList p = text.split(kCodeSep);
    caption = p[0].isEmpty() ? default_caption : p[0];
    if (p.size() > 1)
        items = p[1].split(kItemSep);
}

bool parse_changed_statement(const QString &text, struct_statement &statement)
{
    if (!text.contains(__QS_sep_fields))
        return false;
    // Empty fields must stay, because the fields are told apart by position and counted.
    return parse_statement_fields(text.split(__QS_sep_fields, Qt::KeepEmptyParts), statement) != 0;
}

bool merge_changed_statement(const QString &text, std::vector<struct_statement> &statements)
{
    struct_statement s;
    if (!parse_changed_statement(text, s))
        return false;
    // Replacing in place keeps the statement's position in the list.
    for (auto &existing : statements) {
        if (existing.ui32_statement_id == s.ui32_statement_id) {
            existing = s;
            return true;
        }
    }
    statements.push_back(std::move(s));
    return true;
}
