// Dirt on a sheet through the correction: marks drawn across their boxes (a
// pen's fill, cross, scribble or tick, a light pencil's fill), and a marked
// box with a smear beside it, read as marked; a grey smear over a corner or a
// side of an empty box reads as "?" or blank, never as a certain answer, in
// the file each sheet came in and at the resolutions and forms where it once
// read so (its box centred on the smear run into its outline, or the smear
// over half of the box where it lies).
#include "tests/correction/sheet_corpus.h"
#include <QTemporaryDir>
#include <QtTest>

class TestSmudgedScans : public QObject {
    Q_OBJECT
    const capture_pile captures_ = real_captures(true);
    const test_fixture &exam_ = captures_.fixtures[0];

private slots:
    void initTestCase()
    {
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
    }

    void smear_is_no_mark_data()
    {
        QTest::addColumn<int>("index");  // into the corpus tool's smudged sheets
        QTest::addColumn<int>("dpi");    // 0: its own, in its own file
        QTest::addColumn<bool>("grey");
        QTest::addColumn<int>("jpeg_quality");
        // Smears on empty boxes that were read as certain answers.
        QTest::newRow("150 dpi, pen scribbles, a smear over empty box B") << 12 << 0 << false << 0;
        QTest::newRow("200 dpi JPEG, pen crosses, a smear over empty box D") << 21 << 0 << false << 0;
        QTest::newRow("pen crosses rescanned at 200 dpi in grey") << 21 << 200 << true << 0;
        QTest::newRow("light pencil fills rescanned at 200 dpi in grey") << 9 << 200 << true << 0;
        QTest::newRow("pen crosses rescanned at 150 dpi in grey JPEG") << 6 << 150 << true << 85;
        // Its box where its outline is, a smear over its lower half, darker than t.
        QTest::newRow("pen crosses at 150 dpi in grey, a smear over the lower half of empty box A") << 16 << 150 << true << 0;
        // Marks across their boxes, smears beside some.
        QTest::newRow("300 dpi, pen fills") << 10 << 0 << false << 0;
        QTest::newRow("150 dpi, pen crosses") << 16 << 0 << false << 0;
        QTest::newRow("200 dpi JPEG, pen ticks reaching least into a half of their boxes") << 13 << 0 << false << 0;
        QTest::newRow("300 dpi, light pencil fills") << 14 << 0 << false << 0;
    }
    void smear_is_no_mark()
    {
        QFETCH(int, index);
        QFETCH(int, dpi);
        QFETCH(bool, grey);
        QFETCH(int, jpeg_quality);
        hard_scan h = captures_.smudged[size_t(index)];
        if (dpi > 0) {
            h.dpi = dpi;
            h.options.grey = grey;
            h.options.jpeg_quality = jpeg_quality;
        }
        QTemporaryDir dir;
        sheet_corrector corrector(exam_, dir.path());
        const QString name = QString::fromStdString(h.name);
        const sheet_outcome_seen seen = correct_as_loaded(corrector, scanned(captures_.fixtures, h),
                                                          h.options.jpeg_quality, name, dir.path());
        const QByteArray truth = row_marked(exam_, h.sheet, name, {});
        const reading_check c = check_reading(truth, seen);
        QVERIFY2(!c.set_aside && c.wrong == 0 && c.lost == 0, (c.verdict() + " " + c.first_fault).constData());
        // Every question with no dirt and nothing rubbed out on its row reads as marked.
        const QList<QByteArray> want = truth.split(','), cells = seen.row.split(',');
        for (int q = 0; q < kHardQuestions; ++q) {
            const BoxRect &b = exam_.answer_boxes[size_t(q)][0];
            bool dirty = std::any_of(h.sheet.rubbed.begin(), h.sheet.rubbed.end(),
                                     [&](const marked_sheet::rubbed_mark &r) { return r.row == q; });
            for (const scan_sim::smudge &s : h.smudges)
                dirty = dirty || (s.centre.y + s.radius > b.y1 - 2 && s.centre.y - s.radius < b.y2 + 2);
            if (!dirty)
                QVERIFY2(cells.value(6 + q) == want.value(6 + q),
                         qPrintable(QString("question %1 marked '%2', read '%3'")
                                        .arg(q + 1).arg(QString(want.value(6 + q)), QString(cells.value(6 + q)))));
        }
    }
};

QTEST_MAIN(TestSmudgedScans)
#include "test_smudged_scans.moc"
