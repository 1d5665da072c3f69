/*
 * Checks the matrix types built on cv::Mat: their shape, the errors they throw for a wrong source,
 * and who shares pixels after a copy or an assignment. The tests build small matrices, change them
 * through the wrappers and read them back partly through plain cv::Mat members. Sizes and
 * positions go in as x before y, whereas cv::Mat takes the row first.
 */
#include "recognition/nemba_matrix.h"
#include <QtTest>

class TestNembaMatrix : public QObject {
    Q_OBJECT
private slots:
    void size_and_zeros()
    {
        ImageMask mask(795, 1124);
        QCOMPARE(mask.rows, 1124);
        QCOMPARE(mask.cols, 795);
        QCOMPARE(mask.width(), 795);
        QCOMPARE(mask.height(), 1124);
        QCOMPARE(cv::countNonZero(mask), 0);
    }

    void type_checks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("three channels") << 0 << "Mask image must have 1 channel";
        QTest::newRow("16-bit") << 1 << "A Maks image  must have CV_8UC1 type";
        QTest::newRow("three dimensions") << 2 << "A Mask image must have x and y dimensions";
    }
    void type_checks()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const int sizes[3] = {4, 4, 4};
        const cv::Mat source = kind == 0 ? cv::Mat(4, 4, CV_8UC3, cv::Scalar::all(0))
                               : kind == 1 ? cv::Mat(4, 4, CV_16UC1, cv::Scalar(0))
                                           : cv::Mat(3, sizes, CV_8UC1, cv::Scalar(0));
        // Round 0 constructs from the bad source and round 1 assigns it, so both routes must
        // refuse it with the same text.
        for (int use = 0; use < 2; ++use) {
            ImageMask target(2, 2);
            // New masks are zeroed, so the 7 shows whether a refused assignment touched the
            // pixels.
            target.pixel(1, 1) = 7;
            try {
                if (use == 0)
                    ImageMask constructed(source);
                else
                    target = source;
                QFAIL("no exception");
            } catch (const NEMBAError &e) {
                QCOMPARE(QString(e.what()), message);
            }
            // A refused assignment leaves the target as it was.
            QCOMPARE(target.cols, 2);
            QCOMPARE(int(target.pixel(1, 1)), 7);
        }
    }

    void copy_clones_assignment_shares()
    {
        ImageMask a(10, 10);
        ImageMask copy(a);
        ImageMask shared;
        shared = a;
        // Written through the assigned mask, the 255 shows up in a, but not in the
        // copy-constructed one, which has its own buffer.
        shared.pixel(3, 4) = 255;
        QCOMPARE(int(a.pixel(3, 4)), 255);
        QCOMPARE(int(copy.pixel(3, 4)), 0);
        const uchar *buffer = a.data;
        // Self-assignment must keep the same buffer and its contents.
        a = a;
        QCOMPARE(a.data, buffer);
        QCOMPARE(int(a.pixel(3, 4)), 255);
        a = true;
        QCOMPARE(cv::countNonZero(a), 100);
        // Width 3, height 5; the earlier nonzero pixels must not survive.
        a.resize(3, 5);
        QCOMPARE(a.rows, 5);
        QCOMPARE(cv::countNonZero(a), 0);
    }

    void family_rules()
    {
        const cv::Mat grey(2, 2, CV_8UC1, cv::Scalar(0));
        try {
            ImageRGB rgb(grey);
            QFAIL("no exception");
        } catch (const NEMBAError &e) {
            QCOMPARE(QString(e.what()), QString("RGB image must have 3 channels"));
        }
        try {
            Mat_2D_float64 m(grey);
            QFAIL("no exception");
        } catch (const NEMBAError &e) {
            QCOMPARE(QString(e.what()), QString("Error in Mat_2D type"));
        }
        ImageRGB rgb(2, 2);
        rgb.fill(10, 20, 30);
        QCOMPARE(rgb.pixel(1, 1), cv::Vec3b(30, 20, 10));
        rgb.fill(cv::Scalar(1, 2, 300));
        // Values wrap instead of saturating: 300 is stored as 44, not 255.
        QCOMPARE(rgb.pixel(0, 0), cv::Vec3b(300 & 0xff, 2, 1));
        Mat_2D_float64 m(3, 2);
        m.fill(2.5);
        m.element(2, 1) = 4;
        // element(2, 1) is column 2, row 1, hence at(1, 2).
        QCOMPARE(m.at<double>(1, 2), 4.0);
        QCOMPARE(m.at<double>(0, 0), 2.5);
    }
};

QTEST_APPLESS_MAIN(TestNembaMatrix)
#include "test_nemba_matrix.moc"
