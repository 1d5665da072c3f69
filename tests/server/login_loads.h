#pragma once
// Loads of logins on the real server, driven by the event loop, and what its
// log shows of them.
#include "server_fixture.h"

#include <QHostAddress>
#include <QStringList>

#include <memory>

// Connections that log in under a new made-up name each, from `from` when
// given: each one answered gives way to a new one at once, each one closed a
// moment later. Bounded, as any load a test makes.
class MadeUpNames : public QObject {
public:
    MadeUpNames(quint16 port, int connections, const QHostAddress &from = QHostAddress());
    int answered = 0;

private:
    static constexpr int kMostConnections = 20000;
    void add();
    void end(LiveClient *c, int then_ms);
    quint16 _port;
    QHostAddress _from;
    int _next = 0;
};

// A client that guesses teacher1's password from `from` again as soon as it
// is answered (refused, `after_refusal_ms` later); told to wait, a moment later.
std::unique_ptr<LiveClient> guesser(quint16 port, const QByteArray &token, const QHostAddress &from = QHostAddress(),
                                    int after_refusal_ms = 0);

// The password checks the server's log shows begun from `address`.
int checks_from(const QByteArray &log, const QByteArray &address);

// The connections the server closed while their login was being checked or
// answered, from its log: none should be.
QStringList closed_in_a_login(const QByteArray &log);
