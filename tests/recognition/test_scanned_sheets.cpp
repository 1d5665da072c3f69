// Sheets drawn by our own sheet code, marked, scanned by the simulator and
// read back through the whole recognition.
#include "app/window_helpers.h"
#include "sheets/encuesta_sheet.h"
#include "sheets/exam_sheet.h"
#include "tests/recognition/sheet_reading.h"
#include "tests/support/scan_simulator.h"
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <set>

using namespace scan_sim;

namespace {

// Every count below rests on these two: expected_answers and a blank sheet's result hold
// kQuestions entries, and the test sheets have kAnswers boxes to a question, lettered from A.
constexpr int kQuestions = 40;
constexpr int kAnswers = 5;
// Goes both into the drawing and into read_scanned_sheet; the two must agree, since a sheet drawn
// with another reference reads as 0.
constexpr int kReference = 1234;
// One digit for each place of the grid: eight for the id here, one for the code, two for the
// group. The blank-sheet check expects as many -1 entries for the id and the code.
const std::vector<int> kId{1, 2, 3, 4, 5, 6, 7, 0};
const std::vector<int> kCode{3};
const std::vector<int> kGroup{4, 2};

// The picture and the box positions filled in by the same drawing call, so marks placed by `grids`
// land on the boxes of `image`.
struct exam_sheet {
    QImage image;
    sheet_grids grids;
};

// Apart from the reference each call passes the same arguments, so two sheets differ only by what
// the reference changes. The six field rectangles are required by the call and dropped.
exam_sheet draw_exam(int reference)
{
    exam_sheet s;
    BoxRect fields[6];
    sheet_grids &g = s.grids;
    create_exam_mask_main(s.image, g.mask, kQuestions, kAnswers, 1, 1, 1, "ID", "CODE", "GROUP", "Physics",
                          "Mark one box per question.", "Name", "Surname", "Date", "", false,
                          unsigned(reference), 0, g.columns, g.reference, g.id, g.code, g.group, g.answers, g.right,
                          fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], 8);
    return s;
}

// The student's answers: one letter a question, question 3 left blank,
// question 5 marked twice, every fourth mark only partly filled.
answer_list expected_answers()
{
    answer_list answers;
    // The letter moves on by 7 % 5 = 2 boxes a question: q 0 gives A, q 1 gives C, q 2 gives E, q
    // 4 gives 28 % 5 = 3, D. Five questions in a row would thus use all five boxes. Questions
    // count from 0.
    for (int q = 0; q < kQuestions; ++q)
        answers.push_back(q == 3 ? "" : q == 5 ? "?" : std::string(1, char('A' + (q * 7) % kAnswers)));
    return answers;
}

// The pen's side of expected_answers: the blank, the double mark and the box formula are repeated
// here, so a change to one function needs the same change in the other.
std::vector<pen_mark> student_marks(const sheet_grids &g)
{
    std::vector<pen_mark> marks;
    for (int q = 0; q < kQuestions; ++q) {
        const auto &row = g.answers[size_t(q)];
        if (q == 3)
            continue;
        // Two full marks in one row, on A and C, which must read as "?" rather than as either
        // letter.
        if (q == 5) {
            marks.push_back({row[0], 1.0});
            marks.push_back({row[2], 1.0});
            continue;
        }
        // The lighter marks fall on q 1, 9, 13 and so on up to 37; q 5 would be one too, but has
        // been dealt with above.
        marks.push_back({row[size_t((q * 7) % kAnswers)], q % 4 == 1 ? 0.7 : 1.0});
    }
    // The list needs pairs of a single type, so each grid goes in by pointer and each digit vector
    // by copy. The three grids hold digits, and digit_marks turns those into boxes to fill.
    for (const auto &[grid, digits] : {std::pair{&g.id, kId}, std::pair{&g.code, kCode}, std::pair{&g.group, kGroup}}) {
        const std::vector<pen_mark> d = digit_marks(*grid, digits);
        marks.insert(marks.end(), d.begin(), d.end());
    }
    return marks;
}

