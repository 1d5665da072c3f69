// Paper as a class hands it in, through the correction: pre-punched sheets
// whose holes lie over the code squares are read with their own test's
// code, and a sheet of another test, punched or not, never is; a square a
// hole hides wholly leaves the sheet set aside, saying why; a stain over a
// square shows its print and is no hole. A staple's shadow run into a corner
// circle, or the staple across it, leaves it a circle. Black-and-white
// copies (thresholded or dithered, in a 1-bit or an 8-bit file) are read as
// their grey twins are.
#include "correction/correction_log.h"
#include "correction/correction_runs.h"
#include "correction/folder_run.h"
#include "correction/image_marks.h"
#include "correction/recorrection.h"
#include "recognition/bilevel_scan.h"
#include "tests/correction/sheet_corpus.h"
#include "tests/support/captured_messages.h"
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// The centre of code square k on the printed paper, in mm from its top-left corner.
cv::Point2d square_centre_mm(const test_fixture &f, int k, int dpi)
{
    const BoxRect &b = f.reference_squares[size_t(k)][0];
    const cv::Point2d p = scan_sim::paper_point((b.x1 + b.x2) / 2.0, (b.y1 + b.y2) / 2.0, dpi);
    return p * (25.4 / dpi);
}

QByteArray digits_cell(const QByteArray &row)
{
    return row.split(',').value(1);
}

// The least share of any code square that the holes leave clear, sampled
// on the printed paper.
double least_square_left(const test_fixture &f, const pile_scan &s)
{
    double least = 1;
    for (const auto &row : f.reference_squares) {
        const BoxRect &b = row[0];
        int clear = 0, all = 0;
        for (double y = b.y1 + 0.25; y < b.y2; y += 0.5)
            for (double x = b.x1 + 0.25; x < b.x2; x += 0.5) {
                const cv::Point2d mm = scan_sim::paper_point(x, y, s.dpi) * (25.4 / s.dpi);
                bool under = false;
                for (const scan_sim::punched_hole &h : s.holes)
                    under = under || cv::norm(mm - h.centre_mm) < h.diameter_mm / 2;
                ++all;
                clear += under ? 0 : 1;
            }
        least = std::min(least, double(clear) / all);
    }
    return least;
}

}  // namespace

// Sheets of the exam of the paper pile's first test: the pens pile's (whole
// boxes: 5 light blue gel pen, 6 HB pencil, 7 pencil pressed lightly, 8
// pink highlighter), then the dirt pile's (from 9), then very light
// rub-outs (from 15: blue, black, felt-tip, HB pencil).
std::vector<pile_scan> light_and_stained_sheets()
{
    const capture_pile captures = real_captures(false);
    std::vector<pile_scan> sheets(captures.pens.begin(), captures.pens.end());
    sheets.insert(sheets.end(), captures.dirt.begin(), captures.dirt.end());
    const mixed_pile mixed = mixed_captures(false);
    sheets.insert(sheets.end(), mixed.ghosts.begin(), mixed.ghosts.end());
    sheets.insert(sheets.end(), mixed.shapes.begin(), mixed.shapes.end());
    sheets.insert(sheets.end(), mixed.smears.begin(), mixed.smears.end());
    return sheets;
}

class TestPaperScans : public QObject {
    Q_OBJECT
    const paper_pile paper_ = paper_cases(false);
    const std::vector<pile_scan> light_ = light_and_stained_sheets();

