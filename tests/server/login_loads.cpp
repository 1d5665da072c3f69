#include "login_loads.h"

#include <QHash>
#include <QTest>
#include <QTimer>

MadeUpNames::MadeUpNames(quint16 port, int connections, const QHostAddress &from) : _port(port), _from(from)
{
    for (int k = 0; k < connections; ++k)
        add();
}

void MadeUpNames::add()
{
    if (_next >= kMostConnections)
        return;
    auto *c = new LiveClient(_port, _from);
    c->setParent(this);
    const QByteArray name = "madeup" + _from.toString().toLatin1() + "-" + QByteArray::number(_next++);
    c->on_connected = [c, name]() { c->send_login(name, "x"); };
    c->on_item = [this, c](const wire_item &item) {
        if (item.command == "NOT_CONNECTED") {
            ++answered;
            end(c, 0);
        }
    };
    c->on_closed = [this, c]() { end(c, 100); };
}

void MadeUpNames::end(LiveClient *c, int then_ms)
{
    c->closed = true;
    c->deleteLater();
    QTimer::singleShot(then_ms, this, [this]() { add(); });
}

int checks_from(const QByteArray &log, const QByteArray &address)
{
    int n = 0;
    for (const QByteArray &line : log.split('\n'))
        if (line.contains("[" + address + ":") && line.contains("] password check of "))
            ++n;
    return n;
}

std::unique_ptr<LiveClient> guesser(quint16 port, const QByteArray &token, const QHostAddress &from,
                                    int after_refusal_ms)
{
    auto c = std::make_unique<LiveClient>(port, from);
    LiveClient *g = c.get();
    g->on_connected = [g, token]() { g->send_login("teacher1", "guess", token); };
    g->on_item = [g, token, after_refusal_ms](const wire_item &item) {
        if (item.command != "NOT_CONNECTED")
            return;
        const bool told_to_wait = g->items.size() > 1 && g->items[g->items.size() - 2].command == "LOGIN_DELAY";
        QTimer::singleShot(told_to_wait ? 20 : after_refusal_ms, g, [g, token]() { g->send_login("teacher1", "guess", token); });
    };
    return c;
}

QStringList closed_in_a_login(const QByteArray &log)
{
    QHash<QByteArray, bool> in_login;  // by peer, "address:port"
    QStringList closed;
    for (const QByteArray &line : log.split('\n')) {
        const qsizetype open = line.indexOf(" ["), close = line.indexOf("] ");
        if (open < 0 || close < open)
            continue;
        const QByteArray peer = line.mid(open + 2, close - open - 2);
        const QByteArray event = line.mid(close + 2);
        if (event.contains("password check of "))
            in_login[peer] = true;
        else if (event.contains("login refused, answered after") || event.contains(" logged in") ||
                 event == "connected")
            in_login[peer] = false;
        else if (event.startsWith("disconnecting: ") && in_login.value(peer))
            closed << QString::fromLatin1(line);
    }
    return closed;
}


QList<int> answered_delays(const QByteArray &log, const QByteArray &peer, bool &alternate)
{
    static const QByteArray answered = "login refused, answered after ";
    QList<int> delays;
    alternate = true;
    bool checking = false;
    for (const QByteArray &line : log.split('\n')) {
        if (!line.contains(peer))
            continue;
        if (line.contains("] password check of ")) {
            alternate = alternate && !checking;
            checking = true;
        } else if (const qsizetype at = line.indexOf(answered); at >= 0) {
            delays << line.mid(at + answered.size()).split(' ').value(0).toInt();
            checking = false;
        }
    }
    return delays;
}

bool doubling(const QList<int> &delays, int base_ms, int max_ms)
{
    for (int k = 0; k < delays.size(); ++k)
        if (delays[k] < (k == 0 ? base_ms : qMin(2 * delays[k - 1], max_ms)) || delays[k] > max_ms)
            return false;
    return !delays.isEmpty() && delays.front() == base_ms;
}

