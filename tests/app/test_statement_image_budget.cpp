// The pictures a teacher really has (a page scan, a camera's photo, a
// transparent drawing, pictures carrying large colour profiles) kept by a
// statement within its bytes, as sharp on the printed page as those allow.
#include "app/core/decode_limits.h"
#include "app/core/globals.h"
#include "app/core/wire_constants.h"
#include "app/file_helpers.h"
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "app/pdf_export.h"
#include "app/statement_image_budget.h"
#include "tests/support/teacher_pictures.h"
#include <QBuffer>
#include <QColorSpace>
#include <QColorTransform>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtEndian>
#include <QtTest>

namespace {
// An ICC profile of the named space padded past its tags to `bytes`, its
// header's size set to match, with bytes no compression shrinks.
QByteArray padded_profile(QColorSpace::NamedColorSpace space, int bytes)
{
    QByteArray icc = QColorSpace(space).iccProfile();
    QRandomGenerator random(9);
    while (icc.size() < bytes)
        icc.append(char(random.bounded(256)));
    qToBigEndian(quint32(icc.size()), icc.data());
    return icc;
}

// A GIF of an image of 256 colours, each pixel coded on its own: a clear
// code every 250 pixels keeps the codes nine bits wide.
QByteArray palette_gif(const QImage &image)
{
    const auto le16 = [](int v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF)); };
    QByteArray out = "GIF89a" + le16(image.width()) + le16(image.height());
    out += char(0xF7);  // a global table of 256 colours
    out += QByteArray(2, '\0');
    for (int i = 0; i < 256; ++i) {
        const QRgb c = image.color(i);
        out += char(qRed(c));
        out += char(qGreen(c));
        out += char(qBlue(c));
    }
    out += char(0x2C) + le16(0) + le16(0) + le16(image.width()) + le16(image.height()) + char(0);
    out += char(8);
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        for (count += 9; count >= 8; count -= 8) {
            data += char(bits & 0xFF);
            bits >>= 8;
        }
    };
    qint64 n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x, ++n) {
            if (n % 250 == 0)
                put(256);
            put(image.constScanLine(y)[x]);
        }
    put(257);
    if (count > 0)
        data += char(bits & 0xFF);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out += char(block.size()) + block;
    }
    return out + char(0) + char(0x3B);
}

QByteArray file_bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class TestStatementImageBudget : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        __QS_path_user_statement_images = dir.filePath(QStringLiteral("images")) + QLatin1Char('/');
        QVERIFY(QDir().mkpath(__QS_path_user_statement_images));
    }
    void pictures_within_the_budget_data();
    void pictures_within_the_budget();
    void colours_of_a_profile_kept_in_the_pixels();
    void pictures_within_the_bytes_kept_whole_data();
    void pictures_within_the_bytes_kept_whole();
};

void TestStatementImageBudget::pictures_within_the_budget_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("profile");       // bytes of an Adobe RGB profile carried, 0 none
    QTest::addColumn<bool>("asks");         // whether the teacher is asked to let it be scaled
    QTest::addColumn<int>("least_ppi");     // on the printed page, at least
    QTest::addColumn<bool>("transparent");  // kept so
    const QImage scan = page_scan(11);
    QTest::newRow("page scanned at 300 dpi, 1.5 MB") << scan << QByteArray("jpg") << 92 << 0 << true << 200 << false;
    QTest::newRow("the same scan as PNG") << scan << QByteArray("png") << -1 << 0 << true << 200 << false;
    QTest::newRow("camera photo of 6000 x 6000") << photo(6000, 6000, 40) << QByteArray("jpg") << 90 << 0 << true
                                                 << 150 << false;
    QTest::newRow("transparent drawing of 1800 x 1300")
        << transparent_drawing(1800, 1300) << QByteArray("png") << -1 << 0 << true << 72 << true;
    // Past the bytes only by the profile: the pixels go whole, unasked.
    const QImage small = photo(1000, 800, 30);
    for (const int mb10 : {3, 6, 10, 30})
        QTest::addRow("photo of 1000 x 800 with a profile of %d.%d MB", mb10 / 10, mb10 % 10)
            << small << QByteArray("jpg") << 90 << mb10 * 100000 << false << 1000 * 72 / 587 << false;
    QTest::newRow("a drawing with a profile of 3 MB")
        << transparent_drawing(500, 400) << QByteArray("png") << -1 << 3000000 << false << 72 << true;
}

