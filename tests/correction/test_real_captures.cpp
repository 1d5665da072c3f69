// Captures teachers meet every week, through the real folder run: a page
// photographed or scanned with the lid open (the light falling across it, a
// vignette, the page on a table), a photo held at an angle, a blot over a
// corner circle, two circles at the scan's edge, and faint pencil among pen
// marks (at 300 and 600 dpi in the hard scans' test; every resolution and
// form in the corpus tool), a few scans a fault. Each is read as its marks say, with the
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
