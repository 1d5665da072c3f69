// A class's ordinary marks and what an eraser leaves, through the correction,
// in one table: every pen and pencil mark of a few sheets of the class read
// as it was made (the clean scans with no "?"), and no mark rubbed out as an
// eraser leaves it read as a certain answer on pen or pencil sheets.
#include "tests/correction/sheet_corpus.h"
#include <QTemporaryDir>
#include <QtTest>

class TestClassMarks : public QObject {
    Q_OBJECT
    const reference_pile class_ = reference_class(3, 6);
    const mixed_pile mixed_ = mixed_captures(false);
    const std::vector<hard_scan> rubbed_ = rubbed_captures(true);

private slots:
    void sheet_reads_data()
    {
        QTest::addColumn<QString>("pile");
        QTest::addColumn<int>("index");
        // No answer or digit read other than marked, none lost, and at most
        // this many "?" (-1: any).
        QTest::addColumn<int>("doubts");
        // The third clean scan's dense scribble over its printed letter
        // reads "?": its ink, two greys, fades as an eraser's does.
        for (int i = 0; i < 3; ++i)
            QTest::addRow("class, clean scan %d", i) << "clean" << i << (i < 2 ? 0 : 1);
        for (int i = 0; i < 6; ++i)
            QTest::addRow("class, %s", class_.full[size_t(i)].name.c_str()) << "full" << i << 1;
        // Streaked rub-outs alone on their questions and beside the answer
        // kept: on a blue pen sheet (its rub-out read as the answer once), a
        // light pencil's and an HB's.
        for (const int i : {19, 22, 16, 9, 0})
            QTest::addRow("rub-outs, %s", rubbed_[size_t(i)].title.c_str()) << "rubbed" << i << -1;
    }
    void sheet_reads()
    {
        QFETCH(QString, pile);
        QFETCH(int, index);
        QFETCH(int, doubts);
        const bool rubbed = pile == "rubbed";
        const std::vector<test_fixture> &fixtures = rubbed ? mixed_.fixtures : class_.fixtures;
        const pile_scan &scan = rubbed ? rubbed_[size_t(index)]
                                : pile == "clean" ? class_.clean[size_t(index)]
                                                  : class_.full[size_t(index)];
        const test_fixture &fixture = fixtures[size_t(scan.fixture)];
        QTemporaryDir dir;
        sheet_corrector corrector(fixture, dir.path());
        const QString name = QString::fromStdString(scan.name);
        pile_scan lossless = scan;
        lossless.options.jpeg_quality = 0;
        const sheet_outcome_seen seen =
            correct_as_loaded(corrector, scanned(fixtures, lossless), scan.options.jpeg_quality, name, dir.path());
        const reading_check c = check_reading(row_marked(fixture, scan.sheet, name, {}), seen);
        QVERIFY2(!c.set_aside, seen.row.constData());
        QVERIFY2(c.wrong == 0 && c.lost == 0, (c.first_fault + " in " + seen.row).constData());
        if (doubts >= 0)
            QVERIFY2(!c.warned && c.flagged <= doubts, seen.row.constData());
    }
};

QTEST_MAIN(TestClassMarks)
#include "test_class_marks.moc"
