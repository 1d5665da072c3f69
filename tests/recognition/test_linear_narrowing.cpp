// The linear resize made row by row against cv::resize itself, byte for
// byte: random sizes up and down, every channel count, views, extremes.
#include "recognition/linear_narrowing.h"
#include <QtTest>
#include <opencv2/imgproc.hpp>

Q_DECLARE_METATYPE(cv::Size)

namespace {
// The source fed row by row, each result row taken as soon as it is ready.
cv::Mat streamed(const cv::Mat &src, const cv::Size &to, linear_narrowing &narrowing)
{
    narrowing.start(src.size(), to, src.channels());
    cv::Mat out(to, src.type());
    for (int y = 0; y < src.rows; ++y) {
        narrowing.take_row(src.ptr<uchar>(y));
        while (narrowing.row_ready())
            narrowing.make_row(out.ptr<uchar>(narrowing.rows_made()));
    }
    return narrowing.rows_made() == to.height ? out : cv::Mat();
}

cv::Mat opencv_resized(const cv::Mat &src, const cv::Size &to)
{
    cv::Mat out;
    cv::resize(src, out, to, 0, 0, cv::INTER_LINEAR);
    return out;
}

bool same(const cv::Mat &a, const cv::Mat &b)
{
    return !a.empty() && a.size == b.size && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

// Noise, flat extremes, or noise pushed to 0 and 255 (the sums' limits).
void fill(cv::Mat &m, cv::RNG &rng)
{
    switch (rng.uniform(0, 4)) {
    case 0: m.setTo(cv::Scalar::all(255)); break;
    case 1: rng.fill(m, cv::RNG::UNIFORM, 0, 256); break;
    case 2:
        rng.fill(m, cv::RNG::UNIFORM, 0, 2);
        m *= 255;
        break;
    default:
        rng.fill(m, cv::RNG::UNIFORM, 0, 256);
        cv::GaussianBlur(m, m, cv::Size(5, 5), 0);
    }
}
}  // namespace

class TestLinearNarrowing : public QObject {
    Q_OBJECT
private slots:
    void random_sizes_match_opencv()
    {
        cv::RNG rng(73);
        linear_narrowing narrowing;  // kept, as a worker keeps it
        int compared = 0;
        for (int i = 0; i < 4000; ++i) {
            const int cn = rng.uniform(1, 5);
            // Mostly small sides, some of 1, some long enough for every vector path.
            auto side = [&]() { return rng.uniform(0, 8) == 0 ? 1 : rng.uniform(1, rng.uniform(0, 4) ? 64 : 400); };
            const cv::Size from(side(), side());
            cv::Size to(side(), side());
            if (rng.uniform(0, 4) == 0)  // near the source's size, as a narrowing is
                to = cv::Size(std::max(1, from.width + rng.uniform(-3, 4)), std::max(1, from.height + rng.uniform(-3, 4)));
            // A view inside a wider image: rows apart by more than their width.
            cv::Mat whole(from.height + 2, from.width + rng.uniform(0, 5), CV_8UC(cn));
            fill(whole, rng);
            const cv::Mat src = whole(cv::Rect(whole.cols - from.width, 1, from.width, from.height));
            if (!linear_narrowing::follows(from, to))
                continue;
            const cv::Mat expected = opencv_resized(src, to), got = streamed(src, to, narrowing);
            if (!same(got, expected))
                QFAIL(qPrintable(QStringLiteral("%1x%2 -> %3x%4, %5 channels differ")
                                     .arg(from.width).arg(from.height).arg(to.width).arg(to.height).arg(cn)));
            ++compared;
        }
        QVERIFY(compared > 3500);
    }

    // The sizes a 600-dpi scan meets: its half decode widened to the narrowed width.
    void scan_sizes_match_opencv_data()
    {
        QTest::addColumn<cv::Size>("from");
        QTest::addColumn<cv::Size>("to");
        QTest::newRow("600 dpi A4 half") << cv::Size(2481, 3508) << cv::Size(2500, 3535);
        QTest::newRow("wider, narrowed") << cv::Size(3100, 4385) << cv::Size(2500, 3536);
        QTest::newRow("one row") << cv::Size(3100, 1) << cv::Size(2500, 1);
        QTest::newRow("one column") << cv::Size(1, 300) << cv::Size(1, 301);
    }
    void scan_sizes_match_opencv()
    {
        QFETCH(cv::Size, from);
        QFETCH(cv::Size, to);
        cv::RNG rng(600);
        cv::Mat src(from, CV_8UC3);
        fill(src, rng);
        linear_narrowing narrowing;
        QVERIFY(same(streamed(src, to, narrowing), opencv_resized(src, to)));
    }

    // Both sides halved exactly: cv::resize averages by area there, which this does not follow.
    void exact_halving_is_not_followed()
    {
        QVERIFY(!linear_narrowing::follows({200, 100}, {100, 50}));
        QVERIFY(linear_narrowing::follows({200, 101}, {100, 50}));
        QVERIFY(linear_narrowing::follows({200, 100}, {100, 100}));
    }
};

QTEST_APPLESS_MAIN(TestLinearNarrowing)
#include "test_linear_narrowing.moc"
