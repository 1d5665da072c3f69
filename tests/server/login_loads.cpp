#include "login_loads.h"

#include <QHash>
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

