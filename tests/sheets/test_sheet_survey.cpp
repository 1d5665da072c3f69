// The survey sheet: the lattice of rating rows kept for the questions and
// subjects, the page squares, and which subject and question label each row.
#include "sheet_fixture.h"
#include "sheets/encuesta_blocks.h"
#include <QtTest>

// Draws survey sheets for different numbers of subjects, questions and answers and checks which
// slots of a fixed lattice keep their answer rows. The lattice has columns of 32 slots, numbered
// down one column before the next, and the answer rows come back in that same order. The tests tie
// three views together: the flags of kept slots, the box coordinates, and the pixels of the mask
// and the image. The later tests check how subjects are shared among the columns and which rows
// carry a subject or question title, which relies on the same row order.
class test_sheet_survey : public QObject {
    Q_OBJECT
private slots:
    void kept_rows_data();
    void kept_rows();
    void layout_that_does_not_fit_fails();
    void page_squares();
    void blocks_leave_mask_and_boxes_alone();
    void column_subjects();
    void row_titles_data();
    void row_titles();
};

namespace {
// Turns the flags into ascending slot numbers, so that kept[i] is the slot of answer row i.
QList<int> kept_slots(const std::vector<bool> &rows_kept)
{
    QList<int> kept;
    for (std::size_t i = 0; i < rows_kept.size(); ++i)
        if (rows_kept[i])
            kept << int(i);
    return kept;
}
}  // namespace

void test_sheet_survey::kept_rows_data()
{
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("result");
    // Slots kept in column 1 (the others follow the same pattern).
    QTest::addColumn<QList<int>>("column1");
    // Each question takes a block of slots: one without boxes, one for each subject of the fullest
    // column, and one spare. With one subject the block is 3 slots, so rows fall on 1, 4 and 7.
    QTest::newRow("S1 Q3") << 1 << 3 << 1 << 3 << 1 << QList<int>{1, 4, 7};
    QTest::newRow("S4 Q11 down to slot 31") << 4 << 11 << 4 << 44 << 1
                                             << QList<int>{1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31};
    // Column 1 has one subject but still steps by 4, because columns 2 and 3 hold two. The rows
    // add up to 8 + 16 + 16 + 8 = 48.
    QTest::newRow("S6 Q8: short first column") << 6 << 8 << 4 << 48 << 1
                                               << QList<int>{1, 5, 9, 13, 17, 21, 25, 29};
    QTest::newRow("S5 Q2: column 1 holds two") << 5 << 2 << 4 << 10 << 1 << QList<int>{1, 2, 5, 6};
    // Three subjects in a column make blocks of 5. Six blocks end at slot 29; a seventh would need
    // rows 31 to 33, past the last slot 31. The six that fit are kept, 6 * 12 = 72 rows, but the
    // result is 0.
    QTest::newRow("S12 Q20: six questions, not all") << 12 << 20 << 4 << 72 << 0
                                                     << QList<int>{1,  2,  3,  6,  7,  8,
                                                                   11, 12, 13, 16, 17, 18,
                                                                   21, 22, 23, 26, 27, 28};
}

void test_sheet_survey::kept_rows()
{
    QFETCH(int, subjects);
    QFETCH(int, questions);
    QFETCH(QList<int>, column1);
    survey_sheet_case c;
    c.subjects = unsigned(subjects);
    c.questions = unsigned(questions);
    const survey_sheet_result r = draw_survey(c);
    QTEST(r.result, "result");
    QTEST(r.columns, "columns");
    QTEST(int(r.answer_boxes.size()), "rows");
    const QList<int> kept = kept_slots(r.rows_kept);
    QCOMPARE(int(kept.size()), int(r.answer_boxes.size()));
    // Only column 1 is spelled out; the row total above and the position checks below cover the
    // other columns.
    QCOMPARE(kept.mid(0, column1.size()), column1);
    // Row i of the grid is kept slot i: its top and its column's left follow the lattice.
    const std::vector<int> lefts = {subjects == 1 ? 340 : 52, 244, 436, 628};
    for (int i = 0; i < kept.size(); ++i) {
        const int slot = kept[i];
        const std::vector<BoxRect> &row = r.answer_boxes[std::size_t(i)];
        QCOMPARE(int(row.size()), 5);
        // Slot 33, for example, is the second place of the second column: x 244 and y 250 + 26 =
        // 276.
        QCOMPARE(row[0].y1, 250 + 26 * (slot % 32));
        QCOMPARE(row[0].x1, lefts[std::size_t(slot / 32)]);
        // OpenCV takes the row first, so y precedes x here, while is_dark takes x first. The mask
        // is 0 on a box and 255 on blank paper.
        QCOMPARE(int(r.mask.at<uchar>(row[0].y1, row[0].x1)), 0);
        QVERIFY(is_dark(r.image, row[0].x1, row[0].y1 + 5));
    }
    // A removed slot is blank on both the mask and the image.
    QVERIFY(!kept.contains(0));
    const int x = lefts[0];
    QCOMPARE(int(r.mask.at<uchar>(255, x + 5)), 255);
    QVERIFY(!is_dark(r.image, x, 255));
}

