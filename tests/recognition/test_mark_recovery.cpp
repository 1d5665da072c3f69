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

// A sheet lying flat in `frame`, its circles' centres `spans` apart about
// the frame's middle, photographed by a lens whose focal length is the
// frame's diagonal: tilted about an axis `axis` degrees from its width until
// its opposite edges differ by `keystone`, then turned by `turn` degrees.
cv::Matx33d photo_of(const cv::Size &frame, const cv::Size2d &spans, double keystone, double axis, double turn)
{
    const double f = std::hypot(double(frame.width), double(frame.height));
    const cv::Point2d middle(frame.width / 2.0, frame.height / 2.0);
    const cv::Point2f flat[4] = {{float(-spans.width / 2), float(-spans.height / 2)},
                                 {float(spans.width / 2), float(-spans.height / 2)},
                                 {float(-spans.width / 2), float(spans.height / 2)},
                                 {float(spans.width / 2), float(spans.height / 2)}};
    const cv::Vec3d along(std::cos(axis * CV_PI / 180), std::sin(axis * CV_PI / 180), 0);
    const double r = turn * CV_PI / 180;
    auto project = [&](double tilt, cv::Point2f *out) {
        // Rodrigues' turn of the sheet's plane about `along`, seen from f away.
        const double c = std::cos(tilt), s = std::sin(tilt);
        for (int i = 0; i < 4; ++i) {
            const cv::Vec3d p(flat[i].x, flat[i].y, 0);
            const cv::Vec3d q = p * c + along.cross(p) * s + along * along.dot(p) * (1 - c) + cv::Vec3d(0, 0, f);
            const cv::Point2d seen(f * q[0] / q[2], f * q[1] / q[2]);
            out[i] = cv::Point2f(float(seen.x * std::cos(r) - seen.y * std::sin(r) + middle.x),
                                 float(seen.x * std::sin(r) + seen.y * std::cos(r) + middle.y));
        }
    };
    cv::Point2f seen[4];
    for (double t = 0; t < 0.6; t += 0.0002) {
        project(t, seen);
        const double top = cv::norm(seen[0] - seen[1]), bottom = cv::norm(seen[2] - seen[3]);
        const double left = cv::norm(seen[0] - seen[2]), right = cv::norm(seen[1] - seen[3]);
        if (std::max({top / bottom, bottom / top, left / right, right / left}) - 1 >= keystone)
            break;
    }
    cv::Point2f lying[4];
    for (int i = 0; i < 4; ++i)
        lying[i] = flat[i] + cv::Point2f(middle);
    return cv::Matx33d(cv::getPerspectiveTransform(lying, seen));
}

