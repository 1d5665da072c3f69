// A pile of everyday scans through the correction: every sheet reads as the
// student marked it, and its result row is byte for byte the row the
// recognition wrote before the hard cases were handled.
#include "correction/result_file.h"
#include "tests/correction/sheet_corpus.h"
#include "tests/support/scan_simulator.h"
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {

std::vector<std::vector<char>> answers_marked(const marked_sheet &s)
{
    std::vector<std::vector<char>> answers;
    for (const auto &boxes : s.boxes) {
        if (boxes.empty())
            answers.push_back({});
        else if (boxes.size() > 1)
            answers.push_back({'?'});
        else
            answers.push_back({char('A' + boxes[0])});
    }
    return answers;
}

std::vector<qint32> rows_of_digits(const std::vector<int> &digits)
{
    const std::vector<int> rows = scan_sim::digit_rows(digits);
    return std::vector<qint32>(rows.begin(), rows.end());
}

QByteArray row_marked(const pile_scan &scan, const sheet_corrector &corrector, bool survey)
{
    const marked_sheet &s = scan.sheet;
    const QString name = QString::fromStdString(scan.name);
    if (survey)
        return encuesta_row(0, rows_of_digits(s.id), {}, {}, answers_marked(s), name, corrector.state().cells);
    return exam_row(0, rows_of_digits(s.id), rows_of_digits(s.group), rows_of_digits(s.code), name,
                    answers_marked(s));
}

// The rows of the pile as the recognition wrote them before, one a scan.
const char *const kRowsBefore[] = {
#include "tests/correction/clean_pile_rows.inc"
};

}  // namespace

class TestCleanPile : public QObject {
    Q_OBJECT
private slots:
    void rows_are_as_before()
    {
        const scan_pile pile = clean_pile();
        QTemporaryDir out;
        std::vector<std::unique_ptr<sheet_corrector>> correctors;
        for (const test_fixture &f : pile.fixtures)
            correctors.push_back(std::make_unique<sheet_corrector>(f, out.path()));
        std::vector<sheet_outcome_seen> seen;
        for (const pile_scan &scan : pile.scans)
            seen.push_back(correctors[size_t(scan.fixture)]->correct(scanned(pile, scan),
                                                                      QString::fromStdString(scan.name)));
        if (qEnvironmentVariableIsSet("ZORVIK_PRINT_PILE_ROWS"))
            for (const sheet_outcome_seen &s : seen)
                std::printf("    \"%s\",\n", QByteArray(s.row).replace("\"", "\\\"").constData());
        QCOMPARE(std::size(kRowsBefore), pile.scans.size());
        for (size_t i = 0; i < pile.scans.size(); ++i) {
            const pile_scan &scan = pile.scans[i];
            QVERIFY2(seen[i].corrected, scan.name.c_str());
            QCOMPARE(seen[i].roi, scan.options.upside_down ? 1 : 0);
            QCOMPARE(seen[i].row, row_marked(scan, *correctors[size_t(scan.fixture)],
                                             pile.fixtures[size_t(scan.fixture)].survey));
            QCOMPARE(seen[i].row, QByteArray(kRowsBefore[i]));
        }
    }
};

QTEST_MAIN(TestCleanPile)
#include "test_clean_pile.moc"
