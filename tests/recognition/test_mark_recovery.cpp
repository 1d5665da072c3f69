// Sheets whose corner circle is cut by the scan's edge or lies under a dark
// border: the border cleaned away, the circle set aside, the sheet aligned
// from the other three, and sheets with sound circles aligned as before.
#include "recognition/circle_check.h"
#include "recognition/mark_recovery.h"
#include "recognition/sheet_alignment.h"
#include "tests/recognition/synthetic_marks.h"
#include <QtTest>

namespace {

// Circles in the sheet's own proportion (their centres 1103 by 774 apart).
synthetic_marks sheet_marks()
{
    synthetic_marks s;
    s.top_left = {80, 70};
    s.top_right = {1160, 70};
    s.bottom_left = {80, 70 + int(1080 * 1103.0 / 774.0)};
    s.bottom_right = {1160, s.bottom_left.y};
    return s;
}

cv::Point &centre_of(synthetic_marks &s, int zone)
{
    cv::Point *c[4] = {&s.top_left, &s.top_right, &s.bottom_left, &s.bottom_right};
    return *c[zone];
}

cv::Point centre_of(const synthetic_marks &s, int zone)
{
    return centre_of(const_cast<synthetic_marks &>(s), zone);
}

// The outer corner of a drawn circle, as the detection places it.
cv::Point outer_corner(const synthetic_marks &s, int zone)
{
    const int dx = zone % 2 ? 1 : -1, dy = zone / 2 ? 1 : -1;
    return centre_of(s, zone) + cv::Point(dx * s.radius, dy * s.radius);
}

bool near(const cv::Point &a, const cv::Point &b, int tolerance)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

}  // namespace

class TestMarkRecovery : public QObject {
    Q_OBJECT
private slots:
    void circles_at_the_edge_data()
    {
        QTest::addColumn<QRect>("extent");
        QTest::addColumn<bool>("at_edge");
        QTest::newRow("well inside") << QRect(40, 40, 30, 30) << false;
        QTest::newRow("two pixels from the left") << QRect(3, 40, 30, 30) << false;
        QTest::newRow("touching the left") << QRect(1, 40, 30, 30) << true;
        QTest::newRow("touching the bottom") << QRect(40, 170, 30, 30) << true;
        QTest::newRow("cut at the right") << QRect(190, 40, 10, 30) << true;
    }
    void circles_at_the_edge()
    {
        QFETCH(QRect, extent);
        QFETCH(bool, at_edge);
        chosen_circle c;
        c.extent = cv::Rect(extent.x(), extent.y(), extent.width(), extent.height());
        QCOMPARE(circle_at_edge(c, cv::Size(200, 200), 2), at_edge);
    }

    void dark_border_cleaned_away()
    {
        // A page at 150 dpi: a band along the left side, widening downwards,
        // with a circle merged into it; a circle cut by the top edge; print.
        cv::Mat image(1754, 1240, CV_8UC3, cv::Scalar::all(255));
        for (int y = 0; y < image.rows; ++y)
            image(cv::Rect(0, y, 10 + y / 100, 1)).setTo(cv::Scalar::all(0));
        cv::circle(image, {40, 800}, 15, cv::Scalar::all(0), cv::FILLED);
        cv::circle(image, {600, 5}, 15, cv::Scalar::all(0), cv::FILLED);
        cv::rectangle(image, {300, 300}, {360, 340}, cv::Scalar::all(0), cv::FILLED);
        cv::Mat outside;
        clean_dark_border(image, outside);
        // The band has gone, with its edge.
        for (int y : {0, 800, 1753})
            QCOMPARE(image.at<cv::Vec3b>(y, 9 + y / 100), cv::Vec3b(255, 255, 255));
        QCOMPARE(outside.at<uchar>(1200, 5), uchar(255));
        // The circle's part beyond the band stays, next to the cleaned band.
        QCOMPARE(image.at<cv::Vec3b>(800, 50), cv::Vec3b(0, 0, 0));
        QCOMPARE(outside.at<uchar>(800, 50), uchar(0));
        // What touches the edge over a short stretch, and the print, stay.
        QCOMPARE(image.at<cv::Vec3b>(2, 600), cv::Vec3b(0, 0, 0));
        QCOMPARE(image.at<cv::Vec3b>(320, 330), cv::Vec3b(0, 0, 0));
        QCOMPARE(cv::countNonZero(outside(cv::Rect(60, 30, 1150, 1700))), 0);
    }

