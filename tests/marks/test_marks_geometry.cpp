// The editor's widget-free rules: the working image's sizes and zones, the
// margin trim, the cut written over the scan, the mark shapes, burning, the
// cursor pictures, the corner check's overlay and the opener's lists.
#include "marks/core/corner_overlay.h"
#include "marks/core/mark_shapes.h"
#include "marks/core/sheet_lists.h"
#include "marks/core/working_image.h"
#include <QPainter>
#include <QtTest>

namespace {
QImage white(int w, int h)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(Qt::white);
    return i;
}

// A sheet with one inked rectangle.
QImage inked(int w, int h, const QRect &ink)
{
    QImage i = white(w, h);
    QPainter(&i).fillRect(ink, Qt::black);
    return i;
}

int alpha(const QImage &i, int x, int y) { return qAlpha(i.pixel(x, y)); }
const QRgb kGreen = qRgba(0, 255, 0, 180);
}  // namespace

class TestMarksGeometry : public QObject {
    Q_OBJECT
private slots:
    void working_sizes_data()
    {
        QTest::addColumn<QSize>("sheet");
        QTest::addColumn<QPoint>("border");
        QTest::addColumn<QSize>("working");
        QTest::addColumn<int>("mark");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<std::vector<int>>("x_limits");
        QTest::addColumn<std::vector<int>>("y_limits");
        QTest::newRow("795 x 1124") << QSize(795, 1124) << QPoint(27, 39) << QSize(849, 1202) << 10 << 25
                                    << std::vector<int>{0, 283, 566, 849} << std::vector<int>{0, 601, 1202};
        QTest::newRow("2000 x 2800") << QSize(2000, 2800) << QPoint(70, 98) << QSize(2140, 2996) << 25 << 64
                                     << std::vector<int>{0, 713, 1426, 2140} << std::vector<int>{0, 1498, 2996};
        QTest::newRow("2480 x 3508") << QSize(2480, 3508) << QPoint(86, 122) << QSize(2652, 3752) << 31 << 79
                                     << std::vector<int>{0, 884, 1768, 2652} << std::vector<int>{0, 1876, 3752};
    }
    void working_sizes()
    {
        QFETCH(QSize, sheet);
        QFETCH(QPoint, border);
        QFETCH(QSize, working);
        QFETCH(int, mark);
        QFETCH(int, cursor);
        QFETCH(std::vector<int>, x_limits);
        QFETCH(std::vector<int>, y_limits);
        const working_geometry g = working_geometry_for(sheet);
        QCOMPARE(QPoint(g.offset_x, g.offset_y), border);
        QCOMPARE(QSize(g.width, g.height), working);
        QCOMPARE(g.size_mark, mark);
        QCOMPARE(g.size_cursor, cursor);
        QCOMPARE(g.x_limits, x_limits);
        QCOMPARE(g.y_limits, y_limits);

        // Narrow margins are not cut; the sheet lies inside its border.
        QImage scan = inked(sheet.width(), sheet.height(), QRect(QPoint(3, 3), sheet - QSize(7, 7)));
        trim_white_margins(scan);
        QCOMPARE(scan.size(), sheet);
        const QImage padded = padded_image(scan, g.offset_x, g.offset_y);
        QCOMPARE(padded.size(), working);
        QCOMPARE(padded.pixel(g.offset_x - 1, g.offset_y + 10), qRgb(255, 255, 255));
        QCOMPARE(padded.pixel(g.offset_x + 3, g.offset_y + 3), qRgb(0, 0, 0));
        QCOMPARE(padded.copy(g.offset_x, g.offset_y, sheet.width(), sheet.height()), scan);
    }