void test_sheet_survey::layout_that_does_not_fit_fails()
{
    survey_sheet_case c;
    c.subjects = 4;
    c.answers = 6;  // 3 columns fit, 4 are needed
    survey_sheet_result r = draw_survey(c);
    // Too many columns leaves no rows at all, unlike S12 Q20 above, where the result is also 0 but
    // the questions that fit are kept. The result alone does not tell the two cases apart.
    QCOMPARE(r.result, 0);
    QVERIFY(r.answer_boxes.empty());
    c.subjects = 2;
    c.answers = 12;
    r = draw_survey(c);
    QCOMPARE(r.result, 0);
    QVERIFY(r.answer_boxes.empty());
    // With two subjects, 11 answers is the last number that fits.
    c.answers = 11;
    QCOMPARE(draw_survey(c).result, 1);
}

void test_sheet_survey::page_squares()
{
    survey_sheet_case c;
    c.page_squares = true;
    c.page_id = 5;
    const survey_sheet_result r = draw_survey(c);
    QCOMPARE(int(r.page_squares.size()), 13);
    for (int k = 0; k < 13; ++k) {
        const BoxRect &b = r.page_squares[k][0];
        QCOMPARE((QList<int>{b.x1, b.y1, b.x2, b.y2}),
                 (QList<int>{324 + 30 * k, 50, 344 + 30 * k, 60}));
        // The mask holds all 13 squares whatever the page number. Only the image shows the number,
        // lowest bit first: 5 is 101 in binary, so squares 0 and 2 are dark.
        QCOMPARE(int(r.mask.at<uchar>(55, b.x1 + 10)), 0);
        QCOMPARE(is_dark(r.image, b.x1 + 10, 55), k == 0 || k == 2);
    }
    c.page_squares = false;
    QVERIFY(draw_survey(c).page_squares.empty());
}

void test_sheet_survey::blocks_leave_mask_and_boxes_alone()
{
    survey_sheet_case c;
    c.subjects = 7;
    c.questions = 4;
    const survey_sheet_result with = draw_survey(c);
    c.blocks = false;
    const survey_sheet_result without = draw_survey(c);
    // Comparing two matrices gives a nonzero value at each differing pixel, so a count of 0 means
    // identical masks.
    QCOMPARE(cv::countNonZero(with.mask != without.mask), 0);
    QCOMPARE(with.answer_boxes.size(), without.answer_boxes.size());
    const BoxRect &b = without.answer_boxes[0][0];
    // The same box edge is dark with the blocks and light without them, so the setting changes
    // only what is seen.
    QVERIFY(is_dark(with.image, b.x1, b.y1 + 5));
    QVERIFY(!is_dark(without.image, b.x1, b.y1 + 5));
}

