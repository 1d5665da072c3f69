/*
 * Reads the file's rows, pairs answers rows with statement rows, and builds one version per pair.
 * The reading pass and the building pass each collect faults, and either returns an empty list if
 * it found one. Codes and groups are normalised while reading, which lets the later steps compare
 * them as plain strings.
 */
#include "versions/version_import.h"
#include "versions/version_cells.h"
#include <set>

namespace versions {
namespace {
// One parsed row. It sits at the same index as its source row, and the pairing relies on that.
struct read_row {
    bool statements = false;
    QString code, group;
    QStringList cells;
    bool ok = false;
};

// Needs a third field, so a row with just a code and a group counts as an answers row and is then
// measured against the answer columns.
bool is_statements_row(const QStringList &row) { return row.size() >= 3 && is_whole_number(row.at(2).trimmed()); }

// Returns at the first fault, so a row adds one entry to the list at most.
read_row read(const QStringList &row, const import_table_shape &shape, std::vector<import_fault> &faults)
{
    read_row out;
    out.statements = is_statements_row(row);
    const QString line = row.join(QLatin1Char(';'));
    auto fault = [&](import_fault::kind k, const QString &field) {
        faults.push_back({k, line, field});
        return out;
    };
    // An unused part keeps this value whatever the file holds, so it cannot keep two rows from
    // pairing.
    out.code = kUnusedCell;
    out.group = kUnusedCell;
    if (shape.use_code == 1 && !normalise_code(row.value(0), out.code))
        return fault(import_fault::bad_code, row.value(0));
    if (shape.use_group == 1 && normalise_group(row.value(1), out.group) != group_form::ok)
        return fault(import_fault::bad_group, row.value(1));
    const int columns = out.statements ? shape.position_columns : shape.answer_columns;
    // With 10 question columns an answers row needs 12 fields; further fields are ignored.
    if (row.size() < 2 + columns)
        return fault(import_fault::short_row, QString());
    for (int c = 0; c < columns; ++c) {
        const QString field = row.at(c + 2).trimmed();
        if (out.statements) {
            if (!is_whole_number(field))
                return fault(import_fault::bad_position, row.at(c + 2));
            out.cells << position_cell(field, shape.num_statements);
        } else {
            const QString letter = answer_letter(field, shape.num_answers);
            if (letter.isEmpty())
                return fault(import_fault::bad_letter, row.at(c + 2));
            out.cells << letter;
        }
    }
    out.ok = true;
    return out;
}
}  // namespace

std::vector<imported_version> split_imported_rows(const std::vector<QStringList> &rows,
                                                  const import_table_shape &shape,
                                                  std::vector<import_fault> &faults)
{
    faults.clear();
    std::vector<read_row> read_rows;
    for (const QStringList &row : rows)
        read_rows.push_back(read(row, shape, faults));
    // A faulty row may hold only some of its cells, so pairing starts only when every row was read
    // in full.
    if (!faults.empty())
        return {};

    // Pairing: each row not yet taken starts a version and takes the first
    // free row of the other kind with its pair.
    std::vector<bool> taken(rows.size(), false);
    std::vector<std::pair<int, int>> pairs;  // answers row, statements row
    for (size_t j = 0; j < rows.size(); ++j) {
        if (taken[j])
            continue;
        taken[j] = true;
        // -1 stands for a half not found. An answers row 0 and a statements row 1 of the same code
        // and group give the pair (0, 1).
        int answers = read_rows[j].statements ? -1 : int(j);
        int statements = read_rows[j].statements ? int(j) : -1;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (taken[i] || read_rows[i].statements == read_rows[j].statements)
                continue;
            if (read_rows[i].code == read_rows[j].code && read_rows[i].group == read_rows[j].group) {
                taken[i] = true;
                (read_rows[i].statements ? statements : answers) = int(i);
                break;
            }
        }
        pairs.push_back({answers, statements});
    }

    std::set<std::pair<QString, QString>> present(shape.present.begin(), shape.present.end());
    std::set<std::pair<QString, QString>> seen;
    std::vector<imported_version> out;
    for (const auto &[a, s] : pairs) {
        // Both halves carry the same code and group, so either can supply them.
        const read_row &first = read_rows[size_t(a >= 0 ? a : s)];
        const std::pair<QString, QString> pair{first.code, first.group};
        const QString line = rows[size_t(a >= 0 ? a : s)].join(QLatin1Char(';'));
        if (present.count(pair)) {
            faults.push_back({import_fault::pair_present, line, QString()});
            continue;
        }
        // Two answers rows of one code and group each start a pair above; the second is caught
        // here. The loop goes on, so later clashes are reported too.
        if (!seen.insert(pair).second) {
            faults.push_back({import_fault::pair_twice, line, QString()});
            continue;
        }
        imported_version v;
        v.answers << first.code << first.group;
        v.statements << first.code << first.group;
        // A version without an answers row gets "A" in each question column.
        if (a >= 0)
            v.answers << read_rows[size_t(a)].cells;
        else
            for (int c = 0; c < shape.answer_columns; ++c)
                v.answers << QStringLiteral("A");
        // A missing statement order becomes the natural one: 3 statements in 5 columns give 1, 2,
        // 3, -1000, -1000.
        if (s >= 0)
            v.statements << read_rows[size_t(s)].cells;
        else
            for (int p = 1; p <= shape.position_columns; ++p)
                v.statements << (p <= shape.num_statements ? QString::number(p) : kNoStatement);
        out.push_back(v);
    }
    // A clash found late also discards the versions already built.
    if (!faults.empty())
        return {};
    return out;
}
}  // namespace versions
