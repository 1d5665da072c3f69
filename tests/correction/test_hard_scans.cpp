// The scans a teacher meets now and then in a real pile, through the
// correction: a corner circle cut by the scan's edge or under a dark border,
// perspective with an upside-down sheet, faint pencil and sparse strokes.
// Every sheet is recognised, no answer is wrong as certain, and no mark is
// lost without a "?".
#include "correction/correction_log.h"
#include "correction/detected_marks_drawing.h"
#include "correction/folder_run.h"
#include "tests/correction/sheet_corpus.h"
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace scan_sim;

Q_DECLARE_METATYPE(scan_sim::scan_options)
Q_DECLARE_METATYPE(marked_sheet)

namespace {

constexpr int kQuestions = kHardQuestions;

// The answers cells of a row: the cells after the file name, its link, CODE and GROUP.
QList<QByteArray> answer_cells(const QByteArray &row)
{
    const QList<QByteArray> cells = row.split(',');
    return cells.mid(6);
}

QByteArray id_cell(const QByteArray &row)
{
    return row.split(',').value(1);
}

QByteArray digits_of(const std::vector<int> &digits)
{
    QByteArray text;
    for (const int d : digits)
        text += char('0' + d);
    return text;
}

}  // namespace

class TestHardScans : public QObject {
    Q_OBJECT
    const hard_pile hard_ = hard_scans();
    const test_fixture &exam_ = hard_.fixtures[0];
    // On the same exam.
    const capture_pile captures_ = real_captures(false);
    QTemporaryDir out_;
    std::unique_ptr<sheet_corrector> corrector_;

    sheet_outcome_seen correct(const marked_sheet &sheet, int dpi, const scan_options &o)
    {
        const cv::Mat scan = scan_paper(marked_paper(exam_, sheet, dpi, o.seed), o);
        return corrector_->correct(scan, QString("s%1.png").arg(o.seed));
    }

    // Each marked question reads its letter or "?", each blank one reads
    // blank, and the identification reads as written.
    // A capture of the same exam through the corrector, against its marks.
    reading_check read_capture(const hard_scan &h, sheet_outcome_seen &seen)
    {
        const QString name = QString::fromStdString(h.name);
        seen = corrector_->correct(scanned(captures_.fixtures, h), name);
        return check_reading(row_marked(exam_, h.sheet, name, {}), seen);
    }

    static void verify_cautious_reading(const sheet_outcome_seen &seen, const marked_sheet &s)
    {
        QVERIFY(seen.corrected);
        QCOMPARE(id_cell(seen.row), digits_of(s.id));
        const QList<QByteArray> cells = answer_cells(seen.row);
        QCOMPARE(cells.size(), kQuestions);
        for (int q = 0; q < kQuestions; ++q) {
            const std::vector<int> &boxes = s.boxes[size_t(q)];
            const QByteArray cell = cells[q];
            const QByteArray letter = boxes.size() == 1 ? QByteArray::number(boxes[0] + 1) : QByteArray("?");
            if (boxes.empty())
                QVERIFY2(cell.isEmpty(), qPrintable(QString("question %1 read %2").arg(q).arg(cell)));
            else
                QVERIFY2(cell == letter || cell == "?", qPrintable(QString("question %1 read '%2', marked %3")
                                                                     .arg(q).arg(cell, letter)));
        }
    }

    // Full marks on a readable sheet: read exactly, the double mark as "?".
    static void verify_exact_reading(const sheet_outcome_seen &seen, const marked_sheet &s)
    {
        QVERIFY(seen.corrected);
        QCOMPARE(id_cell(seen.row), digits_of(s.id));
        const QList<QByteArray> cells = answer_cells(seen.row);
        for (int q = 0; q < kQuestions; ++q) {
            const auto &boxes = s.boxes[size_t(q)];
            QCOMPARE(cells.value(q), boxes.empty() ? QByteArray() : boxes.size() > 1 ? QByteArray("?")
                                                                                   : QByteArray::number(boxes[0] + 1));
        }
    }

private slots:
    void initTestCase()
    {
        corrector_ = std::make_unique<sheet_corrector>(exam_, out_.path());
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
    }

