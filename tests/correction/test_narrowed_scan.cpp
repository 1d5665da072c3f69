// A 600-dpi JPEG narrowed as it is decoded: the file written over it and the
// scan it is read as, byte for byte those of narrowing the halved decode
// whole; a failed write, or a file cut short or corrupt, leaves the file and
// reads the same.
#include "app/core/scan_originals.h"
#include "app/image_helpers.h"
#include "correction/folder_run.h"
#include "correction/narrowed_scan.h"
#include "tests/support/hostile_images.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {
// Soft tones, lines and noise, 600 dpi wide (the decoder halves it).
cv::Mat wide_page()
{
    cv::Mat page(6400, 4800, CV_8UC3);
    cv::RNG rng(600);
    rng.fill(page, cv::RNG::UNIFORM, 0, 256);
    cv::GaussianBlur(page, page, cv::Size(0, 0), 4);
    for (int y = 60; y < page.rows; y += 97)
        cv::line(page, {0, y}, {page.cols, y + 31}, cv::Scalar(20, 30, 200), 5);
    return page;
}

QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool same(const cv::Mat &a, const cv::Mat &b)
{
    return a.size == b.size && a.type() == b.type() && (a.empty() || cv::norm(a, b, cv::NORM_INF) == 0);
}

// The scan read and the file left, by one way or the other.
struct narrowed {
    cv::Mat scan, reading;
    double scale = 0;
    QByteArray file;
};

// The scan read by `way` from `path`, and the file it left there.
template <class Way>
narrowed read_by(const QString &path, Way way)
{
    jpeg_file jpeg;
    narrowed n;
    if (!read_jpeg_file(path, jpeg))
        return n;
    decode_buffers buffers;
    n.scan = way(jpeg, buffers, n).clone();
    n.reading = n.reading.clone();
    n.file = read_all(path);
    return n;
}

narrowed streamed(const QString &path)
{
    return read_by(path, [&](const jpeg_file &jpeg, decode_buffers &buffers, narrowed &n) {
        return decode_narrowed(jpeg, path, buffers, n.scale, &n.reading);
    });
}

// The halved decode narrowed whole by cv::resize, written back, then reduced.
narrowed whole(const QString &path)
{
    return read_by(path, [&](const jpeg_file &jpeg, decode_buffers &buffers, narrowed &n) {
        const cv::Mat decoded = decode_divided(jpeg, 2, buffers).clone();
        const cv::Mat narrowed_scan = reduce_decoded_width(decoded, jpeg.size, path);
        return reduce_for_reading(narrowed_scan, n.scale, buffers, &n.reading);
    });
}
}  // namespace

