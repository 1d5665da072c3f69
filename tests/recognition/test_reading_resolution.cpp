// The scan brought to the reading's resolution: the sizes chosen, the
// row-by-row reduction by area against a whole-image one, and a JPEG decoded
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

// Each pixel's luminance, 0 where the scan filter blackens it: the rule
// pixel by pixel, as the reading luminance takes it before the reduction.
cv::Mat filtered_luminance(const cv::Mat &page)
{
    cv::Mat out(page.size(), CV_32FC1);
    for (int y = 0; y < page.rows; ++y)
        for (int x = 0; x < page.cols; ++x) {
            const cv::Vec3b p = page.at<cv::Vec3b>(y, x);
            const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
            const bool dropped = hi - lo > kColouredSpread || hi < kDarkLevel;
            out.at<float>(y, x) = dropped ? 0.f : float(0.299 * p[2] + 0.587 * p[1] + 0.114 * p[0]);
        }
    return out;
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
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("denominator");
        QTest::newRow("A4 at 300 dpi") << cv::Size(2480, 3508) << cv::Size(1653, 2338) << 3 << 2 << 1;
        QTest::newRow("A4 at 300 dpi, landscape") << cv::Size(3508, 2480) << cv::Size(2338, 1653) << 3 << 2 << 1;
        QTest::newRow("A4 at 200 dpi") << cv::Size(1654, 2339) << cv::Size(1654, 2339) << 1 << 1 << 1;
        QTest::newRow("A4 at 150 dpi") << cv::Size(1240, 1754) << cv::Size(1240, 1754) << 1 << 1 << 1;
        // Less than a quarter above: not worth a pass of its own.
        QTest::newRow("A4 at 240 dpi") << cv::Size(1984, 2806) << cv::Size(1984, 2806) << 1 << 1 << 1;
        QTest::newRow("A4 at 360 dpi") << cv::Size(2976, 4209) << cv::Size(1653, 2338) << 9 << 5 << 1;
        QTest::newRow("A4 at 600 dpi") << cv::Size(4960, 7016) << cv::Size(1653, 2338) << 3 << 1 << 2;
        QTest::newRow("cropped A4 at 400 dpi") << cv::Size(3150, 4455) << cv::Size(1680, 2376) << 15 << 8 << 2;
        // A wide scan the program has brought to 2500 across first.
        QTest::newRow("A4 at 2500 across") << cv::Size(2500, 3536) << cv::Size(1666, 2357) << 3 << 2 << 1;
        QTest::newRow("A4 at 1200 dpi") << cv::Size(9920, 14032) << cv::Size(1653, 2338) << 6 << 1 << 4;
    }
    void sizes()
    {
        QFETCH(cv::Size, scan);
        QFETCH(cv::Size, reading);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, denominator);
        QCOMPARE(reading_size(scan), reading);
        QCOMPARE(reading_ratio(scan).from, from);
        QCOMPARE(reading_ratio(scan).to, to);
        QCOMPARE(reduced_decode_denominator(scan), denominator);
        // What the decoder leaves still holds the reading's pixels.
        const cv::Size decoded((scan.width + denominator - 1) / denominator,
                               (scan.height + denominator - 1) / denominator);
        QVERIFY(std::min(decoded.width, decoded.height) * 20 >= kReadingWidth * 19 ||
                std::min(scan.width, scan.height) < kReadingWidth);
    }

    // Fed a row at a time, the reduction is the mean of each output pixel's
    // area, as a whole-image reduction by area gives it, at every ratio
    // (the usual ones have their own path); the rows and columns that make
    // no whole output pixel are left out.
    void row_reduction_is_by_area_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("3:2") << 3 << 2;
        QTest::newRow("3:1") << 3 << 1;
        QTest::newRow("2:1") << 2 << 1;
        QTest::newRow("9:5") << 9 << 5;
        QTest::newRow("5:4") << 5 << 4;
        QTest::newRow("7:1") << 7 << 1;
        QTest::newRow("15:8") << 15 << 8;
        QTest::newRow("17:8, above the vectors' sums") << 17 << 8;
    }
    void row_reduction_is_by_area()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        const cv::Mat page = test_page({1301, 1838});
        const reduction_ratio ratio{from, to};
        const cv::Size out(page.cols * to / from, page.rows * to / from);
        cv::Mat with_fourth;
        cv::cvtColor(page, with_fourth, cv::COLOR_BGR2BGRA);
        row_reducer reducer(page.size(), ratio);
        for (int y = 0; y < page.rows; ++y)
            reducer.take_row(with_fourth.ptr<uchar>(y));
        QCOMPARE(reducer.result().size(), out);
        // The same mean by area in floating point, over the pixels used.
        cv::Mat wide, exact, rounded;
        page(cv::Rect(0, 0, out.width * from / to + (out.width * from % to ? 1 : 0),
                      out.height * from / to + (out.height * from % to ? 1 : 0)))
            .convertTo(wide, CV_32FC3);
        cv::resize(wide, exact, cv::Size(0, 0), double(to) / from, double(to) / from, cv::INTER_AREA);
        exact(cv::Rect(cv::Point(0, 0), out)).convertTo(rounded, CV_8UC3);
        QVERIFY2(cv::norm(reducer.result(), rounded, cv::NORM_INF) <= 1, "not the mean of each pixel's area");
        // The reading luminance: the same mean of the luminance the filter
        // leaves each pixel (the page's coloured circles, dark lines and
        // noise below the level are blackened at the scan's own pixels).
        cv::Mat luminance;
        cv::resize(filtered_luminance(page)(cv::Rect(0, 0, wide.cols, wide.rows)), luminance, cv::Size(0, 0),
                   double(to) / from, double(to) / from, cv::INTER_AREA);
        luminance(cv::Rect(cv::Point(0, 0), out)).convertTo(rounded, CV_8UC1);
        QCOMPARE(reducer.reading().size(), out);
        QVERIFY2(cv::norm(reducer.reading(), rounded, cv::NORM_INF) <= 2, "not the mean of the filtered luminance");
    }

    // A 600-dpi scan that is no JPEG is reduced by area too: a grain of dark
    // specks a pixel across keeps its mean in every pixel of the reading,
    // where sampling one pixel in three would keep only the specks it hits.
    void whole_scans_reduced_by_area()
    {
        cv::Mat scan(7016, 4962, CV_8UC3, cv::Scalar::all(250));
        cv::Mat specks(scan.size(), CV_8UC1);
        cv::RNG(5).fill(specks, cv::RNG::UNIFORM, 0, 100);
        scan.setTo(cv::Scalar::all(150), specks < 30);
        scan.row(scan.rows - 1).setTo(cv::Scalar::all(0));  // a row that makes no whole pixel
        cv::Mat area;
        cv::resize(scan.rowRange(0, 7014), area, cv::Size(1654, 2338), 0, 0, cv::INTER_AREA);
        cv::Mat reading;
        QCOMPARE(bring_to_reading_size(scan, &reading), 3.0);
        QCOMPARE(scan.size(), area.size());
        QVERIFY(cv::norm(scan, area, cv::NORM_INF) <= 1);
        // The specks are below the filter's level at the scan's pixels, not
        // in their mean with the paper (about 220): the reading luminance
        // keeps them black, as dark as the scan's own size reads them.
        const double speck_share = cv::countNonZero(specks.rowRange(0, 7014).colRange(0, 4962) < 30) / (7014.0 * 4962);
        QVERIFY(std::fabs(cv::mean(scan)[0] - (250 - 100 * speck_share)) < 1);
        QVERIFY(std::fabs(cv::mean(reading)[0] - 250 * (1 - speck_share)) < 1);

        cv::Mat small = test_page({1300, 1837});
        QCOMPARE(bring_to_reading_size(small), 1.0);  // under a quarter above the reading's width
        QCOMPARE(small.size(), cv::Size(1300, 1837));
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
        const int d = reduced_decode_denominator(scan);
        const cv::Size decoded((scan.width + d - 1) / d, (scan.height + d - 1) / d);
        const reduction_ratio ratio = reading_ratio(decoded);
        QCOMPARE(read.size(), reading_size(decoded));
        QCOMPARE(read.type(), CV_8UC3);
        QCOMPARE(file_scale, d * ratio.scale());
        // The same picture as the whole decode averaged over the decoder's
        // blocks (the edge ones filled as the encoder fills them), then
        // reduced: the channels in OpenCV's order, nothing shifted.
        const cv::Mat whole = cv::imread(QFile::encodeName(path).toStdString(), cv::IMREAD_COLOR);
        cv::Mat reference;
        cv::copyMakeBorder(whole, reference, 0, (d - whole.rows % d) % d, 0, (d - whole.cols % d) % d,
                           cv::BORDER_REPLICATE);
        cv::resize(reference, reference, reference.size() / d, 0, 0, cv::INTER_AREA);
        reference = reference(cv::Rect(0, 0, read.cols * ratio.from / ratio.to, read.rows * ratio.from / ratio.to));
        cv::resize(reference, reference, read.size(), 0, 0, cv::INTER_AREA);
        QVERIFY2(cv::mean(cv::abs(read - reference) + cv::abs(reference - read))[0] < 3, "not the scan's picture");
        // Rows reduced as they are decoded come with their reading luminance.
        jpeg_file jpeg;
        QVERIFY(read_jpeg_file(path, jpeg));
        cv::Mat reading = cv::Mat::zeros(3, 3, CV_8UC1);
        QCOMPARE(decode_for_reading(jpeg, file_scale, &reading).size(), read.size());
        QCOMPARE(reading.empty(), !ratio.reduces());
        if (ratio.reduces())
            QCOMPARE(reading.size(), read.size());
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

    // Scans seen whole (too wide for the reading, or on their side) decode
    // as the image reader gives them, colour or grey, on the kept bytes.
    void wide_scans_decode_whole_on_kept_buffers()
    {
        QTemporaryDir dir;
        const cv::Size sizes[] = {{3400, 4800}, {3508, 2480}, {3100, 4380}};
        decode_buffers kept;
        const uchar *first = nullptr;
        for (int k = 0; k < 3; ++k) {
            const QString path = dir.filePath(QString("wide%1.jpg").arg(k));
            cv::Mat page = test_page(sizes[k]);
            if (k == 1)
                cv::cvtColor(page, page, cv::COLOR_BGR2GRAY);
            write_jpeg(page, path);
            jpeg_file jpeg;
            QVERIFY(read_jpeg_file(path, jpeg));
            const cv::Mat whole = decode_whole(jpeg, kept);
            cv::Mat read = cv::imread(QFile::encodeName(path).toStdString(), cv::IMREAD_UNCHANGED);
            if (read.channels() == 1)
                cv::cvtColor(read, read, cv::COLOR_GRAY2BGR);
            QCOMPARE(whole.size(), sizes[k]);
            QCOMPARE(whole.type(), CV_8UC3);
            QCOMPARE(cv::norm(whole, read, cv::NORM_INF), 0.0);
            if (!first)
                first = whole.data;
            QCOMPARE(whole.data, first);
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
