// The light of a scan evened out before the fixed levels: an evenly lit page
// (print, marks, a dark logo, a scanner's border, a table round it) comes out
// as it went in; the same page under a light falling across it and a
// vignette reads as one evenly lit, its marks still dark.
#include "recognition/paper_light.h"
#include <QtTest>
#include <opencv2/imgproc.hpp>

namespace {

// A page at 150 dpi on grey-250 paper: rows of box outlines with some boxes
// filled, lines of small print, four corner circles, a dark logo, a dark
// band down the left side and a table showing along the bottom.
cv::Mat evenly_lit_page()
{
    cv::Mat page(1754, 1240, CV_8UC3, cv::Scalar::all(250));
    for (int row = 0; row < 40; ++row)
        for (int box = 0; box < 5; ++box) {
            const cv::Rect r(200 + 40 * box, 500 + 28 * row, 26, 14);
            cv::rectangle(page, r, cv::Scalar::all(40), 1);
            if ((row + box) % 5 == 0)
                cv::rectangle(page, r, cv::Scalar(150, 60, 20), cv::FILLED);
        }
    for (int line = 0; line < 12; ++line)
        for (int x = 600; x < 1100; x += 9)
            cv::rectangle(page, cv::Rect(x, 500 + 30 * line, 6, 10), cv::Scalar::all(30), cv::FILLED);
    for (const cv::Point c : {cv::Point(70, 70), cv::Point(1170, 70), cv::Point(70, 1684), cv::Point(1170, 1684)})
        cv::circle(page, c, 15, cv::Scalar::all(20), cv::FILLED);
    cv::rectangle(page, cv::Rect(900, 150, 180, 180), cv::Scalar::all(45), cv::FILLED);
    page(cv::Rect(0, 0, 18, page.rows)).setTo(cv::Scalar::all(35));
    page(cv::Rect(0, page.rows - 40, page.cols, 40)).setTo(cv::Scalar::all(90));
    return page;
}

// The share of the light reaching (x, y): falling by `fall` from the top-left
// corner to the bottom-right one, and by `vignette` more at the corners.
double light_at(double x, double y, const cv::Size &size, double fall, double vignette)
{
    const double along = (x + y) / (size.width + size.height);
    const double dx = x / size.width - 0.5, dy = y / size.height - 0.5;
    return (1 - fall * along) * (1 - vignette * (dx * dx + dy * dy) / 0.5);
}

cv::Mat under_light(const cv::Mat &page, double fall, double vignette)
{
    cv::Mat lit = page.clone();
    for (int y = 0; y < lit.rows; ++y)
        for (int x = 0; x < lit.cols; ++x) {
            const double k = light_at(x, y, lit.size(), fall, vignette);
            cv::Vec3b &p = lit.at<cv::Vec3b>(y, x);
            for (int c = 0; c < 3; ++c)
                p[c] = cv::saturate_cast<uchar>(p[c] * k);
        }
    return lit;
}

}  // namespace

class TestPaperLight : public QObject {
    Q_OBJECT
private slots:
    void evenly_lit_page_left_as_it_is()
    {
        const cv::Mat page = evenly_lit_page();
        const paper_light light = estimate_paper_light(page);
        QVERIFY(light.paper_cells > 1000);
        QVERIFY(light.darkest >= 0.97 * light.brightest);
        // Within the tolerance: a light falling by a few percent counts as even.
        for (const double fall : {0.0, 0.05}) {
            cv::Mat scan = under_light(page, fall, 0);
            const cv::Mat before = scan.clone();
            QVERIFY(!even_the_light(scan));
            QCOMPARE(cv::norm(scan, before, cv::NORM_INF), 0.0);
        }
    }

    void uneven_light_made_even_data()
    {
        QTest::addColumn<double>("fall");
        QTest::addColumn<double>("vignette");
        QTest::newRow("fall 20 %") << 0.2 << 0.0;
        QTest::newRow("fall 45 %, vignette 15 %") << 0.45 << 0.15;
        QTest::newRow("vignette 15 %") << 0.0 << 0.15;
    }
    void uneven_light_made_even()
    {
        QFETCH(double, fall);
        QFETCH(double, vignette);
        cv::Mat scan = under_light(evenly_lit_page(), fall, vignette);
        // The surface follows the light on the paper, not the print on it.
        const paper_light light = estimate_paper_light(scan);
        for (const cv::Point p : {cv::Point(100, 300), cv::Point(1150, 300), cv::Point(400, 1650),
                                  cv::Point(1150, 1650), cv::Point(990, 240)}) {
            const double truth = 250 * light_at(p.x, p.y, scan.size(), fall, vignette);
            QVERIFY2(std::fabs(light.at(p.x, p.y) - truth) <= 0.03 * truth,
                     qPrintable(QString("at %1,%2: %3 against %4").arg(p.x).arg(p.y).arg(light.at(p.x, p.y)).arg(truth)));
        }
        QVERIFY(even_the_light(scan));
        // Paper everywhere near the brightest; print and marks still dark.
        for (const cv::Point p : {cv::Point(100, 300), cv::Point(1150, 300), cv::Point(400, 1650), cv::Point(1150, 1650)})
            QVERIFY(std::fabs(scan.at<cv::Vec3b>(p)[0] - light.brightest) <= 8);
        QVERIFY(scan.at<cv::Vec3b>(1684, 1170)[0] < 60);            // the darkest corner's circle
        QVERIFY(scan.at<cv::Vec3b>(500 + 28 * 35 + 7, 213)[1] < 100);  // a filled box down there
        QVERIFY(scan.at<cv::Vec3b>(240, 990)[0] < 100);             // the logo
    }
};

QTEST_APPLESS_MAIN(TestPaperLight)
#include "test_paper_light.moc"
