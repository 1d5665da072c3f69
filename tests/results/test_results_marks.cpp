// The widget-free parts of the results: the mark engine (counting, formula,
// mark texts, pass/fail), the painting of a sheet's results, box files, the
// CSV writer, the custom values' CSV and the reports, byte for byte.
#include "correction/box_file.h"
#include "results/csv_reports.h"
#include "results/custom_mark_values.h"
#include "results/decimal_mark.h"
#include "results/mark_computation.h"
#include "recognition/box_drawing.h"
#include "results/sheet_painting.h"
#include "tests/support/test_files.h"
#include <QTemporaryDir>
#include <QtTest>

namespace {
using test_files::read_all;

// A report as the text of its file, after the byte-order mark.
QString text_of(const csv_report &report)
{
    // A report must begin with the three UTF-8 mark bytes EF BB BF, which mid(3) cuts off. Without
    // them the function returns a sentence instead of the content, so a comparison fails and its
    // output names the reason.
    const QByteArray bytes = csv_content(report.rows);
    return bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : QStringLiteral("no byte-order mark");
}
using test_files::write_all;

// The wrong score is a positive penalty that the formula subtracts. Fields not set here keep the
// defaults of mark_rules, and several expected texts lean on those: two decimals, a top mark of 10
// and a pass at 5.
mark_rules default_rules()
{
    mark_rules r;
    r.scores = {1.0, 0.3333, 0.0};
    return r;
}

// Takes strlen characters, so the closing NUL never becomes an extra cell. A space in the text is
// kept and stands for a blank answer.
std::vector<char> letters(const char *text) { return std::vector<char>(text, text + std::strlen(text)); }

// Code and group are matched as cell texts, and the questions are numbers written as text counting
// from 1, so "3" is index 2 in the tallies.
struct_discard_questions discard(const QString &code, const QString &group, const QStringList &evaluated,
                                 const QStringList &discarded)
{
    struct_discard_questions d;
    d.QS_code = code;
    d.QS_group = group;
    d.QSL_evaluated = evaluated;
    d.QSL_discarded = discarded;
    return d;
}

// Pixels of `image` that look like `colour` (text is antialiased).
int pixels_like(const QImage &image, const QRect &area, const QColor &colour)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops. The area has to lie inside the image, because pixelColor needs valid
    // coordinates.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts when red, green and blue are each less than 40 away, so the blended
            // edge pixels of a glyph or ring are partly included. The tests therefore compare
            // against a minimum count, or against zero, and not against an exact number.
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    return n;
}
}  // namespace