void test_sheet_survey::column_subjects()
{
    // Indexed by S - 1 and column. Subjects past the fourth are not simply dealt from the left:
    // the fifth goes under 1 when there are five, but under 2 when there are six, where the extras
    // take the middle columns.
    const QList<QList<QList<int>>> table = {
        {{1}, {}, {}, {}},
        {{1}, {2}, {}, {}},
        {{1}, {2}, {3}, {}},
        {{1}, {2}, {3}, {4}},
        {{1, 5}, {2}, {3}, {4}},
        {{1}, {2, 5}, {3, 6}, {4}},
        {{1, 5}, {2, 6}, {3, 7}, {4}},
        {{1, 5}, {2, 6}, {3, 7}, {4, 8}},
        {{1, 5, 9}, {2, 6}, {3, 7}, {4, 8}},
        {{1, 5}, {2, 6, 9}, {3, 7, 10}, {4, 8}},
        {{1, 5, 9}, {2, 6, 10}, {3, 7, 11}, {4, 8}},
        {{1, 5, 9}, {2, 6, 10}, {3, 7, 11}, {4, 8, 12}},
    };
    for (int S = 1; S <= 12; ++S) {
        int total = 0;
        for (int c = 0; c < 4; ++c) {
            const std::vector<int> got = encuesta_column_subjects(unsigned(S), c);
            QCOMPARE(QList<int>(got.begin(), got.end()), table[S - 1][c]);
            total += int(got.size());
        }
        QCOMPARE(total, S);
    }
    // Counts outside 1 to 12 give an empty list.
    QVERIFY(encuesta_column_subjects(0, 0).empty());
    QVERIFY(encuesta_column_subjects(13, 0).empty());
}

void test_sheet_survey::row_titles_data()
{
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("questions");
    // Subject over each row of the sheet, in row order.
    QTest::addColumn<QList<int>>("row_subjects");
    // Rows that carry a question text.
    QTest::addColumn<QList<int>>("question_rows");
    QTest::newRow("S1") << 1 << 3 << QList<int>{1, 1, 1} << QList<int>{0, 1, 2};
    // Rows run down column 1 first, question by question, so two questions on subjects 1 and 5
    // give 1, 5, 1, 5. A question's text goes with its first row in column 1, here rows 0 and 2.
    QTest::newRow("S5") << 5 << 2 << QList<int>{1, 5, 1, 5, 2, 2, 3, 3, 4, 4}
                        << QList<int>{0, 2};
    // Column 1 holds subject 1 alone, so the second question's text is already on row 1.
    QTest::newRow("S6") << 6 << 2 << QList<int>{1, 1, 2, 5, 2, 5, 3, 6, 3, 6, 4, 4}
                        << QList<int>{0, 1};
    QTest::newRow("S10") << 10 << 1 << QList<int>{1, 5, 2, 6, 9, 3, 7, 10, 4, 8}
                         << QList<int>{0};
    QTest::newRow("S12") << 12 << 1 << QList<int>{1, 5, 9, 2, 6, 10, 3, 7, 11, 4, 8, 12}
                         << QList<int>{0};
}

void test_sheet_survey::row_titles()
{
    QFETCH(int, subjects);
    QFETCH(int, questions);
    QFETCH(QList<int>, row_subjects);
    QFETCH(QList<int>, question_rows);
    survey_sheet_case c;
    c.subjects = unsigned(subjects);
    c.questions = unsigned(questions);
    const survey_sheet_result r = draw_survey(c);
    const std::vector<int> got = encuesta_row_subjects(r.answer_boxes, unsigned(subjects));
    QCOMPARE(QList<int>(got.begin(), got.end()), row_subjects);
    const std::vector<unsigned int> q =
        encuesta_row_questions(r.answer_boxes.size(), unsigned(questions), unsigned(subjects));
    QList<int> rows;
    for (std::size_t i = 0; i < q.size(); ++i)
        if (q[i] > 0) {
            rows << int(i);
            // 0 means no text; otherwise the value is the question number from 1. The n-th row
            // with a text must carry n, with no gap or repeat.
            QCOMPARE(int(q[i]), int(rows.size()));
        }
    QCOMPARE(rows, question_rows);
    // Each title is drawn in light grey just above its row.
    for (const auto &row : r.answer_boxes) {
        bool ink = false;
        // The scan stops 3 pixels above the row, clear of the box's own top edge. Any pixel that
        // is not white counts, since the titles are light.
        for (int y = row[0].y1 - 10; y < row[0].y1 - 2 && !ink; ++y)
            for (int x = row[0].x1; x < row[0].x1 + 40 && !ink; ++x)
                ink = r.image.pixelColor(x, y) != Qt::white;
        QVERIFY(ink);
    }
}

QTEST_MAIN(test_sheet_survey)
#include "test_sheet_survey.moc"
