// Our cubic resize against OpenCV's cv::resize (INTER_CUBIC), byte for byte:
// random sizes down and up (to and from one pixel, single rows and columns,
// odd widths), sources that are views into wider images, one and three
// channels and the grey spread into three, contents that overshoot both
// ends of a byte, and the sizes the alignment resizes between.
#include "recognition/cubic_resize.h"
#include <QtTest>
#include <opencv2/imgproc.hpp>

namespace {

// Noise, black and white only (the kernel's overshoot saturates), or a ramp.
void fill(cv::Mat &image, cv::RNG &rng, int kind)
{
    rng.fill(image, cv::RNG::UNIFORM, 0, 256);
    if (kind == 1)
        cv::threshold(image, image, 127, 255, cv::THRESH_BINARY);
    else if (kind == 2)
        cv::GaussianBlur(image, image, cv::Size(7, 7), 3);
}

cv::Mat expected_of(const cv::Mat &from, const cv::Size &size, int channels)
{
    cv::Mat source = from, expected;
    if (channels != from.channels())
        cv::cvtColor(from, source, cv::COLOR_GRAY2BGR);
    cv::resize(source, expected, size, 0, 0, cv::INTER_CUBIC);
    return expected;
}

}  // namespace

class TestCubicResize : public QObject {
    Q_OBJECT
private slots:
    void same_bytes_as_opencv()
    {
        cv::RNG rng(795);
        for (int trial = 0; trial < 6000; ++trial) {
            const int cn = rng.uniform(0, 2) ? 3 : 1;
            const int out = cn == 1 && rng.uniform(0, 2) ? 3 : cn;
            auto side = [&] {
                switch (rng.uniform(0, 6)) {
                case 0:
                    return rng.uniform(1, 5);
                case 1:
                    return 1;
                default:
                    return rng.uniform(1, 400);
                }
            };
            const cv::Size from_size(side(), side()), to_size(side(), side());
            cv::Mat wide(from_size.height, from_size.width + 9, CV_8UC(cn));
            fill(wide, rng, rng.uniform(0, 3));
            const cv::Mat from = rng.uniform(0, 3) == 0 ? wide.colRange(3, 3 + from_size.width)
                                                        : wide.colRange(0, from_size.width).clone();
            cv::Mat resized(to_size, CV_8UC(out), cv::Scalar::all(7));
            resize_cubic(from, resized);
            const cv::Mat expected = expected_of(from, to_size, out);
            QVERIFY2(cv::norm(expected, resized, cv::NORM_INF) == 0,
                     qPrintable(QString("trial %1: %2x%3x%4 to %5x%6x%7")
                                    .arg(trial)
                                    .arg(from_size.width)
                                    .arg(from_size.height)
                                    .arg(cn)
                                    .arg(to_size.width)
                                    .arg(to_size.height)
                                    .arg(out)));
        }
    }

    void same_bytes_at_the_alignment_sizes()
    {
        // Scans at 150 and 200 dpi, and a little off them, onto the page.
        cv::RNG rng(1124);
        const cv::Size page(795, 1124);
        for (const cv::Size scan : {cv::Size(1654, 2339), cv::Size(1240, 1754), cv::Size(1700, 2200), cv::Size(1241, 1755)})
            for (const int kind : {0, 1, 2})
                for (const auto &[cn, out] : {std::pair{3, 3}, std::pair{1, 3}, std::pair{1, 1}}) {
                    cv::Mat from(scan, CV_8UC(cn));
                    fill(from, rng, kind);
                    cv::Mat resized(page, CV_8UC(out));
                    resize_cubic(from, resized);
                    QCOMPARE(cv::norm(expected_of(from, page, out), resized, cv::NORM_INF), 0.0);
                }
    }
};

QTEST_APPLESS_MAIN(TestCubicResize)
#include "test_cubic_resize.moc"