    void margin_trim_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<QSize>("kept");
        // 1000 x 1400: a = 35, b = 49; the ink reaches 10 pixels from the other edges.
        QTest::newRow("left margin 2a") << 70 << QSize(1000, 1400);
        QTest::newRow("left margin 2a + 1") << 71 << QSize(1000 - 10 - 71, 1400 - 20);
    }
    void margin_trim()
    {
        QFETCH(int, left);
        QFETCH(QSize, kept);
        const QRect ink(QPoint(left, 10), QPoint(989, 1389));
        QImage scan = inked(1000, 1400, ink);
        trim_white_margins(scan);
        QCOMPARE(scan.size(), kept);
        // A cut keeps the inked rectangle whole, its last column and row included.
        if (kept != QSize(1000, 1400)) {
            QCOMPARE(scan.pixel(0, 0), qRgb(0, 0, 0));
            QCOMPARE(scan.pixel(scan.width() - 1, scan.height() - 1), qRgb(0, 0, 0));
        }
    }

    void blank_and_grey_scans()
    {
        // Nothing inked: nothing to measure the margins by, the image stays.
        QImage blank = white(900, 1300);
        trim_white_margins(blank);
        QCOMPARE(blank.size(), QSize(900, 1300));
        QVERIFY(ink_bounds(blank).isNull());

        // Grey scans are read as they are; 199 is ink, 200 is not.
        QImage grey(300, 400, QImage::Format_Grayscale8);
        grey.fill(200);
        grey.setPixel(150, 20, qRgb(199, 199, 199));
        QCOMPARE(ink_bounds(grey), QRect(150, 20, 1, 1));
        QImage tinted = white(300, 400);
        tinted.setPixel(7, 300, qRgb(255, 199, 255));
        tinted.setPixel(250, 301, qRgb(200, 200, 200));
        QCOMPARE(ink_bounds(tinted), QRect(7, 300, 1, 1));
    }

    void zones_of_points_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("zone");
        // Limits of an 849 x 1202 working image: 283, 566 and 601.
        QTest::newRow("on both first limits") << QPoint(283, 601) << 0;
        QTest::newRow("just right of X1") << QPoint(284, 601) << 1;
        QTest::newRow("on X2, just below Y1") << QPoint(566, 602) << 4;
        QTest::newRow("just right of X2") << QPoint(567, 0) << 2;
        QTest::newRow("bottom right") << QPoint(848, 1201) << 5;
        QTest::newRow("left of the sheet, below it") << QPoint(-5, 2000) << 3;
        QTest::newRow("above the sheet, right of it") << QPoint(900, -3) << 2;
    }
    void zones_of_points()
    {
        QFETCH(QPoint, point);
        QFETCH(int, zone);
        const working_geometry g = working_geometry_for(QSize(795, 1124));
        QCOMPARE(zone_of_point(g.x_limits, g.y_limits, point.x(), point.y()), zone);
    }

    void cut_written_over_the_scan()
    {
        const QSize sheet(800, 1100);
        const QImage scan = inked(800, 1100, QRect(20, 20, 700, 1000));
        const working_geometry g = working_geometry_for(sheet);
        QImage padded = padded_image(scan, g.offset_x, g.offset_y);

        // No ink in the border: exactly the sheet.
        QImage out;
        QPoint origin;
        crop_padded_image(scan, padded, out, g.offset_x, g.offset_y, &origin);
        QCOMPARE(origin, QPoint(g.offset_x, g.offset_y));
        QCOMPARE(out, scan);

        // A mark half in the left border: the cut starts at the mark and keeps the sheet's width.
        QPainter(&padded).fillRect(QRect(g.offset_x - 12, 400, 24, 24), Qt::black);
        crop_padded_image(scan, padded, out, g.offset_x, g.offset_y, &origin);
        QCOMPARE(origin, QPoint(g.offset_x - 12, g.offset_y));
        QCOMPARE(out.size(), sheet);
        QCOMPARE(out.pixel(0, 400 - g.offset_y), qRgb(0, 0, 0));

        // Ink past the right and bottom edges widens the cut there.
        QPainter(&padded).fillRect(QRect(g.offset_x + 805, g.offset_y + 1104, 3, 3), Qt::black);
        QCOMPARE(saved_frame(padded, sheet, g.offset_x, g.offset_y),
                 QRect(QPoint(g.offset_x - 12, g.offset_y), QPoint(g.offset_x + 807, g.offset_y + 1106)));
    }

    void mark_shapes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("s");
        QTest::addColumn<QRectF>("shape");
        QTest::newRow("round, 10") << 0 << 10 << QRectF(-10, -10, 20, 20);
        QTest::newRow("square, 11") << 1 << 11 << QRectF(-11, -11, 22, 22);
        QTest::newRow("reference, 10") << 2 << 10 << QRectF(-10, -5, 20, 10);
        QTest::newRow("reference, 11") << 2 << 11 << QRectF(-11, -5, 22, 11);
        QTest::newRow("ID, 10") << 3 << 10 << QRectF(-11.4, -4.15, 22.8, 8.3);
        QTest::newRow("ID, 11") << 3 << 11 << QRectF(-12.54, -4.565, 25.08, 9.13);
        QTest::newRow("answer, 11") << 4 << 11 << QRectF(-11, -5.5, 22, 11);
    }
    void mark_shapes()
    {
        QFETCH(int, kind);
        QFETCH(int, s);
        QFETCH(QRectF, shape);
        const QRectF r = mark_shape(kind, s);
        QVERIFY2(qAbs(r.left() - shape.left()) < 1e-9 && qAbs(r.top() - shape.top()) < 1e-9 &&
                     qAbs(r.width() - shape.width()) < 1e-9 && qAbs(r.height() - shape.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height())));
        // A size change keeps the centre; a round corner's centre is taken in whole pixels.
        const QPointF c = mark_shape_around(kind, 5, QPointF(100.7, 50.2)).center();
        const QPointF expected = kind == 0 ? QPointF(100, 50) : QPointF(100.7, 50.2);
        QVERIFY(qAbs(c.x() - expected.x()) < 1e-9 && qAbs(c.y() - expected.y()) < 1e-9);
    }

    void burnt_marks_are_black()
    {
        QImage working = white(200, 200);
        burn_marks(working, {{true, QRectF(20, 20, 40, 40)}, {false, QRectF(100, 100, 30, 15)}});
        QCOMPARE(working.pixel(40, 40), qRgb(0, 0, 0));
        QCOMPARE(working.pixel(22, 22), qRgb(255, 255, 255));  // outside the disc, inside its square
        QCOMPARE(working.pixel(129, 114), qRgb(0, 0, 0));
        QCOMPARE(working.pixel(140, 140), qRgb(255, 255, 255));

        rub_out(working, 40, 40, 10);
        QCOMPARE(working.pixel(40, 40), qRgb(255, 255, 255));
        QCOMPARE(working.pixel(40, 52), qRgb(0, 0, 0));
    }

    void cursor_pictures()
    {
        // R = 25, M = 10, zoom 1.
        const QImage round = cursor_picture(0, 25, 10, 1.0);
        QCOMPARE(round.size(), QSize(50, 50));
        QCOMPARE(round.pixel(25, 25), qRgb(0, 180, 0));  // the crosshair under the green disc
        QCOMPARE(round.pixel(25, 0), qRgba(0, 0, 0, 255));   // dotted guide
        QCOMPARE(alpha(round, 25, 1), 0);
        QCOMPARE(round.pixel(31, 31), kGreen);
        QCOMPARE(alpha(round, 33, 33), 0);  // outside the disc of radius 10

        const QImage square = cursor_picture(1, 25, 10, 1.0);
        QCOMPARE(square.size(), QSize(50, 50));
        QCOMPARE(square.pixel(33, 33), kGreen);
        QCOMPARE(alpha(square, 37, 37), 0);

        const QImage wide = cursor_picture(2, 25, 10, 1.0);
        QCOMPARE(wide.size(), QSize(50, 25));
        QCOMPARE(wide.pixel(25, 0), qRgba(0, 0, 0, 255));
        QCOMPARE(wide.pixel(0, 12), qRgba(0, 0, 0, 255));
        QCOMPARE(wide.pixel(30, 10), kGreen);
        QCOMPARE(alpha(wide, 30, 5), 0);
        QCOMPARE(alpha(wide, 37, 14), 0);

        const QImage id = cursor_picture(5, 25, 10, 1.0);
        QCOMPARE(id.size(), QSize(50, 25));
        QCOMPARE(id.pixel(20, 10), kGreen);
        QVERIFY(alpha(id, 36, 14) > 0);  // the ID mark is 2.28 M wide
        QCOMPARE(alpha(id, 20, 6), 0);   // and 0.83 M high

        const QImage rubber = cursor_picture(6, 25, 10, 1.0);
        QCOMPARE(rubber.pixel(31, 31), qRgba(255, 255, 255, 180));

        // Zoomed in far, the picture keeps its centre and is cut to 256 pixels.
        const QImage big = cursor_picture(0, 100, 40, 3.0);
        QCOMPARE(big.size(), QSize(256, 256));
        QCOMPARE(big.pixel(128, 128), qRgb(0, 180, 0));
        QCOMPARE(big.pixel(140, 140), kGreen);
        QVERIFY(cursor_picture(3, 25, 10, 1.0).isNull());
        QVERIFY(cursor_picture(0, 25, 10, 0.01).isNull());
    }

    void corner_overlay_of_points()
    {
        const QPoint none(-1000, -1000);
        corner_overlay o = corner_overlay_for({{100, 100}, {900, 100}, {100, 1300}, {900, 1300}, {500, 100}}, 10, 1000);
        QCOMPARE(o.edges, (std::vector<QLineF>{QLineF(100, 100, 900, 100), QLineF(900, 100, 900, 1300),
                                                QLineF(900, 1300, 100, 1300), QLineF(100, 1300, 100, 100)}));
        QCOMPARE(o.arms.size(), size_t(8));
        QCOMPARE(o.arms[2], QLineF(900, 100, 900, 130));  // top right: down, then left
        QCOMPARE(o.arms[3], QLineF(900, 100, 870, 100));
        QCOMPARE(o.discs, (std::vector<QRectF>{QRectF(100, 100, 20, 20), QRectF(880, 100, 20, 20),
                                                QRectF(100, 1280, 20, 20), QRectF(880, 1280, 20, 20)}));
        QCOMPARE(o.squares, std::vector<QRectF>{QRectF(490, 90, 20, 20)});

        // The bottom-right mark missing: its two edges and its marker go; a point
        // beyond the scene's width draws no edge.
        o = corner_overlay_for({{100, 100}, {1000, 100}, {100, 1300}, none, none}, 10, 1000);
        QCOMPARE(o.edges, std::vector<QLineF>{QLineF(100, 1300, 100, 100)});
        QCOMPARE(o.discs.size(), size_t(3));
        QVERIFY(o.squares.empty());
    }

    void sheet_lists()
    {
        // A name in both lists leaves the first one only.
        std::vector<QString> first{"a", "b", "c"}, skipped{"b", "d"};
        sheet_list_place place = take_sheet_name("b", first, skipped);
        QCOMPARE(place.list, 0);
        QCOMPARE(first, (std::vector<QString>{"a", "c"}));
        QCOMPARE(skipped, (std::vector<QString>{"b", "d"}));
        // Listed again by the re-correction: it stays where that put it.
        skipped.push_back("b");
        return_unlisted_name("b", place, first, skipped);
        QCOMPARE(first, (std::vector<QString>{"a", "c"}));

        // In neither list afterwards: back at its own place.
        first = {"a", "b", "c"};
        skipped = {"d", "e"};
        place = take_sheet_name("e", first, skipped);
        QCOMPARE(place.list, 1);
        place = take_sheet_name("b", first, skipped);
        return_unlisted_name("b", place, first, skipped);
        QCOMPARE(first, (std::vector<QString>{"a", "b", "c"}));
        QCOMPARE(take_sheet_name("z", first, skipped).list, -1);
        return_unlisted_name("z", {}, first, skipped);
        QCOMPARE(first.size() + skipped.size(), size_t(4));

        std::vector<struct_image_marks> marks{{"a", no_marks_found()}, {"b", no_marks_found()}};
        set_sheet_points(marks, "b", {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}});
        QCOMPARE(marks[1].vec_points[4], cv::Point(9, 10));
        QCOMPARE(marks[0].vec_points[0], cv::Point(-1000, -1000));
    }
};

QTEST_MAIN(TestMarksGeometry)
#include "test_marks_geometry.moc"