    void perspective_with_upside_down_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<scan_options>("options");
        for (const hard_scan &h : hard_.perspective)
            QTest::newRow(h.title.c_str()) << h.dpi << h.options;
    }
    void perspective_with_upside_down()
    {
        QFETCH(int, dpi);
        QFETCH(scan_options, options);
        const marked_sheet s = hard_student(options.seed);
        const sheet_outcome_seen seen = correct(s, dpi, options);
        QCOMPARE(seen.roi, options.upside_down ? 1 : 0);
        QCOMPARE(seen.estimated_mark, -1);
        verify_exact_reading(seen, s);
    }

    void circle_off_the_scan_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<scan_options>("options");
        QTest::addColumn<int>("estimated");  // the corner of the scan taken from the other three
        for (const hard_scan &h : hard_.circle_off)
            QTest::newRow(h.title.c_str()) << h.dpi << h.options << h.estimated;
    }
    void circle_off_the_scan()
    {
        QFETCH(int, dpi);
        QFETCH(scan_options, options);
        QFETCH(int, estimated);
        const marked_sheet s = hard_student(options.seed);
        const sheet_outcome_seen seen = correct(s, dpi, options);
        QCOMPARE(seen.roi, options.upside_down ? 1 : 0);
        // A circle most of which shows is fitted from its outline and maps
        // the sheet with the other three: none is taken from the others.
        QVERIFY2(seen.estimated_mark == estimated || seen.estimated_mark == -1,
                 qPrintable(QString("corner %1 taken from the others").arg(seen.estimated_mark)));
        QCOMPARE(seen.points.size(), size_t(5));
        verify_exact_reading(seen, s);
    }

    void three_mark_sheets_flagged_in_the_summary()
    {
        QTemporaryDir run;
        const QString in = run.filePath("in/"), out = run.filePath("out/");
        QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
        scan_options cut;
        cut.angle_degrees = -2.0;
        cut.seed = 500;
        cut = push_circle_off(cut, sheet_corner::top_right, 2.5, 150);
        scan_options sound;
        sound.angle_degrees = 0.5;
        sound.seed = 501;
        const marked_sheet s = hard_student(500);
        QVERIFY(write_scan(scan_paper(marked_paper(exam_, s, 150, 500), cut), in + "a_cut.png"));
        QVERIFY(write_scan(scan_paper(marked_paper(exam_, s, 150, 501), sound), in + "b_sound.png"));
        SilentProgress progress;
        const folder_run_outcome o = run_exam_folder(in, exam_.exam, out, progress);
        QCOMPARE(o.vec_corrected, (std::vector<QString>{"a_cut.png", "b_sound.png"}));
        QCOMPARE(o.vec_image_marks.size(), size_t(2));
        QCOMPARE(o.vec_image_marks[0].i32_estimated_mark, 1);
        QCOMPARE(o.vec_image_marks[1].i32_estimated_mark, -1);

        // The summary marks the sheet aligned from three marks, and only it.
        correction_log log({}, o.QS_File_zorvik, exam_.exam, {}, 0, o.vec_corrected, o.vec_skipped, out, in,
                           o.vec_image_marks, nullptr);
        auto *tree = log.findChild<QTreeWidget *>("treeWidget");
        QCOMPARE(tree->topLevelItemCount(), 2);
        const QTreeWidgetItem *flagged = tree->topLevelItem(0), *plain = tree->topLevelItem(1);
        QCOMPARE(flagged->text(0), QString("a_cut.png"));
        QVERIFY(!flagged->icon(0).isNull());
        QVERIFY(flagged->toolTip(0).contains("three reference marks"));
        QVERIFY(plain->icon(0).isNull());
        QVERIFY(plain->toolTip(0).isEmpty());
    }

    void estimated_corner_drawn_as_a_ring()
    {
        QImage image(1000, 1400, QImage::Format_RGB32);
        image.fill(Qt::white);
        const int L = 12;  // 0.012 x the width
        struct_image_marks m{"s.png", {{100, 100}, {900, 100}, {100, 1300}, {900, 1300}, {500, 100}}, 1};
        draw_detected_marks(image, "s.png", {m});
        auto red = [&](int x, int y) { return qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 150; };
        QVERIFY(red(100 + L, 100 + L));      // the disc of a corner found
        QVERIFY(!red(900 - L, 100 + L));     // the taken corner: a ring, empty inside
        QVERIFY(red(900 - 2 * L, 100 + L));  // its rim
        QVERIFY(red(500, 100));              // the middle mark as before
    }

    void two_circles_lost_stay_skipped()
    {
        // Two corners torn off: the sheet is skipped as one whose marks were not found.
        const marked_sheet s = hard_student(400);
        cv::Mat paper = marked_paper(exam_, s, 200, 400);
        whiten_area(paper, {-2, -2, 24, 24}, 200);
        whiten_area(paper, {kSheetWidth - 24, kSheetHeight - 24, kSheetWidth + 2, kSheetHeight + 2}, 200);
        scan_options o;
        o.angle_degrees = 0.7;
        const sheet_outcome_seen seen = corrector_->correct(scan_paper(paper, o), "torn.png");
        QVERIFY(seen.skipped);
        QVERIFY(seen.detection_error);
        QVERIFY(seen.roi < 0);
        QCOMPARE(seen.estimated_mark, -1);
        QCOMPARE(seen.points[0], cv::Point(-1000, -1000));
    }

    void moved_circle_never_read_through_its_map_data()
    {
        QTest::addColumn<int>("pile");  // 0: four circles, one moved; 1: a corner torn off too
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < captures_.moved_circles.size(); ++i)
            QTest::newRow(captures_.moved_circles[i].title.c_str()) << 0 << int(i);
        for (size_t i = 0; i < captures_.torn_and_moved.size(); ++i)
            QTest::newRow(captures_.torn_and_moved[i].title.c_str()) << 1 << int(i);
    }
    void moved_circle_never_read_through_its_map()
    {
        // A corner circle 0.8 to 2 diameters from its place (a blot or a
        // stain taken for it): the squares found along the sheet contradict
        // the map through it. A sheet of four circles is read through the
        // other three with the warning; one with a corner torn off has no
        // other three, and is read with the warning only where the squares
        // confirm its map or the field fitted to them. Where they confirm
        // none, it is set aside as one whose marks were not found; never an
        // answer or a digit read wrong as certain. A circle moved under 1.5 mm
        // leaves every box its own square, the map a few units off as a
        // whole: read with the warning.
        QFETCH(int, pile);
        QFETCH(int, index);
        const hard_scan &h = (pile == 0 ? captures_.moved_circles : captures_.torn_and_moved)[size_t(index)];
        sheet_outcome_seen seen;
        const reading_check c = read_capture(h, seen);
        QVERIFY2(c.wrong == 0 && c.lost == 0, (c.verdict() + " " + c.first_fault).constData());
        const double moved_mm = std::max(std::abs(h.moved_by.x), std::abs(h.moved_by.y)) * 25.4 / h.dpi;
        if (moved_mm < 1.5)
            QVERIFY2(c.warned && !c.set_aside, c.verdict().constData());
        // A sheet set aside still names the corner it was mapped without.
        QVERIFY2((c.warned && !c.set_aside) || (c.set_aside && seen.detection_error && seen.roi < 0),
                 c.verdict().constData());
        if (c.warned)
            QCOMPARE(seen.estimated_mark, h.estimated);
    }

    void three_circle_map_read_through_a_field_of_its_own()
    {
        // A corner torn off and the top-right circle moved 4 mm left at 300
        // dpi: the map from the other three is off along the sheet, and the
        // field fitted to the squares places the boxes. A field free to bend
        // as a curled page does follows the boxes near the moved circle onto
        // their neighbours' squares, and the squares confirm it nowhere.
        const hard_scan h = real_captures(true).torn_and_moved.at(31);
        QCOMPARE(h.dpi, 300);
        sheet_outcome_seen seen;
        const reading_check c = read_capture(h, seen);
        QVERIFY2(c.warned && !c.set_aside && c.wrong == 0 && c.lost == 0, (c.verdict() + " " + c.first_fault).constData());
    }

    void two_circles_moved_set_aside()
    {
        // Every map through three circles keeps one of the two moved: the
        // squares confirm none, and the sheet of this test is set aside as
        // one whose marks were not found.
        const marked_sheet s = hard_student(5690);
        cv::Mat paper = marked_paper(exam_, s, 200, 5690);
        move_circle(paper, sheet_corner::top_right, {0, 40}, 200);
        move_circle(paper, sheet_corner::bottom_left, {0, -40}, 200);
        scan_options o;
        o.angle_degrees = 0.3;
        o.seed = 5690;
        const sheet_outcome_seen seen = corrector_->correct(scan_paper(paper, o), "two_moved.png");
        QVERIFY(seen.skipped && !seen.corrected);
        QVERIFY(seen.detection_error);
        QVERIFY(seen.roi < 0);
        // Its four circles were found: the map was refused, not missed.
        for (int z = 0; z < 4; ++z)
            QVERIFY(seen.points[size_t(z)].x != -1000);
    }

    void stretched_photos_read_right_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < captures_.stretched.size(); ++i)
            QTest::newRow(captures_.stretched[i].title.c_str()) << int(i);
    }
    void stretched_photos_read_right()
    {
        // An 8 % keystone with the page's height kept, as no camera tilted
        // about the scan's centre gives it, and the same cropped off its
        // centre: the four circles' map, confirmed by the squares, is read.
        QFETCH(int, index);
        sheet_outcome_seen seen;
        const reading_check c = read_capture(captures_.stretched[size_t(index)], seen);
        QVERIFY2(c.right(), (c.verdict() + " " + c.first_fault).constData());
    }

    void faint_and_sparse_marks_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<marked_sheet>("sheet");
        QTest::addColumn<scan_options>("options");
        for (const hard_scan &h : hard_.faint_and_sparse)
            QTest::newRow(h.title.c_str()) << h.dpi << h.sheet << h.options;
    }
    void faint_and_sparse_marks()
    {
        QFETCH(int, dpi);
        QFETCH(marked_sheet, sheet);
        QFETCH(scan_options, options);
        verify_cautious_reading(correct(sheet, dpi, options), sheet);
    }
};

QTEST_MAIN(TestHardScans)
#include "test_hard_scans.moc"
