// Dirt on a sheet through the correction: marks drawn across their boxes (a
// pen's fill, cross, scribble or tick, a light pencil's fill), and a marked
// box with a smear beside it, read as marked; a grey smear over a corner or a
// side of an empty box reads as "?" or blank, never as a certain answer, in
// the file each sheet came in and at the resolutions and forms where it once
// read so (its box centred on the smear run into its outline, or the smear
// over half of the box where it lies). A pen's mark on one side of its box
// that runs on past the edge there is a mark, not dirt: the page read is
// filtered to black under a fixed level, where pen and smear look alike.
#include "tests/correction/sheet_corpus.h"
#include <QTemporaryDir>
#include <QtTest>
#include <opencv2/imgproc.hpp>

namespace {

// A pen's mark that lies on one side of its box and runs on past its edge
// there, as a hurried hand leaves it, in page units.
void draw_mark_over_an_edge(cv::Mat &paper, const BoxRect &b, const QString &how, int dpi, const cv::Scalar &pen)
{
    const double w = b.x2 - b.x1, h = b.y2 - b.y1;
    auto at = [&](double x, double y) {
        const cv::Point2d p = scan_sim::paper_point(x, y, dpi);
        return cv::Point(int(std::lround(p.x)), int(std::lround(p.y)));
    };
    auto fill = [&](double x1, double y1, double x2, double y2) {
        cv::fillConvexPoly(paper, std::vector<cv::Point>{at(x1, y1), at(x2, y1), at(x2, y2), at(x1, y2)}, pen,
                           cv::LINE_AA);
    };
    if (how == "lower half past the bottom")
        fill(b.x1 + 1, b.y1 + 0.45 * h, b.x2 - 1, b.y2 + 2.5);
    else if (how == "right half past the right")
        fill(b.x2 - 0.45 * w, b.y1 + 1, b.x2 + 3, b.y2 - 1);
    else if (how == "fill drawn low")
        fill(b.x1 + 1, b.y1 + 0.4 * h, b.x2 - 1, b.y2 + 0.4 * h);
    else if (how == "right half 6 past the right")
        fill(b.x2 - 0.45 * w, b.y1 + 1, b.x2 + 6, b.y2 - 1);
    else if (how == "lower half 8 past the bottom")
        fill(b.x1 + 1, b.y1 + 0.45 * h, b.x2 - 1, b.y2 + 8);
    else if (how == "corner 4 past its sides")
        fill(b.x1 + 0.4 * w, b.y1 + 0.4 * h, b.x2 + 4, b.y2 + 4);
    else if (how == "scribble past the bottom") {
        std::vector<cv::Point> zigzag;
        for (int k = 0; k <= 8; ++k)
            zigzag.push_back(at(b.x1 + 1 + k * (w - 2) / 8, k % 2 ? b.y2 + 2 : b.y1 + 0.5 * h));
        cv::polylines(paper, std::vector<std::vector<cv::Point>>{zigzag}, false, pen,
                      std::max(1, int(std::lround(0.4 / 25.4 * dpi))), cv::LINE_AA);
    }
}

}  // namespace

class TestSmudgedScans : public QObject {
    Q_OBJECT
    const capture_pile captures_ = real_captures(true);
    const test_fixture &exam_ = captures_.fixtures[0];
    const mixed_pile mixed_ = mixed_captures(false);
    const std::vector<hard_scan> rubbed_ = rubbed_captures(true);

    static hard_scan rescanned(hard_scan h, int dpi, bool grey, int jpeg_quality)
    {
        if (dpi > 0) {
            h.dpi = dpi;
            h.options.grey = grey;
            h.options.jpeg_quality = jpeg_quality;
        }
        return h;
    }

