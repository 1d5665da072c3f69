// The header of a sheet: where the logo is pasted and where the title goes
// beside it, with the sheet font pinned to the one the system resolves.
#include "sheet_fixture.h"
#include "app/core/text_helpers.h"
#include "sheets/sheet_state.h"
#include "sheets/sheet_text.h"
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Draws exam sheets with plain red logos of several proportions and reads pixels back to see where
// the logo and the title landed. Each case saves its logo as a PNG in a temporary directory shared
// by the tests, draws the sheet with draw_exam and probes the resulting image. The title is
// located by its grey ink, which a red logo cannot be mistaken for. The font is checked before
// anything else, because the ink measurements depend on it. Two further tests cover measuring a
// text's width and looking up and decoding the sheet's texts.
class test_sheet_header : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void logo_placement_data();
    void logo_placement();
    void title_placement_data();
    void title_placement();
    void text_pixel_width_edges();
    void sheet_texts_through_catalogue();

private:
    QTemporaryDir dir;
    QString logo(int w, int h);
};

namespace {
struct ink_span {
    // If no ink is found, left stays 100000 and right stays -1, so checking that right is greater
    // than left also rejects an empty span.
    int left = 100000, right = -1, bottom = -1;
};

// Grey title ink right of the logo, below the corner marks and above the student
// box (sheets without grids).
ink_span title_ink(const QImage &image, int from_x)
{
    ink_span s;
    for (int y = 22; y < 70; ++y)
        for (int x = from_x; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Equal channels below 200 keep grey and black ink and drop both the white paper and
            // the pure red logo.
            if (c.red() == c.green() && c.green() == c.blue() && c.red() < 200) {
                s.left = std::min(s.left, x);
                s.right = std::max(s.right, x);
                s.bottom = std::max(s.bottom, y);
            }
        }
    return s;
}
}  // namespace

QString test_sheet_header::logo(int w, int h)
{
    // The size is the file name, so asking for the same size again overwrites the file with the
    // same picture.
    const QString path = dir.filePath(QStringLiteral("logo_%1x%2.png").arg(w).arg(h));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    image.save(path);
    return path;
}

void test_sheet_header::initTestCase()
{
    // When initTestCase fails, QtTest skips the tests, so an unusable directory or another font
    // does not show up as puzzling pixel errors.
    QVERIFY(dir.isValid());
    // The ink widths below are those of the program's own Arial, on every machine.
    QCOMPARE(QFontInfo(sheet_font(15, true)).family(), QStringLiteral("Liberation Sans"));
}

void test_sheet_header::logo_placement_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QRect>("placed");
    // Logos end up 50 high with their proportions kept, so 600x100 becomes 300x50. Centred on 155
    // it would start at x 5; it starts at 25 instead.
    QTest::newRow("wide, from x 25") << 600 << 100 << QRect(25, 20, 300, 50);
    QTest::newRow("square, centred on 155") << 100 << 100 << QRect(130, 20, 50, 50);
    // 20x10 grows to 100x50, and 155 - 50 gives the left edge 105.
    QTest::newRow("small, scaled up to 50 high") << 20 << 10 << QRect(105, 20, 100, 50);
}

void test_sheet_header::logo_placement()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QRect, placed);
    exam_sheet_case c;
    c.logo = logo(w, h);
    const exam_sheet_result r = draw_exam(c);
    const QColor red(255, 0, 0);
    QCOMPARE(r.image.pixelColor(placed.topLeft()), red);
    // QRect counts its right and bottom as the last pixels inside: 179 and 69 for the square logo.
    // The probes below at x 129, x 180 and y 70 are therefore the first ones outside.
    QCOMPARE(r.image.pixelColor(placed.bottomRight()), red);
    QVERIFY(r.image.pixelColor(placed.left() - 1, placed.center().y()) != red);
    QVERIFY(r.image.pixelColor(placed.right() + 1, placed.center().y()) != red);
    QVERIFY(r.image.pixelColor(placed.center().x(), placed.bottom() + 1) != red);
    // Logos never reach the mask.
    QCOMPARE(int(r.mask.at<uchar>(placed.center().y(), placed.center().x())), 255);
}