// Qt Test runs each private slot as a test. A slot named like another plus _data fills a table
// first, and its partner then runs once per row. The temporary directory is deleted with its
// contents when the object is destroyed.
class TestResultsMarks : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void formula_and_mark_text_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("blank");
        QTest::addColumn<double>("wrong_score");
        QTest::addColumn<double>("blank_score");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("max_mark");
        QTest::addColumn<double>("mark");
        // The text literals streamed into the rows are stored by Qt Test as QString, which is why
        // the column has that type. Values must be streamed in the order in which the columns are
        // added.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        // (6 - 3 * 0.3333) / 10 questions * 10 = 5.0001. The mark keeps its full precision and
        // only the text is rounded to 5.00.
        QTest::newRow("6, 3, 1") << 6 << 3 << 1 << 0.3333 << 0.0 << 2 << 10.0 << 5.0001 << "5.00" << true;
        QTest::newRow("no decimals") << 6 << 3 << 1 << 0.3333 << 0.0 << 0 << 10.0 << 5.0001 << "5" << true;
        QTest::newRow("top mark 20") << 6 << 3 << 1 << 0.3333 << 0.0 << 2 << 20.0 << 10.0002 << "10.00" << true;
        // 5.5 if the blank penalty were lost.
        QTest::newRow("blank penalty") << 6 << 2 << 2 << 0.25 << 0.25 << 2 << 10.0 << 5.0 << "5.00" << true;
        // With no question counted the formula would divide by zero, so the mark has to be a plain
        // 0.
        QTest::newRow("nothing counted") << 0 << 0 << 0 << 0.3333 << 0.0 << 2 << 10.0 << 0.0 << "0.00" << false;
        // (0 - 3 * 0.3333) / 3 * 10 = -3.333: a mark below zero is kept and not raised to 0.
        QTest::newRow("negative") << 0 << 3 << 0 << 0.3333 << 0.0 << 2 << 10.0 << -3.333 << "-3.33" << false;
    }
    void formula_and_mark_text()
    {
        QFETCH(int, correct);
        QFETCH(int, wrong);
        QFETCH(int, blank);
        mark_rules r = default_rules();
        QFETCH(double, wrong_score);
        QFETCH(double, blank_score);
        r.scores.wrong = wrong_score;
        r.scores.blank = blank_score;
        QFETCH(int, decimals);
        QFETCH(double, max_mark);
        r.decimals = decimals;
        r.max_mark = max_mark;
        // The null pointer means that nothing is forced by hand for this sheet; forced_values()
        // covers the other case.
        const mark_outcome o = sheet_mark({correct, wrong, blank}, nullptr, r);
        QFETCH(double, mark);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        // QCOMPARE on doubles is a relative comparison with a small tolerance, so results such as
        // 5.0001 need not match to the last bit.
        QCOMPARE(o.mark, mark);
        QCOMPARE(o.text, text);
        QCOMPARE(o.passes, passes);
    }

    void counting_against_the_solutions()
    {
        // Question by question: A matches, ? is an unclear cell left to the alert rule, B matches
        // and the space is blank. Only the second question changes between the three rules below.
        const std::vector<char> sheet = letters("A?B "), solutions = letters("AABC");
        const answer_counts wrong = count_sheet_answers(sheet, solutions, 4, {}, alert_rule::as_wrong);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        QCOMPARE((std::array<int, 3>{wrong.correct, wrong.wrong, wrong.blank}), (std::array<int, 3>{2, 1, 1}));
        // (2 - 0.3333) / 4 * 10 = 4.16675, shown as 4.17. Under as_blank the penalty goes but the
        // question still divides: 2 / 4 * 10 = 5.00.
        QCOMPARE(sheet_mark(wrong, nullptr, default_rules()).text, QString("4.17"));
        const answer_counts blank = count_sheet_answers(sheet, solutions, 4, {}, alert_rule::as_blank);
        QCOMPARE((std::array<int, 3>{blank.correct, blank.wrong, blank.blank}), (std::array<int, 3>{2, 0, 2}));
        QCOMPARE(sheet_mark(blank, nullptr, default_rules()).text, QString("5.00"));
        const answer_counts none = count_sheet_answers(sheet, solutions, 4, {}, alert_rule::not_counted);
        // Under not_counted the ? leaves the total as well: two correct and one blank make 3, not
        // 4.
        QCOMPARE(none.correct + none.wrong + none.blank, 3);
        // The test's 25 questions bound a version of 30 solutions; a short sheet counts what it has.
        const std::vector<char> thirty(30, 'B');
        QCOMPARE(count_sheet_answers(thirty, thirty, 25, {}, alert_rule::as_wrong).correct, 25);
        QCOMPARE(count_sheet_answers(letters("BB"), thirty, 25, {}, alert_rule::as_wrong).correct, 2);
    }

    void discarded_questions_per_version()
    {
        // Ten questions; both sheets miss question 3 of their own version.
        const std::vector<permutations_answers> versions{{0, 1, 5, letters("ABCDABCDAB")},
                                                         {0, 2, 5, letters("BCDABCDABC")}};
        // The third sheet has precisely the answers of version 1, so its 0.00 below can come only
        // from its group cell "0?", not from its letters. Groups compare as numbers: the cell "05"
        // finds the version holding 5.
        struct_correction record;
        record.vec_answers = {letters("ABADABCDAB"), letters("BCAABCDABC"), letters("ABCDABCDAB")};
        const std::vector<QString> codes{"1", "2", "1"}, groups{"05", "05", "0?"};
        // Indexed by version, then by question. The tallies struct holds pointers to these
        // vectors, so they must outlive the calls and be sized beforehand.
        std::vector<std::vector<int>> correct(2, std::vector<int>(10)), blank = correct, wrong = correct;
        const question_tallies tallies{&correct, &blank, &wrong};
        // Recounts the whole record with the given discards and returns the three mark texts. The
        // record holds its counts as floating-point numbers, and the casts are needed because
        // brace initialisation refuses narrowing.
        const auto marks = [&](const std::vector<struct_discard_questions> *discards) {
            count_all_sheets(record, codes, groups, versions, 10, discards, alert_rule::as_wrong, tallies);
            QStringList out;
            for (size_t t = 0; t < 3; ++t)
                out << sheet_mark({int(record.vec_correct_answers[t]), int(record.vec_wrong_answers[t]),
                                   int(record.vec_blank_answers[t])},
                                  nullptr, default_rules())
                           .text;
            return out;
        };
        // A partly read group counts for no version.
        QCOMPARE(marks(nullptr), (QStringList{"8.67", "8.67", "0.00"}));
        QCOMPARE(wrong[0][2], 1);
        const std::vector<struct_discard_questions> third{discard("1", "05", {}, {"3"})};
        // Sheet 1 loses its one wrong question: 9 / 9 * 10 = 10.00, where it was (9 - 0.3333) / 10
        // * 10 = 8.67. The record names code 1, so the sheet of code 2 keeps its mark and its
        // tally.
        QCOMPARE(marks(&third), (QStringList{"10.00", "8.67", "0.00"}));
        QCOMPARE(wrong[0][2], 0);
        QCOMPARE(wrong[1][2], 1);
        // This is the second count into the same vectors. A value of 2 would mean the tallies were
        // added to and not started afresh.
        QCOMPARE(correct[0][0], 1);
        // Every question discarded: nothing counted, the mark 0.
        QStringList all;
        for (int q = 1; q <= 10; ++q)
            all << QString::number(q);
        const std::vector<struct_discard_questions> every{discard("1", "05", {}, all)};
        QCOMPARE(marks(&every).first(), QString("0.00"));
        QCOMPARE(record.vec_correct_answers[0] + record.vec_wrong_answers[0] + record.vec_blank_answers[0], 0.0);
    }

    void mark_texts()
    {
        // A mark of 6 lies equally far from 5 and 7, and the tie goes to the first entry, "Pass".
        // With an empty list the given text comes back unchanged.
        const std::vector<struct_custom_mark_value> custom{{5, "Pass"}, {7, "Good"}};
        QCOMPARE(nearest_custom_text(6, custom, "6.00"), QString("Pass"));
        QCOMPARE(nearest_custom_text(6.9, custom, "6.90"), QString("Good"));
        QCOMPARE(nearest_custom_text(6, {}, "6.00"), QString("6.00"));

        // bands[i] lists the whole marks that are shown as texts[i]. Whole mark 7 is put in two
        // bands on purpose and 8 in none, to pin the order of the search and the fallback text.
        std::vector<std::vector<int>> bands(11);
        std::vector<QString> texts{"zero", "one", "", "", "four", "", "", "", "", "", "ten"};
        bands[0] = {0};
        bands[1] = {7, 9};
        bands[4] = {7};
        bands[10] = {10};
        // The whole part is cut, not rounded: 9.996 belongs to 9 although two decimals would show
        // 10.00. In the same way -0.5 becomes 0, where rounding down would give -1 and find no
        // band.
        QCOMPARE(band_text(9.996, bands, texts, "x"), QString("one"));
        QCOMPARE(band_text(-0.5, bands, texts, "x"), QString("zero"));
        // Bands 1 and 4 both hold 7; the lower index wins.
        QCOMPARE(band_text(7.2, bands, texts, "x"), QString("one"));
        QCOMPARE(band_text(8.5, bands, texts, "x"), QString("x"));
        // 77 questions all correct: 9.999999999999998 is the whole mark 10.
        const double all_correct = formula_mark({77, 0, 0}, {1, 0.3333, 0});
        // Confirms that floating-point error really leaves the mark just under 10; otherwise the
        // next checks would prove nothing. The whole part must absorb an error this small and
        // still leave 9.996 at 9.
        QVERIFY(all_correct < 10.0);
        QCOMPARE(mark_whole_part(all_correct), 10);
        QCOMPARE(band_text(all_correct, bands, texts, "x"), QString("ten"));

        // Pass/fail by the mark as its text shows it, before a band replaces it.
        mark_rules r = default_rules();
        r.letters = true;
        r.bands = {{}, {7}};
        r.band_texts = {"", "B"};
        // Works on a copy so that r keeps its penalty. With a wrong score of 0 the mark is 3 / 4 *
        // 10 = 7.5, whose whole part 7 picks the second band, "B". The pass is decided on 7.5,
        // since "B" could not be compared with a threshold.
        const mark_outcome b = sheet_mark({3, 1, 0}, nullptr, [&] {
            mark_rules s = r;
            s.scores = {1, 0, 0};
            return s;
        }());
        QCOMPARE(b.mark, 7.5);
        QCOMPARE(b.text, QString("B"));
        QVERIFY(b.passes);
        // With two decimals 4.996 reads 5.00 and passes, while 4.994 reads 4.99 and fails. A sheet
        // showing the threshold itself is thus never marked as failed.
        QVERIFY(mark_passes(4.996, 2, 5));
        QVERIFY(!mark_passes(4.994, 2, 5));
    }

    // The decimal mark the window and the reports show: a number's point
    // only, never a point of a text shown as the mark.
    void marks_in_the_decimal_mark_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a mark") << "8.38" << "8,38";
        QTest::newRow("below zero") << "-0.67" << "-0,67";
        QTest::newRow("whole") << "7" << "7";
        QTest::newRow("a band's text") << "Insuf." << "Insuf.";
        QTest::newRow("a forced text") << "N.P." << "N.P.";
        QTest::newRow("a text with a number") << "Nota 5.5" << "Nota 5.5";
        QTest::newRow("none") << " " << " ";
    }
    void marks_in_the_decimal_mark()
    {
        QFETCH(QString, mark);
        QFETCH(QString, shown);
        // The replacement applies when the entire text is a number; one number inside a longer
        // text, as in "Nota 5.5", is not enough.
        QCOMPARE(with_decimal_mark(mark, ","), shown);
        QCOMPARE(with_decimal_mark(mark, "."), mark);
    }

    void forced_values()
    {
        const mark_rules r = default_rules();
        struct_force_manual_marks f;
        f.QS_final_mark = "8";
        // By its answers this sheet would get (1 - 5 * 0.3333) / 6 * 10, which is below zero. The
        // forced "8" replaces the text and also decides the pass.
        QCOMPARE(sheet_mark({1, 5, 0}, &f, r).text, QString("8"));
        QVERIFY(sheet_mark({1, 5, 0}, &f, r).passes);
        f.QS_final_mark = "B";
        // A forced text that is no number does not pass, even for a sheet with nine correct
        // answers out of nine.
        QVERIFY(!sheet_mark({9, 0, 0}, &f, r).passes);
        // "-1" and -1 mean "not forced", while 0 is a real forced value. A test for a non-zero
        // count would lose the forced 0 of the next line.
        f.QS_final_mark = "-1";
        f.i32_num_correct = 0;
        const mark_outcome zero = sheet_mark({9, 1, 0}, &f, r);
        QVERIFY(zero.forces_something);
        QCOMPARE(zero.counts.correct, 0);
        QVERIFY(!zero.forced_final);
        f.i32_num_correct = -1;
        const mark_outcome none = sheet_mark({9, 1, 0}, &f, r);
        QVERIFY(!none.forces_something);
        QCOMPARE(none.counts.correct, 9);
    }

    void box_masks_and_layers()
    {
        // The index is packed into the colour: 300 = 1 * 256 + 44 puts 44 in red and 1 in green,
        // with blue and alpha at 255. Two bytes hold it, so indices repeat after 65536, and a
        // fully transparent pixel reads as -1, no box.
        QCOMPARE(box_index_colour(300), qRgba(44, 1, 255, 255));
        QCOMPARE(box_index_of(box_index_colour(300)), 300);
        QCOMPARE(box_index_of(box_index_colour(70000)), 70000 % 65536);
        QCOMPARE(box_index_of(0), -1);
        // Fills are clipped to the mask; the shift moves them down.
        QImage mask(50, 60, QImage::Format_ARGB32);
        // Boxes are given as left, right, top, bottom. With the shift of 45 the first one covers x
        // 10 to 19 and y 50 to 59, its right edge being exclusive. The second would reach x 70 and
        // is cut at the image's edge. The new image's pixels start undefined, so reading -1
        // outside the boxes also relies on the fill clearing the mask.
        fill_box_mask(mask, {{10, 20, 5, 15}, {45, 70, 5, 30}}, 45);
        QCOMPARE(box_index_of(mask.pixel(10, 50)), 0);
        QCOMPARE(box_index_of(mask.pixel(10, 49)), -1);
        QCOMPARE(box_index_of(mask.pixel(49, 59)), 1);
        QCOMPARE(box_index_of(mask.pixel(20, 50)), -1);

        QImage band(kPageWidth, kBandHeight, QImage::Format_ARGB32);
        band.fill(Qt::white);
        QPainter p(&band);
        draw_legend_band(p, QRect(0, 0, kPageWidth, kBandHeight));
        // The painter must be finished before the image's pixels are read.
        p.end();
        // The frame is two pixels wide: 0 and 1 from a corner are frame, 2 is already fill.
        for (const QPoint &frame : {QPoint(0, 0), QPoint(1, 1), QPoint(794, 44), QPoint(793, 43)})
            QCOMPARE(band.pixelColor(frame), QColor(60, 60, 60));
        for (const QPoint &fill : {QPoint(2, 2), QPoint(792, 42), QPoint(400, 20)})
            QCOMPARE(band.pixelColor(fill), QColor(230, 230, 230));
    }

    void rings_follow_the_top_band()
    {
        const std::vector<box_rect> boxes{{100, 120, 200, 210}, {130, 150, 200, 210}};
        const std::vector<char> solution = letters("A");
        sheet_paint_input in;
        in.cells = {"A"};
        // The input holds pointers to the boxes and the solution without owning them, so both must
        // live until painting is over.
        in.boxes = &boxes;
        in.answers = 2;
        in.versions = {&solution};
        // The extra kBandHeight rows leave room for the shifted drawing. Both images share one
        // buffer until fill() detaches them, so painting one does not touch the other.
        QImage plain(kPageWidth, kPageHeight + kBandHeight, QImage::Format_ARGB32), shifted = plain;
        plain.fill(Qt::white);
        shifted.fill(Qt::white);
        QPainter a(&plain);
        const sheet_paint_result r = paint_exam_answers(a, in);
        a.end();
        in.shift = kBandHeight;
        QPainter b(&shifted);
        paint_exam_answers(b, in);
        b.end();
        QCOMPARE(r.counts.correct, 1);
        QVERIFY(pixels_like(plain, QRect(90, 185, 40, 40), QColor(0, 250, 0)) > 50);
        // Rows below the band must equal the unshifted page pixel for pixel, which shows that the
        // shift moves the drawing and changes nothing else.
        QCOMPARE(shifted.copy(0, kBandHeight, kPageWidth, 400), plain.copy(0, 0, kPageWidth, 400));
    }

    void discarded_questions_struck_and_dots()
    {
        const std::vector<box_rect> boxes{
            {100, 120, 200, 210}, {130, 150, 200, 210}, {100, 120, 300, 310}, {130, 150, 300, 310}};
        const std::vector<char> solution = letters("BA");
        // Question 2 is answered correctly yet discarded, so one correct answer is counted and not
        // two. The record is found through code_cell and group_cell, and its index 0 is reported
        // back.
        const std::vector<struct_discard_questions> records{discard("1", "02", {"1"}, {"2"})};
        sheet_paint_input in;
        in.cells = {"B", "A"};
        in.boxes = &boxes;
        in.answers = 2;
        in.versions = {&solution};
        in.show_solutions = true;
        in.discards = &records;
        in.code_cell = "1";
        in.group_cell = "02";
        QImage image(kPageWidth, kPageHeight, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        const sheet_paint_result r = paint_exam_answers(p, in);
        p.end();
        QCOMPARE(r.discard_record, 0);
        QCOMPARE(r.counts.correct, 1);
        QCOMPARE(r.counts.correct + r.counts.wrong + r.counts.blank, 1);
        // The discarded question keeps its dot and gets the grey stroke.
        QCOMPARE(image.pixelColor(110, 301), QColor(50, 0, 255));
        // Boxes run question by question, so with two answers box 3 is B of question 2. The stroke
        // is read here on row 305, the middle of the box; the dot above is read four rows higher,
        // clear of that row.
        QCOMPARE(image.pixelColor(140, 305), QColor(100, 100, 100));
        QCOMPARE(image.pixelColor(140, 205), QColor(50, 0, 255));
    }

    // The reading rings every mark it reads in red; a survey's answers are
    // then painted as answers, in one colour, with no red left round them.
    void survey_answers_neither_right_nor_wrong()
    {
        // Two rows of three boxes: "B" read in the first, "A" and "C" in the second.
        const std::vector<box_rect> boxes{{100, 120, 200, 210}, {130, 150, 200, 210}, {160, 180, 200, 210},
                                          {100, 120, 300, 310}, {130, 150, 300, 310}, {160, 180, 300, 310}};
        const QStringList cells{"B", "AC"};
        cv::Mat read(kPageHeight, kPageWidth, CV_8UC3, cv::Scalar(255, 255, 255));
        // Box number = question * 3 + answer: B of the first row is 1, A and C of the second are 3
        // and 5.
        for (int box : {1, 3, 5}) {
            const box_rect &b = boxes[size_t(box)];
            draw_mark_circle(read, cv::Point((b[0] + b[1]) / 2, (b[2] + b[3]) / 2));
        }
        // The first QImage only wraps the matrix's memory, in OpenCV's blue-green-red order and
        // with its row stride. The conversion makes a separate copy, so painting on the sheet
        // leaves the matrix alone.
        QImage sheet = QImage(read.data, read.cols, read.rows, int(read.step), QImage::Format_BGR888)
                           .convertToFormat(QImage::Format_ARGB32);
        // Makes sure there is red to begin with; without it the zero count after painting would
        // pass for a sheet that never had a ring.
        QVERIFY(pixels_like(sheet, QRect(115, 180, 50, 50), QColor(255, 0, 0)) > 50);
        QPainter p(&sheet);
        paint_survey_answers(p, cells, boxes, 3, 0);
        p.end();
        QCOMPARE(pixels_like(sheet, sheet.rect(), QColor(255, 0, 0)), 0);
        for (int box : {1, 3, 5}) {
            const box_rect &b = boxes[size_t(box)];
            QVERIFY(pixels_like(sheet, QRect(b[0] - 10, b[2] - 15, 40, 40), __QC_survey_answer) > 50);
        }
        // Looks round the corner of the first row's A, which was not read as marked: an unanswered
        // box gets no paint.
        QCOMPARE(pixels_like(sheet, QRect(97, 197, 10, 10), __QC_survey_answer), 0);
        // Nothing of an exam's right and wrong: no green ring.
        QCOMPARE(pixels_like(sheet, sheet.rect(), QColor(0, 250, 0)), 0);
    }

    void legend_places_data()
    {
        QTest::addColumn<bool>("threshold");
        QTest::addColumn<QList<int>>("x");
        QTest::newRow("with pass/fail") << true << QList<int>{10, 165, 360, 535, 690};
        // Without a pass/fail item the mark moves right, from 535 to 630. The other places stay
        // the same, including the unused one at 690.
        QTest::newRow("without") << false << QList<int>{10, 165, 360, 630, 690};
    }
    void legend_places()
    {
        QFETCH(bool, threshold);
        QFETCH(QList<int>, x);
        const top_legend_places p = top_legend_x(QRect(0, 0, kPageWidth, kBandHeight), threshold);
        QCOMPARE((QList<int>{p.wrong, p.blank, p.correct, p.mark, p.pass_fail}), x);
        // An item switched off leaves its place empty.
        QImage image(kPageWidth, kBandHeight, QImage::Format_ARGB32);
        top_legend l;
        l.show_blank = false;
        l.use_threshold = threshold;
        l.mark_text = "5.00";
        l.passes = true;
        l.approved = "Pass";
        QPainter painter(&image);
        draw_top_legend(painter, QRect(0, 0, kPageWidth, kBandHeight), l);
        painter.end();
        // Blue is the colour of the blank item, so none of it may appear. The red wrong item still
        // sits at 10, and the green pass text at 690 depends on the threshold switch.
        QCOMPARE(pixels_like(image, QRect(0, 0, kPageWidth, kBandHeight), QColor(0, 0, 250)), 0);
        QVERIFY(pixels_like(image, QRect(10, 5, 140, 35), QColor(250, 0, 0)) > 10);
        QCOMPARE(pixels_like(image, QRect(690, 5, 100, 35), QColor(0, 107, 0)) > 10, threshold);
    }

    void box_file_reading()
    {
        const QString path = dir_.filePath("sheet.png_corrected.aio");
        // The lines cover a full row, a row with two numbers missing and a row whose first field
        // is no number. Missing and unreadable fields both become 0.
        QVERIFY(write_all(path, "1,2,3,4\r\n5,6\r\nx,7,8,9\r\n"));
        // The 9s show what was left untouched: a fourth box without a line in the file keeps its
        // old values.
        std::vector<std::array<int, 4>> boxes(4, {9, 9, 9, 9});
        QVERIFY(read_file_aio(path, boxes));
        QCOMPARE(boxes, (std::vector<std::array<int, 4>>{{1, 2, 3, 4}, {5, 6, 0, 0}, {0, 7, 8, 9}, {9, 9, 9, 9}}));
        // The vector is not resized: with two boxes and three lines, the third line is ignored.
        std::vector<std::array<int, 4>> two(2, {9, 9, 9, 9});
        QVERIFY(read_file_aio(path, two));
        QCOMPARE(two[1], (std::array<int, 4>{5, 6, 0, 0}));
        QVERIFY(!read_file_aio(dir_.filePath("none.aio"), two));
        // A failed read returns false and leaves the boxes of the earlier read as they were.
        QCOMPARE(two[0], (std::array<int, 4>{1, 2, 3, 4}));
    }

    void custom_values_files()
    {
        const std::vector<QStringList> table = custom_values_csv({"Mark", "Value"}, {{"5", "Pass"}, {"7", "Good"}});
        QCOMPARE(csv_content(table), QByteArray("\xEF\xBB\xBFMark;Value\r\n5;Pass\r\n7;Good\r\n"));
        // Kept are the lines with a delimiter and a number before it. The header and "x;y" fail on
        // the number and "7" has no second field, which leaves 5 and 6.5 in file order.
        const std::vector<struct_custom_mark_value> rows =
            custom_value_rows({"Mark;Value", "5;Pass", "x;y", "7", "6.5;B"}, ";");
        QCOMPARE(int(rows.size()), 2);
        QCOMPARE(rows[1].value, 6.5);
        QCOMPARE(rows[1].text, QString("B"));
    }

    void delimiter_guess_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("guess");
        QTest::newRow("semicolons") << QStringList{"Mark;Value", "5;Pass", "7;Good"} << ";";
        QTest::newRow("tabs") << QStringList{"5\tPass", "7\tGood"} << "\t";
        QTest::newRow("neither") << QStringList{"5 Pass", "7 Good"} << "";
        // "5;" does hold a semicolon, but lines this short are not considered, so there is no
        // guess.
        QTest::newRow("short lines only") << QStringList{"5;", "ab"} << "";
        // A delimiter found in one line out of two is not enough; it has to be in more than half
        // of them.
        QTest::newRow("half the lines") << QStringList{"5;Pass", "hello world"} << "";
        // When both occur, the more frequent one wins: two semicolons against one tab.
        QTest::newRow("both, more semicolons") << QStringList{"a;b;c\td"} << ";";
        QTest::newRow("both, more tabs") << QStringList{"a\tb\tc;d"} << "\t";
    }
    void delimiter_guess()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, guess);
        QCOMPARE(guess_csv_delimiter(lines), guess);
    }

    void reports_byte_for_byte()
    {
        report_context c;
        c.test_code = "1234";
        c.threshold = 5;
        c.questions = 4;
        c.versions = {{0, 1, 2, letters("ABCD")}};
        c.titles = QStringList{"ID",
                               "NaME",
                               "SurnaME",
                               "Code",
                               "Group",
                               "Mark",
                               "Pass/Fail",
                               "Test Path",
                               "Correct Answers",
                               "Wrong Answers",
                               "Blank Answers",
                               "Q1",
                               "Q2",
                               "Q3",
                               "Q4"};
        // Cells follow the order of the titles; the changes further down rely on index 3 being the
        // code and index 5 the mark. The ID stays text, so its leading zeros survive.
        const QStringList row{"00012345", "Ana", "Pla", "1", "02", "6.67", "Pass", "/r/a.png_corrected.jpg",
                              "2",        "1",   "0",   "A", " ",  "?",    ""};
        // Table lines end with a separator even after the last cell, so the empty Q4 shows as two
        // semicolons in a row.
        const QString titles = "ID;NaME;SurnaME;Code;Group;Mark;Pass/Fail;Test Path;Correct Answers;Wrong Answers;"
                               "Blank Answers;Q1;Q2;Q3;Q4;\r\n";
        const QString line = "00012345;Ana;Pla;1;02;6.67;Pass;/r/a.png_corrected.jpg;2;1;0;A; ;?;;\r\n";
        QCOMPARE(text_of(all_sheets_report(c, {row})),
                 "Test reference: 1234\r\n\r\nThreshold mark pass/fail: 5\r\n\r\n\r\n" + titles + line);
        c.discards = {discard("1", "02", {"1", "2", "4"}, {"3"}), discard("2", "02", {"1", "2", "3", "4"}, {})};
        // Each discarded number is written with a space before it, giving "( 3)", and an empty
        // list gives "()".
        const QString versions = "Questions discarded for each permutation:\r\n"
                                 "Code: 1   Group: 02  ->  Questions evaluated: 3     Questions discarded: 1 ( 3)\r\n"
                                 "Code: 2   Group: 02  ->  Questions evaluated: 4     Questions discarded: 0 ()\r\n";
        QCOMPARE(text_of(all_sheets_report(c, {row})),
                 "Test reference: 1234\r\n\r\nThreshold mark pass/fail: 5\r\n\r\n" + versions + "\r\n" + titles + line);
        const QString one = text_of(sheet_report(c, row));
        QVERIFY(one.startsWith("Test reference: 1234\r\n\r\nThreshold mark pass/fail: 5\r\n\r\n"
                               "Questions discarded for each permutation:\r\nCode: 1   Group: 02  ->"));
        // A single sheet's report lists just the record of its own code and group, unlike the
        // report of all sheets.
        QVERIFY(!one.contains("Code: 2"));
        // The run of semicolons brings the first solution under Q1, the twelfth column. For the
        // result, A against A is OK, the one-space cell and the ? give X, and the empty cell gives
        // blank.
        QVERIFY(one.endsWith(titles + line +
                             "Solutions for this permutation;;;;;;;;;;;A;B;C;D;\r\n\r\n"
                             "Result: ;;;;;;;;;;;OK;X;X;blank;\r\n"));
        // The user's decimal point in the mark and the threshold only, a cell
        // holding it quoted for a spreadsheet that splits at commas.
        c.decimal_point = ",";
        c.threshold = 5.5;
        QStringList half = row;
        half[5] = "5.5";
        const QString comma = text_of(all_sheets_report(c, {row, half}));
        QVERIFY(comma.contains("\"Threshold mark pass/fail: 5,5\"\r\n"));
        QVERIFY(comma.contains(";02;\"6,67\";Pass;"));
        // The path in the same line keeps its points, so the replacement goes by column and not
        // over the finished line.
        QVERIFY(comma.contains(";02;\"5,5\";Pass;/r/a.png_corrected.jpg;"));
        // A mark that is a text (a band's, a custom value's, a forced one) keeps its points.
        QStringList worded = row;
        worded[5] = "Insuf.";
        QVERIFY(text_of(all_sheets_report(c, {worded})).contains(";02;Insuf.;Pass;"));
        // No version: the solutions and the result hold their titles alone.
        QStringList unread = row;
        // A code of "?" matches no version, so there are no solutions to compare the answers with.
        unread[3] = "?";
        QVERIFY(text_of(sheet_report(c, unread))
                    .endsWith("Solutions for this permutation;;;;;;;;;;;\r\n\r\nResult: ;;;;;;;;;;;\r\n"));
    }
};

// Supplies main() with an application object, which drawing text on an image needs for its fonts.
// The .moc include has to follow because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(TestResultsMarks)
#include "test_results_marks.moc"