// Each is stored within the statement's bytes, never fewer pixels than it
// shows, its profile turned into its pixels and gone from the file; the
// printed resolution and the stored size go to the log as a table.
void TestStatementImageBudget::pictures_within_the_budget()
{
    QFETCH(QImage, image);
    QFETCH(QByteArray, format);
    QFETCH(int, quality);
    QFETCH(int, profile);
    QFETCH(bool, asks);
    QFETCH(int, least_ppi);
    QFETCH(bool, transparent);
    if (profile > 0)
        image.setColorSpace(QColorSpace::fromIccProfile(padded_profile(QColorSpace::AdobeRgb, profile)));
    const QString source = dir.filePath(QStringLiteral("source.") + QString::fromLatin1(format));
    QVERIFY(image.save(source, format.constData(), quality));
    const qint64 source_bytes = QFileInfo(source).size();
    const image_facts facts = inspect_image(file_bytes(source));
    QVERIFY2(facts.icc_bytes >= profile, qPrintable(QString::number(facts.icc_bytes)));
    QCOMPARE(facts.icc_bytes > 0, profile > 0);
    QStringList questions;
    set_message_hook([&](const MessageRequest &m) {
        questions << m.text;
        return int(QMessageBox::Ok);
    });
    QString name;
    QSize own;
    const statement_image_intake took = take_statement_image_file(source, name, &own);
    set_message_hook(nullptr);
    QCOMPARE(took, statement_image_intake::stored);
    QCOMPARE(!questions.isEmpty(), asks);
    QCOMPARE(own, image.size());
    const QString stored = __QS_path_user_statement_images + name;
    const QByteArray kept_bytes = file_bytes(stored);
    QImageReader reader(stored);
    const QImage kept = reader.read();
    QVERIFY(!kept.isNull());
    const QSize shown = statement_image_shown(own);
    const qreal ppi = kept.width() / (shown.width() / 72.0);
    qInfo("%-48s %5d x %-5d %5lld KB -> %4d x %-4d %4lld KB %-4s %4.0f ppi", QTest::currentDataTag(), own.width(),
          own.height(), (source_bytes + 999) / 1000, kept.width(), kept.height(),
          (qint64(kept_bytes.size()) + 999) / 1000, qPrintable(image_kind_name(inspect_image(kept_bytes).kind)), ppi);
    QVERIFY(kept_bytes.size() <= kStatementImageBytes);
    QCOMPARE(inspect_image(kept_bytes).icc_bytes, 0);
    // Its upload, a PNG of its pixels with its name, fits the server's image block.
    QByteArray upload;
    QBuffer device(&upload);
    QImage named = kept;
    named.setText(QStringLiteral("name"), name);
    QVERIFY(device.open(QIODevice::WriteOnly) && named.save(&device, "PNG"));
    QVERIFY2(upload.size() + 64 <= wire::max_image_block_bytes, qPrintable(QString::number(upload.size())));
    QVERIFY2(kept.width() >= shown.width() && kept.height() >= shown.height(), "stored smaller than it shows");
    QVERIFY2(ppi >= least_ppi, qPrintable(QString::number(ppi)));
    // Never more than print resolution, nor its own pixels.
    QVERIFY(kept.width() <= statement_image_size(own).width());
    QCOMPARE(kept.hasAlphaChannel() && has_transparency(kept), transparent);
    QCOMPARE(qAbs(qreal(kept.width()) / kept.height() - qreal(own.width()) / own.height()) < 0.01, true);
    // Printed as a statement shows it, for a look (ZORVIK_PICTURE_SHOTS).
    const QString shots = qEnvironmentVariable("ZORVIK_PICTURE_SHOTS");
    if (!shots.isEmpty()) {
        QTextDocument page;
        page.setHtml(QStringLiteral("<p>%1</p><p><img src=\"%2\" width=\"%3\" height=\"%4\" /></p>")
                         .arg(QString::fromLatin1(QTest::currentDataTag()), stored)
                         .arg(shown.width())
                         .arg(shown.height()));
        QVERIFY(print_document_pdf(page, shots + QLatin1Char('/') +
                                             QString::fromLatin1(QTest::currentDataTag()).left(20) + ".pdf"));
    }
    QVERIFY(QFile::remove(stored));
}

