/*
 * Builds the CSV reports as rows of cells in memory: one report for all sheets, or one for a
 * single sheet. Both start with the header rows and the discarded questions, then pass the titles
 * and the sheet rows through the same column filter, so that titles and values stay aligned. For a
 * marked kind, the single-sheet report goes on with the version's solutions and an outcome per
 * question. All input comes from the context and the rows passed in, and no state is kept between
 * calls.
 */
#include "results/csv_reports.h"
#include "results/decimal_mark.h"
#include "results/sheet_identity.h"
#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {
// These are indexes into the full row, so cells must be read by them before shown_cells takes
// columns out.
const int kMarkColumn = 5, kCodeColumn = 3, kGroupColumn = 4, kFirstAnswerColumn = 11;
// Mark, Pass/Fail, then Correct, Wrong and Blank Answers after the Test Path.
const int kMarkColumns[] = {5, 6, 8, 9, 10};

QString tr_results(const char *text) { return QCoreApplication::translate("correction_results", text); }

QString title(const report_context &c, int column) { return column < c.titles.size() ? c.titles[column] : QString(); }

// Every cell followed by ";", the last one too.
QStringList terminated(QStringList cells)
{
    // The empty last cell makes a join with ";" end in one: "a", "b" gives "a;b;".
    cells << QString();
    return cells;
}

// The cells a report shows of a row or of the titles: an unmarked kind's
// without its mark columns.
QStringList shown_cells(const report_context &c, QStringList cells)
{
    if (c.marked)
        return cells;
    // Goes from the highest column down, because each removal shifts the later cells left: with 5
    // removed first, index 6 would already be the Test Path. A row of 13 cells keeps 0 to 4, 7, 11
    // and 12.
    for (auto k = std::rbegin(kMarkColumns); k != std::rend(kMarkColumns); ++k)
        if (*k < cells.size())
            cells.removeAt(*k);
    return cells;
}

QStringList sheet_row(const report_context &c, QStringList row)
{
    if (c.marked && kMarkColumn < row.size())
        row[kMarkColumn] = with_decimal_mark(row[kMarkColumn], c.decimal_point);
    return terminated(shown_cells(c, row));
}

void add_header(const report_context &c, std::vector<QStringList> &rows)
{
    rows.push_back({QStringLiteral("Test reference: ") + c.test_code});
    rows.push_back({});
    if (!c.marked)
        return;
    // Six significant digits without trailing zeros: 5.0 becomes "5" and 4.75 stays "4.75" before
    // the decimal mark is applied.
    const QString threshold = with_decimal_mark(QString::number(c.threshold, 'g', 6), c.decimal_point);
    rows.push_back({tr_results(QT_TRANSLATE_NOOP("correction_results", "Threshold mark pass/fail: ")) + threshold});
    rows.push_back({});
}

QStringList discard_heading()
{
    return {tr_results(QT_TRANSLATE_NOOP("correction_results", "Questions discarded for each permutation:"))};
}

QStringList discard_version_line(const report_context &c, const struct_discard_questions &d)
{
    QString line = title(c, kCodeColumn) + QStringLiteral(": ") + d.QS_code + QStringLiteral("   ") +
                   title(c, kGroupColumn) + QStringLiteral(": ") + d.QS_group +
                   tr_results(QT_TRANSLATE_NOOP("correction_results", "  ->  Questions evaluated: ")) +
                   QString::number(d.QSL_evaluated.size()) +
                   tr_results(QT_TRANSLATE_NOOP("correction_results", "     Questions discarded: ")) +
                   QString::number(d.QSL_discarded.size()) + QStringLiteral(" (");
    // Each number brings its own leading space, so questions 3 and 7 end the line as "( 3 7)" and
    // an empty list as "()".
    for (const QString &n : d.QSL_discarded)
        line += QLatin1Char(' ') + n;
    return {line + QLatin1Char(')')};
}

// A line that starts at the first answer column: its title, ten empty cells, then `cells`.
QStringList answers_line(const QString &heading, const QStringList &cells)
{
    QStringList line{heading};
    // Fills columns 1 to 10, so the first of the cells lands at index 11, under the first answer.
    // This fits only rows that kept their mark columns.
    for (int k = 1; k < kFirstAnswerColumn; ++k)
        line << QString();
    return terminated(line + cells);
}
}  // namespace

csv_report all_sheets_report(const report_context &c, const std::vector<QStringList> &rows)
{
    csv_report r;
    add_header(c, r.rows);
    if (!c.discards.empty()) {
        r.rows.push_back(discard_heading());
        for (const struct_discard_questions &d : c.discards)
            r.rows.push_back(discard_version_line(c, d));
    }
    r.rows.push_back({});
    r.rows.push_back(terminated(shown_cells(c, c.titles)));
    for (const QStringList &row : rows)
        r.rows.push_back(sheet_row(c, row));
    return r;
}

csv_report sheet_report(const report_context &c, const QStringList &row)
{
    const QString code = row.value(kCodeColumn), group = row.value(kGroupColumn);
    csv_report r;
    add_header(c, r.rows);
    // Code and group must match as exact text; a sheet without an entry gets no discard heading.
    for (const struct_discard_questions &d : c.discards)
        if (d.QS_code == code && d.QS_group == group) {
            r.rows.push_back(discard_heading());
            r.rows.push_back(discard_version_line(c, d));
        }
    r.rows.push_back({});
    r.rows.push_back(terminated(shown_cells(c, c.titles)));
    r.rows.push_back(sheet_row(c, row));
    // An unmarked kind ends here, without solutions or outcomes.
    if (!c.marked)
        return r;

    // A negative index means no version matched: the solutions are then empty, and both closing
    // lines hold just their headings.
    const int v = find_sheet_version(read_sheet_identity(code, group), c.versions);
    const std::vector<char> none;
    const std::vector<char> &solutions = v >= 0 ? c.versions[size_t(v)].vec_answers : none;
    // Bounded by both counts: 20 questions with 18 solutions give 18 outcomes.
    const int n = std::min(c.questions, int(solutions.size()));
    QStringList letters, outcomes;
    for (int k = 0; k < n; ++k) {
        const QString solution = QString(QLatin1Char(solutions[size_t(k)]));
        letters << solution;
        const QString cell = row.value(kFirstAnswerColumn + k);
        // An empty cell, or one past the row's end, is blank; otherwise the whole text must equal
        // the one-letter solution, so "AB" against "A" gives "X".
        outcomes << (cell.isEmpty()     ? tr_results(QT_TRANSLATE_NOOP("correction_results", "blank"))
                     : cell == solution ? QStringLiteral("OK")
                                        : QStringLiteral("X"));
    }
    r.rows.push_back(
        answers_line(tr_results(QT_TRANSLATE_NOOP("correction_results", "Solutions for this permutation")), letters));
    r.rows.push_back({});
    r.rows.push_back(answers_line(tr_results(QT_TRANSLATE_NOOP("correction_results", "Result: ")), outcomes));
    return r;
}