namespace {
QByteArray peer_of(QTcpSocket &socket)
{
    return "[" + socket.localAddress().toString().toLatin1() + ":" + QByteArray::number(socket.localPort()) + "] ";
}

int checks_of(const QByteArray &log, const QByteArray &peer)
{
    return count_of(log, peer + "password check of ");
}
}  // namespace

void her_machine_beside_a_guesser(ServerProcess &s, const QHostAddress &hers, const QHostAddress &guessers,
                                  int base_ms, int max_ms)
{
    const QByteArray token = log_in_timed(s, "teacher1", "pw one", "", hers).token;
    QVERIFY(!token.isEmpty());
    std::unique_ptr<LiveClient> g = guesser(s.port(), QByteArray(), guessers);
    QTRY_VERIFY_WITH_TIMEOUT(g->socket().state() == QAbstractSocket::ConnectedState, kFailureMs);
    const QByteArray guessing = peer_of(g->socket());
    // Until her name from there waits longer than all her own delays below.
    int base_refusals = 1;
    while (base_ms << base_refusals < max_ms)
        ++base_refusals;
    QTRY_VERIFY_WITH_TIMEOUT(checks_of(s.log(), guessing) > base_refusals, kFailureMs);
    for (const int typos : {0, 1, 3}) {
        const QString phase = QStringLiteral("after %1 typos").arg(typos);
        // Each time the guesser's password is being checked: her name from
        // there is held for the longest delay, and on the earlier program she waits.
        const int seen = checks_of(s.log(), guessing);
        QTRY_VERIFY_WITH_TIMEOUT(checks_of(s.log(), guessing) > seen, kFailureMs);
        QVERIFY2(!log_in_timed(s, "teacher1", "pw one", QByteArray(), hers).in, qPrintable(phase));
        for (int k = 0; k < typos; ++k) {
            const timed_login typo = log_in_timed(s, "teacher1", "pw wrong", token, hers);
            QVERIFY(!typo.in);
            // Checked, and answered after her own lane's delay, from the shortest.
            QVERIFY(s.wait_for_log(typo.peer + "login refused, answered after "));
            const QByteArray answered = typo.peer + "login refused, answered after " +
                                        QByteArray::number(base_ms << k) + " ms";
            QVERIFY2(s.log().contains(answered), qPrintable(phase + QStringLiteral(": ") + QString::fromLatin1(answered)));
        }
        // Her right password, once her own delay has passed: checked at once,
        // at most the guesser's one check going first, and in.
        const timed_login right = log_in_timed(s, "teacher1", "pw one", token, hers);
        const int before = checks_begun_before(s.log(), right.peer);
        QVERIFY2(right.in && before >= 0 && before <= 1,
                 qPrintable(phase + QStringLiteral(": %1 checks first").arg(before)));
    }
    g.reset();
    // The guesser had one check per delay, each delay at least double the
    // last: her typos counted against her name too, never the other way round.
    bool alternate = false;
    const QList<int> delays = answered_delays(s.log(), guessing, alternate);
    QVERIFY2(alternate && doubling(delays, base_ms, max_ms), s.log().constData());
}

namespace {
// The time by which one lane may have had `checks` checks: the delays of all but the last.
qint64 lane_time_for(int checks, int base_ms, int max_ms)
{
    qint64 t = 0, delay = base_ms;
    for (int k = 1; k < checks; ++k) {
        t += delay;
        delay = qMin<qint64>(2 * delay, max_ms);
    }
    return t;
}
}  // namespace

int lane_checks_within(qint64 elapsed_ms, int base_ms, int max_ms)
{
    int n = 1;
    while (lane_time_for(n + 1, base_ms, max_ms) <= elapsed_ms)
        ++n;
    return n;
}

int token_and_name_checks_within(qint64 elapsed_ms, int base_ms, int max_ms)
{
    // The name's last check comes once the delays of every check before it
    // have passed; the token's after it, by its own delays from the shortest.
    int most = 0;
    for (int before = 0; lane_time_for(before + 1, base_ms, max_ms) <= elapsed_ms; ++before) {
        const qint64 at = lane_time_for(before + 1, base_ms, max_ms);
        most = qMax(most, before + 1 + lane_checks_within(elapsed_ms - at, base_ms, max_ms));
    }
    return most;
}
