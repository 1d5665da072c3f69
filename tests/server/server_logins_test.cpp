// Logins among the other clients of one address, as a school behind one
// router looks to the server: a teacher's machine token against wrong
// passwords for her name, a hundred teachers at once, and how often a
// guesser's passwords are checked.
#include "server/password_hash.h"
#include "server/user_store.h"
#include "server_fixture.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {
// The lines of `log` that hold one of `texts`, in order.
QList<QByteArray> lines_with(const QByteArray &log, const QList<QByteArray> &texts)
{
    QList<QByteArray> out;
    for (const QByteArray &line : log.split('\n'))
        for (const QByteArray &t : texts)
            if (line.contains(t)) {
                out << line;
                break;
            }
    return out;
}
}  // namespace

class ServerLoginsTest : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;

    std::unique_ptr<ServerProcess> server(const QString &name) { return server_of_two_teachers(_dir, name); }

private slots:
    void her_machines_token_is_checked_while_her_name_waits()
    {
        auto s = server(QStringLiteral("token"));
        QVERIFY(s);
        // A guess's answer is held back longer than all of this takes.
        QVERIFY(s->start({QStringLiteral("--refusal-delay"), QStringLiteral("30000")}));
        // Her first login from this machine gets its token; an earlier
        // program, which sends none, gets none.
        WireClient first;
        QVERIFY(first.connect_to(s->port()));
        QList<wire_item> items = first.login("teacher1", "pw one", "");
        QCOMPARE(last_command(items), QByteArray("USER_LOGOS_LIST"));
        const QByteArray token = payload_of(items, "DEVICE");
        QCOMPARE(token.size(), 80);
        WireClient old_style;
        QVERIFY(old_style.connect_to(s->port()));
        items = old_style.login("teacher2", "pw two");
        QCOMPARE(last_command(items), QByteArray("USER_LOGOS_LIST"));
        QVERIFY(payload_of(items, "DEVICE").isNull());

        // Someone on her network gives a wrong password for her name: until
        // its answer, her name from here is not checked.
        WireClient guesser;
        QVERIFY(guesser.connect_to(s->port()));
        guesser.send_login("teacher1", "guess");
        QVERIFY(s->wait_for_log("password check of \"teacher1\" begins", 2));
        const QList<QByteArray> told = {"LOGIN_DELAY", "NOT_CONNECTED"};
        WireClient before;
        QVERIFY(before.connect_to(s->port()));
        QCOMPARE(commands_of(before.login("teacher1", "pw one")), told);
        // With the token her right password is checked, every time.
        for (int k = 0; k < 3; ++k) {
            WireClient again;
            QVERIFY(again.connect_to(s->port()));
            items = again.login("teacher1", "pw one", token);
            QCOMPARE(last_command(items), QByteArray("USER_LOGOS_LIST"));
            QVERIFY(payload_of(items, "LOGIN_DELAY").isNull());
            QVERIFY(payload_of(items, "DEVICE").isNull());  // known already
        }
        // All within the guess's delay: it is still running, and the guess unanswered.
        WireClient after;
        QVERIFY(after.connect_to(s->port()));
        QCOMPARE(commands_of(after.login("teacher1", "pw one")), told);
        QVERIFY(s->wait_for_log("login not checked", 2));
        QVERIFY(!s->log().contains("login refused, answered after"));

        // Another name's login with her token is no login of hers: it gets a token of its own.
        WireClient other;
        QVERIFY(other.connect_to(s->port()));
        items = other.login("teacher2", "pw two", token);
        QCOMPARE(payload_of(items, "DEVICE").size(), 80);
        QVERIFY(payload_of(items, "DEVICE") != token);
        QVERIFY(s->wait_for_log("with a token not valid for this name"));
        QVERIFY(!s->log().contains(token.right(64)));

        // A new password: the machines that knew the old one are trusted no longer.
        s->stop();
        QCOMPARE(s->run_command({QStringLiteral("--set-password"), QStringLiteral("teacher1")}, "pw new\n"), 0);
        QVERIFY(s->start());
        WireClient renewed;
        QVERIFY(renewed.connect_to(s->port()));
        items = renewed.login("teacher1", "pw new", token);
        QCOMPARE(last_command(items), QByteArray("USER_LOGOS_LIST"));
        QCOMPARE(payload_of(items, "DEVICE").size(), 80);
        QVERIFY(s->wait_for_log("with a token not valid for this name"));
    }

    void a_hundred_teachers_behind_one_address_log_in_at_once()
    {
        constexpr int kTeachers = 100;
        const QString db = _dir.filePath(QStringLiteral("hundred.sqlite"));
        {
            // The library's cheapest hash: a hundred checks fit the suite's time.
            QVERIFY(password_hash::init());
            const QByteArray hash = password_hash::hash("pw", password_hash::Strength::Minimal);
            UserStore store;
            QString error;
            QVERIFY2(store.open(db, error), qPrintable(error));
            for (int k = 0; k < kTeachers; ++k)
                QVERIFY2(store.add_account(QStringLiteral("t%1").arg(k), hash, error), qPrintable(error));
        }
        ServerProcess s(db);
        QVERIFY(s.start());
        std::vector<std::unique_ptr<WireClient>> teachers;
        for (int k = 0; k < kTeachers; ++k) {
            teachers.push_back(std::make_unique<WireClient>());
            QVERIFY(teachers.back()->connect_to(s.port()));
            teachers.back()->send_login("t" + QByteArray::number(k), "pw");
        }
        for (auto &t : teachers)
            QCOMPARE(last_command(t->login_replies(kNoDeadline)), QByteArray("USER_LOGOS_LIST"));
        QVERIFY(!s.log().contains("disconnecting"));
    }

    void a_guesser_on_twenty_connections_is_checked_once_per_delay()
    {
        auto s = server(QStringLiteral("guesser"));
        QVERIFY(s);
        constexpr int kBase = 100, kLongest = 400;
        QVERIFY(s->start({QStringLiteral("--refusal-delay"), QString::number(kBase),
                          QStringLiteral("--max-refusal-delay"), QString::number(kLongest)}));
        // Each connection guesses again as soon as it is answered; told to
        // wait, it tries again a moment later.
        std::vector<std::unique_ptr<LiveClient>> guessers;
        for (int k = 0; k < 20; ++k) {
            auto c = std::make_unique<LiveClient>(s->port());
            LiveClient *g = c.get();
            g->on_connected = [g]() { g->send_login("teacher1", "guess"); };
            g->on_item = [g](const wire_item &item) {
                if (item.command != "NOT_CONNECTED")
                    return;
                const bool told_to_wait = g->items.size() > 1 && g->items[g->items.size() - 2].command == "LOGIN_DELAY";
                QTimer::singleShot(told_to_wait ? 20 : 0, g, [g]() { g->send_login("teacher1", "guess"); });
            };
            guessers.push_back(std::move(c));
        }
        constexpr int kChecks = 7;
        QTRY_VERIFY_WITH_TIMEOUT(count_of(s->log(), "password check of \"teacher1\" begins") >= kChecks, 120000);
        guessers.clear();
        s->stop();
        // In the server's own order: a check, its refusal answered after the
        // delay, only then the next check; the delay doubling up to the longest.
        const QList<QByteArray> events =
            lines_with(s->log(), {"password check of \"teacher1\" begins", "login refused, answered after"});
        QVERIFY(events.size() >= 2 * kChecks - 1);
        int delay = kBase;
        for (int k = 0; k < events.size(); ++k) {
            if (k % 2 == 0) {
                QVERIFY2(events[k].contains("begins"), events[k].constData());
                continue;
            }
            QVERIFY2(events[k].contains("answered after " + QByteArray::number(delay) + " ms"), events[k].constData());
            delay = qMin(2 * delay, kLongest);
        }
        QVERIFY(s->log().contains("login not checked"));
    }
};

QTEST_GUILESS_MAIN(ServerLoginsTest)
#include "server_logins_test.moc"
