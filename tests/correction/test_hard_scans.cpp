// The scans a teacher meets now and then in a real pile, through the
// correction: a corner circle cut by the scan's edge or under a dark border,
// perspective with an upside-down sheet, faint pencil and sparse strokes.
// Every sheet is recognised, no answer is wrong as certain, and no mark is
// lost without a "?".
#include "tests/correction/sheet_corpus.h"
#include <QTemporaryDir>
#include <QtTest>

using namespace scan_sim;

Q_DECLARE_METATYPE(scan_sim::scan_options)
Q_DECLARE_METATYPE(marked_sheet)

namespace {

constexpr int kQuestions = 40;
constexpr int kAnswers = 5;

// One letter a question, question 7 left blank and question 12 marked twice.
marked_sheet student(unsigned seed)
{
    cv::RNG rng(seed);
    marked_sheet s;
    for (int i = 0; i < 8; ++i)
        s.id.push_back(rng.uniform(0, 10));
    s.code = {rng.uniform(0, 10)};
    s.group = {rng.uniform(0, 10), rng.uniform(0, 10)};
    for (int q = 0; q < kQuestions; ++q) {
        const int box = rng.uniform(0, kAnswers);
        s.boxes.push_back(q == 7 ? std::vector<int>{} : q == 12 ? std::vector<int>{box, (box + 2) % kAnswers}
                                                            : std::vector<int>{box});
        s.fills.push_back(std::vector<double>(s.boxes.back().size(), 1.0));
    }
    return s;
}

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
    test_fixture exam_ = make_exam_fixture("1234", kQuestions, kAnswers);
    QTemporaryDir out_;
    std::unique_ptr<sheet_corrector> corrector_;

    sheet_outcome_seen correct(const marked_sheet &sheet, int dpi, const scan_options &o)
    {
        const cv::Mat scan = scan_paper(marked_paper(exam_, sheet, dpi, o.seed), o);
        return corrector_->correct(scan, QString("s%1.png").arg(o.seed));
    }

    // Each marked question reads its letter or "?", each blank one reads
    // blank, and the identification reads as written.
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
        const struct {
            int dpi;
            double perspective, angle;
            int quality;
            bool upside_down;
        } rows[] = {{150, 0.01, 0.5, 60, true},   {200, 0.008, -0.8, 75, true}, {300, 0.01, 0.3, 85, true},
                    {300, -0.008, 1.2, 70, true}, {200, 0.006, 0.9, 55, true},  {150, 0.01, -0.4, 90, false}};
        unsigned seed = 100;
        for (const auto &r : rows) {
            scan_options o;
            o.perspective = r.perspective;
            o.angle_degrees = r.angle;
            o.jpeg_quality = r.quality;
            o.upside_down = r.upside_down;
            o.seed = ++seed;
            QTest::addRow("%d dpi, %.1f %% %s", r.dpi, r.perspective * 100, r.upside_down ? "upside down" : "upright")
                << r.dpi << o;
        }
    }
    void perspective_with_upside_down()
    {
        QFETCH(int, dpi);
        QFETCH(scan_options, options);
        const marked_sheet s = student(options.seed);
        const sheet_outcome_seen seen = correct(s, dpi, options);
        QVERIFY(seen.corrected);
        QCOMPARE(seen.roi, options.upside_down ? 1 : 0);
        // Full marks on a readable sheet: read exactly, the double mark as "?".
        const QList<QByteArray> cells = answer_cells(seen.row);
        QCOMPARE(id_cell(seen.row), digits_of(s.id));
        for (int q = 0; q < kQuestions; ++q) {
            const auto &boxes = s.boxes[size_t(q)];
            QCOMPARE(cells.value(q), boxes.empty() ? QByteArray() : boxes.size() > 1 ? QByteArray("?")
                                                                                   : QByteArray::number(boxes[0] + 1));
        }
    }

    void faint_and_sparse_marks_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<marked_sheet>("sheet");
        QTest::addColumn<scan_options>("options");
        const struct {
            int dpi;
            int grey;  // -1: sparse strokes in the pen's own colour
            double fill;
            double brighten;
            ink pen;
        } rows[] = {{150, 140, 0.4, 0.15, ink::pencil}, {150, 150, 0.6, 0.2, ink::pencil},
                    {200, 145, 0.5, 0.15, ink::pencil}, {200, 150, 0.4, 0.0, ink::pencil},
                    {300, 140, 0.6, 0.2, ink::pencil},  {300, 150, 0.4, 0.15, ink::pencil},
                    {150, -1, 0.2, 0.0, ink::pencil},   {150, -1, 0.2, 0.0, ink::blue},
                    {150, -1, 0.25, 0.1, ink::black},   {200, -1, 0.2, 0.0, ink::pencil}};
        unsigned seed = 200;
        for (const auto &r : rows) {
            marked_sheet s = student(++seed);
            s.pen = r.pen;
            s.grey = r.grey;
            s.style = r.grey < 0 ? mark_style::sparse_strokes : mark_style::filled;
            for (auto &fills : s.fills)
                for (double &f : fills)
                    f = r.fill;
            scan_options o;
            o.angle_degrees = (seed % 3) * 0.6 - 0.6;
            o.brighten = r.brighten;
            o.jpeg_quality = 70 + int(seed % 4) * 8;
            o.seed = seed;
            if (r.grey >= 0)
                QTest::addRow("%d dpi, grey %d over %.0f %%, brightened %.2f", r.dpi, r.grey, r.fill * 100, r.brighten)
                    << r.dpi << s << o;
            else
                QTest::addRow("%d dpi, strokes over %.0f %%, ink %d", r.dpi, r.fill * 100, int(r.pen))
                    << r.dpi << s << o;
        }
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