void test_sheet_header::title_placement_data()
{
    QTest::addColumn<QString>("logo_size");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("centred");
    QTest::newRow("no logo, short") << "" << "Physics" << true;
    QTest::newRow("wide logo, short") << "600x100" << "Physics" << true;
    QTest::newRow("wide logo, long") << "600x100" << "Final examination of theoretical physics"
                                     << false;
    QTest::newRow("square logo, long") << "100x100" << "Final examination of theoretical physics"
                                       << true;
    QTest::newRow("square logo, very long")
        << "100x100"
        << QStringLiteral("on ").repeated(60).trimmed() << false;
}

void test_sheet_header::title_placement()
{
    QFETCH(QString, logo_size);
    QFETCH(QString, title);
    QFETCH(bool, centred);
    exam_sheet_case c;
    c.id = c.code = c.group = 0;
    c.title = title;
    int logo_right = 0;
    if (!logo_size.isEmpty()) {
        const QStringList wh = logo_size.split('x');
        c.logo = logo(wh[0].toInt(), wh[1].toInt());
        // The first column past the logo, taken from the placements tested above: 130 + 50 for the
        // square one, 25 + 300 for the wide one. The ink scan starts here.
        logo_right = wh[0].toInt() == wh[1].toInt() ? 180 : 325;
    }
    const exam_sheet_result r = draw_exam(c);
    const ink_span ink = title_ink(r.image, logo_right);
    QVERIFY(ink.right > ink.left);
    if (centred) {
        // 397 is half of the 794 page width: a title that fits is centred on the page, not on the
        // space left beside the logo.
        QVERIFY2(qAbs((ink.left + ink.right) / 2 - 397) <= 3,
                 qPrintable(QStringLiteral("%1..%2").arg(ink.left).arg(ink.right)));
    } else {
        // Left-aligned 20 units past the logo, wrapped before the page's edge.
        QVERIFY2(ink.left >= logo_right + 20 && ink.left <= logo_right + 24,
                 qPrintable(QString::number(ink.left)));
        QVERIFY2(ink.right < 794, qPrintable(QString::number(ink.right)));
    }
}

void test_sheet_header::text_pixel_width_edges()
{
    const QFont font = sheet_font(15, true);
    QCOMPARE(text_pixel_width(QString(), font, QPen(Qt::black)), 0);
    // Spaces give this large negative number and not 0, so code that adds a width to a position
    // has to handle blank texts first.
    QCOMPARE(text_pixel_width(QStringLiteral("   "), font, QPen(Qt::black)), -99999999);
    const int one = text_pixel_width(QStringLiteral("MMMM"), font, QPen(Qt::black));
    const int two = text_pixel_width(QStringLiteral("MMMMMMMM"), font, QPen(Qt::black));
    QVERIFY(one > 30);
    QVERIFY(qAbs(two - 2 * one) < 12);
}

void test_sheet_header::sheet_texts_through_catalogue()
{
    // Texts arrive as their UTF-8 bytes, one per character.
    const QString fisica = QStringLiteral("F\u00edsica");
    // The accented letter takes two bytes in UTF-8, so six letters go in as seven characters and
    // must come back as six.
    QCOMPARE(sheet_text(utf8_as_latin1(fisica)), fisica);
    QCOMPARE(sheet_text(QStringLiteral("NamE")), QStringLiteral("NamE"));
    QTranslator spanish;
    QVERIFY(spanish.load(QStringLiteral(":/myresources/trans_es.qm")));
    QCoreApplication::installTranslator(&spanish);
    QCOMPARE(sheet_text(QStringLiteral("NamE")), QStringLiteral("Nombre"));
    // Installing a catalogue must not disturb the decoding of a text that it leaves as it is.
    QCOMPARE(sheet_text(utf8_as_latin1(fisica)), fisica);
    QCoreApplication::removeTranslator(&spanish);
}

QTEST_MAIN(test_sheet_header)
#include "test_sheet_header.moc"
