// Paper as a class hands it in, through the correction: pre-punched sheets
// whose holes lie over the code squares are read with their own test's
// code, and a sheet of another test, punched or not, never is; a square a
// hole hides wholly leaves the sheet set aside, saying why; a stain over a
// square shows its print and is no hole. A staple's shadow run into a corner
// circle, or the staple across it, leaves it a circle. Black-and-white
// copies (thresholded or dithered, in a 1-bit or an 8-bit file) are read as
// their grey twins are.
#include "correction/folder_run.h"
#include "correction/image_marks.h"
#include "correction/recorrection.h"
#include "recognition/bilevel_scan.h"
#include "tests/correction/sheet_corpus.h"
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

class TestPaperScans : public QObject {
    Q_OBJECT
    const paper_pile paper_ = paper_cases(false);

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
    void punched_sheets_read_only_as_their_test_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < paper_.punched.size(); ++i)
            QTest::newRow(paper_.punched[i].name.c_str()) << int(i);
    }
    void punched_sheets_read_only_as_their_test()
    {
        QFETCH(int, index);
        const pile_scan &s = paper_.punched[size_t(index)];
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
        // 1234 has square 2 white, 1238 black (fixtures 0 and 4).
        QTest::newRow("white square covered") << 0 << -1 << 2 << false << true;
        QTest::newRow("black square covered") << 4 << -1 << 2 << false << true;
        QTest::newRow("1234 read as 1238, covered") << 0 << 4 << 2 << false << true;
        QTest::newRow("1238 read as 1234, covered") << 4 << 0 << 2 << false << true;
        QTest::newRow("1234 read as 210, covered") << 0 << 5 << 2 << false << false;
        QTest::newRow("holes clear of the squares") << 0 << -1 << -1 << true << false;
    }
    void a_square_wholly_covered_sets_the_sheet_aside()
    {
        QFETCH(int, fixture);
        QFETCH(int, read_as);
        QFETCH(int, hole_over);
        QFETCH(bool, read);
        QFETCH(bool, covered);
        pile_scan s = paper_.punched[0];
        s.fixture = fixture;
        s.read_as = read_as;
        s.dpi = 200;
        cv::RNG rng(7);
        s.sheet = random_sheet(rng, paper_.fixtures[size_t(fixture)]);
        s.options.jpeg_quality = 0;
        const cv::Point2d at = hole_over >= 0 ? square_centre_mm(paper_.fixtures[0], hole_over, s.dpi)
                                              : cv::Point2d(12, 200);
        s.holes = {{at, 6.5, 40}, {at + cv::Point2d(0, 80), 6.5, 40}};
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
        // 1234 has squares 1 and 4 black, square 2 white; 1238 square 2 black.
        QTest::newRow("over black square 4, r 14") << 0 << -1 << 4 << 14.0 << 70 << 200 << false << true;
        QTest::newRow("over black square 1, r 17, 150 dpi JPEG") << 0 << -1 << 1 << 17.0 << 50 << 150 << true << true;
        QTest::newRow("over black square 2 of 1238, r 12, 300 dpi") << 4 << -1 << 2 << 12.0 << 100 << 300 << true << true;
        QTest::newRow("over black square 4, r 8") << 0 << -1 << 4 << 8.0 << 70 << 200 << true << true;
        QTest::newRow("over white square 2 of 1234 read as 1238") << 0 << 4 << 2 << 14.0 << 70 << 200 << false << false;
        QTest::newRow("over white square 2 of 1234 read as 1238, JPEG") << 0 << 4 << 2 << 16.0 << 45 << 150 << true << false;
        QTest::newRow("over black square 2 of 1238 read as 1234") << 4 << 0 << 2 << 14.0 << 70 << 200 << false << false;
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
        stain.centre = {(b.x1 + b.x2) / 2.0 + 1, (b.y1 + b.y2) / 2.0 - 1};
        stain.radius = radius;
        stain.grey = grey;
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
    // alone; a grey scan, however contrasted, is not.
    void black_and_white_is_told_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("one_bit_file");
        QTest::addColumn<bool>("black_and_white");
        QTest::newRow("1-bit PNG") << "png1" << true << true;
        QTest::newRow("1-bit BMP") << "bmp1" << true << true;
        QTest::newRow("8-bit PNG of black and white") << "png8" << false << true;
        QTest::newRow("8-bit PNG of grey") << "grey" << false << false;
        QTest::newRow("8-bit PNG of black, white and one grey pixel") << "almost" << false << false;
    }
    void black_and_white_is_told()
    {
        QFETCH(QString, form);
        QFETCH(bool, one_bit_file);
        QFETCH(bool, black_and_white);
        cv::Mat image(40, 30, CV_8UC1, cv::Scalar(255));
        image(cv::Rect(5, 5, 10, 10)).setTo(0);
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
            QVERIFY(cv::imwrite(path.toStdString(), image, {cv::IMWRITE_PNG_BILEVEL, form == "png1" ? 1 : 0}));
        }
        QCOMPARE(one_bit_image_file(path), one_bit_file);
        cv::Mat bgr = cv::imread(path.toStdString(), cv::IMREAD_COLOR);
        QVERIFY(!bgr.empty());
        const cv::Mat before = bgr.clone();
        QCOMPARE(grey_if_black_and_white(bgr, path), black_and_white);
        QCOMPARE(cv::norm(bgr, before, cv::NORM_INF) == 0, !black_and_white);
    }

    // A black-and-white scan turned or narrowed is written over: loaded
    // again (corrected again, or in the next run) it is read as it was the
    // first time.
    void black_and_white_read_alike_once_written_over_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("dither");
        QTest::newRow("dithered, narrowed") << 400 << false << true;
        QTest::newRow("thresholded, narrowed") << 400 << false << false;
        QTest::newRow("dithered, turned") << 200 << true << true;
        QTest::newRow("dithered, turned and narrowed") << 400 << true << true;
    }
    void black_and_white_read_alike_once_written_over()
    {
        QFETCH(int, dpi);
        QFETCH(bool, landscape);
        QFETCH(bool, dither);
        pile_scan s = paper_.one_bit[0];
        s.dpi = dpi;
        s.options.dither = dither;
        s.options.bilevel = dither ? 0 : 144;
        cv::Mat drawn = scanned(paper_.fixtures, s);
        if (landscape)
            cv::rotate(drawn, drawn, cv::ROTATE_90_COUNTERCLOCKWISE);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        QVERIFY(cv::imwrite(QFile::encodeName(folder + "bw.png").toStdString(), drawn, {cv::IMWRITE_PNG_BILEVEL, 1}));
        QString name = QStringLiteral("bw.png");
        const cv::Mat first = load_scan_for_correction(folder, name, false);
        const cv::Mat again = load_scan_for_correction(folder, name, false);
        QVERIFY(!first.empty());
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
};

QTEST_MAIN(TestPaperScans)
#include "test_paper_scans.moc"