// A profile's colours reach the page: a patch in Adobe RGB is stored as the
// sRGB colour it stands for, whether the picture went whole or was re-encoded
// smaller; one without a profile keeps its own values.
void TestStatementImageBudget::colours_of_a_profile_kept_in_the_pixels()
{
    const QColor adobe(40, 190, 60);
    const QColor expected = QColorSpace(QColorSpace::AdobeRgb).transformationToColorSpace(QColorSpace::SRgb).map(adobe);
    QVERIFY2(qAbs(expected.red() - adobe.red()) + qAbs(expected.green() - adobe.green()) +
                     qAbs(expected.blue() - adobe.blue()) > 20,
             qPrintable(expected.name()));
    for (const int profile : {0, 3000000}) {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(adobe);
        if (profile > 0)
            image.setColorSpace(QColorSpace::fromIccProfile(padded_profile(QColorSpace::AdobeRgb, profile)));
        const QString source = dir.filePath(QStringLiteral("patch.png"));
        QVERIFY(image.save(source));
        set_message_hook([](const MessageRequest &) { return int(QMessageBox::Ok); });
        QString name;
        QCOMPARE(take_statement_image_file(source, name), statement_image_intake::stored);
        set_message_hook(nullptr);
        const QImage kept(__QS_path_user_statement_images + name);
        const QColor got = kept.pixelColor(400, 300);
        const QColor want = profile > 0 ? expected : adobe;
        QVERIFY2(qAbs(got.red() - want.red()) <= 2 && qAbs(got.green() - want.green()) <= 2 &&
                     qAbs(got.blue() - want.blue()) <= 2,
                 qPrintable(QStringLiteral("%1: %2 for %3").arg(profile).arg(got.name(), want.name())));
        QVERIFY(!kept.colorSpace().isValid() || kept.colorSpace() == QColorSpace(QColorSpace::SRgb));
        QVERIFY(QFile::remove(__QS_path_user_statement_images + name));
    }
}

void TestStatementImageBudget::pictures_within_the_bytes_kept_whole_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("suffix");  // of the file's name
    // Its file just within the bytes: encoded again at any good quality it
    // would pass them.
    QTest::newRow("phone photo at quality 75, 496 KB") << photo(1600, 1200, 50) << QByteArray("jpg") << 75 << "jpg";
    // A JPEG named as a PNG goes by what it holds.
    QTest::newRow("phone photo named .png") << photo(1600, 1200, 40) << QByteArray("jpg") << 75 << "png";
    // A drawing of 256 colours, grained as a dithered one is: its palette
    // holds each pixel in one byte, where its colours would take three.
    QImage palette(560, 560, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours << qRgb(i, (i * 7) % 256, 255 - i);
    palette.setColorTable(colours);
    QRandomGenerator random(4);
    for (int y = 0; y < palette.height(); ++y)
        for (int x = 0; x < palette.width(); ++x)
            palette.scanLine(y)[x] = uchar(random.bounded(256));
    QTest::newRow("palette drawing of 560 x 560 as PNG") << palette << QByteArray("png") << -1 << "png";
    QTest::newRow("the same drawing as a GIF") << palette << QByteArray("gif") << -1 << "gif";
}

// A picture whose file is within the statement's bytes and its pixels within
// a page is taken unasked and kept with all its pixels: a PNG or a JPEG as
// the bytes it came as, a GIF or a JPEG named as a PNG as whichever kind
// holds them within the bytes.
void TestStatementImageBudget::pictures_within_the_bytes_kept_whole()
{
    QFETCH(QImage, image);
    QFETCH(QByteArray, format);
    QFETCH(int, quality);
    QFETCH(QString, suffix);
    const QString source = dir.filePath(QStringLiteral("whole.") + suffix);
    if (format == "gif") {
        QFile gif(source);
        QVERIFY(gif.open(QIODevice::WriteOnly) && gif.write(palette_gif(image)) > 0);
    } else {
        QVERIFY(image.save(source, format.constData(), quality));
    }
    const qint64 bytes = QFileInfo(source).size();
    QVERIFY2(bytes <= kStatementImageBytes && bytes > 300000, qPrintable(QString::number(bytes)));
    QStringList questions;
    set_message_hook([&](const MessageRequest &m) {
        questions << m.text;
        return int(QMessageBox::Ok);
    });
    QString name;
    const statement_image_intake took = take_statement_image_file(source, name);
    set_message_hook(nullptr);
    QCOMPARE(took, statement_image_intake::stored);
    QCOMPARE(questions, QStringList());
    const QString stored = __QS_path_user_statement_images + name;
    QCOMPARE(QImageReader(stored).size(), image.size());
    QVERIFY(QFileInfo(stored).size() <= kStatementImageBytes);
    if (format != "gif" && QString::fromLatin1(format) == suffix)
        QVERIFY2(file_bytes(stored) == file_bytes(source), "encoded again");
    QVERIFY(QFile::remove(stored));
}

QTEST_MAIN(TestStatementImageBudget)
#include "test_statement_image_budget.moc"
