// Floods of connections and of wrong passwords: a good client is still
// served, and as soon as there is room.
#include "login_loads.h"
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
// `client`, from the order of its log; -1 when it ended without one. A
// session ends when its client goes, or when the server closes it.
int open_when_served(ServerProcess &server, WireClient &client)
{
    const QByteArray line = "[127.0.0.1:" + QByteArray::number(client.socket().localPort()) + "] connected\n";
    if (!server.wait_for_log(line))
        return -1;
    const QByteArray before = server.log().left(server.log().indexOf(line));
    return count_of(before, "] connected\n") - count_of(before, " disconnected\n") -
           count_of(before, "] disconnecting: ");
}

}  // namespace

class ServerFloodsTest : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;

    std::unique_ptr<ServerProcess> server(const QString &name) { return server_of_two_teachers(_dir, name); }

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
        // With a place held by one that has not logged in, a newcomer takes
        // it, and the one that gave way is told why.
        first.back()->socket().disconnectFromHost();
        QVERIFY(s->wait_for_log(" disconnected\n", 2));
        WireClient silent;
        QVERIFY(silent.connect_to(s->port()));
        QVERIFY(s->wait_for_log("] connected\n", 5));
        WireClient newcomer;
        QVERIFY(newcomer.connect_to(s->port()));
        QCOMPARE(payload_of(silent.until("CLOSING", kNoDeadline), "CLOSING"), QByteArray("SERVER_FULL"));
        QVERIFY(silent.wait_closed(kNoDeadline));
        QCOMPARE(last_command(newcomer.login("teacher1", "pw one")), QByteArray("USER_LOGOS_LIST"));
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
        Clients in = connect_many(s->port(), 16, "teacher1", "pw one");
        for (auto &c : in)
            QCOMPARE(last_command(c->login_replies(kNoDeadline)), QByteArray("USER_LOGOS_LIST"));
        Clients waiting = connect_many(s->port(), 24, QByteArray(), QByteArray());
        QVERIFY(s->wait_for_log("16 clients connected, the most allowed"));
        WireClient good;
        QVERIFY(good.connect_to(s->port()));
        good.send_login("teacher2", "pw two");
        // Once the teachers leave, the waiting connections come in, and the
        // one that logs in takes the place of one that does not.
        in.clear();
        QCOMPARE(last_command(good.login_replies(kNoDeadline)), QByteArray("USER_LOGOS_LIST"));
        const int open = open_when_served(*s, good);
        QVERIFY2(open >= 0 && open < 16, qPrintable(QString::number(open)));
    }

    void silent_connections_from_one_address_make_way()
    {
        auto s = server(QStringLiteral("silent"));
        QVERIFY(s);
        QVERIFY(s->start());
        // More than the server takes at once with its defaults, all from this
        // address, each sending the first byte of a message it never ends: a
        // connection completed while the listen queue was full reaches the
        // server only once it sends something.
        constexpr int kSilent = 300;
        Clients silent;
        for (int k = 0; k < kSilent; ++k) {
            silent.push_back(std::make_unique<WireClient>());
            QVERIFY(silent.back()->connect_to(s->port()));
            silent.back()->send_raw("C");
        }
        QVERIFY(s->wait_for_log("] connected\n", kSilent));
        // A teacher still logs in and saves, while they stay open.
        WireClient teacher;
        QVERIFY(teacher.connect_to(s->port()));
        teacher.send_login("teacher1", "pw one");
        QCOMPARE(last_command(teacher.login_replies(kNoDeadline)), QByteArray("USER_LOGOS_LIST"));
        const QByteArray exam = "teacher1---1500;;;3;;;4;;;1;;;0;;;0;;;0;;;Kept;;;1;;;I;;;C;;;G;;;T;;;In;;; ;;;N;;;S;;;D;;;0";
        teacher.send_text("CIN", exam);
        teacher.send_text("CEN", exam);
        QVERIFY(payload_of(teacher.until("USER_EXAMS", kNoDeadline), "USER_EXAMS").contains("Kept"));
        // Within the server's share for one address, not its whole cap.
        const int open = open_when_served(*s, teacher);
        QVERIFY2(open >= 0 && open <= 256, qPrintable(QString::number(open)));
        s->stop();
        QVERIFY(s->log().contains("] disconnecting: too many connections from this address: 256 not logged in"));
        QVERIFY(!s->log().contains("clients connected, the most allowed"));
    }

    void a_full_address_says_why_and_keeps_its_logins()
    {
        auto s = server(QStringLiteral("full"));
        QVERIFY(s);
        QVERIFY(s->start({QStringLiteral("--max-unauthenticated-per-address"), QStringLiteral("2"),
                          QStringLiteral("--refusal-delay"), QStringLiteral("60000")}));
        const QByteArray token = WireClient::first_token(s->port(), "teacher1", "pw one");
        QVERIFY(!token.isEmpty());
        // Two logins whose refusals are held back: the address has as many
        // logins in progress as it may.
        WireClient guess1, guess2;
        QVERIFY(guess1.connect_to(s->port()) && guess2.connect_to(s->port()));
        guess1.send_login("nobody1", "x");
        guess2.send_login("nobody2", "x");
        QVERIFY(s->wait_for_log("password check of \"nobody1\" begins"));
        QVERIFY(s->wait_for_log("password check of \"nobody2\" begins"));
        // Past them one that says nothing is still taken, and makes way for
        // the next: it had sent nothing.
        WireClient silent;
        QVERIFY(silent.connect_to(s->port()));
        QVERIFY(s->wait_for_log("] connected\n", 4));
        WireClient plain;
        QVERIFY(plain.connect_to(s->port()));
        QCOMPARE(payload_of(silent.until("CLOSING", kNoDeadline), "CLOSING"), QByteArray("ADDRESS_FULL"));
        QVERIFY(silent.wait_closed(kNoDeadline));
        // A login without a token is not checked: the client is told why.
        plain.send_login("teacher1", "pw one");
        QCOMPARE(commands_of(plain.until("CLOSING", kNoDeadline)), QList<QByteArray>{"CLOSING"});
        QVERIFY(plain.wait_closed(kNoDeadline));
        // Hers is.
        WireClient trusted;
        QVERIFY(trusted.connect_to(s->port()));
        QCOMPARE(last_command(trusted.login("teacher1", "pw one", token)), QByteArray("USER_LOGOS_LIST"));
        s->stop();
        const QByteArray log = s->log();
        QVERIFY(log.contains("] disconnecting: too many connections from this address: 3 not logged in, at most 2 "
                             "kept; this one had sent no whole login"));
        QVERIFY(log.contains("] disconnecting: too many connections from this address: 2 logins being checked, the "
                             "most at once; this one was not checked"));
        QCOMPARE(closed_in_a_login(log), QStringList());
    }

    void a_flood_of_made_up_names_from_her_address_does_not_keep_her_out()
    {
        auto s = server(QStringLiteral("flood"));
        QVERIFY(s);
        QVERIFY(s->start({QStringLiteral("--max-unauthenticated-per-address"), QStringLiteral("8"),
                          QStringLiteral("--refusal-delay"), QStringLiteral("1000")}));
        const QByteArray token = WireClient::first_token(s->port(), "teacher1", "pw one");
        QVERIFY(!token.isEmpty());
        qint64 alone = alone_login_ms(*s, "teacher1", "pw one");
        QVERIFY(alone > 0);
        const int at_once = checks_at_once(s->log());
        QVERIFY(at_once > 0);
        // Three times her address's share, all logging in.
        auto flood_owner = std::make_unique<MadeUpNames>(s->port(), 24);
        MadeUpNames &flood = *flood_owner;
        const QByteArray full = "too many connections from this address";
        QTRY_VERIFY_WITH_TIMEOUT(count_of(s->log(), full) >= 3, kFailureMs);
        // Her token's check goes before theirs, in the first room a check
        // leaves. A connection whose login has not come yet may make way for
        // the flood's next one, as any that has sent nothing: her program is
        // told why, and she tries again.
        timed_login her;
        for (int tries = 0; tries < 20; ++tries) {
            her = log_in_timed(*s, "teacher1", "pw one", token);
            if (her.in || s->log().contains(her.peer + "login attempt for "))
                break;
        }
        const int before = checks_begun_before(s->log(), her.peer);
        const QString what = QStringLiteral("%1 checks first").arg(before);
        QVERIFY2(her.in, qPrintable(what));
        QVERIFY2(before >= 0 && before <= at_once + 1, qPrintable(what));
        // The flood went on after she was in: the address stayed full.
        const qsizetype in_at = s->log().indexOf("user teacher1 logged in", s->log().indexOf(full));
        QVERIFY(in_at > 0);
        QTRY_VERIFY_WITH_TIMEOUT(count_of(s->log().mid(in_at), full) >= 3, kFailureMs);
        // Its wrong passwords are still answered, each after its delay.
        QTRY_VERIFY_WITH_TIMEOUT(flood.answered > 0, kFailureMs);
        flood_owner.reset();
        // She was in within a few logins' time: one alone, before and after, the slower taken.
        alone = qMax(alone, alone_login_ms(*s, "teacher1", "pw one"));
        QVERIFY2(her.ms <= kPromptLogins * alone,
                 qPrintable(QStringLiteral("%1 ms, alone %2 ms").arg(her.ms).arg(alone)));
        s->stop();
        QCOMPARE(closed_in_a_login(s->log()), QStringList());
    }

    void connection_not_logged_in_is_closed()
    {
        auto s = server(QStringLiteral("late"));
        QVERIFY(s);
        QVERIFY(s->start({QStringLiteral("--login-timeout"), QStringLiteral("1"), QStringLiteral("--refusal-delay"),
                          QStringLiteral("1500")}));
        // Keep-alives do not keep it.
        WireClient silent;
        QVERIFY(silent.connect_to(s->port()));
        silent.send_text("IAMHERE", "---");
        QCOMPARE(payload_of(silent.until("CLOSING", kNoDeadline), "CLOSING"), QByteArray("LOGIN_TIMEOUT"));
        QVERIFY(silent.wait_closed(kNoDeadline));
        QVERIFY(s->wait_for_log("not logged in within 1 s"));
        // A login still being answered at the deadline gets its answer first.
        WireClient wrong;
        QVERIFY(wrong.connect_to(s->port()));
        wrong.send_login("teacher1", "wrong");
        QCOMPARE(commands_of(wrong.login_replies(kNoDeadline)), QList<QByteArray>{"NOT_CONNECTED"});
        QCOMPARE(payload_of(wrong.until("CLOSING", kNoDeadline), "CLOSING"), QByteArray("LOGIN_TIMEOUT"));
        QVERIFY(wrong.wait_closed(kNoDeadline));
        QVERIFY(s->wait_for_log("not logged in within 1 s", 2));
        // Logged in, the deadline no longer applies: one that came later has
        // passed it.
        WireClient in;
        QVERIFY(in.connect_to(s->port()));
        in.send_login("teacher2", "pw two");
        QCOMPARE(last_command(in.login_replies(kNoDeadline)), QByteArray("USER_LOGOS_LIST"));
        WireClient later;
        QVERIFY(later.connect_to(s->port()));
        QVERIFY(later.wait_closed(kNoDeadline));
        in.send_text("ASKLABELS", "teacher2");
        QCOMPARE(in.next(kNoDeadline).command, QByteArray("GETLABELS"));
    }

    void wrong_passwords_pending_for_one_name_are_answered_within_the_cap()
    {
        auto s = server(QStringLiteral("pending"));
        QVERIFY(s);
        QVERIFY(s->start({QStringLiteral("--refusal-delay"), QStringLiteral("200"),
                          QStringLiteral("--max-refusal-delay"), QStringLiteral("1000")}));
        constexpr int kWrong = 50;
        Clients wrong = connect_many(s->port(), kWrong, "teacher1", "wrong");
        // Each attempt is answered: refused after a check, or at once with
        // the seconds left of the name's delay, never more than the cap.
        int told_to_wait = 0;
        for (auto &c : wrong) {
            const QList<wire_item> items = c->login_replies(kNoDeadline);
            QCOMPARE(last_command(items), QByteArray("NOT_CONNECTED"));
            const QByteArray wait = payload_of(items, "LOGIN_DELAY");
            if (!wait.isNull()) {
                QCOMPARE(commands_of(items), (QList<QByteArray>{"LOGIN_DELAY", "NOT_CONNECTED"}));
                QCOMPARE(wait, QByteArray("1"));
                ++told_to_wait;
            }
        }
        QVERIFY(told_to_wait > 0);
        QVERIFY(s->wait_for_log("login refused, answered after", kWrong - told_to_wait));
        int refused = 0;
        static const QRegularExpression refusal(QStringLiteral("login refused, answered after (\\d+) ms"));
        for (auto m = refusal.globalMatch(QString::fromUtf8(s->log())); m.hasNext(); ++refused)
            QVERIFY(m.next().captured(1).toInt() <= 1000);
        QCOMPARE(refused, kWrong - told_to_wait);
        // Every delay has passed once its refusal was answered: the right
        // password is checked, whatever was pending before.
        WireClient right;
        QVERIFY(right.connect_to(s->port()));
        right.send_login("teacher1", "pw one");
        QCOMPARE(last_command(right.login_replies(kNoDeadline)), QByteArray("USER_LOGOS_LIST"));
    }

    void wrong_passwords_for_one_name_do_not_delay_another()
    {
        auto s = server(QStringLiteral("guess"));
        QVERIFY(s);
        // All the guesses stay: one address may keep that many connections not logged in.
        QVERIFY(s->start({QStringLiteral("--refusal-delay"), QStringLiteral("200"),
                          QStringLiteral("--max-unauthenticated-per-address"), QStringLiteral("200")}));
        Clients guesses = connect_many(s->port(), 100, "teacher1", "wrong");
        QVERIFY(s->wait_for_log("login attempt for \"teacher1\"", 100));
        WireClient right;
        QVERIFY(right.connect_to(s->port()));
        right.send_login("teacher2", "pw two");
        QCOMPARE(last_command(right.login_replies(kNoDeadline)), QByteArray("USER_LOGOS_LIST"));
        // The guesses are checked one at a time, and those in a refusal's
        // delay not at all: few were checked before the right login.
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