class TestNarrowedScan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(cv::imwrite(QFile::encodeName(dir_.filePath("page.jpg")).toStdString(), wide_page(),
                            {cv::IMWRITE_JPEG_QUALITY, 90}));
        original_ = read_all(dir_.filePath("page.jpg"));
        QVERIFY(!original_.isEmpty());
    }

    void reads_and_writes_as_narrowed_whole()
    {
        const QString a = dir_.filePath("a/scan.jpg"), b = dir_.filePath("b/scan.jpg");
        for (const QString &p : {a, b})
            QVERIFY(QDir().mkpath(QFileInfo(p).path()) && QFile::copy(dir_.filePath("page.jpg"), p));
        const narrowed got = streamed(a), expected = whole(b);
        QVERIFY(!expected.scan.empty() && expected.scale > 1);
        QVERIFY(same(got.scan, expected.scan));
        QVERIFY(same(got.reading, expected.reading));
        QCOMPARE(got.scale, expected.scale);
        QVERIFY(expected.file != original_);
        QVERIFY(got.file == expected.file);
        // The original is kept before the scan is written over.
        QVERIFY(read_all(original_scans_folder(dir_.filePath("a/")) + "scan.jpg") == original_);
    }

    // Where the original cannot be kept the scan stays as it came, and the sheet reads the same.
    void failed_write_leaves_the_scan()
    {
        const QString folder = dir_.filePath("blocked/"), path = folder + "scan.jpg";
        QVERIFY(QDir().mkpath(folder) && QFile::copy(dir_.filePath("page.jpg"), path));
        QFile blocker(original_scans_folder(folder).chopped(1));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const narrowed got = streamed(path);
        QVERIFY(got.file == original_);
        const QString free_path = dir_.filePath("free/scan.jpg");
        QVERIFY(QDir().mkpath(dir_.filePath("free")) && QFile::copy(dir_.filePath("page.jpg"), free_path));
        const narrowed written = streamed(free_path);
        QVERIFY(!got.scan.empty());
        QVERIFY(same(got.scan, written.scan));
        QVERIFY(same(got.reading, written.reading));
    }

    // A file the decoder could not read whole (its end cut off, or a marker
    // in its data) is read as before but never written over.
    void damaged_scan_is_read_not_written_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("name");
        QTest::newRow("cut short") << 0 << "scan.jpg";
        QTest::newRow("marker in the data") << 1 << "scan.jpg";
        // Named as another format, it is narrowed whole: the same rule holds.
        QTest::newRow("cut short, named .png") << 0 << "scan.png";
    }
    void damaged_scan_is_read_not_written()
    {
        QFETCH(int, damage);
        QFETCH(QString, name);
        QByteArray bytes = original_;
        if (damage == 0)
            bytes.truncate(bytes.size() * 7 / 10);
        else
            bytes.replace(bytes.size() / 2, 2, QByteArray("\xff\xd9", 2));
        const QString a = dir_.filePath(QString("damaged%1%2a/").arg(damage).arg(name.right(3)) + name);
        const QString b = dir_.filePath(QString("damaged%1%2b/").arg(damage).arg(name.right(3)) + name);
        for (const QString &p : {a, b}) {
            QVERIFY(QDir().mkpath(QFileInfo(p).path()));
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        }
        const narrowed got = streamed(a), expected = whole(b);
        QVERIFY(!got.scan.empty());
        QVERIFY(same(got.scan, expected.scan));
        QVERIFY(same(got.reading, expected.reading));
        QVERIFY(got.file == bytes);
        QVERIFY(!QFileInfo::exists(original_scans_folder(QFileInfo(a).path() + "/") + name));
    }

    // A scan decoded whole to be turned or narrowed (too wide for a halved
    // decode, or on its side): written over when read whole, read the same
    // way but left as it came when cut short.
    void whole_decode_writes_only_a_whole_file_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QSize>("read");
        QTest::addColumn<bool>("kept_buffers");  // a worker's; none when sheets are corrected again
        for (const bool kept : {true, false}) {
            const char *by = kept ? "" : ", no kept buffers";
            QTest::addRow("too wide, whole%s", by) << QSize(4000, 5200) << false << QSize(2500, 3250) << kept;
            QTest::addRow("too wide, cut short%s", by) << QSize(4000, 5200) << true << QSize(2500, 3250) << kept;
            QTest::addRow("on its side, whole%s", by) << QSize(2600, 1900) << false << QSize(1900, 2600) << kept;
            QTest::addRow("on its side, cut short%s", by) << QSize(2600, 1900) << true << QSize(1900, 2600) << kept;
        }
    }
    void whole_decode_writes_only_a_whole_file()
    {
        QFETCH(QSize, size);
        QFETCH(bool, cut);
        QFETCH(QSize, read);
        QFETCH(bool, kept_buffers);
        std::vector<uchar> encoded;
        QVERIFY(cv::imencode(".jpg", wide_page()(cv::Rect(0, 0, size.width(), size.height())), encoded));
        QByteArray bytes(reinterpret_cast<const char *>(encoded.data()), qsizetype(encoded.size()));
        if (cut)
            bytes.truncate(bytes.size() * 7 / 10);
        const QString folder =
            dir_.filePath(QString("whole_%1/").arg(QTest::currentDataTag()).replace(' ', '_').remove(','));
        QVERIFY(QDir().mkpath(folder));
        QFile f(folder + "scan.jpg");
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        decode_buffers buffers;
        buffers.data_lost = !cut;  // what a sheet before left must not count
        QString name = QStringLiteral("scan.jpg");
        double scale = 0;
        cv::Mat reading;
        const cv::Mat scan =
            load_scan_for_correction(folder, name, false, &scale, kept_buffers ? &buffers : nullptr, &reading);
        QCOMPARE(QSize(scan.cols, scan.rows), read);
        QCOMPARE(read_all(folder + "scan.jpg") == bytes, cut);
        QCOMPARE(QFileInfo::exists(original_scans_folder(folder) + "scan.jpg"), !cut);
    }

    // Some encoders leave a baseline scan's spectral bytes zero: libjpeg
    // warns, and decodes it whole as ever. It is written over as any other.
    void baseline_with_zero_scan_parameters_is_written_over()
    {
        QByteArray bytes = original_;
        const qsizetype sos = bytes.indexOf(QByteArray("\xff\xda", 2));
        QVERIFY(sos > 0);
        bytes[sos + 5 + 2 * uchar(bytes[sos + 4]) + 1] = 0;  // the last coefficient, 63
        const QString folder = dir_.filePath("zero_scan_parameters/");
        QVERIFY(QDir().mkpath(folder));
        QFile f(folder + "scan.jpg");
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        const QString plain = dir_.filePath("zero_scan_parameters_plain/scan.jpg");
        QVERIFY(QDir().mkpath(QFileInfo(plain).path()) && QFile::copy(dir_.filePath("page.jpg"), plain));
        const narrowed got = streamed(folder + "scan.jpg");
        QVERIFY(same(got.scan, streamed(plain).scan));
        QVERIFY(got.file != bytes);
        QVERIFY(read_all(original_scans_folder(folder) + "scan.jpg") == bytes);
    }

    // A 1200-dpi scan of one scan, past the pixels a decode makes at its own
    // size, is decoded at a quarter and narrowed as a 600-dpi one at a half.
    void scan_of_1200_dpi_is_narrowed()
    {
        cv::Mat page(14032, 9922, CV_8UC1, cv::Scalar(255));
        for (int y = 200; y < page.rows; y += 400)
            cv::line(page, {0, y}, {page.cols, y + 60}, cv::Scalar(0), 9);
        std::vector<uchar> encoded;
        QVERIFY(cv::imencode(".jpg", page, encoded));
        page.release();
        const QString folder = dir_.filePath("dpi1200/");
        QVERIFY(QDir().mkpath(folder));
        QFile f(folder + "scan.jpg");
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(reinterpret_cast<const char *>(encoded.data()),
                                                        qint64(encoded.size())) == qint64(encoded.size()));
        f.close();
        QString name = QStringLiteral("scan.jpg");
        double scale = 0;
        unread_file why;
        const cv::Mat scan = load_scan_for_correction(folder, name, false, &scale, nullptr, nullptr, &why);
        QVERIFY2(!scan.empty(), qPrintable(why.detail));
        QVERIFY(QFileInfo::exists(original_scans_folder(folder) + "scan.jpg"));
        jpeg_file narrowed;
        QVERIFY(read_jpeg_file(folder + "scan.jpg", narrowed));
        QCOMPARE(narrowed.size, reduced_image_size(cv::Size(9922, 14032)));
    }

    // A progressive 600-dpi scan is narrowed and written over as any other;
    // one whose scans libjpeg finds inconsistent (its last repeated) is read
    // but left as it came; one of more scans than a decode takes is not
    // decoded at all.
    void progressive_scans_data()
    {
        QTest::addColumn<int>("repeats");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("written");
        QTest::newRow("normal progression") << 0 << true << true;
        QTest::newRow("last scan repeated twice") << 2 << true << false;
        QTest::newRow("last scan repeated 300 times") << 300 << false << false;
    }
    void progressive_scans()
    {
        QFETCH(int, repeats);
        QFETCH(bool, read);
        QFETCH(bool, written);
        if (progressive_.isEmpty())
            progressive_ = hostile::progressive_jpeg(wide_page());
        QByteArray bytes = progressive_;
        if (repeats > 0)
            bytes = hostile::progressive_jpeg(wide_page(), repeats);
        const QString folder = dir_.filePath(QString("progressive%1/").arg(repeats));
        QVERIFY(QDir().mkpath(folder));
        QFile f(folder + "scan.jpg");
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        QString name = QStringLiteral("scan.jpg");
        double scale = 0;
        unread_file why;
        const cv::Mat scan = load_scan_for_correction(folder, name, false, &scale, nullptr, nullptr, &why);
        QCOMPARE(!scan.empty(), read);
        QCOMPARE(read_all(folder + "scan.jpg") != bytes, written);
        QCOMPARE(QFileInfo::exists(original_scans_folder(folder) + "scan.jpg"), written);
        if (!read) {
            QCOMPARE(int(why.reason), int(unread_reason::too_many_scans));
            QCOMPARE(why.detail, QString::number(repeats + 10));
        }
    }

private:
    QByteArray progressive_;
    QTemporaryDir dir_;
    QByteArray original_;
};

QTEST_APPLESS_MAIN(TestNarrowedScan)
#include "test_narrowed_scan.moc"
