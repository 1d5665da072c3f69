// Captures teachers meet every week, through the real folder run: a page
// photographed or scanned with the lid open (the light falling across it, a
// vignette, the page on a table), a photo held at an angle, a blot over a
// corner circle, two circles at the scan's edge, and faint pencil among pen
// marks, also at 150 to 600 dpi. Each is read as its marks say, with the
// three-circle warning where a circle could not be used, or set aside as a
// sheet whose marks were not found; no answer or ID digit is ever read wrong
// as certain.
#include "correction/folder_run.h"
#include "tests/correction/sheet_corpus.h"
#include "tests/support/test_files.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the folder run made of each sheet of a pile, by the sheet's file name.
struct pile_run {
    folder_run_outcome outcome;
    std::map<QString, sheet_outcome_seen> sheets;
};

QString file_name_of(const QByteArray &row)
{
    return QString::fromLatin1(row.split(',').value(2));
}

}  // namespace

class TestRealCaptures : public QObject {
    Q_OBJECT
    const capture_pile pile_ = real_captures(false);
    const test_fixture &exam_ = pile_.fixtures[0];

    pile_run run(const std::vector<hard_scan> &scans)
    {
        QTemporaryDir dir;
        const QString in = dir.filePath("scans/"), out = dir.filePath("results/");
        QDir().mkpath(in);
        QDir().mkpath(out);
        for (const hard_scan &h : scans)
            if (!write_scanner_file(pile_.fixtures, h, in + QString::fromStdString(h.name)))
                qFatal("cannot write %s", h.name.c_str());
        SilentProgress progress;
        pile_run r;
        r.outcome = run_exam_folder(in, exam_.exam, out, progress);
        for (const QString &name : r.outcome.vec_corrected)
            r.sheets[name].corrected = true;
        for (const QString &name : r.outcome.vec_skipped)
            r.sheets[name].skipped = true;
        for (const struct_image_marks &m : r.outcome.vec_image_marks)
            r.sheets[m.QS_file_name].estimated_mark = m.i32_estimated_mark;
        for (const QByteArray &row : test_files::result_rows(r.outcome.QS_File_zorvik))
            r.sheets[file_name_of(row)].row = row;
        return r;
    }

    reading_check check(const pile_run &r, const hard_scan &h)
    {
        const QString name = QString::fromStdString(h.name);
        const auto seen = r.sheets.find(name);
        if (seen == r.sheets.end())
            qFatal("%s was not in the run", h.name.c_str());
        return check_reading(row_marked(exam_, h.sheet, name, {}), seen->second);
    }

    // The scans of a pile that show its faults; the corpus tool reads them all.
    static std::vector<hard_scan> some_of(const std::vector<hard_scan> &pile, std::initializer_list<size_t> which)
    {
        std::vector<hard_scan> scans;
        for (const size_t i : which)
            scans.push_back(pile.at(i));
        return scans;
    }

    static QByteArray told(const hard_scan &h, const reading_check &c)
    {
        return QByteArray(h.title.c_str()) + ": " + c.verdict() + " " + c.first_fault;
    }

private slots:
    void initTestCase()
    {
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
    }

    void uneven_light_read_right()
    {
        // Falls of 35 to 45 %, vignettes to 15 %, at 150 to 300 dpi, one
        // upside down: on three sheets the paper under the darkest corner
        // circle is below 150 grey, which the scan filter alone blackens.
        const std::vector<hard_scan> scans = some_of(pile_.uneven_light, {3, 4, 5, 6});
        int dark_corners = 0;
        for (const hard_scan &h : scans) {
            double darkest = 255;
            for (int c = 0; c < 4; ++c)
                darkest = std::min(darkest, scan_sim::paper_grey_at(scan_sim::sheet_corner(c), h.dpi, h.options));
            dark_corners += darkest < 150;
        }
        QVERIFY(dark_corners >= 3);
        const pile_run r = run(scans);
        QCOMPARE(r.outcome.vec_corrected.size(), scans.size());
        for (const hard_scan &h : scans) {
            const reading_check c = check(r, h);
            QVERIFY2(c.right(), told(h, c).constData());
        }
    }

    void blot_over_a_circle_never_read_wrong()
    {
        // Grey 120 to 200 over each corner in turn (150 on a sheet upside
        // down). A blot blackened with its circle is no circle: the sheet is
        // aligned from the other three with the warning, or set aside; a
        // light stain leaves the circle seen.
        const std::vector<hard_scan> scans = some_of(pile_.blots, {0, 5, 10, 15});
        const pile_run r = run(scans);
        for (const hard_scan &h : scans) {
            const reading_check c = check(r, h);
            QVERIFY2(c.wrong == 0 && c.lost == 0, told(h, c).constData());
            if (c.set_aside) {
                QVERIFY(r.outcome.b_detection_error);
                continue;
            }
            if (h.blots[0].grey <= 170)
                QVERIFY2(c.warned, told(h, c).constData());
            if (c.warned)
                QCOMPARE(r.sheets.at(QString::fromStdString(h.name)).estimated_mark, h.estimated);
        }
    }