cv::Point2d mapped(const cv::Matx33d &h, const cv::Point2d &p)
{
    const cv::Vec3d v = h * cv::Vec3d(p.x, p.y, 1);
    return {v[0] / v[2], v[1] / v[2]};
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

    void two_circles_cut_by_the_edge_data()
    {
        QTest::addColumn<int>("drift");  // pixels the left edge's circles move right down the sheet
        QTest::addColumn<int>("lid");    // pixels of the scanner's white lid along the left edge
        QTest::addColumn<int>("cut");    // pixels of the bottom-left circle beyond the edge
        QTest::newRow("a fifth off") << 13 << 0 << 6;
        // After the filter its pixels stop a few pixels inside the edge, and
        // the flattened circle must not be taken as whole.
        QTest::newRow("cut by a pixel or two, the lid showing") << 17 << 3 << 2;
    }
    void two_circles_cut_by_the_edge()
    {
        // The top-left circle more than half off the left edge, the
        // bottom-left one cut by it: fitted from its outline, it aligns the
        // sheet with the two on the right.
        QFETCH(int, drift);
        QFETCH(int, lid);
        QFETCH(int, cut);
        synthetic_marks s;
        const double turn = -std::asin(drift / 1539.0);
        auto placed = [&](double x, double y) {
            return cv::Point(int(std::lround(-4 + x * std::cos(turn) - y * std::sin(turn))),
                             int(std::lround(70 + x * std::sin(turn) + y * std::cos(turn))));
        };
        s.top_left = placed(0, 0);
        s.top_right = placed(1080, 0);
        s.bottom_left = placed(0, 1539);
        s.bottom_right = placed(1080, 1539);
        QVERIFY(s.top_left.x < 0 && s.bottom_left.x - s.radius == -cut);
        cv::Mat scan = s.draw();
        scan.colRange(0, lid).setTo(cv::Scalar::all(255));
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

    void grey_scans_align_as_colour_ones_data()
    {
        QTest::addColumn<bool>("straight");
        QTest::newRow("warped at the scan's size") << false;
        QTest::newRow("warped straight") << true;
    }

    void grey_scans_align_as_colour_ones()
    {
        // A grey scan has one channel warped for all three: the bytes of
        // the same scan with a speck's blue a little off (too little to be
        // ink), which resamples each channel, in the channels it leaves alike.
        QFETCH(bool, straight);
        const synthetic_marks s = sheet_marks();
        cv::Mat grey;
        cv::warpAffine(s.draw(), grey, cv::getRotationMatrix2D(cv::Point2f(620, 877), 0.8, 1.0), s.size,
                       cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(255));
        cv::Mat tinted = grey.clone();
        for (int y = 900; y < 903; ++y)
            for (int x = 600; x < 603; ++x)
                tinted.at<cv::Vec3b>(y, x)[0] = 235;
        const sheet_warp warp = straight ? sheet_warp::straight : sheet_warp::at_scan_size;
        cv::Mat out_grey(2105, 1488, CV_8UC3), out_tinted(2105, 1488, CV_8UC3);
        std::vector<cv::Point> marks_grey, marks_tinted;
        int estimated = -2;
        alignment_buffers grey_buffers, tinted_buffers;
        QCOMPARE(align_sheet(grey, out_grey, marks_grey, estimated, grey_buffers, warp), 0);
        QCOMPARE(align_sheet(tinted, out_tinted, marks_tinted, estimated, tinted_buffers, warp), 0);
        QCOMPARE(marks_grey, marks_tinted);
        cv::Mat channels[3], tinted_channels[3];
        cv::split(out_grey, channels);
        cv::split(out_tinted, tinted_channels);
        QVERIFY(cv::norm(tinted_channels[0], tinted_channels[1], cv::NORM_INF) > 0);  // the blue resampled apart
        for (const cv::Mat &channel : channels)
            QCOMPARE(cv::norm(channel, tinted_channels[1], cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(tinted_channels[1], tinted_channels[2], cv::NORM_INF), 0.0);
    }

    void tilted_sheets_judged_data()
    {
        QTest::addColumn<double>("keystone");
        QTest::addColumn<double>("axis");  // degrees from the sheet's width
        QTest::addColumn<double>("turn");
        QTest::addColumn<QPointF>("moved");  // one corner off, in shares of the sheet's width
        QTest::addColumn<bool>("sheet");
        for (const double keystone : {0.0, 0.03, 0.05, 0.08, 0.10})
            for (const double axis : {0.0, 30.0, 90.0})
                QTest::addRow("keystone %.0f %% about %.0f degrees", keystone * 100, axis)
                    << keystone << axis << 1.5 << QPointF() << true;
        QTest::newRow("keystone 15 %") << 0.15 << 0.0 << 0.0 << QPointF() << false;
        // One corner a few per cent off is no tilt, but a crop or a phone's
        // stretch may give it: the squares found along the sheet decide.
        for (const QPointF &moved : {QPointF(0.05, 0), QPointF(0, 0.05), QPointF(0.035, 0.035)})
            QTest::addRow("a corner %.1f, %.1f %% off", moved.x() * 100, moved.y() * 100)
                << 0.0 << 0.0 << 0.5 << moved << true;
        for (const QPointF &moved : {QPointF(0.15, 0), QPointF(0, 0.15), QPointF(0.1, 0.1)})
            QTest::addRow("keystone 5 %%, a corner %.1f, %.1f %% off", moved.x() * 100, moved.y() * 100)
                << 0.05 << 0.0 << 0.5 << moved << false;
    }
    void tilted_sheets_judged()
    {
        QFETCH(double, keystone);
        QFETCH(double, axis);
        QFETCH(double, turn);
        QFETCH(QPointF, moved);
        QFETCH(bool, sheet);
        // The circles' centres at 200 dpi, 1.9 pixels a page unit.
        const cv::Size frame(1654, 2339);
        const cv::Size2d spans(774 * 1.9, 1103 * 1.9);
        const cv::Matx33d photo = photo_of(frame, spans, keystone, axis, turn);
        chosen_circles circles;
        for (int z = 0; z < 4; ++z) {
            const cv::Point2d flat(frame.width / 2.0 + (z % 2 ? 0.5 : -0.5) * spans.width,
                                   frame.height / 2.0 + (z / 2 ? 0.5 : -0.5) * spans.height);
            circles[size_t(z)].centroid = cv::Point(mapped(photo, flat));
        }
        circles[zone_top_right].centroid +=
            cv::Point(int(std::lround(moved.x() * spans.width)), int(std::lround(moved.y() * spans.width)));
        QCOMPARE(within_the_keystone_limit(circles), sheet);
    }

    void tilted_photo_aligned_in_perspective()
    {
        // The sheet's top 8 % narrower than its bottom and turned: mapped
        // through its four circles, a dot printed in its middle lands where
        // it was drawn; from three circles and their parallelogram it would
        // not.
        const synthetic_marks s = sheet_marks();
        cv::Mat page = s.draw();
        const cv::Point dot(620, 900);
        cv::circle(page, dot, 6, cv::Scalar::all(0), cv::FILLED);
        const cv::Size2d spans(s.top_right.x - s.top_left.x, s.bottom_left.y - s.top_left.y);
        cv::Mat photo;
        cv::warpPerspective(page, photo, cv::Mat(photo_of(page.size(), spans * 0.9, 0.08, 0, 1.0)), page.size(),
                            cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(255));
        cv::Mat output(1124, 795, CV_8UC3);
        std::vector<cv::Point> marks;
        int estimated = -2;
        QCOMPARE(align_sheet(photo, output, marks, estimated), 0);
        QCOMPARE(estimated, -1);
        // Where the dot lies on the sheet, from the circles' outer corners.
        const cv::Point2d tl(s.top_left.x - s.radius, s.top_left.y - s.radius);
        const cv::Point2d br(s.bottom_right.x + s.radius, s.bottom_right.y + s.radius);
        const cv::Point2d want((dot.x - tl.x) / (br.x - tl.x) * 794, (dot.y - tl.y) / (br.y - tl.y) * 1123);
        cv::Mat dark;
        cv::extractChannel(output(cv::Rect(int(want.x) - 30, int(want.y) - 30, 60, 60)), dark, 0);
        const cv::Moments m = cv::moments(dark < 128, true);
        QVERIFY(m.m00 > 0);
        const cv::Point2d got(want.x - 30 + m.m10 / m.m00, want.y - 30 + m.m01 / m.m00);
        QVERIFY2(cv::norm(got - want) < 2.0, qPrintable(QString("%1, %2 against %3, %4").arg(got.x).arg(got.y)
                                                            .arg(want.x).arg(want.y)));
    }
};

QTEST_APPLESS_MAIN(TestMarkRecovery)
#include "test_mark_recovery.moc"
