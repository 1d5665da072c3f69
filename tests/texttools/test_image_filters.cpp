// The image editor's filters, rotation and arithmetic, without widgets.
#include "app/core/safe_name.h"
#include "texttools/image_editor_rules.h"
#include "texttools/image_filters.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// (10, 20, 30, alpha 100), white, black, (128, 128, 128).
QImage two_by_two()
{
    // This format stores colour and alpha separately. A premultiplied one would round the channels
    // of the pixel with alpha 100, and the exact comparisons below would no longer hold.
    QImage img(2, 2, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(10, 20, 30, 100));
    img.setPixel(1, 0, qRgba(255, 255, 255, 255));
    img.setPixel(0, 1, qRgba(0, 0, 0, 255));
    img.setPixel(1, 1, qRgba(128, 128, 128, 255));
    return img;
}
}  // namespace

// Runs the image functions on small hand-made pictures and numbers and compares exact results. A
// slot whose name ends in _data fills a table, and Qt Test then runs the slot of the same name
// once per row. The slots share no state, so their order does not matter.
class TestImageFilters : public QObject {
    Q_OBJECT
private slots:
    void greyScaleKeepsAlpha()
    {
        const QImage out = grey_scale(two_by_two());
        // The grey is weighted: with qGray's weights it is (10 * 11 + 20 * 16 + 30 * 5) / 32 = 580
        // / 32 = 18 in whole numbers, where a plain average would give 20.
        QCOMPARE(out.pixel(0, 0), qRgba(18, 18, 18, 100));
        QCOMPARE(out.pixel(1, 0), qRgba(255, 255, 255, 255));
        QCOMPARE(out.pixel(0, 1), qRgba(0, 0, 0, 255));
    }
    void invertAndSwap()
    {
        const QImage inverted = invert_pixels(two_by_two());
        // The three colour channels become 255 minus themselves, so 10, 20, 30 turn into 245, 235,
        // 225. Alpha stays at 100; inverted as well it would be 155.
        QCOMPARE(inverted.pixel(0, 0), qRgba(245, 235, 225, 100));
        QCOMPARE(inverted.pixel(1, 0), qRgba(0, 0, 0, 255));
        const QImage swapped = rgb_swapped(two_by_two());
        QCOMPARE(swapped.pixel(0, 0), qRgba(30, 20, 10, 100));
        QCOMPARE(swapped.pixel(1, 1), qRgba(128, 128, 128, 255));
    }
    void sepiaTakesHueSaturationAndLuminance()
    {
        const QColor sepia = named_filter_colour(filter_colour_name(QStringLiteral("Colorize color=\"sepia\"")));
        QCOMPARE(sepia, QColor(162, 128, 101));
        const QImage out = colorize(two_by_two(), sepia);
        // Hue and saturation come from the filter colour, the value from the pixel: the grey 128
        // gives value 128.
        QCOMPARE(out.pixel(1, 1), QColor::fromHsv(sepia.hsvHue(), sepia.hsvSaturation(), 128).rgb());
        // White takes value 255; every pixel becomes opaque.
        QCOMPARE(out.pixel(1, 0), QColor::fromHsv(sepia.hsvHue(), sepia.hsvSaturation(), 255).rgb());
        QCOMPARE(qAlpha(out.pixel(0, 0)), 255);
    }
    void colourNames_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::newRow("double quotes") << "Colorize color=\"darkred\"" << "darkred";
        QTest::newRow("single quotes, any case") << "Colorize COLOR='blue'" << "blue";
        QTest::newRow("no suffix") << "navy" << "navy";
        // The match runs to the last quote in the text, so both colours come back as one name with
        // the inner quotes in it.
        QTest::newRow("greedy group") << "Colorize color=\"a\" color=\"b\"" << "a\" color=\"b";
    }
    void colourNames()
    {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QCOMPARE(filter_colour_name(filter), name);
    }
    void rotationDrawsIntoTheMiddleOfASquare()
    {
        QImage img(200, 100, QImage::Format_ARGB32);
        img.fill(Qt::blue);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                img.setPixel(x, y, qRgb(255, 0, 0));
        // The turned picture is 100 wide and 200 high. Centred in the square of side 200 it covers
        // x from 50 to 149, so x = 10 shows the white ground.
        const QImage out = rotated_square(img, 90);
        QCOMPARE(out.size(), QSize(200, 200));
        // Clockwise: the left (red) half comes to the top, the sides stay uncovered.
        QCOMPARE(QColor(out.pixel(100, 40)), QColor(Qt::red));
        QCOMPARE(QColor(out.pixel(100, 160)), QColor(Qt::blue));
        QCOMPARE(QColor(out.pixel(10, 100)), QColor(Qt::white));
        QCOMPARE(rotated_square(img, 0).pixel(10, 60), qRgb(255, 0, 0));
    }
    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << qint64(0) << "KB:0";
        QTest::newRow("one byte") << qint64(1) << "KB:1";
        // Bytes round up to whole KB, and 1024 KB still counts as KB. MB cuts off instead: 1025
        // KiB is just over 1 MiB and gives 1.
        QTest::newRow("1023") << qint64(1023) << "KB:1";
        QTest::newRow("1 MiB") << qint64(1048576) << "KB:1024";
        QTest::newRow("1025 KiB") << qint64(1025) * 1024 << "MB:1";
        QTest::newRow("1025 MiB") << qint64(1025) * 1024 * 1024 << "GB:1+";
        QTest::newRow("beyond 2 GiB") << qint64(3) * 1024 * 1024 * 1024 << "GB:1+";
    }
    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(image_size_text(bytes), text);
    }
    void pointsAndPens()
    {
        // A view point is divided by the zoom in percent: 100 * 100 / 50 = 200 and 40 * 100 / 50 =
        // 80.
        QCOMPARE(image_point(QPoint(100, 40), 50), QPoint(200, 80));
        QCOMPARE(image_point(QPoint(100, 40), 100), QPoint(100, 40));
        QCOMPARE(image_point(QPoint(100, 40), 200), QPoint(50, 20));
        QCOMPARE(crop_pen_width(49), 6);
        QCOMPARE(crop_pen_width(50), 4);
        QCOMPARE(crop_pen_width(81), 2);
        QCOMPARE(crop_pen_width(130), 2);
        QCOMPARE(crop_pen_width(131), 1);
    }
    void onlyFilesInsideTheFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("images"));
        const QString inside = dir.filePath("images/a.png");
        const QString outside = dir.filePath("a.png");
        for (const QString &p : {inside, outside}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString folder = dir.filePath("images") + "/";
        QVERIFY(lies_within(inside, folder));
        QVERIFY(!lies_within(outside, folder));
        // This path starts with the folder's text, so comparing the beginning alone would accept
        // it; the ".." has to be resolved first.
        QVERIFY(!lies_within(dir.filePath("images/../a.png"), folder));
        QVERIFY(!lies_within(inside, QString()));
        QVERIFY(lies_within(folder, folder));
        QVERIFY(lies_within(dir.filePath("images/new.png"), folder));
        // A link inside the folder to a file outside it is outside.
        QVERIFY(QFile::link(outside, dir.filePath("images/link.png")));
        QVERIFY(!lies_within(dir.filePath("images/link.png"), folder));
    }
};

// No GUI application is created; QImage and QColor work without one.
QTEST_GUILESS_MAIN(TestImageFilters)
#include "test_image_filters.moc"