cv::Mat marked_paper(const cv::Mat &printed, const sheet_grids &g, int dpi, ink pen, unsigned seed)
{
    // Copying a cv::Mat shares its pixels, so without the clone the marks would also appear on the
    // caller's unmarked print, which failures_and_blanks uses more than once.
    cv::Mat paper = printed.clone();
    draw_pen_marks(paper, student_marks(g), dpi, pen, seed);
    // The dots get a seed of their own, so they don't repeat the random sequence of the pen marks.
    draw_stray_dots(paper, 6, seed + 1);
    return paper;
}

// A failing QCOMPARE returns from this helper only, and the calling test would run on; both
// callers therefore make it their last statement. `roi` is 0 for an upright sheet and 1 for one
// scanned upside down.
void verify_exam(const sheet_read &r, int roi)
{
    QCOMPARE(r.roi, roi);
    QCOMPARE(r.read, 1);
    QCOMPARE(r.id, digit_rows(kId));
    QCOMPARE(r.code, digit_rows(kCode));
    QCOMPARE(r.group, digit_rows(kGroup));
    QCOMPARE(r.answers, expected_answers());
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the slot it is named after, which then runs once per row.
class TestScannedSheets : public QObject {
    Q_OBJECT
private slots:
    void exam_scans_data()
    {
        // Row values are matched to the columns by position and exact type, so an angle must be
        // written 2.0, not 2.
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("quality");
        // The ink is carried as an int, so the enum needs no meta-type declaration; exam_scans
        // casts it back.
        QTest::addColumn<int>("pen");
        QTest::addColumn<bool>("upside_down");
        QTest::addColumn<bool>("dark_border");
        QTest::newRow("150 dpi, -2 degrees, q60, border") << 150 << -2.0 << 60 << int(ink::blue) << false << true;
        QTest::newRow("200 dpi, 1.2 degrees, q95, pencil") << 200 << 1.2 << 95 << int(ink::pencil) << false << false;
        QTest::newRow("300 dpi, 2 degrees, q75") << 300 << 2.0 << 75 << int(ink::black) << false << false;
        QTest::newRow("200 dpi upside down") << 200 << -0.7 << 80 << int(ink::blue) << true << false;
        QTest::newRow("300 dpi upside down, border") << 300 << 0.4 << 90 << int(ink::pencil) << true << true;
        QTest::newRow("150 dpi upside down, 1.8 degrees") << 150 << 1.8 << 70 << int(ink::black) << true << false;
    }
    void exam_scans()
    {
        QFETCH(int, dpi);
        QFETCH(double, angle);
        QFETCH(int, quality);
        QFETCH(int, pen);
        QFETCH(bool, upside_down);
        QFETCH(bool, dark_border);
        const exam_sheet sheet = draw_exam(kReference);
        // student_marks indexes the answer rows by question, so a short grid has to stop the test
        // here.
        QCOMPARE(sheet.grids.answers.size(), size_t(kQuestions));
        scan_options o;
        o.angle_degrees = angle;
        // At 2 degrees a left corner mark comes within 2 mm of the glass's edge:
        // shift the paper the other way.
        o.shift_x_mm = 0.8;
        o.shift_y_mm = angle > 0 ? -1.0 : 1.0;
        o.jpeg_quality = quality;
        o.upside_down = upside_down;
        o.dark_border = dark_border;
        // Fixed for each row, 150 + 60 = 210 for the first, so a failing row fails the same way
        // when run again.
        o.seed = unsigned(dpi + quality);
        // The print and the marks must share one dpi, because the boxes' places are turned into
        // pixels with it. The marks go on before the scan, so they are turned, shifted and
        // compressed along with the print.
        const cv::Mat paper = marked_paper(print_template(sheet.image, dpi), sheet.grids, dpi, ink(pen), o.seed);
        verify_exam(read_scanned_sheet(scan_paper(paper, o), sheet.grids, kReference, kAnswers, false),
                    upside_down ? 1 : 0);
    }

    void printed_pdf_sheet()
    {
        // The PDF target, rendered by poppler, read against the image target's grids.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("sheet.pdf");
        {
            // The inner scope closes the painter and the printer before the file is read back; the
            // painter is declared second, so it is destroyed first.
            QPrinter printer(QPrinter::HighResolution);
            QPainter painter;
            QVERIFY(setup_pdf_printer(printer, painter, pdf, 1));
            // The PDF drawing reports its boxes in floating point. They are not used afterwards:
            // reading with the image target's grids is what shows that both targets put the boxes
            // in the same places.
            box_grid_f g[6];
            BoxRectF f[6];
            create_exam_mask_pdf(painter, kQuestions, kAnswers, 1, 1, 1, "ID", "CODE", "GROUP", "Physics",
                                 "Mark one box per question.", "Name", "Surname", "Date", false, kReference, 0, "",
                                 g[0], g[1], g[2], g[3], g[4], g[5], f[0], f[1], f[2], f[3], f[4], f[5], 8);
            // Ends the print job, so the PDF is complete before render_pdf_page opens it.
            painter.end();
        }
        // The 200 here must equal the dpi given to marked_paper below, or the marks would miss the
        // boxes.
        const cv::Mat printed = render_pdf_page(pdf, 200);
        QVERIFY(!printed.empty());
        const exam_sheet sheet = draw_exam(kReference);
        scan_options o;
        o.angle_degrees = 0.8;
        o.jpeg_quality = 85;
        const cv::Mat paper = marked_paper(printed, sheet.grids, 200, ink::blue, 11);
        verify_exam(read_scanned_sheet(scan_paper(paper, o), sheet.grids, kReference, kAnswers, false), 0);
    }

    void windowed_square_search_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("cut");  // the top-right circle cut by the scan's edge: three circles map it
        QTest::newRow("150 dpi straight") << 150 << 0.0 << false;
        QTest::newRow("300 dpi, 2 degrees") << 300 << 2.0 << false;
        QTest::newRow("150 dpi, -2 degrees, three circles") << 150 << -2.0 << true;
    }
    void windowed_square_search()
    {
        // The search in windows round the boxes finds the squares the whole
        // sheet's search finds over them, and no other.
        QFETCH(int, dpi);
        QFETCH(double, angle);
        QFETCH(bool, cut);
        const exam_sheet sheet = draw_exam(kReference);
        const sheet_grids &g = sheet.grids;
        scan_options o;
        o.angle_degrees = angle;
        o.seed = unsigned(dpi) + 7;
        if (cut)
            o = push_circle_off(o, sheet_corner::top_right, 2.5, dpi);
        cv::Mat scan = scan_paper(marked_paper(print_template(sheet.image, dpi), g, dpi, ink::blue, o.seed), o);
        // Rows come first in cv::Mat: 2105 high and 1488 wide.
        cv::Mat aligned(2105, 1488, CV_8UC3);
        std::vector<cv::Point> marks;
        // Starts negative, so in the three-circle row a value of 0 or more can only have come from
        // align_sheet.
        int estimated = -2;
        QCOMPARE(align_sheet(scan, aligned, marks, estimated), 0);
        QCOMPARE(estimated >= 0, cut);

        // Each search has its own buffers and storage. Both results are held by reference until
        // they are compared, so a shared storage could let the second search overwrite the first
        // one's squares.
        square_finder_buffers whole_buffers(aligned.cols, aligned.rows), buffers(aligned.cols, aligned.rows);
        contour_storage whole_storage, storage;
        const std::vector<cv::Point> &whole =
            findSquare4(aligned, whole_storage, whole_buffers.width, whole_buffers.height, whole_buffers.spare,
                        whole_buffers.gray, whole_buffers.pyr, whole_buffers.tgray);
        const std::vector<const box_grid *> grids{&g.answers, &g.reference, &g.id, &g.code, &g.group};
        // The margin depends on whether a corner was estimated, so the windows have to be built
        // after align_sheet has run.
        const std::vector<square_window> windows =
            square_search_windows(grids, aligned.size(), square_search_margin(estimated >= 0));
        const std::vector<cv::Point> &found = find_squares_in_windows(aligned, windows, storage, buffers);
        // Flattens each run of four points into x, y, x, y and so on, which gives the squares an
        // ordering a set can use. The order in which squares were found no longer matters, but the
        // order of corners within a square still does. Writing i + 3 < size also copes with an
        // empty list, where size - 3 would wrap round.
        auto quads = [](const std::vector<cv::Point> &points) {
            std::set<std::array<int, 8>> out;
            for (size_t i = 0; i + 3 < points.size(); i += 4)
                out.insert({points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                            points[i + 2].y, points[i + 3].x, points[i + 3].y});
            return out;
        };
        const auto whole_set = quads(whole), found_set = quads(found);
        // Every square is found once, as the whole search finds it.
        QCOMPARE(found_set.size() * 4, found.size());
        for (const auto &q : found_set)
            QVERIFY(whole_set.count(q));
        // Every square of the whole search over a box, up to the largest a
        // window holds, is found.
        const double sx = aligned.cols / double(kSheetWidth), sy = aligned.rows / double(kSheetHeight);
        int over_boxes = 0;
        for (const auto &q : whole_set) {
            std::vector<cv::Point> corners;
            for (int k = 0; k < 8; k += 2)
                corners.emplace_back(q[size_t(k)], q[size_t(k + 1)]);
            // boundingRect counts both end pixels, so corners at x 10 and 40 give a width of 31.
            const cv::Rect r = cv::boundingRect(corners);
            if (r.width > kLargestSquare || r.height > kLargestSquare)
                continue;
            // Box edges are rounded outwards, so a sliver of overlap counts: at a scale of 1.9, x
            // 101 to 121 becomes 191 up to but not including 230. The intersection of rectangles
            // that don't meet is empty, with area 0.
            bool over = false;
            for (const box_grid *grid : grids)
                for (const auto &row : *grid)
                    for (const BoxRect &b : row)
                        over = over || (r & cv::Rect(cv::Point(int(b.x1 * sx), int(b.y1 * sy)),
                                                     cv::Point(int(b.x2 * sx) + 1, int(b.y2 * sy) + 1)))
                                           .area() > 0;
            if (!over)
                continue;
            ++over_boxes;
            QVERIFY2(found_set.count(q), qPrintable(QString("square at %1, %2").arg(r.x).arg(r.y)));
        }
        // The printed boxes were found: at least one square each.
        size_t boxes = 0;
        for (const box_grid *grid : grids)
            for (const auto &row : *grid)
                boxes += row.size();
        QVERIFY2(size_t(over_boxes) >= boxes, qPrintable(QString("%1 of %2").arg(over_boxes).arg(boxes)));
        // The windows leave a part of the sheet unsearched, and each is small.
        double searched = 0;
        for (const square_window &w : windows) {
            // Areas are added without removing overlaps, so pixels shared by two windows count
            // twice and the sum is never less than the area really covered. Of 2105 * 1488 =
            // 3132240 pixels, one window must stay below 783060 and the sum below 80 percent.
            searched += w.searched.area();
            QVERIFY(w.searched.area() < int(aligned.total() / 4));
        }
        QVERIFY(searched < 0.8 * double(aligned.total()));
    }

    void failures_and_blanks()
    {
        const exam_sheet sheet = draw_exam(kReference);
        const int dpi = 200;
        const cv::Mat printed = print_template(sheet.image, dpi);
        scan_options o;
        o.angle_degrees = 0.6;

        // A blank sheet reads blank.
        const sheet_read blank = read_scanned_sheet(scan_paper(printed, o), sheet.grids, kReference, kAnswers, false);
        QCOMPARE(blank.read, 1);
        // An unmarked digit reads -1, which keeps it apart from a marked 0.
        QCOMPARE(blank.id, std::vector<int>(8, -1));
        QCOMPARE(blank.code, std::vector<int>{-1});
        QCOMPARE(blank.answers, answer_list(kQuestions, ""));

        // A sheet of another test is reported as the wrong template.
        const exam_sheet other = draw_exam(999);
        // The other sheet is marked by its own grids, then read with the first sheet's grids and
        // reference.
        const cv::Mat other_paper = marked_paper(print_template(other.image, dpi), other.grids, dpi, ink::blue, 5);
        QCOMPARE(read_scanned_sheet(scan_paper(other_paper, o), sheet.grids, kReference, kAnswers, false).read, 0);

        // One corner mark torn off: -2, the other three found.
        cv::Mat torn = marked_paper(printed, sheet.grids, dpi, ink::blue, 6);
        // The area starts outside the paper, so the top-left corner goes white right up to both
        // edges. `torn` is a copy, and `printed` stays whole.
        whiten_area(torn, {-2, -2, 24, 24}, dpi);
        const sheet_read r = read_scanned_sheet(scan_paper(torn, o), sheet.grids, kReference, kAnswers, false);
        QCOMPARE(r.roi, -2);
        // Checked before the entries are indexed; entry 0 belongs to the torn corner.
        QCOMPARE(r.marks.size(), size_t(5));
        QCOMPARE(r.marks[0], kMarkNotFound);
        QVERIFY(r.marks[1] != kMarkNotFound && r.marks[2] != kMarkNotFound && r.marks[3] != kMarkNotFound);
    }

    void survey_scans_data()
    {
        QTest::addColumn<int>("subjects");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("upside_down");
        QTest::newRow("2 subjects, 200 dpi") << 2 << 200 << false;
        QTest::newRow("6 subjects, 300 dpi upside down") << 6 << 300 << true;
    }
    void survey_scans()
    {
        QFETCH(int, subjects);
        QFETCH(int, dpi);
        QFETCH(bool, upside_down);
        const unsigned questions = 5;
        struct_plantilla_texts texts;
        BoxRect f[6];
        // The printed sheet carries the question blocks; the correction run's
        // drawing carries the page squares in its mask and grids.
        QImage printed_image;
        sheet_grids printed;
        // Both drawings take the same texts, counts and reference 321 and differ only in two
        // flags. Their boxes must coincide, because the marks are placed by the second drawing's
        // grids on the first one's picture.
        create_encuesta_mask_main(printed_image, printed.mask, questions, unsigned(subjects), kAnswers, 1, 1, 1, "ID",
                                  "CODE", "GROUP", "Survey", "Rate each subject.", "Name", "Surname", "Date", "",
                                  true, 321, 0, false, 0, printed.columns, printed.reference, printed.id,
                                  printed.code, printed.group, printed.answers, printed.right,
                                  printed.page_squares, printed.rows_kept, texts, f[0], f[1], f[2], f[3], f[4],
                                  f[5], 8);
        // The call has to draw somewhere; only the mask and grids of this second drawing are
        // wanted.
        QImage unused;
        sheet_grids g;
        create_encuesta_mask_main(unused, g.mask, questions, unsigned(subjects), kAnswers, 1, 1, 1, "ID", "CODE",
                                  "GROUP", "Survey", "Rate each subject.", "Name", "Surname", "Date", "", false,
                                  321, 0, true, 0, g.columns, g.reference, g.id, g.code, g.group, g.answers,
                                  g.right, g.page_squares, g.rows_kept, texts, f[0], f[1], f[2], f[3], f[4], f[5],
                                  8);
        // One answer row for each question of each subject: 5 * 2 = 10 rows, or 5 * 6 = 30.
        QCOMPARE(g.answers.size(), size_t(questions) * size_t(subjects));
        // Only the id is marked; code and group stay empty and are not compared.
        std::vector<pen_mark> marks = digit_marks(g.id, kId);
        answer_list expected;
        for (size_t row = 0; row < g.answers.size(); ++row) {
            // Row 0 marks box 1, B; row 1 box 4, E; row 3 box 10 % 5 = 0, A.
            const size_t box = (row * 3 + 1) % kAnswers;
            if (row == 2) {
                // The blank row still needs its entry, or the later answers would be compared one
                // row off.
                expected.push_back("");
                continue;
            }
            marks.push_back({g.answers[row][box], row % 3 == 0 ? 0.75 : 1.0});
            expected.push_back(std::string(1, char('A' + box)));
        }
        cv::Mat paper = print_template(printed_image, dpi);
        draw_pen_marks(paper, marks, dpi, ink::blue, 3);
        scan_options o;
        o.angle_degrees = upside_down ? -1.5 : 1.0;
        o.upside_down = upside_down;
        o.jpeg_quality = 80;
        // The reference must be the 321 both drawings were given. The last argument is true for a
        // survey, where the exam tests pass false.
        const sheet_read r = read_scanned_sheet(scan_paper(paper, o), g, 321, kAnswers, true);
        QCOMPARE(r.roi, upside_down ? 1 : 0);
        QCOMPARE(r.read, 1);
        QCOMPARE(r.page_id, 0);
        QCOMPARE(r.id, digit_rows(kId));
        QCOMPARE(r.answers, expected);
    }
};

// Drawing text on the sheets needs a Qt application object, which this macro creates before
// running the slots. The moc include has to follow the class, since Q_OBJECT is used in a source
// file.
QTEST_MAIN(TestScannedSheets)
#include "test_scanned_sheets.moc"
