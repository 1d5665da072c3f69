#include "recognition/answer_letters.h"
#include "recognition/box_drawing.h"
#include "recognition/box_luminance.h"
#include "recognition/box_readers.h"
#include <QtTest>
#include <opencv2/imgproc.hpp>

namespace {

box_grid grid_at(int x, int y, int rows, int columns, int dx, int dy)
{
    box_grid grid(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            grid[size_t(r)].push_back({x + dx * c, y + dy * r, x + dx * c + 20, y + dy * r + 10});
    return grid;
}

// A page with printed box outlines, where chosen boxes are filled dark.
struct synthetic_sheet {
    box_grid reference = grid_at(20, 300, 13, 1, 0, 30);
    box_grid id = grid_at(400, 60, 10, 8, 25, 14);
    box_grid code = grid_at(620, 60, 10, 1, 0, 14);
    box_grid group = grid_at(660, 60, 10, 2, 25, 14);
    box_grid answers = grid_at(100, 500, 6, 5, 30, 26);
    box_grid page_squares = grid_at(324, 40, 13, 1, 0, 0);
    cv::Mat page{kSheetHeight, kSheetWidth, CV_8UC3, cv::Scalar::all(255)};
    sheet_mask mask = new_sheet_mask();

    synthetic_sheet()
    {
        for (size_t k = 0; k < page_squares.size(); ++k)
            page_squares[k][0] = {324 + 30 * int(k), 50, 344 + 30 * int(k), 60};
        for (const box_grid *g : {&reference, &id, &code, &group, &answers, &page_squares})
            for (const auto &row : *g)
                for (const BoxRect &b : row) {
                    cv::rectangle(page, cv::Point(b.x1, b.y1), cv::Point(b.x2, b.y2), cv::Scalar::all(0), 1);
                    mask(cv::Rect(cv::Point(b.x1, b.y1), cv::Point(b.x2 + 1, b.y2 + 1))).setTo(0);
                }
    }
    void fill(const BoxRect &b) { page(cv::Rect(cv::Point(b.x1, b.y1), cv::Point(b.x2, b.y2))).setTo(cv::Scalar::all(20)); }
    void encode(const box_grid &squares, int number)
    {
        for (int k = 0; k < 13; ++k)
            if (number & (1 << k))
                fill(squares[size_t(k)][0]);
    }
    void write_digits(const box_grid &grid, const std::vector<int> &rows)
    {
        for (size_t c = 0; c < rows.size(); ++c)
            if (rows[c] >= 0)
                fill(grid[size_t(rows[c])][c]);
    }
};

// Ink of `grey` over `r`, on the page as the filter leaves it (every pixel
// under 170 black) and in its tone.
void ink_over(synthetic_sheet &s, cv::Mat &tone, const cv::Rect &r, int grey)
{
    s.page(r).setTo(cv::Scalar::all(grey < 170 ? 20 : grey));
    tone(r).setTo(cv::Scalar(grey));
}

cv::Rect inside_outline(const BoxRect &b)
{
    return cv::Rect(cv::Point(b.x1 + 1, b.y1 + 1), cv::Point(b.x2, b.y2));
}

// A sheet with its tone, every answer row marked once in pen of `pen`.
struct pen_sheet {
    synthetic_sheet s;
    cv::Mat tone;
    explicit pen_sheet(int pen)
    {
        cv::cvtColor(s.page, tone, cv::COLOR_BGR2GRAY);
        for (size_t row = 0; row < s.answers.size(); ++row)
            ink(s.answers[row][row % 5], pen);
    }
    void ink(const BoxRect &b, int grey) { ink_over(s, tone, inside_outline(b), grey); }
};

struct reading {
    int result = -7;
    std::vector<int> id{42}, group{42}, code{42};
    answer_list answers{"untouched"};
    int page_id = -7;
    cv::Mat corrected{kSheetHeight, kSheetWidth, CV_8UC3, cv::Scalar::all(0)};
};

reading read_exam(const synthetic_sheet &s, int reference, bool correct_option = false, int id_digits = 8,
                  const cv::Mat &tone = cv::Mat(), bool thresholded = false)
{
    reading r;
    r.result = read_exam_boxes(s.page, s.mask, 1, 1, 1, reference, correct_option, s.reference, s.id, s.code,
                               s.group, s.answers, r.corrected, r.id, r.group, r.code, r.answers, id_digits, {}, tone,
                               thresholded);
    return r;
}

reading read_survey(const synthetic_sheet &s, int reference, int id_digits = 8, const cv::Mat &tone = cv::Mat())
{
    reading r;
    r.result = read_encuesta_boxes(s.page, s.mask, 1, 1, 1, reference, false, s.reference, s.id, s.code, s.group,
                                   s.answers, s.page_squares, r.corrected, r.page_id, r.id, r.group, r.code,
                                   r.answers, id_digits, {}, tone);
    return r;
}

const cv::Vec3b kCrossRed(0, 0, 255);

cv::Point centre(const BoxRect &b)
{
    return {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2};
}

}  // namespace

class TestBoxReaders : public QObject {
    Q_OBJECT
private slots:
    void measures()
    {
        cv::Mat image(2, 2, CV_8UC3, cv::Scalar::all(50));
        image.at<cv::Vec3b>(1, 1) = cv::Vec3b(150, 150, 150);
        stretch_luminance(image);
        QCOMPARE(image.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 0));
        QCOMPARE(image.at<cv::Vec3b>(1, 1), cv::Vec3b(255, 255, 255));
        QCOMPARE(box_mean_luminance(image, 0, 0, 2, 2), 63.75);
        QVERIFY(!(box_mean_luminance(image, 1, 0, 1, 2) < 1e9));  // no area: never dark
        // Grey and coloured pixels together, the darkest coloured.
        cv::Mat mixed(2, 2, CV_8UC3);
        mixed.at<cv::Vec3b>(0, 0) = cv::Vec3b(10, 20, 30);
        mixed.at<cv::Vec3b>(0, 1) = cv::Vec3b(200, 200, 200);
        mixed.at<cv::Vec3b>(1, 0) = cv::Vec3b(100, 100, 100);
        mixed.at<cv::Vec3b>(1, 1) = cv::Vec3b(100, 120, 140);
        cv::Mat stretched;
        stretch_luminance(mixed, stretched);
        QCOMPARE(stretched.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 0));
        QCOMPARE(stretched.at<cv::Vec3b>(0, 1), cv::Vec3b(255, 255, 255));
        QCOMPARE(stretched.at<cv::Vec3b>(1, 0), cv::Vec3b(111, 111, 111));
        QCOMPARE(stretched.at<cv::Vec3b>(1, 1), cv::Vec3b(145, 145, 145));
        QCOMPARE(mixed.at<cv::Vec3b>(1, 1), cv::Vec3b(100, 120, 140));  // the page left as it was
        cv::Mat uniform(3, 3, CV_8UC3, cv::Scalar(90, 120, 200));
        stretch_luminance(uniform);
        QCOMPARE(cv::countNonZero(uniform.reshape(1)), 0);

