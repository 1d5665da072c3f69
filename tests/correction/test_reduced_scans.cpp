// Faint pencil on scans far above the reading's resolution, which the
// correction reduces to it before anything looks at them: at 300 and 600
// dpi no mark is read blank that the scan's own size reads or flags, nor
// read as certain beside a pen mark.
#include "correction/folder_run.h"
#include "tests/correction/sheet_corpus.h"
#include <QTemporaryDir>
#include <QtTest>

class TestReducedScans : public QObject {
    Q_OBJECT
    const hard_pile hard_ = hard_scans();
    const test_fixture &exam_ = hard_.fixtures[0];
    // On the same exam.
    const capture_pile captures_ = real_captures(false);

private slots:
    void initTestCase()
    {
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
    }

    // Faint pencil in the scans that lost most to the reduction, at 300 and
    // 600 dpi, in colour, as a PNG and as a JPEG of quality 85: read as the
    // folder run reads them and at the scan's own size. The reduction may
    // not read blank a mark the scan's own size reads or flags, and reads
    // none wrong as certain. A mean of the scan's pixels taken before the
    // filter's dark level left the pencil's grain as light as paper: the
    // hard pile's pencil of grey 150 over 60 % lost 24 to 32 of its 38
    // marks at 600 dpi, the pencil of grey 170 among pen marks all 4 of its
    // faint marks at 300 dpi.
    void faint_pencil_kept_when_reduced_data()
    {
        QTest::addColumn<int>("which");  // 0: the hard pile's faint pencil; 1, 2: among pen marks
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("quality");
        QTest::newRow("grey 150 over 60 %, 600 dpi JPEG") << 0 << 600 << 85;
        QTest::newRow("among pen, grey 170 over 50 %, 300 dpi PNG") << 1 << 300 << 0;
        QTest::newRow("among pen, grey 170 over 50 %, 300 dpi JPEG") << 1 << 300 << 85;
        QTest::newRow("among pen, grey 170 over 50 %, 600 dpi JPEG") << 1 << 600 << 85;
        QTest::newRow("among pen, grey 170 over 50 %, 600 dpi PNG") << 1 << 600 << 0;
        QTest::newRow("among pen, grey 160 over 50 %, 600 dpi JPEG") << 2 << 600 << 85;
    }
    void faint_pencil_kept_when_reduced()
    {
        QFETCH(int, which);
        QFETCH(int, dpi);
        QFETCH(int, quality);
        pile_scan scan = which == 0 ? pile_scan(hard_.faint_and_sparse[1]) : pile_scan(captures_.faint[which == 1 ? 0 : 2]);
        scan.dpi = dpi;
        scan.options.grey = false;
        scan.options.jpeg_quality = 0;  // drawn lossless, the file compressed by its writer
        const cv::Mat drawn = scanned(hard_.fixtures, scan);
        QTemporaryDir dir;
        sheet_corrector corrector(exam_, dir.path());
        const QString name = QString::fromStdString(scan.name);
        // One file, read whole at its own size and as the folder run reads it.
        const std::vector<sheet_outcome_seen> seen = correct_as_loaded(corrector, drawn, quality, name, dir.path(), {true, false});
        const sheet_outcome_seen &own = seen[0], &reduced = seen[1];
        const QByteArray truth = row_marked(exam_, scan.sheet, name, {});
        const reading_check after = check_reading(truth, reduced);
        QVERIFY2(!check_reading(truth, own).set_aside && !after.set_aside && after.wrong == 0,
                 after.verdict() + " " + after.first_fault);
        const QList<QByteArray> marked = truth.split(','), own_cells = own.row.split(','),
                                cells = reduced.row.split(',');
        QByteArray lost;
        for (int c = 6; c < marked.size() && lost.isEmpty(); ++c)
            if (!marked[c].isEmpty() && !own_cells.value(c).isEmpty() && cells.value(c).isEmpty())
                lost = "answer " + QByteArray::number(c - 5) + " marked " + marked[c] + ", read " + own_cells[c] +
                       " at the scan's size, blank reduced";
        QVERIFY2(lost.isEmpty(), lost.constData());
    }

    // A pencil cross of grey 172 beside a pen fill on six rows of a 600-dpi
    // colour scan, a JPEG of quality 85, read as the folder run reads it:
    // each row is "?". The crosses (165 to 171, t 127) lie under their
    // columns' levels (174 to 176) but above the sheet's (165): judged
    // against the sheet's alone, the pen's letter reads as certain.
    void faint_cross_beside_pen_is_uncertain()
    {
        pile_scan scan;
        scan.name = "beside_pen";
        scan.dpi = 600;
        scan.sheet = hard_student(4730);
        scan.options.seed = 4730;
        scan.options.angle_degrees = 0.5;
        scan.options.jpeg_quality = 0;  // drawn lossless, the file compressed by its writer
        marked_sheet &sheet = scan.sheet;
        sheet.greys.resize(sheet.boxes.size());
        sheet.styles.resize(sheet.boxes.size());
        for (const size_t q : {2, 9, 16, 23, 30, 37}) {
            const int box = sheet.boxes[q][0];
            sheet.boxes[q] = {box, (box + 2) % kHardAnswers};
            sheet.greys[q] = {172, -1};
            sheet.styles[q] = {scan_sim::mark_style::cross, scan_sim::mark_style::filled};
            sheet.fills[q] = {1.0, 1.0};
        }
        QTemporaryDir dir;
        sheet_corrector corrector(exam_, dir.path());
        const sheet_outcome_seen seen =
            correct_as_loaded(corrector, scanned(hard_.fixtures, scan), 85, "beside_pen", dir.path());
        const reading_check check = check_reading(row_marked(exam_, sheet, "beside_pen", {}), seen);
        QVERIFY2(!check.set_aside && check.lost == 0 && check.wrong == 0, check.verdict() + " " + check.first_fault);
    }
};

QTEST_MAIN(TestReducedScans)
#include "test_reduced_scans.moc"