    // The sheet through the correction of the test it is read as; `truth`,
    // when given, receives the row its marks should give.
    sheet_outcome_seen corrected(const pile_scan &s, const QString &folder, QByteArray *truth = nullptr)
    {
        sheet_corrector corrector(paper_.fixtures[size_t(s.read_as >= 0 ? s.read_as : s.fixture)], folder);
        const QString name = QString::fromStdString(s.name);
        if (truth)
            *truth = row_marked(paper_.fixtures[size_t(s.fixture)], s.sheet, name, corrector.state().cells);
        return correct_as_loaded(corrector, scanned(paper_.fixtures, s), s.options.jpeg_quality, name, folder);
    }

private slots:
    // Both sides: each punched sheet read with its own code, right (set
    // aside, saying why, only where a hole hides nearly all of a square);
    // each sheet of another test (the codes differ in the square under the
    // first hole, or far from it), punched or not, set aside.
    // Also with holes on banded and mottled lids, round stains over a white
    // square, and a class's sheets punched twice in the left margin.
    void punched_sheets_read_only_as_their_test_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        const std::vector<pile_scan> *lists[4] = {&paper_.punched, &paper_.lids, &paper_.stains, &paper_.margin};
        for (int l = 0; l < 4; ++l)
            for (size_t i = 0; i < lists[l]->size(); ++i)
                QTest::newRow((*lists[l])[i].name.c_str()) << l << int(i);
    }
    void punched_sheets_read_only_as_their_test()
    {
        QFETCH(int, list);
        QFETCH(int, index);
        const std::vector<pile_scan> *lists[4] = {&paper_.punched, &paper_.lids, &paper_.stains, &paper_.margin};
        const pile_scan &s = (*lists[list])[size_t(index)];
        QTemporaryDir dir;
        QByteArray truth;
        const sheet_outcome_seen seen = corrected(s, dir.path(), &truth);
        if (s.read_as >= 0) {
            QVERIFY2(!seen.corrected, "a sheet of another test was read as this one");
            return;
        }
        const double left = least_square_left(paper_.fixtures[size_t(s.fixture)], s);
        if (left < 0.05) {
            QVERIFY2(!seen.corrected && seen.code_covered, "a square wholly hidden, not set aside as covered");
            return;
        }
        const reading_check c = check_reading(truth, seen);
        if (left < 0.25 && seen.code_covered)
            return;  // a sliver left: read from it, or set aside saying why
        // A stain over a white square shows no print: unknown as under a
        // hole on a grey lid, set aside saying why.
        if (!s.smudges.empty() && seen.code_covered)
            return;
        QVERIFY2(!c.set_aside, qPrintable((seen.code_covered ? "set aside: covered, left " : "set aside as another test's, left ") + QString::number(left)));
        QVERIFY2(c.wrong == 0 && c.lost == 0, (c.verdict() + " " + c.first_fault).constData());
    }

    // A hole right over a square hides all of it: the sheet may be the
    // test's or the one whose code differs there, so it is set aside, saying
    // why; the same sheet unpunched, and punched where no square is, is read.
    void a_square_wholly_covered_sets_the_sheet_aside_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::addColumn<int>("read_as");
        QTest::addColumn<int>("hole_over");  // square, or -1: the holes below the squares
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<int>("lid");
        QTest::addColumn<int>("ribs");  // the lid's bands, grey levels either way
        // 1234 has square 2 white, 1238 black (fixtures 0 and 4).
        QTest::newRow("white square covered") << 0 << -1 << 2 << false << true << 40 << 0;
        QTest::newRow("black square covered") << 4 << -1 << 2 << false << true << 40 << 0;
        QTest::newRow("1234 read as 1238, covered") << 0 << 4 << 2 << false << true << 40 << 0;
        QTest::newRow("1238 read as 1234, covered") << 4 << 0 << 2 << false << true << 40 << 0;
        QTest::newRow("1234 read as 210, covered") << 0 << 5 << 2 << false << false << 40 << 0;
        QTest::newRow("holes clear of the squares") << 0 << -1 << -1 << true << false << 40 << 0;
        // A lid that is not even (a ribbed or worn mat, grey or black): its
        // darker band across the hole over the square is no print showing
        // through a stain.
        QTest::newRow("1234 read as 1238, ribbed black lid") << 0 << 4 << 2 << false << true << 40 << 15;
        QTest::newRow("1234 read as 1238, ribbed grey lid") << 0 << 4 << 2 << false << true << 90 << 30;
        QTest::newRow("white square covered, ribbed black lid") << 0 << -1 << 2 << false << true << 40 << 15;
        QTest::newRow("black square covered, ribbed grey lid") << 4 << -1 << 2 << false << true << 90 << 30;
        QTest::newRow("1234 read as 1238, grey lid") << 0 << 4 << 2 << false << true << 110 << 0;
        QTest::newRow("1234 read as 1238, lid of 50 ribbed by 20") << 0 << 4 << 2 << false << true << 50 << 20;
    }
    void a_square_wholly_covered_sets_the_sheet_aside()
    {
        QFETCH(int, fixture);
        QFETCH(int, read_as);
        QFETCH(int, hole_over);
        QFETCH(bool, read);
        QFETCH(bool, covered);
        QFETCH(int, lid);
        QFETCH(int, ribs);
        pile_scan s = paper_.punched[0];
        s.fixture = fixture;
        s.read_as = read_as;
        s.dpi = 200;
        cv::RNG rng(7);
        s.sheet = random_sheet(rng, paper_.fixtures[size_t(fixture)]);
        s.options.jpeg_quality = 0;
        const cv::Point2d at = hole_over >= 0 ? square_centre_mm(paper_.fixtures[0], hole_over, s.dpi)
                                              : cv::Point2d(12, 200);
        s.holes = {{at, 6.5, lid}, {at + cv::Point2d(0, 80), 6.5, lid}};
        for (scan_sim::punched_hole &h : s.holes) {
            // Bands 6 mm apart across the page, the darkest over the hole's middle.
            h.texture_grey = ribs;
            h.texture_mm = 6;
            h.texture_phase = -CV_PI / 2 - 2 * CV_PI * h.centre_mm.y / h.texture_mm;
        }
        QTemporaryDir dir;
        const sheet_outcome_seen seen = corrected(s, dir.path());
        QCOMPARE(seen.corrected, read);
        QCOMPARE(seen.code_covered, covered);
    }

    // A round dark stain over a code square, as large as a hole, is no hole:
    // the print shows through it. A dark square under it is read as dark,
    // and the sheet is read; a white one is never read as dark, so a sheet
    // whose code differs from the test's only there is never read as its.
    // Holes over the same squares stay covered.
    void a_stain_over_a_code_square_shows_the_print_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::addColumn<int>("read_as");
        QTest::addColumn<int>("square");
        QTest::addColumn<double>("radius");  // page units
        QTest::addColumn<int>("grey");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("jpeg");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("ink");   // 0 grey, 1 blue ink, 2 coffee, on a colour scan
        QTest::addColumn<double>("dy");  // the stain's centre below the square's, page units (a pitch is 26)
        // 1234 has squares 1 and 4 black, square 2 white; 1238 square 2 black.
        QTest::newRow("over black square 4, r 14") << 0 << -1 << 4 << 14.0 << 70 << 200 << false << true << 0 << 0.0;
        QTest::newRow("over black square 1, r 17, 150 dpi JPEG") << 0 << -1 << 1 << 17.0 << 50 << 150 << true << true << 0 << 0.0;
        QTest::newRow("over black square 2 of 1238, r 12, 300 dpi") << 4 << -1 << 2 << 12.0 << 100 << 300 << true << true << 0 << 0.0;
        QTest::newRow("over black square 4, r 8") << 0 << -1 << 4 << 8.0 << 70 << 200 << true << true << 0 << 0.0;
        QTest::newRow("over white square 2 of 1234 read as 1238") << 0 << 4 << 2 << 14.0 << 70 << 200 << false << false << 0 << 0.0;
        QTest::newRow("over white square 2 of 1234 read as 1238, JPEG") << 0 << 4 << 2 << 16.0 << 45 << 150 << true << false << 0 << 0.0;
        QTest::newRow("over black square 2 of 1238 read as 1234") << 4 << 0 << 2 << 14.0 << 70 << 200 << false << false << 0 << 0.0;
        // Coloured ink or coffee, the darkest channel dark: the print shows.
        QTest::newRow("blue ink over black square 4, 150 dpi JPEG") << 0 << -1 << 4 << 14.0 << 0 << 150 << true << true << 1 << 0.0;
        QTest::newRow("coffee over black square 1, 200 dpi JPEG") << 0 << -1 << 1 << 15.0 << 0 << 200 << true << true << 2 << 0.0;
        QTest::newRow("blue ink over white square 2 of 1234 read as 1238") << 0 << 4 << 2 << 14.0 << 0 << 150 << true << false << 1 << 0.0;
        // Over two squares (between 1 and 2) or half off the column.
        QTest::newRow("over black squares 1 and 2 of 1238") << 4 << -1 << 1 << 17.0 << 60 << 200 << true << true << 0 << 13.0;
        QTest::newRow("over squares 1 and 2 of 1238 read as 1234") << 4 << 0 << 1 << 17.0 << 60 << 200 << true << false << 0 << 13.0;
        QTest::newRow("over squares 1 and 2 of 1234 read as 1238") << 0 << 4 << 1 << 17.0 << 60 << 150 << true << false << 0 << 13.0;
        QTest::newRow("half over black square 4") << 0 << -1 << 4 << 13.0 << 60 << 300 << true << true << 0 << 9.0;
    }
    void a_stain_over_a_code_square_shows_the_print()
    {
        QFETCH(int, fixture);
        QFETCH(int, read_as);
        QFETCH(int, square);
        QFETCH(double, radius);
        QFETCH(int, grey);
        QFETCH(int, dpi);
        QFETCH(bool, jpeg);
        QFETCH(bool, read);
        QFETCH(int, ink);
        QFETCH(double, dy);
        pile_scan s = paper_.punched[0];
        s.fixture = fixture;
        s.read_as = read_as;
        s.dpi = dpi;
        s.holes.clear();
        cv::RNG rng(11);
        s.sheet = random_sheet(rng, paper_.fixtures[size_t(fixture)]);
        s.options.jpeg_quality = jpeg ? 85 : 0;
        const BoxRect &b = paper_.fixtures[size_t(fixture)].reference_squares[size_t(square)][0];
        scan_sim::smudge stain;
        stain.centre = {(b.x1 + b.x2) / 2.0 + 1, (b.y1 + b.y2) / 2.0 - 1 + dy};
        stain.radius = radius;
        stain.grey = grey;
        if (ink > 0) {
            s.options.grey = false;
            stain.colour = ink == 1 ? cv::Vec3i(190, 70, 25) : cv::Vec3i(45, 75, 120);
        }
        s.smudges = {stain};
        QTemporaryDir dir;
        QByteArray truth;
        const sheet_outcome_seen seen = corrected(s, dir.path(), &truth);
        QCOMPARE(seen.corrected, read);
        if (read) {
            const reading_check c = check_reading(truth, seen);
            QVERIFY2(c.wrong == 0 && c.lost == 0, (c.verdict() + " " + c.first_fault).constData());
        }
    }

    // A covered sheet corrected again on its own says so, not that it is another test's.
    void a_covered_sheet_corrected_again_says_so()
    {
        pile_scan s = paper_.punched[0];
        s.dpi = 200;
        s.options.jpeg_quality = 0;
        const cv::Point2d at = square_centre_mm(paper_.fixtures[size_t(s.fixture)], 2, s.dpi);
        s.holes = {{at, 6.5, 40}};
        QTemporaryDir dir;
        const QString scan = dir.filePath(QStringLiteral("punched.png"));
        QVERIFY(write_scanner_file(paper_.fixtures, s, scan));
        recorrection_request request;
        request.QS_image_path = scan;
        request.path_output = dir.path() + QLatin1Char('/');
        request.QS_File_zorvik = dir.filePath(QStringLiteral("result.xm"));
        request.b_skip_header = false;
        std::vector<QString> corrected, skipped;
        std::vector<cv::Point> points;
        SilentProgress progress;
        QCOMPARE(int(recorrect_exam_sheet(request, paper_.fixtures[size_t(s.fixture)].exam, corrected, skipped, points,
                                          progress)),
                 int(recorrection_end::code_covered));
    }

    // A folder run that corrects nothing because holes hide the squares ends
    // saying so, beside another test's sheet too; one sheet read is a run
    // that corrected.
    void a_folder_of_covered_sheets_ends_saying_so_data()
    {
        QTest::addColumn<QStringList>("sheets");
        QTest::addColumn<QString>("message");
        const QString covered = "No sheet is corrected: on some sheets a punched hole covers the code squares, so it "
                                "can not be told whether they are sheets of this test.";
        QTest::newRow("covered") << QStringList{"covered"} << covered;
        QTest::newRow("covered and another test's") << QStringList{"covered", "other"} << covered;
        QTest::newRow("another test's") << QStringList{"other"}
                                        << "The test images inside the folder don't correspond to the selected test "
                                           "template!!!";
        QTest::newRow("covered and read") << QStringList{"covered", "read"} << "Tests corrected!!!";
        // Circles not found on another: the covered one still says why.
        QTest::newRow("covered and circles not found") << QStringList{"covered", "blank"} << covered;
    }
    void a_folder_of_covered_sheets_ends_saying_so()
    {
        QFETCH(QStringList, sheets);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString in = dir.filePath("in/"), out = dir.filePath("out/");
        QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
        const int fixture = paper_.punched[0].fixture;
        for (const QString &kind : sheets) {
            if (kind == "blank") {
                QImage white(1700, 2200, QImage::Format_Grayscale8);
                white.fill(255);
                QVERIFY(white.save(in + kind + ".png"));
                continue;
            }
            pile_scan s = paper_.punched[0];
            s.dpi = 200;
            s.options.jpeg_quality = 0;
            if (kind == "other")
                s.fixture = 5;  // test 210's sheet
            const cv::Point2d at = square_centre_mm(paper_.fixtures[size_t(s.fixture)], 2, s.dpi);
            s.holes = kind == "covered" ? std::vector<scan_sim::punched_hole>{{at, 6.5, 40}}
                                        : std::vector<scan_sim::punched_hole>{};
            QVERIFY(write_scanner_file(paper_.fixtures, s, in + kind + ".png"));
        }
        captured_messages boxes;
        qint32 count = -1;
        QCOMPARE(correct_exams(in, paper_.fixtures[size_t(fixture)].exam, out, count, {}, {1.0, 0.3333, 0.0}, {}, false,
                               nullptr),
                 0);
        QCOMPARE(count, sheets.contains("read") ? 1 : 0);
        QCOMPARE(boxes.texts.value(0), message);
        for (QWidget *w : QApplication::topLevelWidgets())
            delete qobject_cast<correction_log *>(w);
    }

    // A staple's shadow run into the top-left circle (and, fed upside down,
    // the scan's bottom-right one) leaves the circle a circle: the sheet is
    // read through its four, with no warning. So does a staple lying across
    // the circle, its metal light or dark, where the circle's outline shows
    // round most of it (the last sheets of the pile).
    void a_staple_shadow_leaves_the_circle_data()
    {
        QTest::addColumn<int>("index");
        for (const int i : {13, 25, 35, 55})
            QTest::newRow(std::to_string(i).c_str()) << i;
        for (const int i : {0, 1, 4, 18, 21, 26, 38, 41})
            QTest::newRow(("shadow into it, " + std::to_string(i)).c_str()) << i;
        for (const int i : {0, 3, 7, 8, 12, 14, 15, 18, 21})
            QTest::newRow(("across it, " + std::to_string(i)).c_str()) << 60 + i;
    }
    void a_staple_shadow_leaves_the_circle()
    {
        QFETCH(int, index);
        static const paper_pile many = paper_cases(true);
        const pile_scan &s = many.stapled[size_t(index)];
        QTemporaryDir dir;
        sheet_corrector corrector(many.fixtures[size_t(s.fixture)], dir.path());
        const QByteArray truth =
            row_marked(many.fixtures[size_t(s.fixture)], s.sheet, QString::fromStdString(s.name), corrector.state().cells);
        const sheet_outcome_seen seen = correct_as_loaded(corrector, scanned(many.fixtures, s), s.options.jpeg_quality,
                                                          QString::fromStdString(s.name), dir.path());
        const reading_check c = check_reading(truth, seen);
        QVERIFY2(c.right(), (c.verdict() + " " + c.first_fault).constData());
    }

    // Black and white told from the file's bit depth, else from its pixels
    // alone; a grey scan, however contrasted, is not. A dither's greys are
    // dots; a threshold keeps shapes whole.
    void black_and_white_is_told_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("one_bit_file");
        QTest::addColumn<bool>("black_and_white");
        QTest::addColumn<bool>("thresholded");
        QTest::newRow("1-bit PNG") << "png1" << true << true << true;
        QTest::newRow("1-bit BMP") << "bmp1" << true << true << true;
        QTest::newRow("8-bit PNG of black and white") << "png8" << false << true << true;
        QTest::newRow("1-bit PNG of a grey dithered") << "dots" << true << true << false;
        // Specks standing in white, a tenth of the black: dust, not a grey's dots.
        QTest::newRow("1-bit PNG thresholded, dust on its white") << "dust" << true << true << true;
        QTest::newRow("8-bit PNG of grey") << "grey" << false << false << false;
        QTest::newRow("8-bit PNG of black, white and one grey pixel") << "almost" << false << false << false;
    }
    void black_and_white_is_told()
    {
        QFETCH(QString, form);
        QFETCH(bool, one_bit_file);
        QFETCH(bool, black_and_white);
        QFETCH(bool, thresholded);
        cv::Mat image(40, 30, CV_8UC1, cv::Scalar(255));
        image(cv::Rect(5, 5, 10, 10)).setTo(0);
        if (form == "dots")
            for (int y = 20; y < 40; ++y)
                for (int x = y % 2; x < 30; x += 2)
                    image.at<uchar>(y, x) = 0;
        if (form == "dust")
            for (int k = 0; k < 10; ++k)
                image.at<uchar>(20 + 4 * (k / 3), 4 + 9 * (k % 3)) = 0;
        if (form == "grey")
            image(cv::Rect(0, 20, 30, 20)).setTo(128);
        if (form == "almost")
            image.at<uchar>(30, 20) = 254;
        QTemporaryDir dir;
        const QString path = dir.filePath(form + (form == "bmp1" ? ".bmp" : ".png"));
        if (form == "bmp1") {
            QImage mono(image.cols, image.rows, QImage::Format_Grayscale8);
            for (int y = 0; y < image.rows; ++y)
                memcpy(mono.scanLine(y), image.ptr(y), size_t(image.cols));
            QVERIFY(mono.convertToFormat(QImage::Format_Mono).save(path, "BMP"));
        } else {
            QVERIFY(cv::imwrite(path.toStdString(), image,
                                {cv::IMWRITE_PNG_BILEVEL, form == "png1" || form == "dots" || form == "dust" ? 1 : 0}));
        }
        QCOMPARE(one_bit_image_file(path), one_bit_file);
        cv::Mat bgr = cv::imread(path.toStdString(), cv::IMREAD_COLOR);
        QVERIFY(!bgr.empty());
        const cv::Mat before = bgr.clone();
        if (black_and_white)
            QCOMPARE(thresholded_not_dithered(before), thresholded);
        QCOMPARE(grey_if_black_and_white(bgr, path), black_and_white);
        QCOMPARE(cv::norm(bgr, before, cv::NORM_INF) == 0, !black_and_white);
    }

    // A black-and-white scan turned or narrowed is written over: loaded
    // again (corrected again, or in the next run) it is read as it was the
    // first time, judged as thresholded only while it is one (a dithered one
    // narrowed is grey from then on; a thresholded one stays thresholded).
    void black_and_white_read_alike_once_written_over_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("dither");
        QTest::addColumn<bool>("judged_thresholded");
        QTest::addColumn<bool>("clean_white");  // a scanner that whitens the paper, no noise on it
        QTest::newRow("dithered, narrowed") << 400 << false << true << false << false;
        QTest::newRow("thresholded, narrowed") << 400 << false << false << true << false;
        QTest::newRow("thresholded, 600 dpi, narrowed") << 600 << false << false << true << false;
        QTest::newRow("thresholded, turned and narrowed") << 400 << true << false << true << false;
        QTest::newRow("dithered, turned") << 200 << true << true << false << false;
        QTest::newRow("dithered, turned and narrowed") << 400 << true << true << false << false;
        QTest::newRow("thresholded, turned") << 200 << true << false << true << false;
        QTest::newRow("thresholded") << 300 << false << false << true << false;
        QTest::newRow("dithered, clean white paper") << 300 << false << true << false << true;
        QTest::newRow("thresholded, clean white paper") << 300 << false << false << true << true;
    }
    void black_and_white_read_alike_once_written_over()
    {
        QFETCH(int, dpi);
        QFETCH(bool, landscape);
        QFETCH(bool, dither);
        QFETCH(bool, judged_thresholded);
        QFETCH(bool, clean_white);
        pile_scan s = paper_.one_bit[0];
        s.dpi = dpi;
        if (clean_white) {
            s.options.noise_sigma = 0;
            s.options.brighten = 0.1;
        }
        s.options.dither = dither;
        s.options.bilevel = dither ? 0 : 144;
        cv::Mat drawn = scanned(paper_.fixtures, s);
        if (landscape)
            cv::rotate(drawn, drawn, cv::ROTATE_90_COUNTERCLOCKWISE);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        QVERIFY(cv::imwrite(QFile::encodeName(folder + "bw.png").toStdString(), drawn, {cv::IMWRITE_PNG_BILEVEL, 1}));
        QString name = QStringLiteral("bw.png");
        bool thresholded_first = !judged_thresholded, thresholded_again = !judged_thresholded;
        const cv::Mat first =
            load_scan_for_correction(folder, name, false, nullptr, nullptr, nullptr, nullptr, &thresholded_first);
        const cv::Mat again =
            load_scan_for_correction(folder, name, false, nullptr, nullptr, nullptr, nullptr, &thresholded_again);
        QVERIFY(!first.empty());
        QCOMPARE(thresholded_first, judged_thresholded);
        QCOMPARE(thresholded_again, judged_thresholded);
        QCOMPARE(QSize(again.cols, again.rows), QSize(first.cols, first.rows));
        QCOMPARE(cv::norm(first, again, cv::NORM_INF), 0.0);
    }

    // A copier's black-and-white scan reads its ID digits as its grey twin
    // does: dithered (on white and grey paper), and thresholded where the
    // pen is darker than the threshold.
    void black_and_white_reads_as_grey_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < paper_.one_bit.size(); ++i)
            QTest::newRow(paper_.one_bit[i].name.c_str()) << int(i);
    }
    void black_and_white_reads_as_grey()
    {
        QFETCH(int, index);
        const pile_scan &s = paper_.one_bit[size_t(index)];
        if (s.options.bilevel == 0 && !s.options.dither)
            QSKIP("the grey twin itself");
        pile_scan twin = s;
        twin.options.bilevel = 0;
        twin.options.dither = false;
        QTemporaryDir dir;
        sheet_corrector corrector(paper_.fixtures[size_t(s.fixture)], dir.path());
        const QByteArray truth =
            row_marked(paper_.fixtures[size_t(s.fixture)], s.sheet, QString::fromStdString(s.name), corrector.state().cells);
        const sheet_outcome_seen grey = correct_as_loaded(corrector, scanned(paper_.fixtures, twin), 0, "twin", dir.path());
        const sheet_outcome_seen seen =
            correct_from_png(corrector, scanned(paper_.fixtures, s), s.one_bit_file ? png_file::one_bit : png_file::eight_bit,
                             QString::fromStdString(s.name), dir.path());
        QVERIFY(grey.corrected);
        QVERIFY2(seen.corrected, "set aside");
        QCOMPARE(digits_cell(seen.row), digits_cell(grey.row));
        const reading_check c = check_reading(truth, seen);
        QVERIFY2(c.wrong == 0, (c.verdict() + " " + c.first_fault).constData());
    }

    // Dust on a thresholded copy (black pixels standing alone, 0.3 to 1 % of
    // its black ones) leaves it thresholded, read by the thresholded rules:
    // no smear past a box's side a certain answer. Its dithered twin is still
    // a dither. Both sides, of clean, pens and side-smear sheets.
    void dust_leaves_a_threshold_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < paper_.dusty.size(); ++i)
            QTest::newRow(paper_.dusty[i].name.c_str()) << int(i);
    }
    void dust_leaves_a_threshold()
    {
        QFETCH(int, index);
        const pile_scan &s = paper_.dusty[size_t(index)];
        const cv::Mat drawn = scanned(paper_.fixtures, s);
        QCOMPARE(thresholded_not_dithered(drawn), !s.options.dither);
        QTemporaryDir dir;
        sheet_corrector corrector(paper_.fixtures[size_t(s.fixture)], dir.path());
        const QString name = QString::fromStdString(s.name);
        const QByteArray truth = row_marked(paper_.fixtures[size_t(s.fixture)], s.sheet, name, corrector.state().cells);
        const sheet_outcome_seen seen = correct_from_png(
            corrector, drawn, s.one_bit_file ? png_file::one_bit : png_file::eight_bit, name, dir.path());
        const reading_check c = check_reading(truth, seen);
        QVERIFY2(!c.set_aside, "set aside");
        // What the box judgement still reads so.
        if (s.name.rfind("w8800_", 0) == 0)
            QEXPECT_FAIL("", "smears past a side read as answers", Abort);
        QVERIFY2(c.wrong == 0, (c.verdict() + " " + c.first_fault).constData());
    }

    // A copier's threshold keeps of a fill lighter than it only what the
    // fill darkened past it (the box's printed label, a fringe of its
    // outline), where the empty boxes keep nothing: such ID digits read as
    // on the grey twin. Where no black pixel is left the digit is unread,
    // never another; a stain or a rub-out thresholded is never a certain
    // answer, nor is a mark rubbed out beside the new one.
    void thresholded_light_fills_read_as_grey_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("one_bit_file");
        QTest::addColumn<bool>("ink_left");
        QTest::addColumn<bool>("grey_paper");
        // Ticks, strokes, crosses and rings: every answer marked once read.
        QTest::addColumn<bool>("marks_read");
        QTest::newRow("highlighter, 200 dpi, threshold 128") << 8 << 200 << 128 << true << true << false << false;
        QTest::newRow("highlighter, 300 dpi, threshold 136, 8-bit") << 8 << 300 << 136 << false << true << false << false;
        QTest::newRow("highlighter, 300 dpi, threshold 160") << 8 << 300 << 160 << true << true << false << false;
        QTest::newRow("light gel pen, 200 dpi, threshold 160") << 5 << 200 << 160 << true << true << false << false;
        QTest::newRow("light pencil, 300 dpi, threshold 160, 8-bit") << 7 << 300 << 160 << false << true << false << false;
        QTest::newRow("HB pencil, 300 dpi, threshold 128, 8-bit") << 6 << 300 << 128 << false << true << false << false;
        QTest::newRow("light gel pen, 300 dpi, threshold 128: none left") << 5 << 300 << 128 << false << false << false << false;
        QTest::newRow("light pencil, 200 dpi, threshold 128: none left") << 7 << 200 << 128 << true << false << false << false;
        QTest::newRow("dirt, blue pen, 200 dpi, threshold 160") << 9 << 200 << 160 << true << true << false << false;
        QTest::newRow("dirt, black pen, 300 dpi, threshold 160") << 12 << 300 << 160 << true << true << false << false;
        QTest::newRow("dirt, blue pen, 300 dpi, threshold 128") << 10 << 300 << 128 << false << true << false << false;
        QTest::newRow("dirt crossing a box, black pen, grey paper, 200 dpi, threshold 128")
            << 14 << 200 << 128 << true << true << true << false;
        QTest::newRow("light rub-outs, blue pen, 200 dpi, threshold 160") << 15 << 200 << 160 << true << true << false << false;
        QTest::newRow("light rub-outs, HB pencil, 300 dpi, threshold 160") << 18 << 300 << 160 << false << true << false << false;
        // A threshold blackens a grey smear over part of an empty box to a
        // pen's black, adding what a third of a box filled does: "?", where
        // the pupil fills her boxes whole.
        QTest::newRow("smears, blue pen, grey paper, 200 dpi, threshold 160")
            << 11 << 200 << 160 << true << true << true << false;
        QTest::newRow("smears, blue pen, 300 dpi, threshold 128, 8-bit") << 11 << 300 << 128 << false << true << false << false;
        QTest::newRow("smears, blue pen, grey paper, 300 dpi, threshold 144, 8-bit")
            << 12 << 300 << 144 << false << true << true << false;
        QTest::newRow("smears past a side at grey 100, 200 dpi, threshold 136") << 24 << 200 << 136 << true << true << false << false;
        // Strokes through a box keep reading, as do their pupils' fills.
        QTest::newRow("ticks and strokes, blue pen, 200 dpi, threshold 128") << 19 << 200 << 128 << true << true << false << true;
        QTest::newRow("ticks and strokes, black pen, 300 dpi, threshold 152, 8-bit")
            << 20 << 300 << 152 << false << true << false << true;
        QTest::newRow("ticks and strokes, HB pencil, grey paper, 200 dpi, threshold 160")
            << 21 << 200 << 160 << true << true << true << true;
        QTest::newRow("ticks and strokes, red pen, grey paper, 300 dpi, threshold 144, 8-bit")
            << 22 << 300 << 144 << false << true << true << true;
        // A copier at 400 dpi and more: narrowed, still thresholded.
        QTest::newRow("highlighter, 400 dpi, threshold 160, narrowed") << 8 << 400 << 160 << true << true << false << false;
        QTest::newRow("dirt, black pen, 400 dpi, threshold 160, narrowed") << 12 << 400 << 160 << true << true << false << false;
        QTest::newRow("light rub-outs, blue pen, 400 dpi, threshold 160, narrowed")
            << 15 << 400 << 160 << false << true << false << false;
    }
    void thresholded_light_fills_read_as_grey()
    {
        QFETCH(int, sheet);
        QFETCH(int, dpi);
        QFETCH(int, threshold);
        QFETCH(bool, one_bit_file);
        QFETCH(bool, ink_left);
        QFETCH(bool, grey_paper);
        QFETCH(bool, marks_read);
        pile_scan twin = light_[size_t(sheet)];
        twin.dpi = dpi;
        if (grey_paper)
            twin.options.brighten = -0.15;
        twin.options.jpeg_quality = 0;
        twin.options.grey = true;
        pile_scan s = twin;
        s.options.bilevel = threshold;
        const test_fixture &fixture = paper_.fixtures[size_t(s.fixture)];
        QTemporaryDir dir;
        sheet_corrector corrector(fixture, dir.path());
        const QByteArray truth = row_marked(fixture, s.sheet, "bw", corrector.state().cells);
        const sheet_outcome_seen grey = correct_as_loaded(corrector, scanned(paper_.fixtures, twin), 0, "twin", dir.path());
        const sheet_outcome_seen seen = correct_from_png(corrector, scanned(paper_.fixtures, s),
                                                         one_bit_file ? png_file::one_bit : png_file::eight_bit, "bw",
                                                         dir.path());
        QVERIFY(grey.corrected);
        QVERIFY2(seen.corrected, "set aside");
        const QByteArray digits = digits_cell(grey.row);
        QVERIFY(!digits.isEmpty() && !digits.contains('?'));
        QCOMPARE(digits_cell(seen.row), ink_left ? digits : QByteArray(digits.size(), '?'));
        const reading_check c = check_reading(truth, seen);
        QVERIFY2(c.wrong == 0, (c.verdict() + " " + c.first_fault).constData());
        if (marks_read)
            QCOMPARE(c.doubted, 0);
    }
};

QTEST_MAIN(TestPaperScans)
#include "test_paper_scans.moc"