    void one_circle_missing_or_cut_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("cut");  // else missing
        QTest::addColumn<bool>("upside_down");
        for (int zone = 0; zone < 4; ++zone) {
            QTest::addRow("zone %d missing", zone) << zone << false << false;
            QTest::addRow("zone %d cut by the edge", zone) << zone << true << false;
        }
        QTest::newRow("zone 3 missing, upside down") << 3 << false << true;
        QTest::newRow("zone 0 cut, upside down") << 0 << true << true;
    }
    void one_circle_missing_or_cut()
    {
        QFETCH(int, zone);
        QFETCH(bool, cut);
        QFETCH(bool, upside_down);
        synthetic_marks s = sheet_marks();
        const synthetic_marks whole = s;
        if (cut) {
            // Pushed off its side edge by 40 % of its width.
            cv::Point &c = centre_of(s, zone);
            c.x = zone % 2 ? s.size.width - 1 + s.radius - 12 : -s.radius + 12;
        } else {
            centre_of(s, zone) = {-1, -1};
        }
        // The middle mark where the whole sheet has it.
        s.middle = false;
        cv::Mat page = s.draw();
        const cv::Point m((whole.top_left.x + whole.top_right.x) / 2, (whole.top_left.y + whole.top_right.y) / 2);
        cv::rectangle(page, m - cv::Point(s.radius, s.radius), m + cv::Point(s.radius, s.radius), cv::Scalar::all(0),
                      cv::FILLED);
        if (upside_down)
            cv::flip(page, page, -1);
        cv::Mat scan = page.clone();
        cv::Mat output(1124, 795, CV_8UC3);
        std::vector<cv::Point> marks;
        int estimated = -2;
        const int code = align_sheet(scan, output, marks, estimated);
        QCOMPARE(code, upside_down ? 1 : 0);
        const int scan_zone = upside_down ? 3 - zone : zone;
        QCOMPARE(estimated, scan_zone);
        QCOMPARE(marks.size(), size_t(5));
        // The corner taken from the other three lies where the circle's would.
        synthetic_marks where = whole;
        if (upside_down) {
            for (int z = 0; z < 4; ++z)
                centre_of(where, z) = cv::Point(whole.size.width - 1, whole.size.height - 1) - centre_of(whole, 3 - z);
        }
        for (int z = 0; z < 4; ++z)
            QVERIFY2(near(marks[size_t(z)], outer_corner(where, z), 3), qPrintable(QString("corner %1").arg(z)));
    }

    void two_circles_missing_stay_skipped()
    {
        synthetic_marks s = sheet_marks();
        s.top_left = {-1, -1};
        s.bottom_right = {-1, -1};
        cv::Mat scan = s.draw();
        cv::Mat output(1124, 795, CV_8UC3, cv::Scalar::all(7));
        std::vector<cv::Point> marks;
        int estimated = -2;
        QCOMPARE(align_sheet(scan, output, marks, estimated), -2);
        QCOMPARE(estimated, -1);
        QCOMPARE(marks[0], kMarkNotFound);
        QCOMPARE(marks[3], kMarkNotFound);
        QCOMPARE(output.at<cv::Vec3b>(500, 400), cv::Vec3b(7, 7, 7));
    }

    void printed_circle_shapes_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("circle");
        QTest::newRow("disc") << "disc" << true;
        QTest::newRow("disc half as wide again") << "wide disc" << false;
        QTest::newRow("disc a quarter narrower") << "small disc" << false;
        QTest::newRow("square") << "square" << false;
        QTest::newRow("two discs joined") << "two discs" << false;
        QTest::newRow("ellipse") << "ellipse" << false;
    }
    void printed_circle_shapes()
    {
        // Against a printed circle 28 pixels across; the disc drawn is 31.
        QFETCH(QString, shape);
        QFETCH(bool, circle);
        const cv::Size size(1240, 1754);
        cv::Mat mask = cv::Mat::zeros(size, CV_8UC1);
        const cv::Point c(80, 80);
        if (shape == "disc" || shape == "wide disc" || shape == "small disc")
            cv::circle(mask, c, shape == "disc" ? 15 : shape == "wide disc" ? 22 : 10, cv::Scalar(255), cv::FILLED);
        else if (shape == "square")
            cv::rectangle(mask, cv::Rect(c.x - 15, c.y - 15, 31, 31), cv::Scalar(255), cv::FILLED);
        else if (shape == "two discs")
            for (const int dx : {-7, 7})
                cv::circle(mask, c + cv::Point(dx, 0), 13, cv::Scalar(255), cv::FILLED);
        else
            cv::ellipse(mask, c, cv::Size(15, 9), 0, 0, 360, cv::Scalar(255), cv::FILLED);
        component_list shapes(1);
        cv::findNonZero(mask, shapes[0]);
        corner_zones zones;
        find_corner_mark_candidates(cv::Mat(size, CV_8UC1), shapes, zones);
        QCOMPARE(zones[zone_top_left].candidates.size(), size_t(1));
        QCOMPARE(looks_like_circle(circle_of(zones[zone_top_left].candidates[0]), 28), circle);
    }

    void blot_over_a_circle_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("grey");
        QTest::addColumn<bool>("seen");  // the circle seen through it
        for (int zone = 0; zone < 4; ++zone)
            for (const int grey : {120, 165})
                QTest::addRow("zone %d, grey %d", zone, grey) << zone << grey << false;
        QTest::newRow("zone 0, a light stain") << 0 << 200 << true;
    }
    void blot_over_a_circle()
    {
        // A blot twice the circle's width and a little off its centre: the
        // scan filter blackens both into one solid round shape.
        QFETCH(int, zone);
        QFETCH(int, grey);
        QFETCH(bool, seen);
        const synthetic_marks s = sheet_marks();
        cv::Mat scan = s.draw();
        const cv::Point off(zone % 2 ? -9 : 9, zone / 2 ? -7 : 7);
        cv::circle(scan, centre_of(s, zone) + off, 2 * s.radius + 3, cv::Scalar::all(grey), cv::FILLED);
        cv::circle(scan, centre_of(s, zone), s.radius, cv::Scalar::all(0), cv::FILLED);
        cv::Mat output(1124, 795, CV_8UC3);
        std::vector<cv::Point> marks;
        int estimated = -2;
        QCOMPARE(align_sheet(scan, output, marks, estimated), 0);
        QCOMPARE(estimated, seen ? -1 : zone);
        for (int z = 0; z < 4; ++z)
            QVERIFY2(near(marks[size_t(z)], outer_corner(s, z), 3), qPrintable(QString("corner %1").arg(z)));
    }

    void two_circles_cut_by_the_edge()
    {
        // The top-left circle more than half off the left edge, the
        // bottom-left one a fifth off it: fitted from its outline, it aligns
        // the sheet with the two on the right.
        synthetic_marks s;
        const double turn = -std::asin(13.0 / 1539);
        auto placed = [&](double x, double y) {
            return cv::Point(int(std::lround(-4 + x * std::cos(turn) - y * std::sin(turn))),
                             int(std::lround(70 + x * std::sin(turn) + y * std::cos(turn))));
        };
        s.top_left = placed(0, 0);
        s.top_right = placed(1080, 0);
        s.bottom_left = placed(0, 1539);
        s.bottom_right = placed(1080, 1539);
        QVERIFY(s.top_left.x < 0 && s.bottom_left.x - s.radius == -6);
        cv::Mat scan = s.draw();
        cv::Mat output(1124, 795, CV_8UC3);
        std::vector<cv::Point> marks;
        int estimated = -2;
        QCOMPARE(align_sheet(scan, output, marks, estimated), 0);
        QCOMPARE(estimated, 0);
        for (int z = 0; z < 4; ++z)
            QVERIFY2(near(marks[size_t(z)], outer_corner(s, z), 3), qPrintable(QString("corner %1").arg(z)));
    }

    void sound_sheets_align_as_before()
    {
        // A sheet with its four circles well inside: the alignment of create_roi, pixel for pixel.
        const synthetic_marks s = sheet_marks();
        cv::Mat skewed;
        cv::warpAffine(s.draw(), skewed, cv::getRotationMatrix2D(cv::Point2f(620, 877), -1.2, 1.0), s.size,
                       cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(255));
        cv::Mat a = skewed.clone(), b = skewed.clone();
        cv::Mat out_a(2105, 1488, CV_8UC3), out_b(2105, 1488, CV_8UC3);
        std::vector<cv::Point> marks_a, marks_b;
        int estimated = -2;
        QCOMPARE(align_sheet(a, out_a, marks_a, estimated), create_roi(b, out_b, marks_b));
        QCOMPARE(estimated, -1);
        QCOMPARE(marks_a, marks_b);
        QCOMPARE(cv::norm(out_a, out_b, cv::NORM_INF), 0.0);
    }
};

QTEST_APPLESS_MAIN(TestMarkRecovery)
#include "test_mark_recovery.moc"
