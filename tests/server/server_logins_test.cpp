// Logins among the other clients of one address, as a school behind one
// router looks to the server: a teacher's machine token against wrong
// passwords for her name, a hundred teachers at once, and how often a
// guesser's passwords are checked.
#include "server/password_hash.h"
#include "server/user_store.h"
#include "login_loads.h"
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

// One wrong password for teacher1 on a connection of its own, closed as soon
// as it is being checked or is told to wait, before any refusal: 1 when it
// was checked, 0 when told to wait, -1 when neither came.
int checked_guess(ServerProcess &s, const QByteArray &token)
{
    WireClient c;
    if (!c.connect_to(s.port()))
        return -1;
    c.send_login("teacher1", "guess", token);
    const QByteArray peer = "[127.0.0.1:" + QByteArray::number(c.socket().localPort()) + "] ";
    const QByteArray checked = peer + "password check of", told = peer + "login not checked";
    if (!QTest::qWaitFor([&]() { return s.log().contains(checked) || s.log().contains(told); }, kFailureMs))
        return -1;
    return s.log().contains(checked) ? 1 : 0;
}

// Clients of one account, each on a token of its own, that log in over and
// over: each attempt is closed once answered or after 0.8 s, whichever comes
// first, and the next one follows at once (told to wait, a moment later).
class TokenLanes : public QObject {
public:
    TokenLanes(quint16 port, const QByteArray &user, const QByteArray &password, const QList<QByteArray> &tokens)
        : _port(port), _user(user), _password(password), _tokens(tokens)
    {
        for (int lane = 0; lane < tokens.size(); ++lane)
            attempt(lane);
    }
    int attempts = 0;

private:
    void attempt(int lane)
    {
        auto *c = new LiveClient(_port);
        c->setParent(this);
        ++attempts;
        c->on_connected = [this, c, lane]() {
            c->send_login(_user, _password, _tokens[lane]);
            QTimer::singleShot(800, c, [this, c, lane]() { end(c, lane, 0); });
        };
        c->on_item = [this, c, lane](const wire_item &item) {
            if (item.command == "LOGIN_DELAY")
                end(c, lane, 20);
            else if (item.command == "NOT_CONNECTED" || item.command == "USER_LOGOS_LIST")
                end(c, lane, 0);
        };
        c->on_closed = [this, c, lane]() { end(c, lane, 100); };
    }
    void end(LiveClient *c, int lane, int then_ms)
    {
        if (c->property("ended").toBool())
            return;
        c->setProperty("ended", true);
        c->closed = true;
        c->socket().abort();
        c->deleteLater();
        // Bounded, as any load a test makes.
        if (attempts < 20000)
            QTimer::singleShot(then_ms, this, [this, lane]() { attempt(lane); });
    }
    quint16 _port;
    QByteArray _user, _password;
    QList<QByteArray> _tokens;
};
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
            again.send_login("teacher1", "pw one", token);
            items = again.until("USER_LOGOS_LIST", kNoDeadline);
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

    void her_typos_hold_her_machine_for_her_own_delays_only()
    {
        auto s = server(QStringLiteral("her typos"));
        QVERIFY(s);
        constexpr int kBase = 100, kLongest = 1600;
        // The guesser's connection stays for the whole test.
        QVERIFY(s->start({QStringLiteral("--refusal-delay"), QString::number(kBase),
                          QStringLiteral("--max-refusal-delay"), QString::number(kLongest),
                          QStringLiteral("--login-timeout"), QStringLiteral("3600")}));
        // A pupil behind the school's router, her machine's address.
        const QHostAddress school(QStringLiteral("127.0.0.1"));
        her_machine_beside_a_guesser(*s, school, school, kBase, kLongest);
    }

    void a_token_that_guesses_and_closes_is_held_as_her_name_is_data()
    {
        QTest::addColumn<bool>("by_turns");
        QTest::newRow("without a token, then with it") << false;
        // The token's refusal holds her name from there too, not the reverse.
        QTest::newRow("with and without it by turns") << true;
    }
    void a_token_that_guesses_and_closes_is_held_as_her_name_is()
    {
        QFETCH(bool, by_turns);
        auto s = server(QStringLiteral("token-guesser ") + QLatin1String(QTest::currentDataTag()));
        QVERIFY(s);
        // Every guess below comes within the first refusal's delay.
        QVERIFY(s->start({QStringLiteral("--refusal-delay"), QStringLiteral("60000"),
                          QStringLiteral("--max-refusal-delay"), QStringLiteral("60000")}));
        // Her own machine's token, and the staff-room computer's where she logged in once.
        const QByteArray hers = WireClient::first_token(s->port(), "teacher1", "pw one");
        const QByteArray staff_room = WireClient::first_token(s->port(), "teacher1", "pw one");
        QVERIFY(!hers.isEmpty() && !staff_room.isEmpty() && hers != staff_room);
        QVERIFY(log_in_timed(*s, "teacher1", "pw one", hers).in);
        // Guesses that close before their refusal is answered: each kind has
        // its first checked only, and by turns only the first of all.
        constexpr int kGuesses = 8;
        int with_token = 0, without = 0;
        for (int k = 0; k < 2 * kGuesses; ++k) {
            const bool token = by_turns ? k % 2 == 0 : k >= kGuesses;
            const int r = checked_guess(*s, token ? staff_room : QByteArray());
            QVERIFY(r >= 0);
            (token ? with_token : without) += r;
        }
        QCOMPARE(with_token + without, by_turns ? 1 : 2);
        QCOMPARE(with_token, 1);
        QCOMPARE(count_of(s->log(), "login not checked"), 2 * kGuesses - (with_token + without));
        // Her machine is in at once all the same; the staff room's, even with
        // her right password, waits out the delay: nothing tells a right
        // password from a wrong one meanwhile.
        QVERIFY(log_in_timed(*s, "teacher1", "pw one", hers).in);
        WireClient held;
        QVERIFY(held.connect_to(s->port()));
        QCOMPARE(commands_of(held.login("teacher1", "pw one", staff_room)),
                 (QList<QByteArray>{"LOGIN_DELAY", "NOT_CONNECTED"}));
    }

    void one_accounts_tokens_keep_no_one_else_out_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("wrong passwords") << QByteArray("guess");
        // No lane is ever held: as many checks as one account can ask for.
        QTest::newRow("right passwords") << QByteArray("pw one");
    }
    void one_accounts_tokens_keep_no_one_else_out()
    {
        QFETCH(QByteArray, password);
        auto s = server(QStringLiteral("lanes ") + QLatin1String(QTest::currentDataTag()));
        QVERIFY(s);
        QVERIFY(s->start());
        qint64 alone = alone_login_ms(*s, "teacher2", "pw two");
        QVERIFY(alone > 0);
        // The account's own tokens, as many machines would have them.
        constexpr int kLanes = 16;
        QList<QByteArray> tokens;
        for (int k = 0; k < kLanes; ++k) {
            tokens << WireClient::first_token(s->port(), "teacher1", "pw one");
            QVERIFY(!tokens.back().isEmpty());
        }
        auto lanes_owner = std::make_unique<TokenLanes>(s->port(), "teacher1", password, tokens);
        TokenLanes &lanes = *lanes_owner;
        // The lanes are driven by this event loop: waits here must run it.
        QTRY_VERIFY_WITH_TIMEOUT(lanes.attempts >= 3 * kLanes, kFailureMs);
        // A colleague on the earlier program, which sends no token, gets in
        // every time, while the lanes go on: her check goes in the first
        // room a check leaves, and she is in within a few logins' time.
        const int at_once = checks_at_once(s->log());
        QVERIFY(at_once > 0);
        QList<qint64> took;
        for (int k = 0; k < 8; ++k) {
            const timed_login l = log_in_timed(*s, "teacher2", "pw two");
            const int before = checks_begun_before(s->log(), l.peer);
            const QString what = QStringLiteral("login %1: %2 checks first").arg(k).arg(before);
            QVERIFY2(l.in, qPrintable(what));
            QVERIFY2(before >= 0 && before <= at_once + 1, qPrintable(what));
            took << l.ms;
        }
        const int tried = lanes.attempts;
        QTRY_VERIFY_WITH_TIMEOUT(lanes.attempts > tried, kFailureMs);
        lanes_owner.reset();
        // One login alone, before and after, the slower taken.
        alone = qMax(alone, alone_login_ms(*s, "teacher2", "pw two"));
        for (int k = 0; k < took.size(); ++k)
            QVERIFY2(took[k] <= kPromptLogins * alone,
                     qPrintable(QStringLiteral("login %1: %2 ms, alone %3 ms").arg(k).arg(took[k]).arg(alone)));
    }

    void her_token_logins_take_none_of_her_address_share()
    {
        auto s = server(QStringLiteral("token-pile"));
        QVERIFY(s);
        constexpr int kShare = 4, kPile = 3 * kShare;
        QVERIFY(s->start({QStringLiteral("--max-unauthenticated-per-address"), QString::number(kShare)}));
        const QByteArray hers = WireClient::first_token(s->port(), "teacher1", "pw one");
        QVERIFY(!hers.isEmpty());
        // Her machine's token on many connections at once: its lane checks
        // them one after another.
        std::vector<std::unique_ptr<WireClient>> pile;
        for (int k = 0; k < kPile; ++k) {
            pile.push_back(std::make_unique<WireClient>());
            QVERIFY(pile.back()->connect_to(s->port()));
            pile.back()->send_login("teacher1", "pw one", hers);
        }
        // Her first login and two of the pile's: more than the share still wait.
        QVERIFY(s->wait_for_log("password check of \"teacher1\" begins", 3));
        // A colleague from that address on the earlier program is checked, not turned away.
        WireClient colleague;
        QVERIFY(colleague.connect_to(s->port()));
        QCOMPARE(last_command(colleague.login("teacher2", "pw two")), QByteArray("USER_LOGOS_LIST"));
        for (auto &c : pile)
            QCOMPARE(last_command(c->login_replies(kNoDeadline)), QByteArray("USER_LOGOS_LIST"));
        // She was in while the pile was still being checked.
        const QByteArray log = s->log();
        QVERIFY(log.indexOf("user teacher2 logged in") < log.lastIndexOf("user teacher1 logged in"));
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
        std::vector<std::unique_ptr<LiveClient>> guessers;
        for (int k = 0; k < 20; ++k)
            guessers.push_back(guesser(s->port(), QByteArray()));
        constexpr int kChecks = 7;
        QTRY_VERIFY_WITH_TIMEOUT(count_of(s->log(), "password check of \"teacher1\" begins") >= kChecks, kFailureMs);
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
