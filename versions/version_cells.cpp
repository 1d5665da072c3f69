/*
 * Turns typed cell texts into canonical codes, groups, answers and positions, and a whole table
 * into one message string. The single-cell functions share no state, and those that fill an output
 * parameter leave it untouched when they refuse the text. The serializer runs the form checks
 * again on each row and stops at the first fault. Rows are compared by the integers their code and
 * group read as, never by spelling.
 */
#include "versions/version_cells.h"
#include "app/core/typed_number.h"
#include <QRegularExpression>
#include <cmath>
#include <set>
#include <utility>

namespace versions {
namespace {
// Text that does not read as an integer gives 0, so a blank cell and "0" count as equal wherever
// rows are compared.
int as_int(const QString &text) { return text.trimmed().toInt(); }

QChar letter(int index) { return QChar(QLatin1Char('A').unicode() + index); }
}  // namespace

bool normalise_code(const QString &text, QString &code)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("10")) {
        code = QStringLiteral("0");
        return true;
    }
    // Decimal digits of other scripts also satisfy isDigit but lie above '9' in Unicode; the last
    // test leaves just 0 to 9.
    if (t.size() != 1 || !t.at(0).isDigit() || t.at(0).unicode() > '9')
        return false;
    code = t;
    return true;
}

group_form normalise_group(const QString &text, QString &group)
{
    const QString t = text.trimmed();
    // Tells text that is no number from a number too large: "abc" stops here, while "99999999999"
    // passes and fails the conversion below, which makes it out_of_range.
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
    if (!number.match(t).hasMatch())
        return group_form::not_a_number;
    bool ok = false;
    const int value = t.toInt(&ok);
    if (!ok || value < 0 || value > 99)
        return group_form::out_of_range;
    group = QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    return group_form::ok;
}

QString checked_answer_cell(const QString &text, int num_answers)
{
    if (!text.isEmpty()) {
        const QChar c = text.at(0);
        // The limit of 26 keeps letter() within A to Z. With 4 answers, "C2" comes back whole,
        // "cx" becomes "C" and "e" falls through to "A". The text is not trimmed, so a leading
        // blank also ends in "A".
        for (int i = 0; i < num_answers && i < 26; ++i) {
            if (c == letter(i))
                return text;
            if (c == letter(i).toLower())
                return QString(letter(i));
        }
    }
    return QStringLiteral("A");
}

QString answer_letter(const QString &text, int num_answers)
{
    const QString t = text.trimmed();
    // Refuses where checked_answer_cell would substitute "A": with 3 answers " b " gives "B", but
    // "D" and "AB" give an empty string.
    if (t.size() != 1)
        return {};
    const QChar c = t.at(0).toUpper();
    for (int i = 0; i < num_answers && i < 26; ++i)
        if (c == letter(i))
            return QString(c);
    return {};
}

bool is_whole_number(const QString &text)
{
    // Nine digits at most, so a text that passes fits a 32-bit int. Blanks around the number and a
    // plus sign are refused.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,9}$"));
    return number.match(text).hasMatch();
}

bool is_part_number(const QString &text)
{
    const std::optional<double> v = parse_typed_number(text);
    return v && *v != std::trunc(*v);
}

QString position_cell(const QString &text, int num_statements)
{
    // Text that is no integer counts as 0 here and comes back trimmed, so its form has to be
    // checked separately, as the import does with is_whole_number.
    const int v = text.trimmed().toInt();
    if (v > num_statements || (v < 0 && text.trimmed() != kNoStatement))
        return kNoStatement;
    return text.trimmed();
}

void next_free_code_group(const table_rows &rows, int use_code, int use_group, QString &code, QString &group)
{
    std::set<std::pair<int, int>> pairs;
    std::set<int> codes, groups;
    for (const QStringList &r : rows) {
        const int c = as_int(r.value(0)), g = as_int(r.value(1));
        pairs.insert({c, g});
        codes.insert(c);
        groups.insert(g);
    }
    // Preset both results, so the part that the branches below do not assign stays marked as
    // unused.
    code = kUnusedCell;
    group = kUnusedCell;
    auto two_digits = [](int g) { return QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0')); };
    if (use_code == 1 && use_group == 1) {
        // With codes 0 to 9 of group 00 all held, the search moves on to code 0, group 01. The
        // test for 9 and 99 guarantees a result on a full table.
        for (int g = 0; g < 100; ++g)
            for (int c = 0; c < 10; ++c)
                if (!pairs.count({c, g}) || (g == 99 && c == 9)) {
                    code = QString::number(c);
                    group = two_digits(g);
                    return;
                }
    } else if (use_code == 1) {
        int c = 0;
        // Stops at 9 even if 9 is taken. Codes 0, 1 and 3 in use give 2.
        while (c < 9 && codes.count(c))
            ++c;
        code = QString::number(c);
    } else if (use_group == 1) {
        int g = 0;
        while (g < 99 && groups.count(g))
            ++g;
        group = two_digits(g);
    }
}

table_fault serialize_version_table(const table_rows &rows, int use_code, int use_group, table_kind kind,
                                    int num_answers, QString &text)
{
    // A fault left at its default, none, means success. The output text is assigned after the last
    // row passes, so a refused table leaves it unchanged.
    table_fault fault;
    auto fail = [&](table_fault::kind what, int row, const QString &cell) {
        fault.what = what;
        fault.row = row;
        fault.text = cell;
        return fault;
    };
    // Two rows of one version, whatever the cells' spelling ("5" and "05").
    for (int r = 0; r < int(rows.size()); ++r)
        for (int i = 0; i < int(rows.size()); ++i)
            if (i != r && as_int(rows[r].value(0)) == as_int(rows[i].value(0)) &&
                as_int(rows[r].value(1)) == as_int(rows[i].value(1)))
                return fail(table_fault::duplicate, qMax(r, i), QString());
    QStringList out;
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList &row = rows[r];
        QString code = QStringLiteral("0"), group = QStringLiteral("0");
        if (use_code == 1 && !normalise_code(row.value(0), code))
            return fail(table_fault::bad_code, r, row.value(0));
        if (use_group == 1 && normalise_group(row.value(1), group) != group_form::ok)
            return fail(table_fault::bad_group, r, row.value(1));
        QStringList cells;
        for (int c = 2; c < row.size(); ++c) {
            const QString &cell = row.at(c);
            if (cell.isEmpty())
                return fail(table_fault::empty_cell, r, cell);
            if (kind == table_kind::answers) {
                // answer_letter trims and capitalises, so comparing with the raw character refuses
                // "b" or a leading blank, while "B2" is accepted and sent as "B".
                const QString first = answer_letter(cell.left(1), num_answers);
                if (first.isEmpty() || first != cell.left(1))
                    return fail(table_fault::bad_answer, r, cell);
                cells << first;
            } else {
                if (!is_whole_number(cell))
                    return fail(table_fault::bad_position, r, cell);
                cells << cell;
            }
        }
        // Code 3, group 07 and answers A and C give "3+++07+++A;C".
        out << code + QStringLiteral("+++") + group + QStringLiteral("+++") + cells.join(QLatin1Char(';'));
    }
    text = out.join(QLatin1Char('|'));
    return fault;
}
}  // namespace versions