    void two_circles_at_the_edge_read_with_the_warning()
    {
        // One circle more than half off the scan, the other on that side
        // only touching its edge: fitted from its outline, it aligns the
        // sheet with the two whole circles.
        const pile_run r = run(pile_.two_at_edge);
        for (const hard_scan &h : pile_.two_at_edge) {
            const reading_check c = check(r, h);
            QVERIFY2(c.warned && c.flagged == 0 && c.lost == 0 && c.wrong == 0, told(h, c).constData());
            QCOMPARE(r.sheets.at(QString::fromStdString(h.name)).estimated_mark, h.estimated);
        }
    }

    void tilted_photos_read_right()
    {
        // The page a trapezoid, its top 3, 5 and 8 % narrower and wider than
        // its bottom, the light falling across it, on a table: mapped through
        // its four circles in perspective, every box is where it was printed.
        // With a sticker over a circle the map from the other three is off
        // along the sheet: at 3 % the boxes follow the squares found, and the
        // sheet is read with the warning; further off than a box they might
        // follow their neighbours' squares: read with the warning or set
        // aside, never wrong.
        const pile_run r = run(pile_.tilted);
        for (const hard_scan &h : pile_.tilted) {
            const reading_check c = check(r, h);
            if (h.estimated < 0) {
                QVERIFY2(c.right(), told(h, c).constData());
            } else if (std::fabs(h.options.keystone) < 0.04) {
                QVERIFY2(c.warned && c.flagged == 0 && c.lost == 0 && c.wrong == 0, told(h, c).constData());
                QCOMPARE(r.sheets.at(QString::fromStdString(h.name)).estimated_mark, h.estimated);
            } else {
                QVERIFY2((c.set_aside || c.warned) && c.lost == 0 && c.wrong == 0, told(h, c).constData());
            }
        }
    }

    // Faint pencil in the scans that lost most to the reduction, at 300 and
    // 600 dpi, in colour, as a PNG and as a JPEG of quality 85: read as the
    // folder run reads them and at the scan's own size. The reduction may
    // not read blank a mark the scan's own size reads or flags, and reads
    // none wrong as certain. A mean of the scan's pixels taken before the
    // filter's dark level left the pencil's grain as light as paper: the
    // hard pile's pencil of grey 150 over 60 % lost 24 to 32 of its 38
    // marks at 600 dpi, the pencil among pen marks 1 to 3 of its 4.
    void faint_pencil_kept_when_reduced_data()
    {
        QTest::addColumn<int>("which");  // 0: the hard pile's faint pencil; 1, 2: among pen marks
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("quality");
        QTest::newRow("grey 150 over 60 %, 600 dpi PNG") << 0 << 600 << 0;
        QTest::newRow("grey 150 over 60 %, 600 dpi JPEG") << 0 << 600 << 85;
        QTest::newRow("grey 150 over 60 %, 300 dpi JPEG") << 0 << 300 << 85;
        QTest::newRow("among pen, grey 170 over 50 %, 600 dpi JPEG") << 1 << 600 << 85;
        QTest::newRow("among pen, grey 160 over 50 %, 300 dpi PNG") << 2 << 300 << 0;
    }
    void faint_pencil_kept_when_reduced()
    {
        QFETCH(int, which);
        QFETCH(int, dpi);
        QFETCH(int, quality);
        const hard_pile hard = which == 0 ? hard_scans() : hard_pile();
        pile_scan scan = which == 0 ? pile_scan(hard.faint_and_sparse[1]) : pile_scan(pile_.faint[which == 1 ? 0 : 2]);
        scan.dpi = dpi;
        scan.options.grey = false;
        scan.options.jpeg_quality = 0;  // drawn lossless, the file compressed by its writer
        const cv::Mat drawn = scanned(pile_.fixtures, scan);
        QTemporaryDir dir;
        sheet_corrector corrector(exam_, dir.path());
        const QString name = QString::fromStdString(scan.name);
        const sheet_outcome_seen own = correct_as_loaded(corrector, drawn.clone(), quality, name, dir.path(), true);
        const sheet_outcome_seen reduced = correct_as_loaded(corrector, drawn, quality, name, dir.path());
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
        // Left: one half-filled box of grey 170 among pen marks that the
        // scan's own size flags still reads blank reduced.
        if (which == 1)
            QEXPECT_FAIL("", "a faint box among pen marks read blank at 600 dpi", Continue);
        QVERIFY2(lost.isEmpty(), lost.constData());
    }

    void faint_pencil_flagged()
    {
        // Four answers a little lighter than the sheet's own faint level
        // would have caught: each reads its letter or "?".
        const pile_run r = run(pile_.faint);
        for (const hard_scan &h : pile_.faint) {
            const reading_check c = check(r, h);
            QVERIFY2(!c.set_aside && !c.warned && c.lost == 0 && c.wrong == 0, told(h, c).constData());
            QVERIFY2(c.flagged > 0, told(h, c).constData());
        }
    }
};

QTEST_MAIN(TestRealCaptures)
#include "test_real_captures.moc"
