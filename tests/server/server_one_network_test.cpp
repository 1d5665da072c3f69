// Addresses as the server counts them: every rule it keeps per address (the
// refusal delays, the token lanes, the caps, the turns of the checks) takes
// an IPv6 /64 as one source and an IPv4-mapped address as its IPv4 one. On
// the real server, clients come from two addresses of one /64 in a network
// the test makes, where the system lets it.
#include "server/login_source.h"
#include "tests/support/own_network.h"
#include "login_loads.h"
#include "server_fixture.h"

#include <QtTest>

#include <memory>
#include <vector>

class ServerOneNetworkTest : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;
    bool _own_network = false;
    QString _why;

    // Her machine on ::1, others on further addresses of ::/64.
    static QHostAddress at(int last) { return QHostAddress(QStringLiteral("::%1").arg(last)); }
    std::unique_ptr<ServerProcess> server(const QString &name, const QStringList &options)
    {
        auto s = server_of_two_teachers(_dir, name);
        if (s && !s->start(QStringList{QStringLiteral("--listen"), QStringLiteral("::")} + options))
            return nullptr;
        return s;
    }

private slots:
    void initTestCase() { _own_network = enter_own_network({at(2), at(3), at(4)}, _why); }

    void addresses_as_sources_data()
    {
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("IPv4, each address") << "127.0.1.1" << "127.0.1.2" << false;
        QTest::newRow("IPv4 taken as IPv6") << "::ffff:127.0.1.1" << "127.0.1.1" << true;
        QTest::newRow("IPv4s taken as IPv6") << "::ffff:127.0.1.1" << "::ffff:127.0.1.2" << false;
        QTest::newRow("one IPv6 /64") << "2001:db8:1:2::1" << "2001:db8:1:2:ffff:ffff:ffff:fffe" << true;
        QTest::newRow("the next /64") << "2001:db8:1:2::1" << "2001:db8:1:3::1" << false;
        QTest::newRow("loopback and its /64") << "::1" << "::2" << true;
        QTest::newRow("loopback and IPv4's") << "::1" << "127.0.0.1" << false;
    }
    void addresses_as_sources()
    {
        QFETCH(QString, one);
        QFETCH(QString, other);
        QFETCH(bool, same);
        QCOMPARE(login_source(QHostAddress(one)) == login_source(QHostAddress(other)), same);
    }

    void her_machine_beside_a_guesser_on_her_network()
    {
        if (!_own_network)
            QSKIP(qPrintable(_why));
        constexpr int kBase = 100, kLongest = 1600;
        auto s = server(QStringLiteral("her network"),
                        {QStringLiteral("--refusal-delay"), QString::number(kBase), QStringLiteral("--max-refusal-delay"),
                         QString::number(kLongest), QStringLiteral("--login-timeout"), QStringLiteral("3600")});
        QVERIFY(s);
        // The guesser's address is not hers, but its network is: her
        // earlier program waits for its delays, her machine never.
        her_machine_beside_a_guesser(*s, at(1), at(2), kBase, kLongest);
    }

    void a_guesser_on_two_addresses_of_a_network_is_one_lane()
    {
        if (!_own_network)
            QSKIP(qPrintable(_why));
        constexpr int kBase = 100, kLongest = 400;
        auto s = server(QStringLiteral("one lane"), {QStringLiteral("--refusal-delay"), QString::number(kBase),
                                                     QStringLiteral("--max-refusal-delay"), QString::number(kLongest)});
        QVERIFY(s);
        // Side by side, and each starting afresh when it could.
        std::vector<std::unique_ptr<LiveClient>> guessers;
        for (const int last : {2, 3})
            guessers.push_back(guesser(s->port(), QByteArray(), at(last)));
        constexpr int kChecks = 7;
        QTRY_VERIFY_WITH_TIMEOUT(count_of(s->log(), "password check of \"teacher1\" begins") >= kChecks, kFailureMs);
        guessers.clear();
        s->stop();
        // One check, its refusal answered, only then the next, from either
        // address; the delay doubling across them.
        bool alternate = false;
        const QList<int> delays = answered_delays(s->log(), "[::", alternate);
        QVERIFY2(alternate && delays.size() >= kChecks - 1 && doubling(delays, kBase, kLongest), s->log().constData());
        QVERIFY(s->log().contains("[::2:") && s->log().contains("[::3:") && s->log().contains("login not checked"));
    }

    void its_connections_share_one_cap()
    {
        if (!_own_network)
            QSKIP(qPrintable(_why));
        auto s = server(QStringLiteral("one cap"), {QStringLiteral("--max-unauthenticated-per-address"), QStringLiteral("2")});
        QVERIFY(s);
        // Connections that send nothing, from three addresses of the network:
        // the third takes the place of the first.
        std::vector<std::unique_ptr<LiveClient>> idle;
        for (const int last : {2, 3, 4}) {
            idle.push_back(std::make_unique<LiveClient>(s->port(), at(last)));
            QVERIFY(s->wait_for_log("[::" + QByteArray::number(last) + ":"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(idle.front()->closed, kFailureMs);
        QCOMPARE(payload_of(idle.front()->items, "CLOSING"), QByteArray("ADDRESS_FULL"));
        QVERIFY(!idle[1]->closed && !idle[2]->closed);
        QVERIFY(s->log().contains("disconnecting: too many connections from this address: 2 not logged in"));
    }
};

QTEST_GUILESS_MAIN(ServerOneNetworkTest)
#include "server_one_network_test.moc"