    // No answer read wrong or lost; every question with no dirt and nothing
    // rubbed out on its row reads as marked, but for up to `doubts` read "?".
    void read_as_marked(const hard_scan &h, int doubts = 0)
    {
        QTemporaryDir dir;
        sheet_corrector corrector(exam_, dir.path());
        const QString name = QString::fromStdString(h.name);
        const sheet_outcome_seen seen = correct_as_loaded(corrector, scanned(captures_.fixtures, h),
                                                          h.options.jpeg_quality, name, dir.path());
        const QByteArray truth = row_marked(exam_, h.sheet, name, {});
        const reading_check c = check_reading(truth, seen);
        QVERIFY2(!c.set_aside && c.wrong == 0 && c.lost == 0, (c.verdict() + " " + c.first_fault).constData());
        const QList<QByteArray> want = truth.split(','), cells = seen.row.split(',');
        for (int q = 0; q < kHardQuestions; ++q) {
            const BoxRect &b = exam_.answer_boxes[size_t(q)][0];
            bool dirty = std::any_of(h.sheet.rubbed.begin(), h.sheet.rubbed.end(),
                                     [&](const marked_sheet::rubbed_mark &r) { return r.row == q; });
            for (const scan_sim::smudge &s : h.smudges)
                dirty = dirty || (s.centre.y + s.radius > b.y1 - 2 && s.centre.y - s.radius < b.y2 + 2);
            if (!dirty && !(cells.value(6 + q) == "?" && doubts-- > 0))
                QVERIFY2(cells.value(6 + q) == want.value(6 + q),
                         qPrintable(QString("question %1 marked '%2', read '%3'")
                                        .arg(q + 1).arg(QString(want.value(6 + q)), QString(cells.value(6 + q)))));
        }
    }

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
        // Marks that may read "?" (none wrong, none lost): scribbles at 150 dpi
        // close enough to leave as little paper as an eraser's streaks, their
        // ink as uneven, read "?" on every other question or so.
        QTest::addColumn<int>("doubts");
        // Smears on empty boxes that were read as certain answers.
        QTest::newRow("150 dpi, pen scribbles, a smear over empty box B") << 12 << 0 << false << 0 << kHardQuestions;
        QTest::newRow("200 dpi JPEG, pen crosses, a smear over empty box D") << 21 << 0 << false << 0 << 0;
        QTest::newRow("pen crosses rescanned at 200 dpi in grey") << 21 << 200 << true << 0 << 0;
        QTest::newRow("light pencil fills rescanned at 200 dpi in grey") << 9 << 200 << true << 0 << 0;
        QTest::newRow("pen crosses rescanned at 150 dpi in grey JPEG") << 6 << 150 << true << 85 << 0;
        // Its box where its outline is, a smear over its lower half, darker than t.
        QTest::newRow("pen crosses at 150 dpi in grey, a smear over the lower half of empty box A") << 16 << 150 << true << 0 << 0;
        // Marks across their boxes, smears beside some.
        QTest::newRow("300 dpi, pen fills") << 10 << 0 << false << 0 << 0;
        QTest::newRow("150 dpi, pen crosses") << 16 << 0 << false << 0 << 0;
        QTest::newRow("200 dpi JPEG, pen ticks reaching least into a half of their boxes") << 13 << 0 << false << 0 << 0;
        QTest::newRow("300 dpi, light pencil fills") << 14 << 0 << false << 0 << 0;
    }
    void smear_is_no_mark()
    {
        QFETCH(int, index);
        QFETCH(int, dpi);
        QFETCH(bool, grey);
        QFETCH(int, jpeg_quality);
        QFETCH(int, doubts);
        read_as_marked(rescanned(captures_.smudged[size_t(index)], dpi, grey, jpeg_quality), doubts);
    }

    // Both sides on the sheets of every pen and pencil a class brings (whole
    // boxes, half boxes, one half past its edge) and of dirt (inside an empty
    // box, over the middle of a side and past each side, brightened and
    // darkened): every mark read as marked, beside marks rubbed out and dirt
    // read "?" or blank.
    void class_pens_and_dirt_data()
    {
        QTest::addColumn<QString>("pile");
        QTest::addColumn<int>("index");  // into the corpus tool's pile
        QTest::addColumn<int>("dpi");    // 0: its own, in its own file
        QTest::addColumn<bool>("grey");
        QTest::addColumn<int>("jpeg_quality");
        const char *pens[9] = {"blue ballpoint", "black ballpoint", "black felt-tip", "red pen", "green pen",
                               "light blue gel pen", "HB pencil", "pencil pressed lightly", "pink highlighter"};
        const char *kinds[3] = {"whole boxes", "half boxes", "one half past its edge"};
        for (int kind = 0; kind < 3; ++kind)
            for (int p = 0; p < 9; ++p) {
                const int i = kind * 9 + p;
                QTest::addRow("%s, %s", pens[p], kinds[kind]) << "pens" << i << 0 << false << 0;
                QTest::addRow("%s, %s, 150 dpi grey", pens[p], kinds[kind]) << "pens" << i << 150 << true << 0;
            }
        for (int i = 0; i < 18; ++i)
            QTest::addRow("dirt %d", i) << "dirt" << i << 0 << false << 0;
        QTest::addRow("dirt 0, 150 dpi grey JPEG") << "dirt" << 0 << 150 << true << 85;
        QTest::addRow("dirt 4, 300 dpi grey") << "dirt" << 4 << 300 << true << 0;
        QTest::addRow("dirt 2, 150 dpi grey") << "dirt" << 2 << 150 << true << 0;
        QTest::addRow("dirt 2, 200 dpi grey JPEG") << "dirt" << 2 << 200 << true << 85;
        QTest::addRow("dirt 8, 150 dpi grey") << "dirt" << 8 << 150 << true << 0;
        QTest::addRow("dirt 8, 150 dpi grey JPEG") << "dirt" << 8 << 150 << true << 85;
        QTest::addRow("dirt 2, 300 dpi grey") << "dirt" << 2 << 300 << true << 0;
    }
    void class_pens_and_dirt()
    {
        QFETCH(QString, pile);
        QFETCH(int, index);
        QFETCH(int, dpi);
        QFETCH(bool, grey);
        QFETCH(int, jpeg_quality);
        const std::vector<hard_scan> &scans = pile == "pens" ? captures_.pens : captures_.dirt;
        read_as_marked(rescanned(scans[size_t(index)], dpi, grey, jpeg_quality));
    }

    // Both sides on sheets of mixed instruments, changed answers, marks of
    // every shape and dirt: every mark read as marked, a pencil's beside a
    // pen's too, a changed answer as its new mark, the ID and digits as
    // written; a box rubbed out to under a tenth, a tick on a corner, a dot or
    // a line beside a box blank, a smear past a box's side blank or "?".
    void marks_and_what_is_no_mark_data()
    {
        QTest::addColumn<QString>("pile");
        QTest::addColumn<int>("index");  // into the pile of mixed_captures(false)
        QTest::addColumn<int>("dpi");    // 0: its own, in its own file
        QTest::addColumn<bool>("grey");
        QTest::addColumn<int>("jpeg_quality");
        for (size_t i = 0; i < mixed_.instruments.size(); ++i)
            QTest::addRow("%s", mixed_.instruments[i].title.c_str()) << "instruments" << int(i) << 0 << false << 0;
        QTest::addRow("HB pencil beside pen, 150 dpi grey JPEG") << "instruments" << 1 << 150 << true << 85;
        QTest::addRow("a pen pressed lightly, 300 dpi colour JPEG") << "instruments" << 3 << 300 << false << 85;
        QTest::addRow("ID in pen, answers in HB pencil, 600 dpi grey") << "instruments" << 4 << 600 << true << 0;
        const struct {
            const char *pile, *title;
        } others[4] = {{"changed", "answers changed"},
                       {"shapes", "ticks, strokes, crosses, rings; a tick on a corner, a dot, a line beside"},
                       {"smears", "grey 100 smears past each side of empty boxes"},
                       {"ghosts", "very light rub-outs on questions left blank"}};
        for (const auto &o : others)
            for (int i = 0; i < 4; ++i) {
                const int dpi = 150 + 50 * i;
                QTest::addRow("%s, sheet %d", o.title, i) << o.pile << i << 0 << false << 0;
                QTest::addRow("%s, sheet %d, %d dpi grey", o.title, i, dpi) << o.pile << i << dpi << true << 0;
            }
        QTest::addRow("HB pencil ticks and strokes, 150 dpi colour JPEG") << "shapes" << 2 << 150 << false << 85;
        // Light HB fills alone on their questions read as marks, marks
        // rubbed out as an eraser leaves them never do, at every resolution
        // and in every form: a JPEG's blocks and a 150-dpi scan neither make
        // a fill patchy nor a streaked rub-out even.
        for (size_t i = 0; i < 6; ++i)
            QTest::addRow("%s", rubbed_[i].title.c_str()) << "rubbed" << int(i) << 0 << false << 0;
        // A rub-out with a streak left at the pen's own ink over its residue.
        QTest::addRow("%s, a streak left at the pen's ink", rubbed_[16].title.c_str()) << "rubbed" << 16 << 0 << false << 0;
        const struct {
            int sheet, dpi;
            bool grey;
            int jpeg_quality;
        } rubbed_forms[] = {{0, 150, true, 85}, {1, 200, false, 85}, {2, 300, true, 0}, {3, 600, false, 85},
                            {4, 600, true, 0}, {5, 150, false, 0}};
        for (const auto &f : rubbed_forms)
            QTest::addRow("light HB fills and streaked rub-outs, sheet %d, %d dpi %s %s", f.sheet, f.dpi,
                          f.grey ? "grey" : "colour", f.jpeg_quality ? "JPEG" : "PNG")
                << "rubbed" << f.sheet << f.dpi << f.grey << f.jpeg_quality;
    }
    void marks_and_what_is_no_mark()
    {
        QFETCH(QString, pile);
        QFETCH(int, index);
        QFETCH(int, dpi);
        QFETCH(bool, grey);
        QFETCH(int, jpeg_quality);
        const std::vector<hard_scan> &list = pile == "instruments" ? mixed_.instruments
                                             : pile == "changed"   ? mixed_.changed
                                             : pile == "shapes"    ? mixed_.shapes
                                             : pile == "smears"    ? mixed_.smears
                                             : pile == "rubbed"    ? rubbed_
                                                                   : mixed_.ghosts;
        const hard_scan h = rescanned(list[size_t(index)], dpi, grey, jpeg_quality);
        const test_fixture &fixture = mixed_.fixtures[size_t(h.fixture)];
        QTemporaryDir dir;
        sheet_corrector corrector(fixture, dir.path());
        const QString name = QString::fromStdString(h.name);
        const sheet_outcome_seen seen = correct_as_loaded(corrector, scanned(mixed_.fixtures, h),
                                                          h.options.jpeg_quality, name, dir.path());
        QVERIFY(seen.corrected);
        const QList<QByteArray> want = row_marked(fixture, h.sheet, name, corrector.state().cells).split(','),
                                cells = seen.row.split(',');
        QCOMPARE(cells.size(), want.size());
        for (int c = 0; c < want.size(); ++c) {
            // A smear over the question's row may leave a "?", and a mark
            // rubbed out to near a tenth (as dark as a faint pencil's half box).
            const int q = c - 6;
            bool doubtful = std::any_of(h.sheet.rubbed.begin(), h.sheet.rubbed.end(),
                                        [&](const marked_sheet::rubbed_mark &r) { return r.row == q && r.ink_left >= 0.08; });
            if (q >= 0 && !fixture.survey && size_t(q) < fixture.answer_boxes.size()) {
                const BoxRect &b = fixture.answer_boxes[size_t(q)][0];
                for (const scan_sim::smudge &m : h.smudges)
                    doubtful = doubtful || (m.centre.y + m.radius > b.y1 - 2 && m.centre.y - m.radius < b.y2 + 2);
            }
            if (doubtful && want[c].isEmpty() && cells[c] == "?")
                continue;
            QVERIFY2(cells[c] == want[c], qPrintable(QString("cell %1 marked '%2', read '%3'")
                                                         .arg(c).arg(QString(want[c]), QString(cells[c]))));
        }
    }

    // Every answer marked so, on a sheet with no dirt: read as marked, as before the stain rule.
    void pen_mark_over_one_edge_is_a_mark_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<int>("jpeg_quality");
        QTest::addColumn<QString>("pen");
        QTest::addColumn<double>("brighten");
        QTest::addColumn<bool>("upside_down");
        QTest::newRow("lower half past the bottom, 200 dpi") << "lower half past the bottom" << 200 << false << 0 << "blue" << 0.0 << false;
        QTest::newRow("lower half past the bottom, 300 dpi grey JPEG") << "lower half past the bottom" << 300 << true << 60 << "blue" << 0.0 << false;
        QTest::newRow("right half past the right, 150 dpi") << "right half past the right" << 150 << false << 0 << "blue" << 0.0 << false;
        QTest::newRow("fill drawn low, 200 dpi grey") << "fill drawn low" << 200 << true << 0 << "blue" << 0.0 << false;
        QTest::newRow("scribble past the bottom, 150 dpi JPEG") << "scribble past the bottom" << 150 << false << 85 << "blue" << 0.0 << false;
        // Coloured ink lighter than the blue pen's, but ink all the same: its colour tells it in a colour scan.
        QTest::newRow("red pen, lower half past the bottom, 200 dpi") << "lower half past the bottom" << 200 << false << 0 << "red" << 0.0 << false;
        QTest::newRow("red pen, right half past the right, 300 dpi JPEG") << "right half past the right" << 300 << false << 85 << "red" << 0.0 << false;
        QTest::newRow("green pen, fill drawn low, 150 dpi") << "fill drawn low" << 150 << false << 0 << "green" << 0.0 << false;
        QTest::newRow("light blue ballpoint, lower half past the bottom, 300 dpi JPEG") << "lower half past the bottom" << 300 << false << 85 << "light blue" << 0.0 << false;
        // The scanner's brightness raised lifts the ink toward a smear's tone against the paper, not against the print.
        QTest::newRow("black pen brightened 0.2, lower half past the bottom, 200 dpi") << "lower half past the bottom" << 200 << false << 0 << "black" << 0.2 << false;
        QTest::newRow("black pen brightened 0.15, lower half past the bottom, 150 dpi JPEG") << "lower half past the bottom" << 150 << false << 80 << "black" << 0.15 << false;
        QTest::newRow("blue pen in grey brightened 0.15, lower half past the bottom, 300 dpi") << "lower half past the bottom" << 300 << true << 0 << "blue" << 0.15 << false;
        QTest::newRow("blue pen in grey brightened 0.1, scribble, 200 dpi") << "scribble past the bottom" << 200 << true << 0 << "blue" << 0.1 << false;
        // Run on far into the outlines, short of the next box: every marked
        // box's square pulled off its neighbours, the map still sound.
        QTest::newRow("red pen, right half 6 past the right, 150 dpi") << "right half 6 past the right" << 150 << false << 0 << "red" << 0.0 << false;
        QTest::newRow("red pen, right half 6 past the right, 150 dpi grey") << "right half 6 past the right" << 150 << true << 0 << "red" << 0.0 << false;
        QTest::newRow("lower half 8 past the bottom, 300 dpi JPEG") << "lower half 8 past the bottom" << 300 << false << 85 << "blue" << 0.0 << false;
        QTest::newRow("black pen, corner 4 past its sides, 300 dpi grey") << "corner 4 past its sides" << 300 << true << 0 << "black" << 0.0 << false;
        // The tone on the roads of a scan reduced to the reading's size and of one upside down.
        QTest::newRow("lower half past the bottom, 600 dpi grey JPEG") << "lower half past the bottom" << 600 << true << 60 << "blue" << 0.0 << false;
        QTest::newRow("lower half past the bottom, 600 dpi") << "lower half past the bottom" << 600 << false << 0 << "blue" << 0.0 << false;
        QTest::newRow("lower half past the bottom, upside down, 200 dpi grey") << "lower half past the bottom" << 200 << true << 0 << "blue" << 0.0 << true;
        QTest::newRow("light blue ballpoint, right half past the right, 600 dpi JPEG") << "right half past the right" << 600 << false << 85 << "light blue" << 0.0 << false;
    }
    void pen_mark_over_one_edge_is_a_mark()
    {
        QFETCH(QString, how);
        QFETCH(int, dpi);
        QFETCH(bool, grey);
        QFETCH(int, jpeg_quality);
        QFETCH(QString, pen);
        QFETCH(double, brighten);
        QFETCH(bool, upside_down);
        const cv::Scalar colour = pen == "red"     ? cv::Scalar(50, 40, 190)
                                  : pen == "green" ? cv::Scalar(60, 140, 30)
                                  : pen == "light blue" ? cv::Scalar(175, 85, 40)
                                  : pen == "black" ? cv::Scalar(25, 25, 25)
                                                   : cv::Scalar(150, 50, 20);
        scan_sim::scan_options o;
        o.seed = unsigned(900 + dpi);
        o.grey = grey;
        o.jpeg_quality = jpeg_quality;
        o.angle_degrees = 0.4;
        o.brighten = brighten;
        o.upside_down = upside_down;
        const marked_sheet sheet = hard_student(o.seed);
        marked_sheet digits_only = sheet;
        for (auto &boxes : digits_only.boxes)
            boxes.clear();
        cv::Mat paper = marked_paper(exam_, digits_only, dpi, o.seed);
        for (size_t q = 0; q < sheet.boxes.size(); ++q)
            for (const int box : sheet.boxes[q])
                draw_mark_over_an_edge(paper, exam_.answer_boxes[q][size_t(box)], how, dpi, colour);
        QTemporaryDir dir;
        sheet_corrector corrector(exam_, dir.path());
        const QString name = QStringLiteral("edge.") + (jpeg_quality ? "jpg" : "png");
        const sheet_outcome_seen seen =
            correct_as_loaded(corrector, scan_sim::scan_paper(paper, o), jpeg_quality, name, dir.path());
        const reading_check c = check_reading(row_marked(exam_, sheet, name, {}), seen);
        QVERIFY2(c.right(), (c.verdict() + ", " + QByteArray::number(c.flagged) + " read \"?\" " + c.first_fault).constData());
    }

    // A smear over the middle of a side of an empty box, narrower than the
    // box, on every second question: never a certain answer.
    void smear_over_the_middle_of_a_side_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<int>("jpeg_quality");
        QTest::addColumn<bool>("brown");  // coffee: coloured, blackened by the filter as a pen's ink is
        QTest::newRow("150 dpi") << 150 << false << 0 << false;
        QTest::newRow("150 dpi JPEG") << 150 << false << 85 << false;
        QTest::newRow("200 dpi JPEG") << 200 << false << 85 << false;
        QTest::newRow("600 dpi grey JPEG") << 600 << true << 60 << false;
        QTest::newRow("brown, 150 dpi") << 150 << false << 0 << true;
        QTest::newRow("brown, 300 dpi JPEG") << 300 << false << 85 << true;
    }
    void smear_over_the_middle_of_a_side()
    {
        QFETCH(int, dpi);
        QFETCH(bool, grey);
        QFETCH(int, jpeg_quality);
        QFETCH(bool, brown);
        hard_scan h = captures_.smudged[0];
        h.dpi = dpi;
        h.smudges.clear();
        h.sheet.rubbed.clear();
        h.options.seed = unsigned(700 + dpi);
        h.options.grey = grey;
        h.options.jpeg_quality = jpeg_quality;
        h.options.angle_degrees = 0.3;
        h.sheet = hard_student(h.options.seed);
        for (int q = 0; q < kHardQuestions; q += 2) {
            h.sheet.boxes[size_t(q)].clear();
            h.sheet.fills[size_t(q)].clear();
            const BoxRect &b = exam_.answer_boxes[size_t(q)][size_t(q / 2 % kHardAnswers)];
            scan_sim::smudge m;
            m.centre = cv::Point2d((b.x1 + b.x2) / 2.0, q / 2 % 2 ? b.y2 : b.y1);
            m.radius = 0.6 * (b.y2 - b.y1);
            m.grey = 100;
            if (brown)
                m.colour = cv::Vec3i(110, 150, 185);
            h.smudges.push_back(m);
        }
        QTemporaryDir dir;
        sheet_corrector corrector(exam_, dir.path());
        const QString name = QStringLiteral("side.") + (jpeg_quality ? "jpg" : "png");
        const sheet_outcome_seen seen =
            correct_as_loaded(corrector, scanned(captures_.fixtures, h), jpeg_quality, name, dir.path());
        const reading_check c = check_reading(row_marked(exam_, h.sheet, name, {}), seen);
        QVERIFY2(!c.set_aside && c.wrong == 0 && c.lost == 0,
                 (c.verdict() + ", " + QByteArray::number(c.wrong) + " read certain, " + c.first_fault).constData());
    }
};

QTEST_MAIN(TestSmudgedScans)
#include "test_smudged_scans.moc"
