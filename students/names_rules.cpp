/*
 * Turns typed or stored values into the table's cells, and the cells into the record a page prints
 * or the message the server receives. The functions keep no state: each result depends only on the
 * arguments. An edited text and an appended row pass through checked_cell, while a stored person's
 * row is built directly. Text leaves for print and server as UTF-8 bytes held one per character,
 * and file_name_piece decodes such text again.
 */
#include "students/names_rules.h"
#include "app/core/safe_name.h"
#include "app/core/text_helpers.h"

namespace names {
namespace {
// Accepts only ASCII 0 to 9, not the digits of other scripts. An empty text also gives true, so
// callers rule that out first.
bool all_digits(const QString &text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Blanks around the number are ignored: " 7 " gives 7, "7a" fails. On failure `value` becomes 0,
// so only the result tells a real 0 from no number.
bool whole_number(const QString &text, int &value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok, 10);
    return ok;
}

// Eight places, all "0" at first: a text of up to eight characters at their right end, of a longer one its first eight.
QString eight_places(const QString &text)
{
    return text.size() >= 8 ? text.left(8) : QString(8 - text.size(), QLatin1Char('0')) + text;
}
}  // namespace

QString checked_cell(int column, const QString &text, int use_code, int use_group)
{
    if (text.isEmpty())
        return kBlank;
    switch (column) {
    case col_id: {
        // Padding comes before the digit test, so "123" becomes "00000123", while "12a" becomes
        // "0000012a" and is rejected.
        const QString id = eight_places(text);
        return all_digits(id) ? id : kBlank;
    }
    case col_code:
        // A code of two characters is rejected, not cut: "12" gives " ".
        return use_code == 1 && text.size() == 1 && all_digits(text) ? text : kBlank;
    case col_group: {
        int group = 0;
        // "7" passes and is written "07"; "100" is out of range and gives " ".
        if (use_group != 1 || !whole_number(text, group) || group < 0 || group > 99)
            return kBlank;
        return QStringLiteral("%1").arg(group, 2, 10, QLatin1Char('0'));
    }
    default:
        return text;
    }
}

QStringList new_row(int use_code, int use_group)
{
    const QStringList typed{kBlank, kBlank, QStringLiteral("00000000"), QStringLiteral("0"), QStringLiteral("00"),
                            kBlank, kBlank};
    QStringList row;
    // The check blanks the default "0" and "00" when the test uses no code or no group.
    for (int c = 0; c < kColumns; ++c)
        row << checked_cell(c, typed[c], use_code, use_group);
    return row;
}

QStringList row_of_student(const struct_student &s, int use_code, int use_group)
{
    QString code = kBlank, group = kBlank;
    if (use_code == 1 && s.i32_code != kNone)
        code = QString::number(s.i32_code);
    if (use_group == 1 && s.i32_group != kNone)
        group = s.i32_group > 9 ? QString::number(s.i32_group) : QLatin1Char('0') + QString::number(s.i32_group);
    return {s.QS_name, s.QS_surname, s.QS_id, code, group, s.QS_date, s.QS_mail};
}

struct_student_data student_data_of_row(const QStringList &cells)
{
    const auto text = [&cells](int c) {
        // value() gives an empty text for a missing column, so a short row yields blanks.
        const QString t = cells.value(c);
        return t.isEmpty() ? kBlank : utf8_as_latin1(t);
    };
    struct_student_data d;
    d.name = text(col_name);
    d.surname = text(col_surname);
    const QString id = cells.value(col_id);
    if (id.trimmed().isEmpty())
        d.id = kBlank;
    else
        d.id = utf8_as_latin1(id.size() < 8 && all_digits(id) ? eight_places(id) : id);
    int value = 0;
    d.code = whole_number(cells.value(col_code), value) ? value : kNone;
    if (whole_number(cells.value(col_group), value)) {
        // Group 47 gives 4 and 7, group 5 gives 0 and 5. Without a readable group both stay kNone.
        d.group_tens = value > 9 ? value / 10 : 0;
        d.group_units = value > 9 ? value % 10 : value;
    }
    d.date = text(col_date);
    d.mail = text(col_mail);
    return d;
}

QString wire_cell(const QString &text)
{
    QString cell = text;
    // "|" separates rows and "+++" cells in names_payload, so neither character may survive inside
    // a value.
    cell.replace(QLatin1Char('|'), QLatin1Char('.'));
    cell.replace(QLatin1Char('+'), QLatin1Char('.'));
    if (cell.contains(QLatin1String("---")))
        cell.replace(QLatin1Char('-'), QLatin1Char(' '));
    cell.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return utf8_as_latin1(cell.isEmpty() ? kBlank : cell);
}

QString names_payload(const std::vector<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (int c = 0; c < kColumns; ++c)
            cells << wire_cell(row.value(c));
        lines << cells.join(QLatin1String("+++"));
    }
    return lines.join(QLatin1Char('|'));
}

save_findings check_rows_for_save(const std::vector<QStringList> &rows)
{
    save_findings found;
    const int n = int(rows.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const QStringList &a = rows[size_t(i)], &b = rows[size_t(j)];
            const QString id_a = a.value(col_id), id_b = b.value(col_id);
            // Blank IDs never match, so several people without one can be saved. The first equal
            // ID ends the search, which leaves same_person incomplete.
            if (!id_a.isEmpty() && !id_b.isEmpty() && id_a != kBlank && id_a == id_b) {
                found.same_id_first = i;
                found.same_id_second = j;
                return found;
            }
            const QString name = a.value(col_name), surname = a.value(col_surname);
            if (!name.isEmpty() && !surname.isEmpty() && !b.value(col_name).isEmpty() &&
                !b.value(col_surname).isEmpty() && name != kBlank && surname != kBlank &&
                name == b.value(col_name) && surname == b.value(col_surname))
                found.same_person.emplace_back(i, j);
        }
    return found;
}

QString file_name_piece(const QString &bytes)
{
    // A piece inside a name: only the whole name's end and stem are the file system's concern.
    const QString piece = safe_name_characters(latin1_as_utf8(bytes));
    return piece.isEmpty() || piece == QLatin1String(".") || piece == QLatin1String("..") ? QStringLiteral("_")
                                                                                         : piece;
}
}  // namespace names
