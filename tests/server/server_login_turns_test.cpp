// Logins from many addresses, as the server shares its checks out: each
// address takes its turn, and a token is held only where it was refused.
#include "login_loads.h"
#include "server_fixture.h"

#include <QtTest>

#include <memory>
#include <vector>

class ServerLoginTurnsTest : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;

    std::unique_ptr<ServerProcess> server(const QString &name) { return server_of_two_teachers(_dir, name); }

private slots:
    void a_flood_from_many_addresses_keeps_no_earlier_program_out()
    {
        auto s = server(QStringLiteral("many addresses"));
        QVERIFY(s);
        QVERIFY(s->start());
        qint64 alone = alone_login_ms(*s, "teacher2", "pw two");
        QVERIFY(alone > 0);
        const int at_once = checks_at_once(s->log());
        QVERIFY(at_once > 0);
        // Made-up names without a token, from twenty other addresses, six
        // connections each: below any share of one address.
        constexpr int kAddresses = 20, kEach = 6;
        std::vector<std::unique_ptr<MadeUpNames>> flood;
        for (int a = 1; a <= kAddresses; ++a)
            flood.push_back(std::make_unique<MadeUpNames>(
                s->port(), kEach, QHostAddress(QStringLiteral("127.0.1.%1").arg(a))));
        QTRY_VERIFY_WITH_TIMEOUT(count_of(s->log(), "] password check of \"madeup") >= kAddresses * kEach,
                                 kFailureMs);
        // A teacher on the earlier program, from her own address: each check
        // that goes before hers is of another address, one each at most.
        QList<timed_login> logins;
        for (int k = 0; k < 6; ++k) {
            logins << log_in_timed(*s, "teacher2", "pw two");
            const int before = checks_begun_before(s->log(), logins.back().peer);
            const QString what = QStringLiteral("login %1: %2 ms, %3 checks first").arg(k).arg(logins.back().ms).arg(before);
            QVERIFY2(logins.back().in, qPrintable(what));
            QVERIFY2(before >= 0 && before <= kAddresses + at_once, qPrintable(what));
        }
        flood.clear();
        // And she was in within a check of each and her own, twice over: one
        // login alone is measured before and after, the slower taken, as the
        // machine's other work comes and goes.
        alone = qMax(alone, alone_login_ms(*s, "teacher2", "pw two"));
        for (int k = 0; k < logins.size(); ++k) {
            const QString what = QStringLiteral("login %1: %2 ms, alone %3 ms").arg(k).arg(logins[k].ms).arg(alone);
            qInfo("%s", qPrintable(what));
            QVERIFY2(logins[k].ms <= 2 * (kAddresses + 1) * alone, qPrintable(what));
        }
        s->stop();
        QCOMPARE(closed_in_a_login(s->log()), QStringList());
    }

    void a_copy_of_her_token_elsewhere_keeps_her_machine_in_data()
    {
        QTest::addColumn<bool>("also_without");
        QTest::newRow("the copy alone") << false;
        // The machine that holds the copy may leave it out too, side by side.
        QTest::newRow("with and without it") << true;
    }
    void a_copy_of_her_token_elsewhere_keeps_her_machine_in()
    {
        QFETCH(bool, also_without);
        auto s = server(QStringLiteral("copied token ") + QLatin1String(QTest::currentDataTag()));
        QVERIFY(s);
        constexpr int kBase = 200, kLongest = 800;
        QVERIFY(s->start({QStringLiteral("--refusal-delay"), QString::number(kBase),
                          QStringLiteral("--max-refusal-delay"), QString::number(kLongest)}));
        const QByteArray hers = WireClient::first_token(s->port(), "teacher1", "pw one");
        QVERIFY(!hers.isEmpty());
        // A copy of her machine's token guesses from one address, and a
        // guesser without one from another, side by side.
        const QByteArray copy = "127.0.0.2", plain = "127.0.0.3";
        QElapsedTimer guessing;
        guessing.start();
        // Leaving it out, the copy's machine guesses first when both may.
        std::unique_ptr<LiveClient> with_copy =
            guesser(s->port(), hers, QHostAddress(QString::fromLatin1(copy)), also_without ? 100 : 0);
        std::unique_ptr<LiveClient> without = guesser(s->port(), QByteArray(), QHostAddress(QString::fromLatin1(plain)));
        std::unique_ptr<LiveClient> copy_without;
        if (also_without)
            copy_without = guesser(s->port(), QByteArray(), QHostAddress(QString::fromLatin1(copy)));
        // Her machine logs in each time the copy's guess is being checked or
        // its refusal held back: in, every time.
        for (int k = 1; k <= 5; ++k) {
            QTRY_VERIFY_WITH_TIMEOUT(checks_from(s->log(), copy) >= k, kFailureMs);
            const timed_login l = log_in_timed(*s, "teacher1", "pw one", hers);
            QVERIFY2(l.in, qPrintable(QString::number(k)));
        }
        // Long enough for both to reach the longest delay, and for a copy
        // that got two checks per delay to show it.
        QTRY_VERIFY_WITH_TIMEOUT(checks_from(s->log(), plain) >= 8, kFailureMs);
        with_copy.reset();
        copy_without.reset();
        without.reset();
        s->stop();
        // The checks the server made, against what the rule allows in the
        // time they had: the copy's address, with it and without it, no more
        // than a guesser without it but for its own first, shorter delays;
        // each address has a lane's worth.
        const qint64 elapsed = guessing.elapsed();
        const int by_copy = checks_from(s->log(), copy), by_plain = checks_from(s->log(), plain);
        const int most = token_and_name_checks_within(elapsed, kBase, kLongest);
        const QString what = QStringLiteral("copy %1, without a token %2, in %3 ms: the rule allows %4, a lane %5")
                                 .arg(by_copy)
                                 .arg(by_plain)
                                 .arg(elapsed)
                                 .arg(most)
                                 .arg(lane_checks_within(elapsed, kBase, kLongest));
        qInfo("%s", qPrintable(what));
        QVERIFY2(by_copy >= 5 && by_copy <= most, qPrintable(what));
        QVERIFY2(by_plain <= lane_checks_within(elapsed, kBase, kLongest), qPrintable(what));
        QVERIFY(s->log().contains("[" + copy + ":"));
    }
};

QTEST_GUILESS_MAIN(ServerLoginTurnsTest)
#include "server_login_turns_test.moc"
