// The scan brought to the reading's resolution: the sizes chosen, the
// row-by-row reduction against a whole-image one, and a JPEG decoded
// straight to that size.
#include "recognition/reading_resolution.h"
#include "recognition/scan_jpeg.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

Q_DECLARE_METATYPE(cv::Size)

namespace {
// Text-like detail at every scale: soft gradients, thin lines and noise.
cv::Mat test_page(const cv::Size &size)
{
    cv::Mat page(size, CV_8UC3);
    cv::RNG rng(7);
    rng.fill(page, cv::RNG::UNIFORM, 0, 256);
    cv::GaussianBlur(page, page, cv::Size(0, 0), 3);
    for (int y = 40; y < size.height; y += 37)
        cv::line(page, {0, y}, {size.width, y + 9}, cv::Scalar(20, 30, 40), 2);
    for (int x = 25; x < size.width; x += 51)
        cv::circle(page, {x, size.height / 2}, 14, cv::Scalar(250, 240, 10), 3);
    return page;
}

double max_difference(const cv::Mat &a, const cv::Mat &b)
{
    double most = 0;
    cv::minMaxLoc(cv::abs(a - b) + cv::abs(b - a), nullptr, &most);
    return most;
}

void write_jpeg(const cv::Mat &image, const QString &path)
{
    QVERIFY(cv::imwrite(QFile::encodeName(path).toStdString(), image, {cv::IMWRITE_JPEG_QUALITY, 92}));
}
}  // namespace

class TestReadingResolution : public QObject {
    Q_OBJECT
private slots:
    void sizes_data()
    {
        QTest::addColumn<cv::Size>("scan");
        QTest::addColumn<cv::Size>("reading");
        QTest::addColumn<int>("denominator");
        QTest::newRow("A4 at 300 dpi") << cv::Size(2480, 3508) << cv::Size(1654, 2340) << 1;
        QTest::newRow("A4 at 300 dpi, landscape") << cv::Size(3508, 2480) << cv::Size(2340, 1654) << 1;
        QTest::newRow("A4 at 200 dpi") << cv::Size(1654, 2339) << cv::Size(1654, 2339) << 1;
        QTest::newRow("A4 at 150 dpi") << cv::Size(1240, 1754) << cv::Size(1240, 1754) << 1;
        // Less than a quarter above: not worth a pass of its own.
        QTest::newRow("A4 at 240 dpi") << cv::Size(1984, 2806) << cv::Size(1984, 2806) << 1;
        QTest::newRow("A4 at 600 dpi") << cv::Size(4960, 7016) << cv::Size(1654, 2340) << 2;
        QTest::newRow("cropped A4 at 400 dpi") << cv::Size(3150, 4455) << cv::Size(1654, 2339) << 2;
        QTest::newRow("A4 at 1200 dpi") << cv::Size(9920, 14032) << cv::Size(1654, 2340) << 4;
    }
    void sizes()
    {
        QFETCH(cv::Size, scan);
        QFETCH(cv::Size, reading);
        QFETCH(int, denominator);
        QCOMPARE(reading_size(scan), reading);
        QCOMPARE(reduced_decode_denominator(scan), denominator);
        // What the decoder leaves still holds the reading's pixels.
        const cv::Size decoded((scan.width + denominator - 1) / denominator,
                               (scan.height + denominator - 1) / denominator);
        QVERIFY(std::min(decoded.width, decoded.height) * 20 >= kReadingWidth * 19 ||
                std::min(scan.width, scan.height) < kReadingWidth);
    }

