// Sheets that do not lie flat, through the correction: a page curled, folded
// or photographed through a lens that bends it moves its print smoothly off
// the map of its four circles. Where its squares agree among themselves the
// sheet is read as marked; further bent it is set aside, and no answer or
// digit is ever read wrong as certain.
#include "tests/correction/sheet_corpus.h"
#include "tests/support/scan_simulator.h"
#include <QTemporaryDir>
#include <QtTest>

class TestBentSheets : public QObject {
    Q_OBJECT
    const scan_pile pile_ = bent_pile(false);
    QTemporaryDir out_;
    std::vector<std::unique_ptr<sheet_corrector>> correctors_;

    reading_check read(const pile_scan &scan, sheet_outcome_seen &seen)
    {
        sheet_corrector &corrector = *correctors_[size_t(scan.fixture)];
        const QString name = QString::fromStdString(scan.name);
        seen = corrector.correct(scanned(pile_, scan), name);
        return check_reading(row_marked(pile_.fixtures[size_t(scan.fixture)], scan.sheet, name,
                                        corrector.state().cells),
                             seen);
    }

private slots:
    void initTestCase()
    {
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
        for (const test_fixture &f : pile_.fixtures)
            correctors_.push_back(std::make_unique<sheet_corrector>(f, out_.path()));
    }

    void bent_sheets_never_read_wrong_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < pile_.scans.size(); ++i)
            QTest::newRow(pile_.scans[i].name.c_str()) << int(i);
    }
    void bent_sheets_never_read_wrong()
    {
        // A bulge or a barrel up to 2 mm, a wave up to 1.5 mm: read as
        // marked, with the three-circle warning at most. Beyond, read so or
        // set aside.
        QFETCH(int, index);
        const pile_scan &scan = pile_.scans[size_t(index)];
        sheet_outcome_seen seen;
        const reading_check c = read(scan, seen);
        QVERIFY2(c.wrong == 0 && c.lost == 0 && c.flagged == 0, (c.verdict() + " " + c.first_fault).constData());
        const double readable_mm = scan.bend == scan_sim::bend_kind::wave ? 1.5 : 2.0;
        if (scan.bend_mm <= readable_mm)
            QVERIFY2(!c.set_aside, c.verdict().constData());
    }
};

QTEST_MAIN(TestBentSheets)
#include "test_bent_sheets.moc"
