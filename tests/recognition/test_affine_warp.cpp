// Our bilinear affine warp against OpenCV's cv::warpAffine (INTER_LINEAR,
// BORDER_CONSTANT), byte for byte: random maps (turns, scales, shears, pure
// shifts and the scalings the alignment makes), sizes down to one pixel,
// sources that are views into wider images, one and three channels, the
// grey spread into three, borders other than white, and the warp taken
// a few rows at a time.
#include "recognition/affine_warp.h"
#include <QtTest>
#include <opencv2/imgproc.hpp>
#include <cmath>
#include <sys/mman.h>

class TestAffineWarp : public QObject {
    Q_OBJECT
private slots:
    void same_bytes_as_opencv()
    {
        cv::RNG rng(73);
        for (int trial = 0; trial < 4000; ++trial) {
            const int cn = rng.uniform(0, 2) ? 3 : 1;
            const bool tiny = rng.uniform(0, 4) == 0;
            const cv::Size from_size = tiny ? cv::Size(rng.uniform(1, 4), rng.uniform(1, 4))
                                            : cv::Size(rng.uniform(1, 300), rng.uniform(1, 300));
            const cv::Size to_size(rng.uniform(1, 300), rng.uniform(1, 300));
            cv::Mat wide(from_size.height, from_size.width + 7, CV_8UC(cn));
            rng.fill(wide, cv::RNG::UNIFORM, 0, 256);
            const cv::Mat from = rng.uniform(0, 3) == 0 ? wide.colRange(2, 2 + from_size.width)
                                                        : wide.colRange(0, from_size.width).clone();
            const double turn = rng.uniform(-3.2, 3.2), scale = std::exp(rng.uniform(-1.5, 1.5));
            cv::Matx23d map(scale * std::cos(turn), -scale * std::sin(turn) + rng.uniform(-0.3, 0.3),
                            rng.uniform(-100., 300.), scale * std::sin(turn),
                            scale * std::cos(turn) * rng.uniform(0.7, 1.3), rng.uniform(-100., 300.));
            switch (rng.uniform(0, 8)) {
            case 0:
                map = cv::Matx23d(double(to_size.width) / from_size.width, 0, 0, 0,
                                  double(to_size.height) / from_size.height, 0);
                break;
            case 1:
                map = cv::Matx23d(1, 0, rng.uniform(-3, 3), 0, 1, rng.uniform(-3, 3));
                break;
            case 2:
            case 3: {
                // A sheet's tilt and the alignment's scales, up or down.
                const double tilt = rng.uniform(-0.06, 0.06), s = std::exp(rng.uniform(-0.9, 0.4));
                map = cv::Matx23d(s * std::cos(tilt), -s * std::sin(tilt), rng.uniform(-20., 20.), s * std::sin(tilt),
                                  s * std::cos(tilt), rng.uniform(-20., 20.));
                break;
            }
            default:
                break;
            }
            const uchar border = rng.uniform(0, 3) ? 255 : uchar(rng.uniform(0, 256));
            cv::Mat expected;
            cv::warpAffine(from, expected, cv::Mat(map), to_size, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                           cv::Scalar::all(border));
            const bool spread = cn == 1 && rng.uniform(0, 2) == 0;
            if (spread)
                cv::cvtColor(expected, expected, cv::COLOR_GRAY2BGR);
            cv::Mat warped(to_size, CV_8UC(spread ? 3 : cn), cv::Scalar::all(7));
            warp_affine_linear(from, warped, map, border);
            QVERIFY2(cv::norm(expected, warped, cv::NORM_INF) == 0, qPrintable(QString("trial %1").arg(trial)));
            if (affine_rows::handles(from)) {
                // The same rows cut in random runs, each into a buffer of its own.
                const affine_rows rows(from, to_size.width, map, border);
                cv::Mat by_rows(to_size, warped.type(), cv::Scalar::all(7));
                for (int y = 0; y < to_size.height;) {
                    const int end = std::min(to_size.height, y + rng.uniform(1, 5));
                    cv::Mat run(end - y, to_size.width, warped.type());
                    rows.warp(run.data, run.step, run.channels(), y, end);
                    run.copyTo(by_rows.rowRange(y, end));
                    y = end;
                }
                QVERIFY2(cv::norm(expected, by_rows, cv::NORM_INF) == 0, qPrintable(QString("rows, trial %1").arg(trial)));
            }
        }
    }

    void same_bytes_at_the_alignment_sizes()
    {
        // A reading-size scan onto itself, the aligned image and the page, tilted a little.
        cv::RNG rng(2339);
        for (const int type : {CV_8UC1, CV_8UC3}) {
            for (const cv::Size to : {cv::Size(1654, 2339), cv::Size(1488, 2105), cv::Size(795, 1124)})
                for (const double turn : {-0.03, 0.0, 0.017}) {
                    cv::Mat scan(2339, 1654, type);
                    rng.fill(scan, cv::RNG::UNIFORM, 0, 256);
                    const double scale = double(to.width) / scan.cols;
                    const cv::Matx23d map(scale * std::cos(turn), -scale * std::sin(turn), -12.5,
                                          scale * std::sin(turn), scale * std::cos(turn), 7.25);
                    cv::Mat expected, warped(to, type);
                    cv::warpAffine(scan, expected, cv::Mat(map), to, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                                   cv::Scalar::all(255));
                    warp_affine_linear(scan, warped, map, 255);
                    QCOMPARE(cv::norm(expected, warped, cv::NORM_INF), 0.0);
                }
        }
    }

    void same_bytes_from_a_view_spanning_gigabytes()
    {
        // A narrow grey view into rows 1.1 MB apart, 2.2 GB in all: only its
        // own pages are ever touched. A quarter turn puts each pixel of a
        // block on its own source row, past 2 GiB from the first for most.
        const int rows = 2048, cols = 64;
        const size_t step = size_t(1100) * 1000, length = step * rows;
        void *memory = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        QVERIFY(memory != MAP_FAILED);
        const cv::Mat from(rows, cols, CV_8UC1, memory, step);
        cv::RNG rng(2048);
        rng.fill(from, cv::RNG::UNIFORM, 0, 256);
        const cv::Matx23d map(0, 1, 0, -1, 0, cols - 1);
        cv::Mat expected, warped(cols, rows, CV_8UC1);
        cv::warpAffine(from, expected, cv::Mat(map), warped.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                       cv::Scalar::all(255));
        warp_affine_linear(from, warped, map, 255);
        const double difference = cv::norm(expected, warped, cv::NORM_INF);
        munmap(memory, length);
        QCOMPARE(difference, 0.0);
    }
};

QTEST_APPLESS_MAIN(TestAffineWarp)
#include "test_affine_warp.moc"
