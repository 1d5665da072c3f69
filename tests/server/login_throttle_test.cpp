// The refusal delays of one key, in process.
#include "server/login_throttle.h"

#include <QtTest>

class LoginThrottleTest : public QObject {
    Q_OBJECT
private slots:
    void a_wait_pushed_far_ahead_still_holds_data()
    {
        QTest::addColumn<int>("refusals");
        // A few refusals, and as many as a name's many token lanes may add
        // after its wait, each of the longest delay: past what an int of
        // milliseconds holds.
        QTest::newRow("a few") << 3;
        QTest::newRow("weeks ahead") << 4000;
    }
    void a_wait_pushed_far_ahead_still_holds()
    {
        QFETCH(int, refusals);
        constexpr int kLongest = 600000;
        LoginThrottle throttle(kLongest, kLongest);
        const QString key = LoginThrottle::key(QStringLiteral("teacher1"), QStringLiteral("127.0.0.1"));
        for (int k = 0; k < refusals; ++k)
            QCOMPARE(throttle.refusal_delay_ms(key), kLongest);
        const qint64 ahead = qint64(refusals) * kLongest;
        QVERIFY2(throttle.wait_left_ms(key) >= qMin<qint64>(ahead - 60000, std::numeric_limits<int>::max() / 2),
                 qPrintable(QString::number(throttle.wait_left_ms(key))));
    }
};

QTEST_GUILESS_MAIN(LoginThrottleTest)
#include "login_throttle_test.moc"
