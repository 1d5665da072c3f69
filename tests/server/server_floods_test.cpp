// Floods of connections and of wrong passwords: a good client is still
// served, and as soon as there is room.
#include "server_fixture.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {
using Clients = std::vector<std::unique_ptr<WireClient>>;

// Clients connected to `port`, each having sent a login; none waits for a reply.
Clients connect_many(quint16 port, int count, const QByteArray &user, const QByteArray &password)
{
    Clients clients;
    for (int k = 0; k < count; ++k) {
        clients.push_back(std::make_unique<WireClient>());
        clients.back()->connect_to(port);
        if (!user.isEmpty())
            clients.back()->send_login(user, password);
    }
    return clients;
}

// How many other sessions were open when the server began the session of
// `client`, from the order of its log; -1 when it ended without one.
int open_when_served(ServerProcess &server, WireClient &client)
{
    const QByteArray line = "[127.0.0.1:" + QByteArray::number(client.socket().localPort()) + "] connected\n";
    if (!server.wait_for_log(line))
        return -1;
    const QByteArray before = server.log().left(server.log().indexOf(line));
    return count_of(before, "] connected\n") - count_of(before, " disconnected\n");
}
}  // namespace

class ServerFloodsTest : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;

    std::unique_ptr<ServerProcess> server(const QString &name)
    {
        auto s = std::make_unique<ServerProcess>(_dir.filePath(name + QStringLiteral(".sqlite")));
        if (!s->add_user(QStringLiteral("teacher1"), "pw one") || !s->add_user(QStringLiteral("teacher2"), "pw two"))
            return nullptr;
        return s;
    }

private slots:
    void clients_past_the_cap_wait_for_a_free_place()
    {
        auto s = server(QStringLiteral("cap"));
        QVERIFY(s);
        QVERIFY(s->start({QStringLiteral("--max-connections"), QStringLiteral("3")}));
        Clients first = connect_many(s->port(), 3, "teacher1", "pw one");
        for (auto &c : first)
            QCOMPARE(last_command(c->login_replies(kNoDeadline)), QByteArray("USER_LOGOS_LIST"));
        QVERIFY(s->wait_for_log("3 clients connected, the most allowed"));
        WireClient late;
        QVERIFY(late.connect_to(s->port()));  // the system's listen queue takes it
        late.send_login("teacher2", "pw two");
        first.front()->socket().disconnectFromHost();
        QCOMPARE(last_command(late.login_replies(kNoDeadline)), QByteArray("USER_LOGOS_LIST"));
        // Its session began once the first one had ended, not before.
        QCOMPARE(open_when_served(*s, late), 2);
    }

    void clients_past_the_file_limit_wait_for_a_free_place()
    {
        auto s = server(QStringLiteral("files"));
        QVERIFY(s);
        // Fewer descriptors than the cap allows clients: the clients are kept
        // within them, with the server waiting instead of spinning on accept.
        s->set_file_limit(48);
        QVERIFY(s->start());
        QVERIFY(s->log().contains("at most 16 clients at once: the open-file limit is 48"));
        Clients idle = connect_many(s->port(), 40, QByteArray(), QByteArray());
        QVERIFY(s->wait_for_log("16 clients connected, the most allowed"));
        WireClient good;
        QVERIFY(good.connect_to(s->port()));
        good.send_login("teacher2", "pw two");
        idle.clear();
        QCOMPARE(last_command(good.login_replies(kNoDeadline)), QByteArray("USER_LOGOS_LIST"));
        // Served within the cap, once the idle clients had made room.
        const int open = open_when_served(*s, good);
        QVERIFY2(open >= 0 && open < 16, qPrintable(QString::number(open)));
    }

    void wrong_passwords_for_one_name_do_not_delay_another()
    {
        auto s = server(QStringLiteral("guess"));
        QVERIFY(s);
        QVERIFY(s->start({QStringLiteral("--refusal-delay"), QStringLiteral("200")}));
        Clients guesses = connect_many(s->port(), 100, "teacher1", "wrong");
        QVERIFY(s->wait_for_log("login attempt for \"teacher1\"", 100));
        WireClient right;
        QVERIFY(right.connect_to(s->port()));
        right.send_login("teacher2", "pw two");
        QCOMPARE(last_command(right.login_replies(kNoDeadline)), QByteArray("USER_LOGOS_LIST"));
        // The guesses are checked one after another, each once the one before
        // was answered: few of them came before the right login, not all.
        s->stop();
        const QByteArray log = s->log();
        const qsizetype logged_in = log.indexOf("user teacher2 logged in");
        QVERIFY(logged_in > 0);
        QVERIFY(!log.contains("password checks run in the server itself"));
        const int refused_before = count_of(log.left(logged_in), "login refused");
        QVERIFY2(refused_before < 10, qPrintable(QStringLiteral("%1 refusals came first").arg(refused_before)));
    }
};

QTEST_GUILESS_MAIN(ServerFloodsTest)
#include "server_floods_test.moc"