    // Fed a row at a time, the reduction is the one a whole-image warp with
    // the same map makes: the strips leave no seam.
    void row_reduction_is_seamless()
    {
        const cv::Mat page = test_page({1300, 1837});
        const cv::Size to(1000, 1413);
        row_reducer reducer(page.size(), to);
        for (int y = 0; y < page.rows; ++y)
            reducer.take_row(page.ptr<uchar>(y));
        const double sx = double(page.cols) / to.width, sy = double(page.rows) / to.height;
        const cv::Matx23d map(sx, 0, 0.5 * sx - 0.5, 0, sy, 0.5 * sy - 0.5);
        cv::Mat whole;
        cv::warpAffine(page, whole, map, to, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
        QCOMPARE(reducer.result().size(), to);
        QVERIFY2(max_difference(reducer.result(), whole) <= 1, "a seam between strips");
        cv::Mat resized;
        cv::resize(page, resized, to, 0, 0, cv::INTER_LINEAR);
        QVERIFY(cv::mean(cv::abs(reducer.result() - resized) + cv::abs(resized - reducer.result()))[0] < 0.5);

        cv::Mat in_place = page.clone();
        const double scale = bring_to_reading_size(in_place);
        QCOMPARE(scale, 1.0);  // under a quarter above the reading's width
        QCOMPARE(in_place.size(), page.size());
    }

    void jpeg_decoded_to_the_reading_size_data()
    {
        QTest::addColumn<cv::Size>("scan");
        QTest::newRow("300 dpi: whole decode, rows reduced") << cv::Size(2480, 3508);
        QTest::newRow("400 dpi: the decoder halves it") << cv::Size(3307, 4677);
        QTest::newRow("200 dpi: as it is") << cv::Size(1654, 2339);
    }
    void jpeg_decoded_to_the_reading_size()
    {
        QFETCH(cv::Size, scan);
        QTemporaryDir dir;
        const QString path = dir.filePath("scan.jpg");
        write_jpeg(test_page(scan), path);
        cv::Size header;
        QVERIFY(jpeg_size(path, header));
        QCOMPARE(header, scan);

        double file_scale = 0;
        const cv::Mat read = load_jpeg_for_reading(path, file_scale);
        QCOMPARE(read.size(), reading_size(scan));
        QCOMPARE(read.type(), CV_8UC3);
        QCOMPARE(file_scale, double(scan.width) / read.cols);
        // The same picture as the whole decode averaged over the decoder's
        // blocks (the edge ones filled as the encoder fills them), then
        // reduced: the channels in OpenCV's order, nothing shifted.
        const cv::Mat whole = cv::imread(QFile::encodeName(path).toStdString(), cv::IMREAD_COLOR);
        const int d = reduced_decode_denominator(scan);
        cv::Mat reference;
        cv::copyMakeBorder(whole, reference, 0, (d - whole.rows % d) % d, 0, (d - whole.cols % d) % d,
                           cv::BORDER_REPLICATE);
        cv::resize(reference, reference, reference.size() / d, 0, 0, cv::INTER_AREA);
        cv::resize(reference, reference, read.size(), 0, 0, cv::INTER_AREA);
        QVERIFY2(cv::mean(cv::abs(read - reference) + cv::abs(reference - read))[0] < 3, "not the scan's picture");
    }

    // Scans of mixed sizes decoded one after another on one set of buffers:
    // each reads as a fresh decode reads it, and once the largest has been
    // seen no decode takes new memory.
    void kept_buffers_decode_as_fresh_ones()
    {
        QTemporaryDir dir;
        const cv::Size sizes[] = {{2480, 3508}, {1654, 2339}, {1240, 1754}, {2480, 3508}, {1240, 1754}};
        decode_buffers kept;
        const uchar *first_reduced = nullptr, *first_whole = nullptr;
        for (int k = 0; k < 5; ++k) {
            const QString path = dir.filePath(QString("scan%1.jpg").arg(k));
            write_jpeg(test_page(sizes[k]), path);
            jpeg_file jpeg;
            QVERIFY(read_jpeg_file(path, jpeg));
            double kept_scale = 0, fresh_scale = 0;
            const cv::Mat read = decode_for_reading(jpeg, kept_scale, kept);
            const cv::Mat fresh = decode_for_reading(jpeg, fresh_scale);
            QCOMPARE(read.size(), fresh.size());
            QCOMPARE(kept_scale, fresh_scale);
            QCOMPARE(max_difference(read, fresh), 0.0);
            const bool reduced = kept_scale != 1.0;
            const uchar *&first = reduced ? first_reduced : first_whole;
            if (!first)
                first = read.data;
            QCOMPARE(read.data, first);
        }
    }

    void no_jpeg_or_a_broken_one_gives_nothing()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath("scan.png");
        QVERIFY(cv::imwrite(QFile::encodeName(png).toStdString(), test_page({400, 560})));
        const QString broken = dir.filePath("broken.jpg");
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xFF\xD8\xFF\xC0\x00\x11", 6) + QByteArray(200, '\x5A'));
        f.close();
        for (const QString &path : {png, broken, dir.filePath("missing.jpg")}) {
            cv::Size size;
            double scale = 0;
            QVERIFY2(!jpeg_size(path, size), qPrintable(path));
            QVERIFY2(load_jpeg_for_reading(path, scale).empty(), qPrintable(path));
            QCOMPARE(scale, 1.0);
        }
    }
};

QTEST_GUILESS_MAIN(TestReadingResolution)
#include "test_reading_resolution.moc"