        QCOMPARE(marks_threshold({{10, 200}, {120}}), 105.0);
        QCOMPARE(marks_threshold({{150, 200}}), 150.0);  // darkest capped at 100
        QCOMPARE(marks_threshold({{-5}}), -2.5);
        const box_means digits{{0, 200, 0}, {0, 0, 200}};
        QCOMPARE(read_digit_columns(digits, 100), (std::vector<int>{-1, 1, 0}));
        QCOMPARE(boxes_to_bits(digits, 100), (std::vector<bool>{true, true, false, true, true, false}));
        QCOMPARE(boxes_to_bits_by_row(digits, 100), (std::vector<bool>{true, false, true, true, true, false}));
        std::vector<bool> bits(14, false);
        bits[0] = bits[2] = bits[13] = true;
        QCOMPARE(bits_to_number(13, bits), 5);
    }

    void letter_codes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("A") << QByteArray("A") << 1;
        QTest::newRow("M") << QByteArray("M") << 13;
        QTest::newRow("N") << QByteArray("N") << 1000;
        QTest::newRow("a") << QByteArray("a") << 1000;
        QTest::newRow("?") << QByteArray("?") << 1000;
        QTest::newRow("first only") << QByteArray("BA") << 2;
    }
    void letter_codes()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, code);
        int out = -1;
        letter_to_number(text.constData(), out);
        QCOMPARE(out, code);
    }

    void reference_check()
    {
        synthetic_sheet s;
        s.encode(s.reference, 1234);
        QCOMPARE(read_exam(s, 1234).result, 1);
        const reading wrong = read_exam(s, 1235);
        QCOMPARE(wrong.result, 0);
        QCOMPARE(wrong.id, std::vector<int>{42});
        QCOMPARE(wrong.answers, answer_list{"untouched"});
        // The crosses on the reference squares are drawn all the same.
        QCOMPARE(wrong.corrected.at<cv::Vec3b>(centre(s.reference[1][0])), kCrossRed);
        QVERIFY(wrong.corrected.at<cv::Vec3b>(centre(s.reference[0][0])) != kCrossRed);
        QCOMPARE(read_exam(s, 1234 + 8192).result, 0);  // needs 14 bits: never

        synthetic_sheet light;
        QCOMPARE(read_exam(light, 0).result, 1);
        QCOMPARE(read_exam(light, 1).result, 0);

        // A uniform page reads nothing at all.
        synthetic_sheet uniform;
        uniform.page.setTo(cv::Scalar::all(128));
        const reading blank = read_exam(uniform, 0);
        QCOMPARE(blank.result, 1);
        QCOMPARE(blank.id, std::vector<int>(8, -1));
        QCOMPARE(blank.answers, answer_list(6, ""));
    }

    void digit_grids()
    {
        synthetic_sheet s;
        s.write_digits(s.id, {0, 1, -1, 3, 4, 5, 6, 9});
        s.fill(s.id[7][2]);
        s.fill(s.id[8][3]);  // column 3 marked twice
        s.write_digits(s.code, {9});
        s.write_digits(s.group, {-1, 2});
        const reading r = read_exam(s, 0);
        QCOMPARE(r.id, (std::vector<int>{0, 1, 7, -1, 4, 5, 6, 9}));
        QCOMPARE(r.code, std::vector<int>{9});
        QCOMPARE(r.group, (std::vector<int>{-1, 2}));
        QCOMPARE(r.corrected.at<cv::Vec3b>(centre(s.id[0][0])), kCrossRed);
        // The base of the corrected image: grey with the mask's boxes tinted.
        QCOMPARE(r.corrected.at<cv::Vec3b>(5, 200), cv::Vec3b(255, 255, 255));
        QCOMPARE(r.corrected.at<cv::Vec3b>(s.answers[0][0].y1 + 4, s.answers[0][0].x1 + 15), cv::Vec3b(255, 255, 150));

        // Five columns in use: the three leading ones read 0 and are not crossed.
        const reading five = read_exam(s, 0, false, 5);
        QCOMPARE(five.id, (std::vector<int>{9, 9, 9, -1, 4, 5, 6, 9}));
        QVERIFY(five.corrected.at<cv::Vec3b>(centre(s.id[0][0])) != kCrossRed);
        QCOMPARE(read_exam(s, 0, false, 0).id, std::vector<int>(8, 9));
        // Surveys read the leading columns as marked.
        QCOMPARE(read_survey(s, 0, 5).id, (std::vector<int>{0, 1, 7, -1, 4, 5, 6, 9}));
    }

    void answers_data()
    {
        QTest::addColumn<bool>("correct_option");
        QTest::addColumn<QString>("answer_row");      // marked letters
        QTest::addColumn<QString>("correction_row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one") << false << "C" << "" << "C";
        QTest::newRow("none") << false << "" << "" << "";
        QTest::newRow("two") << false << "AE" << "" << "?";
        QTest::newRow("corrected away") << true << "AD" << "D" << "A";
        QTest::newRow("cancelled") << true << "A" << "A" << "";
        QTest::newRow("two kept") << true << "AB" << "" << "?";
        QTest::newRow("correction only") << true << "" << "B" << "";
    }
    void answers()
    {
        QFETCH(bool, correct_option);
        QFETCH(QString, answer_row);
        QFETCH(QString, correction_row);
        QFETCH(QString, expected);
        synthetic_sheet s;
        for (const QChar c : answer_row)
            s.fill(s.answers[2][size_t(c.toLatin1() - 'A')]);
        for (const QChar c : correction_row)
            s.fill(s.answers[3][size_t(c.toLatin1() - 'A')]);
        const reading r = read_exam(s, 0, correct_option);
        const size_t question = correct_option ? 1 : 2;
        QCOMPARE(r.answers.size(), correct_option ? size_t(3) : size_t(6));
        QCOMPARE(QString::fromStdString(r.answers[question]), expected);
        // Several answers: an ellipse across the row, 100 units either side.
        const BoxRect &first = s.answers[2].front(), &last = s.answers[2].back();
        const cv::Point row_centre((first.x1 + last.x2) / 2, (first.y1 + last.y2) / 2);
        QCOMPARE(r.corrected.at<cv::Vec3b>(row_centre + cv::Point(100, 0)) == kCrossRed, expected == "?");
    }

    void survey_reading()
    {
        synthetic_sheet s;
        s.encode(s.reference, 77);
        QCOMPARE(read_survey(s, 77).page_id, 0);
        s.encode(s.page_squares, 5);
        const reading eight = read_survey(s, 77, 8);
        QCOMPARE(eight.result, 1);
        QCOMPARE(eight.page_id, 5);
        QCOMPARE(eight.corrected.at<cv::Vec3b>(centre(s.reference[0][0])), kCrossRed);
        const reading six = read_survey(s, 77, 6);
        QVERIFY(six.corrected.at<cv::Vec3b>(centre(s.reference[0][0])) != kCrossRed);
        const reading wrong = read_survey(s, 78);
        QCOMPARE(wrong.result, 0);
        QCOMPARE(wrong.page_id, -7);
        QCOMPARE(wrong.answers, answer_list{"untouched"});
    }

    void faint_level_follows_the_sheet()
    {
        // Light boxes around 200, a spread of about 2: the level is the
        // median less two fifths of the way down to t, or five spreads.
        box_means light{{}};
        for (int i = 0; i < 40; ++i)
            light[0].push_back(200 + (i % 5) - 2);
        const double level = faint_mark_level(light, 100);
        QCOMPARE(level, 200 - 0.4 * 100);
        // Faint boxes below the median do not widen the spread.
        box_means faint = light;
        for (int i = 0; i < 8; ++i)
            faint[0].push_back(140);
        QVERIFY(std::fabs(faint_mark_level(faint, 100) - level) <= 2);
        // A noisy sheet: five spreads are wider than the two fifths.
        box_means noisy{{}};
        for (int i = 0; i < 40; ++i)
            noisy[0].push_back(200 + ((i * 7) % 41) - 20);
        QVERIFY(faint_mark_level(noisy, 100) < 200 - 0.4 * 100 - 10);
        // Too few light boxes to tell, and dark boxes take no part.
        QCOMPARE(faint_mark_level({{200, 201, 199}, {10, 20, 30}}, 100), 100.0);
    }

    void faint_level_follows_the_boxes_around()
    {
        // Forty rows of five boxes, each column printed a little differently
        // (empty means 200, 190, 205, 195, 185), one grey of noise; t at 130.
        const double centres[5] = {200, 190, 205, 195, 185};
        box_means means(40);
        for (size_t j = 0; j < means.size(); ++j)
            for (size_t i = 0; i < 5; ++i)
                means[j].push_back(centres[i] + double((j + 2 * i) % 3) - 1);
        // A faint mark in the lightest column, a grey 30 below its neighbours:
        // within the sheet's spread of all its empty boxes, clearly below its own.
        means[20][2] = 175;
        const double sheet_level = faint_mark_level(means, 130);
        QVERIFY(sheet_level < 175);
        const box_means levels = faint_mark_levels(means, 130);
        QVERIFY(means[20][2] < levels[20][2]);
        // Three tenths of the way down to t where the spread is narrower;
        // empty boxes of the darkest column stay above their own level.
        QVERIFY(std::fabs(levels[10][2] - (205 - 0.3 * (205 - 130))) <= 1.5);
        for (size_t j = 0; j < means.size(); ++j) {
            QVERIFY(means[j][4] >= levels[j][4]);
            for (const double level : levels[j])
                QVERIFY(level >= sheet_level);
        }
        // Beside a clearly dark mark a light box a grey or two under its
        // column's level is faint as anywhere: the mark moves no level.
        means[30][1] = 60;
        means[30][2] = std::floor(levels[30][2]) - 2;
        QVERIFY(means[30][2] > sheet_level);
        const box_means beside = faint_mark_levels(means, 130);
        QCOMPARE(beside[30][2], levels[30][2]);
        QVERIFY(means[30][2] < beside[30][2]);
        QVERIFY(beside[20][2] == levels[20][2]);
        // Too few light boxes to tell: t, as the sheet's level.
        const box_means few{{200, 201, 199}, {10, 20, 30}};
        QCOMPARE(faint_mark_levels(few, 100), (box_means{{100, 100, 100}, {100, 100, 100}}));
    }

    void faint_marks_read_as_uncertain_data()
    {
        QTest::addColumn<bool>("correct_option");
        QTest::addColumn<QString>("answer_row");   // letters: dark, lower case: faint
        QTest::addColumn<QString>("correction_row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("faint alone") << false << "c" << "" << "?";
        QTest::newRow("faint beside a mark") << false << "Ae" << "" << "?";
        QTest::newRow("faint answer kept") << true << "b" << "" << "?";
        QTest::newRow("faint answer cancelled") << true << "b" << "B" << "";
        QTest::newRow("faint cancel") << true << "B" << "b" << "?";
        QTest::newRow("dark cancel of a dark mark") << true << "BD" << "D" << "B";
    }
    void faint_marks_read_as_uncertain()
    {
        QFETCH(bool, correct_option);
        QFETCH(QString, answer_row);
        QFETCH(QString, correction_row);
        QFETCH(QString, expected);
        synthetic_sheet s;
        // Faint: a third of the box in a mid grey, lighter than the threshold.
        auto mark = [&](const BoxRect &b, QChar c) {
            if (c.isUpper())
                s.fill(b);
            else
                s.page(cv::Rect(cv::Point(b.x1 + 1, b.y1 + 1), cv::Point(b.x1 + 8, b.y2))).setTo(cv::Scalar::all(120));
        };
        for (const QChar c : answer_row)
            mark(s.answers[2][size_t(c.toUpper().toLatin1() - 'A')], c);
        for (const QChar c : correction_row)
            mark(s.answers[3][size_t(c.toUpper().toLatin1() - 'A')], c);
        const reading r = read_exam(s, 0, correct_option);
        QCOMPARE(QString::fromStdString(r.answers[correct_option ? 1 : 2]), expected);
        // Every other question stays blank, and a "?" has its ellipse.
        for (size_t q = 0; q < r.answers.size(); ++q)
            if (q != (correct_option ? 1u : 2u))
                QCOMPARE(r.answers[q], std::string());
        const BoxRect &first = s.answers[2].front(), &last = s.answers[2].back();
        const cv::Point row_centre((first.x1 + last.x2) / 2, (first.y1 + last.y2) / 2);
        QCOMPARE(r.corrected.at<cv::Vec3b>(row_centre + cv::Point(100, 0)) == kCrossRed, expected == "?");
    }

    void stain_across_an_edge_is_uncertain_data()
    {
        QTest::addColumn<bool>("correct_option");
        QTest::addColumn<QString>("how");      // what is on box C of the answer row (B with a correction row)
        QTest::addColumn<QString>("expected");
        // Dirt: lighter than a pen's ink, dark on one side of the box and on
        // past its edge, its outline where it is printed.
        QTest::newRow("stain over the bottom side") << false << "stain bottom" << "?";
        QTest::newRow("stain over the left side") << false << "stain left" << "?";
        QTest::newRow("stain over a corner") << false << "stain corner" << "?";
        QTest::newRow("stain on a cancel box") << true << "stain cancel" << "?";
        // Marks: across the box, on one side within it, or the box beside its mark.
        QTest::newRow("fill") << false << "fill" << "C";
        QTest::newRow("fill over every edge") << false << "overfill" << "C";
        QTest::newRow("left half filled") << false << "half" << "C";
        QTest::newRow("box half a box below its mark") << false << "moved" << "C";
        // A pen's fill over the lower half, run on 3 units past the bottom edge.
        QTest::newRow("lower half filled past the bottom edge") << false << "low fill" << "C";
        QTest::newRow("cancelled") << true << "cancelled" << "";
    }
    void stain_across_an_edge_is_uncertain()
    {
        QFETCH(bool, correct_option);
        QFETCH(QString, how);
        QFETCH(QString, expected);
        synthetic_sheet s;
        // The page as the filter leaves it, every mark black; in tone the
        // print is as on the page, a pen's ink 50 and a smear 110 on the
        // paper's 255.
        cv::Mat tone;
        cv::cvtColor(s.page, tone, cv::COLOR_BGR2GRAY);
        const BoxRect &b = s.answers[2][correct_option ? 1 : 2];
        const cv::Point mid((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
        const cv::Scalar ink = cv::Scalar::all(20);
        auto stain = [&](const cv::Point &c, int radius) {
            cv::circle(s.page, c, radius, ink, cv::FILLED);
            cv::circle(tone, c, radius, cv::Scalar(110), cv::FILLED);
        };
        auto pen = [&](const cv::Point &from, const cv::Point &to) {
            s.page(cv::Rect(from, to)).setTo(ink);
            tone(cv::Rect(from, to)).setTo(cv::Scalar(50));
        };
        auto fill = [&](const BoxRect &box) { pen({box.x1, box.y1}, {box.x2, box.y2}); };
        if (how == "stain bottom")
            stain({mid.x, b.y2}, 7);
        else if (how == "stain left")
            stain({b.x1, mid.y}, 9);
        else if (how == "stain corner")
            stain({b.x2, b.y2}, 12);
        else if (how == "stain cancel" || how == "cancelled") {
            fill(b);
            const BoxRect &cancel = s.answers[3][1];
            if (how == "cancelled")
                fill(cancel);
            else
                stain({(cancel.x1 + cancel.x2) / 2, cancel.y1}, 7);
        } else if (how == "fill")
            fill(b);
        else if (how == "overfill")
            pen({b.x1 - 3, b.y1 - 3}, {b.x2 + 4, b.y2 + 4});
        else if (how == "low fill")
            pen({b.x1 + 1, b.y1 + 5}, {b.x2, b.y2 + 4});
        else if (how == "half")
            pen({b.x1, b.y1}, {b.x1 + 12, b.y2});
        else if (how == "moved") {
            // A bent page: the box printed and marked 6 units above where it is looked for.
            s.page(cv::Rect(cv::Point(b.x1 - 1, b.y1 - 1), cv::Point(b.x2 + 2, b.y2 + 2))).setTo(cv::Scalar::all(255));
            pen({b.x1, b.y1 - 6}, {b.x2 + 1, b.y2 - 5});
        }
        const reading r = read_exam(s, 0, correct_option, 8, tone);
        QCOMPARE(QString::fromStdString(r.answers[correct_option ? 1 : 2]), expected);
        for (size_t q = 0; q < r.answers.size(); ++q)
            if (q != (correct_option ? 1u : 2u))
                QCOMPARE(r.answers[q], std::string());
        // Without the tone, a stain is not told from a pen's fill: read as before.
        if (how.startsWith("stain") && !correct_option)
            QCOMPARE(QString::fromStdString(read_exam(s, 0, correct_option).answers[2]), QString("C"));
    }

    // A box against its own sheet: the pupil's marks on the other rows in a
    // pen (tone 50) or a light pencil (tone 150); box C of row 2 holds what
    // is named. The filter leaves every pixel under 170 black on the page.
    void box_judged_against_its_sheet_data()
    {
        QTest::addColumn<int>("pupil");     // the tone of the pupil's marks
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        // Marks: about as dark as the pupil's, whole, half or over an edge.
        QTest::newRow("pen fill") << 50 << "fill 50" << "C";
        QTest::newRow("left half filled") << 50 << "half 50" << "C";
        QTest::newRow("lower half past the bottom edge") << 50 << "low fill 50" << "C";
        QTest::newRow("light pencil on a light pencil sheet") << 150 << "fill 150" << "C";
        QTest::newRow("light pencil half box on a light pencil sheet") << 150 << "half 150" << "C";
        QTest::newRow("HB pencil fill beside pen marks") << 50 << "fill 110" << "C";
        QTest::newRow("HB pencil fill run on past every side, beside pen marks") << 50 << "over 110" << "C";
        QTest::newRow("HB pencil fill run on 4 units past its bottom side, beside pen marks") << 50 << "spill 110" << "C";
        // A light pencil's even fill alone on its question is its mark.
        QTest::newRow("light pencil beside pen marks") << 50 << "fill 165" << "C";
        // Darker than the empty boxes, clearly lighter than the pupil's marks.
        QTest::newRow("highlighter beside pen marks") << 50 << "fill 185" << "?";
        // Rubbed out leaving one streak of the pen's own ink over a grey
        // residue: no certain mark, where the pen's own stroke down the box
        // over clean paper is no rub-out.
        QTest::newRow("a pen mark rubbed out, one streak left at the pen's ink") << 50 << "streak 50 200" << "?";
        QTest::newRow("a pen's bar down the middle of the box, half its width") << 50 << "streak 50 255" << "C";
        QTest::newRow("a pen mark rubbed out, a third left") << 50 << "fill 190" << "?";
        QTest::newRow("a grey smear inside") << 50 << "smear 110" << "?";
        QTest::newRow("a grey smear over a corner") << 50 << "corner 110" << "?";
        // As dark as an HB pencil's fill and as even, yet lying on past
        // the box's outline: a smear over it, not a fill run on a little.
        QTest::newRow("a grey smear over the box from past its left side") << 50 << "side 100" << "?";
        QTest::newRow("a grey smear over the box and past every side") << 50 << "blot 120" << "?";
        // As dark as the pupil's marks and over as much of the box: a spot
        // gathered in its middle is dirt, strokes across it a mark.
        QTest::newRow("a spot as dark as the pen's in the middle") << 50 << "spot 50" << "?";
        QTest::newRow("a spot as dark as the pencil's in the middle") << 150 << "spot 150" << "?";
        QTest::newRow("a pen's cross as wide as the spot") << 50 << "cross 50" << "C";
        QTest::newRow("a pencil's cross as wide as the spot") << 150 << "cross 150" << "C";
        // The outline's darkness inside spreads the box's darkness out: a
        // row's outlines printed thicker, a box a unit off its outline.
        QTest::newRow("a spot as dark as the pen's, its row's outlines printed thicker") << 50 << "thick spot 50" << "?";
        QTest::newRow("a spot as dark as the pen's, printed a unit right") << 50 << "off 1 0 spot 50" << "?";
        // As light as the empty boxes.
        QTest::newRow("empty") << 50 << "none" << "";
        QTest::newRow("empty, its row's outlines printed thicker") << 50 << "thick" << "";
        QTest::newRow("empty on a light pencil sheet, thicker outlines") << 150 << "thick" << "";
        // A bent sheet: the box printed off where the map looks for it.
        QTest::newRow("empty, printed 3 units above") << 50 << "off 0 -3" << "";
        QTest::newRow("empty, printed 4 units left and 2 below") << 50 << "off -4 2" << "";
        QTest::newRow("pen fill, printed 3 units above") << 50 << "off 0 -3 fill 50" << "C";
        QTest::newRow("light pencil beside pen marks, printed 3 units above") << 50 << "off 0 -3 fill 165" << "C";
    }
    void box_judged_against_its_sheet()
    {
        QFETCH(int, pupil);
        QFETCH(QString, how);
        QFETCH(QString, expected);
        synthetic_sheet s;
        cv::Mat tone;
        cv::cvtColor(s.page, tone, cv::COLOR_BGR2GRAY);
        auto ink = [&](const cv::Rect &r, int grey) { ink_over(s, tone, r, grey); };
        const auto inside = inside_outline;
        for (size_t row = 0; row < s.answers.size(); ++row)
            if (row != 2)
                ink(inside(s.answers[row][row % 5]), pupil);
        const std::vector<int> digits = {3, 1, 4, 1, 5, 9, 2, 6};
        for (size_t c = 0; c < digits.size(); ++c)
            ink(inside(s.id[size_t(digits[c])][c]), pupil);
        s.encode(s.reference, 1);
        BoxRect b = s.answers[2][2];
        QStringList parts = how.split(' ');
        if (parts[0] == "off") {
            const BoxRect placed = b;
            b = {b.x1 + parts[1].toInt(), b.y1 + parts[2].toInt(), b.x2 + parts[1].toInt(), b.y2 + parts[2].toInt()};
            for (const auto &[box, grey] : {std::pair{placed, 255}, std::pair{b, 0}})
                for (cv::Mat *m : {&s.page, &tone})
                    cv::rectangle(*m, cv::Point(box.x1, box.y1), cv::Point(box.x2, box.y2), cv::Scalar::all(grey), 1);
            parts = parts.mid(3);
            if (parts.isEmpty())
                parts << "none";
        }
        if (parts[0] == "thick") {
            for (const BoxRect &o : s.answers[2])
                for (cv::Mat *m : {&s.page, &tone})
                    cv::rectangle(*m, cv::Point(o.x1 + 1, o.y1 + 1), cv::Point(o.x2 - 1, o.y2 - 1), cv::Scalar::all(0), 1);
            parts = parts.mid(1);
            if (parts.isEmpty())
                parts << "none";
        }
        const int grey = parts.value(parts.size() - 1).toInt();
        if (parts[0] == "fill")
            ink(inside(b), grey);
        else if (parts[0] == "streak") {
            ink(inside(b), parts[2].toInt());
            ink(cv::Rect(cv::Point(b.x1 + 6, b.y1 + 1), cv::Point(b.x1 + 14, b.y2)), parts[1].toInt());
        } else if (parts[0] == "half")
            ink(cv::Rect(cv::Point(b.x1 + 1, b.y1 + 1), cv::Point(b.x1 + 10, b.y2)), grey);
        else if (parts[0] == "low")
            ink(cv::Rect(cv::Point(b.x1 + 1, b.y1 + 5), cv::Point(b.x2, b.y2 + 3)), grey);
        else if (how.startsWith("smear")) {
            cv::circle(s.page, {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2}, 3, cv::Scalar::all(20), cv::FILLED);
            cv::circle(tone, {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2}, 3, cv::Scalar(grey), cv::FILLED);
        } else if (parts[0] == "spot" || parts[0] == "cross") {
            // Blackened on the page by the filter wider than its ink: a spot's
            // soft rim, a stroke's edges.
            const cv::Point c((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
            if (parts[0] == "spot")
                for (const auto &[m, on, grow] : {std::tuple{&s.page, 20, 3}, std::tuple{&tone, (grey + 255) / 2, 1},
                                                  std::tuple{&tone, grey, 0}})
                    cv::ellipse(*m, c, {3 + grow, 1 + grow}, 0, 0, 360, cv::Scalar::all(on), cv::FILLED);
            else
                for (const auto &[m, on] : {std::pair{&s.page, 20}, std::pair{&tone, grey}})
                    for (const int dy : {-1, 1})
                        cv::line(*m, {b.x1 + 2, c.y - 3 * dy}, {b.x2 - 2, c.y + 3 * dy}, cv::Scalar::all(on),
                                 m == &tone ? 1 : 3);
        } else if (parts[0] == "side") {
            for (const auto &[m, on] : {std::pair{&s.page, 20}, std::pair{&tone, grey}})
                cv::ellipse(*m, {b.x1 + 6, (b.y1 + b.y2) / 2}, {15, 8}, 0, 0, 360, cv::Scalar::all(on), cv::FILLED);
        } else if (parts[0] == "over") {
            ink(cv::Rect(cv::Point(b.x1 - 3, b.y1 - 3), cv::Point(b.x2 + 4, b.y2 + 4)), grey);
        } else if (parts[0] == "spill") {
            ink(cv::Rect(cv::Point(b.x1 + 1, b.y1 + 1), cv::Point(b.x2, b.y2 + 5)), grey);
        } else if (parts[0] == "blot") {
            for (const auto &[m, on] : {std::pair{&s.page, 20}, std::pair{&tone, grey}})
                cv::circle(*m, {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2}, 16, cv::Scalar::all(on), cv::FILLED);
        } else if (parts[0] == "corner") {
            cv::circle(s.page, {b.x2, b.y2}, 12, cv::Scalar::all(20), cv::FILLED);
            cv::circle(tone, {b.x2, b.y2}, 12, cv::Scalar(grey), cv::FILLED);
        }
        // The print's black square, in the tone too.
        cv::Mat printed;
        cv::cvtColor(s.page, printed, cv::COLOR_BGR2GRAY);
        printed(cv::Rect(0, 0, 60, kSheetHeight)).copyTo(tone(cv::Rect(0, 0, 60, kSheetHeight)));
        const reading r = read_exam(s, 1, false, 8, tone);
        QCOMPARE(QString::fromStdString(r.answers[2]), expected);
        for (size_t row = 0; row < r.answers.size(); ++row)
            if (row != 2)
                QCOMPARE(r.answers[row], std::string(1, char('A' + row % 5)));
        QCOMPARE(r.id, digits);
    }

    // A thresholded scan: every kept pixel black, the pupil's marks filling
    // their boxes whole (or half); box C of the third row holds `how`. A
    // smear blackened over a side adds what part of a box filled does, and
    // is as black past the side as within: "?" beside any of her marks;
    // strokes across the box and a fill like the pupil's are marks.
    void thresholded_box_judged_against_the_pupils_fills_data()
    {
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a smear over the left side, beside whole fills") << "whole" << "side" << "?";
        QTest::newRow("a smear over the left side, beside half fills") << "half" << "side" << "?";
        QTest::newRow("a cross, beside whole fills") << "whole" << "cross" << "C";
        QTest::newRow("a whole fill, beside whole fills") << "whole" << "fill" << "C";
        QTest::newRow("a half fill, beside half fills") << "half" << "half" << "C";
        // Whatever her marks, a smear as black past the side as within is
        // "?"; her fills are read, and with two rows marked (too few to
        // measure her) a smear is still "?".
        QTest::newRow("a smear over the left side, beside whole and half fills") << "mixed" << "side" << "?";
        QTest::newRow("a smear over the left side, beside crosses") << "cross" << "side" << "?";
        QTest::newRow("a half fill, beside whole and half fills") << "mixed" << "half" << "C";
        QTest::newRow("a whole fill, beside crosses") << "cross" << "fill" << "C";
        QTest::newRow("a whole fill, two rows marked") << "few" << "fill" << "C";
        QTest::newRow("a smear over the left side, two rows marked") << "few" << "side" << "?";
    }
    void thresholded_box_judged_against_the_pupils_fills()
    {
        QFETCH(QString, pupil);
        QFETCH(QString, how);
        QFETCH(QString, expected);
        synthetic_sheet s;
        // The code squares printed, in the tone too.
        s.encode(s.reference, 1);
        cv::Mat tone;
        cv::cvtColor(s.page, tone, cv::COLOR_BGR2GRAY);
        auto half = [](const BoxRect &b) { return cv::Rect(cv::Point(b.x1 + 1, b.y1 + 1), cv::Point(b.x1 + 10, b.y2)); };
        std::vector<size_t> rows;
        for (size_t row = 0; row < s.answers.size(); ++row)
            if (row != 2 && (pupil != "few" || row < 2)) {
                rows.push_back(row);
                const BoxRect &b = s.answers[row][row % 5];
                if (pupil == "cross") {
                    const cv::Point c((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
                    for (cv::Mat *m : {&s.page, &tone})
                        for (const int dy : {-1, 1})
                            cv::line(*m, {b.x1 + 2, c.y - 5 * dy}, {b.x2 - 2, c.y + 5 * dy}, cv::Scalar::all(0), 2);
                } else
                    ink_over(s, tone, pupil == "half" || (pupil == "mixed" && row % 2) ? half(b) : inside_outline(b),
                             0);
            }
        const std::vector<int> digits = {3, 1, 4, 1, 5, 9, 2, 6};
        for (size_t c = 0; c < digits.size(); ++c)
            ink_over(s, tone, inside_outline(s.id[size_t(digits[c])][c]), 0);
        const BoxRect b = s.answers[2][2];
        const cv::Point c((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
        if (how == "fill")
            ink_over(s, tone, inside_outline(b), 0);
        else if (how == "half")
            ink_over(s, tone, half(b), 0);
        for (cv::Mat *m : {&s.page, &tone}) {
            if (how == "side")
                cv::ellipse(*m, {b.x1 - 2, c.y}, {12, 8}, 0, 0, 360, cv::Scalar::all(0), cv::FILLED);
            else if (how == "cross")
                for (const int dy : {-1, 1})
                    cv::line(*m, {b.x1 + 2, c.y - 5 * dy}, {b.x2 - 2, c.y + 5 * dy}, cv::Scalar::all(0), 2);
        }
        const reading r = read_exam(s, 1, false, 8, tone, true);
        QCOMPARE(QString::fromStdString(r.answers[2]), expected);
        for (size_t row : rows)
            QCOMPARE(r.answers[row], std::string(1, char('A' + row % 5)));
        QCOMPARE(r.id, digits);
    }

    // Few answers, or digits in another pen than the answers: `marked` rows
    // answered in tone `answers` (the others left blank), the ID written in
    // tone `digits` (255: left blank), and grey smears (tone 110) inside box
    // C of the rows in `smeared`, or a pen's fill rubbed out (tone 190) there
    // when `smeared` starts with "r"; `expected` the answers. Under three
    // marks the digits written beside them tell the pupil's pen; with none, a
    // light pencil's (tone 165: the darkness its fill adds on a scan) cannot
    // be told from dirt or a rub-out by its darkness: "?", never dirt read as
    // certain. An HB pencil's fill is a mark on every sheet.
    void sheet_with_few_marks_or_other_digits_data()
    {
        QTest::addColumn<int>("marked");
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("smeared");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("survey");
        QTest::newRow("one pen answer") << 1 << 50 << 50 << "" << "A,,,,," << false;
        QTest::newRow("one HB pencil answer") << 1 << 110 << 110 << "" << "A,,,,," << false;
        QTest::newRow("two HB pencil answers") << 2 << 110 << 110 << "" << "A,B,,,," << false;
        QTest::newRow("one light pencil answer") << 1 << 150 << 150 << "" << "A,,,,," << false;
        QTest::newRow("two light pencil answers") << 2 << 150 << 150 << "" << "A,B,,,," << false;
        QTest::newRow("one HB pencil answer, ID in pen") << 1 << 110 << 50 << "" << "A,,,,," << false;
        QTest::newRow("one pen answer, no ID") << 1 << 50 << 255 << "" << "A,,,,," << false;
        QTest::newRow("one HB pencil answer, no ID") << 1 << 110 << 255 << "" << "A,,,,," << false;
        QTest::newRow("two light pencil answers, no ID") << 2 << 165 << 255 << "" << "A,B,,,," << false;
        QTest::newRow("no answer, one smear") << 0 << 50 << 50 << "3" << ",,,?,," << false;
        QTest::newRow("no answer, one smear, ID in HB pencil") << 0 << 110 << 110 << "3" << ",,,?,," << false;
        QTest::newRow("no answer, one smear, ID in light pencil") << 0 << 150 << 150 << "3" << ",,,?,," << false;
        QTest::newRow("one light pencil answer, one smear, ID in light pencil") << 1 << 150 << 150 << "3" << "A,,,?,," << false;
        QTest::newRow("one pencil answer, ID in pen, survey") << 1 << 110 << 50 << "" << "A,,,,," << true;
        QTest::newRow("no answer, one smear, no ID") << 0 << 50 << 255 << "3" << ",,,?,," << false;
        QTest::newRow("no answer, two smears") << 0 << 50 << 50 << "3,5" << ",,,?,,?" << false;
        QTest::newRow("no answer, a mark rubbed out, ID in light pencil") << 0 << 150 << 150 << "r3" << ",,,?,,"
                                                                          << false;
        QTest::newRow("no answer, a mark rubbed out, no ID") << 0 << 50 << 255 << "r3" << ",,,?,," << false;
        QTest::newRow("one pen answer, one smear") << 1 << 50 << 50 << "3" << "A,,,?,," << false;
        QTest::newRow("one HB pencil answer, one smear") << 1 << 110 << 110 << "3" << "A,,,?,," << false;
        QTest::newRow("one pen answer, most rows smeared") << 1 << 50 << 50 << "1,2,3,4,5" << "A,?,?,?,?,?" << false;
        QTest::newRow("HB pencil ID on a pen sheet") << 6 << 50 << 110 << "" << "A,B,C,D,E,A" << false;
        QTest::newRow("survey, HB pencil ID on a pen sheet") << 6 << 50 << 110 << "" << "A,B,C,D,E,A" << true;
        QTest::newRow("survey, one HB pencil answer, one smear") << 1 << 110 << 110 << "3" << "A,,,?,," << true;
        QTest::newRow("pen ID on an HB pencil sheet") << 6 << 110 << 50 << "" << "A,B,C,D,E,A" << false;
    }
    void sheet_with_few_marks_or_other_digits()
    {
        QFETCH(int, marked);
        QFETCH(int, answers);
        QFETCH(int, digits);
        QFETCH(QString, smeared);
        QFETCH(QString, expected);
        QFETCH(bool, survey);
        synthetic_sheet s;
        cv::Mat tone;
        cv::cvtColor(s.page, tone, cv::COLOR_BGR2GRAY);
        auto ink = [&](const BoxRect &b, int grey) { ink_over(s, tone, inside_outline(b), grey); };
        for (int row = 0; row < marked; ++row)
            ink(s.answers[size_t(row)][size_t(row % 5)], answers);
        for (QString row : smeared.split(',', Qt::SkipEmptyParts)) {
            const bool rubbed = row.startsWith('r');
            const BoxRect &b = s.answers[size_t(row.remove('r').toInt())][2];
            if (rubbed) {
                ink(b, 190);
                continue;
            }
            cv::circle(s.page, centre(b), 3, cv::Scalar::all(20), cv::FILLED);
            cv::circle(tone, centre(b), 3, cv::Scalar(110), cv::FILLED);
        }
        std::vector<int> id = {3, 1, 4, 1, 5, 9, 2, 6};
        for (size_t c = 0; c < id.size(); ++c)
            if (digits < 255)
                ink(s.id[size_t(id[c])][c], digits);
        if (digits == 255)
            id.assign(id.size(), -1);
        s.encode(s.reference, 1);
        cv::Mat printed;
        cv::cvtColor(s.page, printed, cv::COLOR_BGR2GRAY);
        printed(cv::Rect(0, 0, 60, kSheetHeight)).copyTo(tone(cv::Rect(0, 0, 60, kSheetHeight)));
        const reading r = survey ? read_survey(s, 1, 8, tone) : read_exam(s, 1, false, 8, tone);
        QCOMPARE(r.result, 1);
        QStringList read;
        for (const std::string &a : r.answers)
            read << QString::fromStdString(a);
        QCOMPARE(read.join(','), expected);
        QCOMPARE(r.id, id);
    }

    // Two digits in pencil on a sheet answered in pen, too few for the grid's
    // own pen: each column's one dark box is its digit.
    void few_pencil_digits_on_a_pen_sheet()
    {
        pen_sheet p(50);
        p.ink(p.s.id[3][0], 110);
        p.ink(p.s.id[7][1], 110);
        const std::vector<int> id = read_exam(p.s, 0, false, 8, p.tone).id;
        QCOMPARE(id[0], 3);
        QCOMPARE(id[1], 7);
        QCOMPARE(id[2], -1);
    }

    // A digit column holding a mark rubbed out beside the digit written
    // (`rubbed`, its tone) reads the digit when the rub-out is far lighter
    // than it, no digit when it may be a second mark; the others read as written.
    void digit_beside_a_rub_out_data()
    {
        QTest::addColumn<int>("rubbed");
        QTest::addColumn<int>("expected");
        QTest::newRow("a third of the pen's darkness left") << 190 << 4;
        QTest::newRow("two fifths left") << 170 << 4;
        QTest::newRow("as dark as an HB pencil: a second digit") << 110 << -1;
    }
    void digit_beside_a_rub_out()
    {
        QFETCH(int, rubbed);
        QFETCH(int, expected);
        pen_sheet p(50);
        std::vector<int> digits = {3, 1, 4, 1, 5, 9, 2, 6};
        for (size_t c = 0; c < digits.size(); ++c)
            p.ink(p.s.id[size_t(digits[c])][c], 50);
        p.ink(p.s.id[7][2], rubbed);
        // Without the tone, only the digit is dark on the page.
        if (rubbed >= 190)
            QCOMPARE(read_exam(p.s, 0).id[2], 4);
        digits[2] = expected;
        QCOMPARE(read_exam(p.s, 0, false, 8, p.tone).id, digits);
    }

    // A question answered in pen at A holding something else at C: a mark
    // rubbed out (far lighter than A) is blank, a second mark of any shape
    // makes the question "?".
    void question_with_two_boxes_inked_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a pen fill rubbed out, a third left") << "fill 190" << "A";
        QTest::newRow("a pen fill rubbed out, two fifths left") << "fill 170" << "A";
        QTest::newRow("a second pen fill") << "fill 50" << "?";
        QTest::newRow("an HB pencil fill") << "fill 110" << "?";
        QTest::newRow("a pen's half box") << "half 50" << "?";
        QTest::newRow("a pen's stroke across the box") << "stroke 50" << "?";
        // Dark graphite laid on unevenly, darker on one half: a second answer, no rub-out.
        QTest::newRow("an HB fill darker on one half") << "halves 100" << "?";
    }
    void question_with_two_boxes_inked()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        pen_sheet p(50);
        const BoxRect &b = p.s.answers[0][2];
        const int grey = how.split(' ')[1].toInt();
        if (how.startsWith("fill"))
            p.ink(b, grey);
        else if (how.startsWith("halves")) {
            const cv::Rect in = inside_outline(b);
            p.ink(b, grey + 40);
            ink_over(p.s, p.tone, cv::Rect(in.x, in.y, in.width / 2, in.height), grey);
        } else if (how.startsWith("half"))
            ink_over(p.s, p.tone, cv::Rect(cv::Point(b.x1 + 1, b.y1 + 1), cv::Point(b.x1 + 10, b.y2)), grey);
        else
            for (const auto &[m, on, width] : {std::tuple{&p.s.page, 20, 3}, std::tuple{&p.tone, grey, 2}})
                cv::line(*m, {b.x1 + 2, b.y2 - 2}, {b.x2 - 2, b.y1 + 2}, cv::Scalar::all(on), width);
        const std::vector<int> digits = {3, 1, 4, 1, 5, 9, 2, 6};
        for (size_t c = 0; c < digits.size(); ++c)
            p.ink(p.s.id[size_t(digits[c])][c], 50);
        p.s.encode(p.s.reference, 1);
        cv::Mat printed;
        cv::cvtColor(p.s.page, printed, cv::COLOR_BGR2GRAY);
        printed(cv::Rect(0, 0, 60, kSheetHeight)).copyTo(p.tone(cv::Rect(0, 0, 60, kSheetHeight)));
        const reading r = read_exam(p.s, 1, false, 8, p.tone);
        QCOMPARE(QString::fromStdString(r.answers[0]), expected);
        QCOMPARE(r.id, digits);
    }

    // A darkened scan: the paper near the page's threshold, an empty box of
    // a digit column and of a question left blank read dark on the page
    // while the tone shows them as empty (`tone` 255) or smeared.
    void box_dark_on_the_page_only_data()
    {
        QTest::addColumn<int>("tone");
        QTest::addColumn<QString>("answer");  // of row 5, left blank
        QTest::newRow("empty in the tone") << 255 << "";
        QTest::newRow("a grey smear in the tone") << 200 << "?";
    }
    void box_dark_on_the_page_only()
    {
        QFETCH(int, tone);
        QFETCH(QString, answer);
        synthetic_sheet s;
        cv::Mat t;
        cv::cvtColor(s.page, t, cv::COLOR_BGR2GRAY);
        for (size_t row = 0; row < 4; ++row)
            ink_over(s, t, inside_outline(s.answers[row][row]), 50);
        const std::vector<int> digits = {3, 1, 4, 1, 5, 9, 2, 6};
        for (size_t c = 0; c < digits.size(); ++c)
            ink_over(s, t, inside_outline(s.id[size_t(digits[c])][c]), 50);
        for (const BoxRect *b : {&s.id[7][2], &s.answers[5][1]}) {
            s.page(inside_outline(*b)).setTo(cv::Scalar::all(90));
            t(inside_outline(*b)).setTo(cv::Scalar(tone));
        }
        s.encode(s.reference, 1);
        cv::Mat printed;
        cv::cvtColor(s.page, printed, cv::COLOR_BGR2GRAY);
        printed(cv::Rect(0, 0, 60, kSheetHeight)).copyTo(t(cv::Rect(0, 0, 60, kSheetHeight)));
        const reading r = read_exam(s, 1, false, 8, t);
        QCOMPARE(r.id, digits);
        QCOMPARE(QString::fromStdString(r.answers[5]), answer);
        QCOMPARE(QString::fromStdString(r.answers[4]), QString());
    }

    // Outlines printed light in the tone (a low resolution's blur) beside a
    // digit written darker than them, over its box's edge toward the empty
    // box next to it: that box's own outline is where its inside is taken.
    void digit_over_an_edge_beside_light_outlines_data()
    {
        QTest::addColumn<int>("outline");
        QTest::addColumn<int>("over");  // the mark past its box's top (< 0) or bottom edge
        QTest::newRow("past the top edge") << 140 << -3;
        QTest::newRow("a unit past the top edge") << 140 << -1;
        QTest::newRow("two units past the top edge") << 140 << -2;
        QTest::newRow("past the bottom edge") << 140 << 3;
        QTest::newRow("past the top edge, outlines black") << 0 << -3;
    }
    void digit_over_an_edge_beside_light_outlines()
    {
        QFETCH(int, outline);
        QFETCH(int, over);
        pen_sheet p(50);
        for (const auto &row : p.s.id)
            for (const BoxRect &b : row)
                cv::rectangle(p.tone, cv::Point(b.x1, b.y1), cv::Point(b.x2, b.y2), cv::Scalar(outline), 1);
        const std::vector<int> digits = {3, 1, 4, 1, 5, 9, 2, 6};
        for (size_t c = 0; c < digits.size(); ++c) {
            const BoxRect &b = p.s.id[size_t(digits[c])][c];
            ink_over(p.s, p.tone, cv::Rect(cv::Point(b.x1, std::min(b.y1, b.y1 + over)),
                                           cv::Point(b.x2 + 1, std::max(b.y2 + 1, b.y2 + 1 + over))), 30);
        }
        QCOMPARE(read_exam(p.s, 0, false, 8, p.tone).id, digits);
    }

    void rows_without_boxes()
    {
        synthetic_sheet s;
        s.answers = {{}, {}};
        QCOMPARE(read_exam(s, 0).answers, answer_list(2, ""));
        QCOMPARE(read_exam(s, 0, true).answers, answer_list(1, ""));
    }

    void marks_drawn_as_opencv_draws_them()
    {
        // Centres all over small and page-sized images, on their edges and
        // past them, over what the image held: the same pixels as OpenCV's
        // circle and ellipse.
        cv::RNG rng(15);
        for (const cv::Size size : {cv::Size(40, 30), cv::Size(250, 90), cv::Size(795, 1124)}) {
            cv::Mat before(size, CV_8UC3);
            rng.fill(before, cv::RNG::UNIFORM, 0, 256);
            for (int trial = 0; trial < 300; ++trial) {
                const cv::Point c(rng.uniform(-110, size.width + 110), rng.uniform(-110, size.height + 110));
                cv::Mat drawn = before.clone(), expected = before.clone();
                draw_mark_circle(drawn, c);
                cv::circle(expected, c, 15, cv::Scalar(0, 0, 255), 4, cv::LINE_8);
                QVERIFY2(cv::norm(drawn, expected, cv::NORM_INF) == 0, qPrintable(QString("circle %1,%2").arg(c.x).arg(c.y)));
                draw_row_ellipse(drawn, c);
                cv::ellipse(expected, c, cv::Size(15, 100), 90, 0, 360, cv::Scalar(0, 0, 255), 1, cv::LINE_8);
                QVERIFY2(cv::norm(drawn, expected, cv::NORM_INF) == 0, qPrintable(QString("ellipse %1,%2").arg(c.x).arg(c.y)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestBoxReaders)
#include "test_box_readers.moc"
