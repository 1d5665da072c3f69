// A pile of everyday scans through the correction: every sheet reads as the
// student marked it, and its result row is byte for byte the row the
// recognition wrote before the hard cases were handled.
#include "tests/correction/sheet_corpus.h"
#include "tests/support/scan_simulator.h"
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {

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
            QCOMPARE(seen[i].row, row_marked(pile.fixtures[size_t(scan.fixture)], scan.sheet,
                                             QString::fromStdString(scan.name),
                                             correctors[size_t(scan.fixture)]->state().cells));
            QCOMPARE(seen[i].row, QByteArray(kRowsBefore[i]));
        }
    }
};

QTEST_MAIN(TestCleanPile)
#include "test_clean_pile.moc"
