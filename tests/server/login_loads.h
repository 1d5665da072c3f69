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

// The refusal delays that the checks of `peer` ("[address:port] ") were
// answered after, in the server's order; `alternate` is cleared when two of
// its checks began without the refusal of the first answered in between.
QList<int> answered_delays(const QByteArray &log, const QByteArray &peer, bool &alternate);

// Whether `delays` start at `base_ms` and each at least doubles the one
// before, up to `max_ms`: a lane's refusals, each counted once.
bool doubling(const QList<int> &delays, int base_ms, int max_ms);

// Her machine, from `hers` with her token, beside a guesser at her name from
// `guessers`, one source, on a server started with `base_ms` and `max_ms`
// delays: before a typo, after one and after three, her typos wait for her
// lane's own delays only, and her right password gets in, checked at once,
// while the guesser's name is held; the guesser is checked once per delay.
// Fails the running test otherwise.
void her_machine_beside_a_guesser(ServerProcess &s, const QHostAddress &hers, const QHostAddress &guessers,
                                  int base_ms, int max_ms);

// The most checks one lane gets in `elapsed_ms` by the rule: one at once,
// then one each time its last refusal's delay has passed, the delay from
// `base_ms` doubling up to `max_ms`.
int lane_checks_within(qint64 elapsed_ms, int base_ms, int max_ms);
// The most that a token's lane and its name's lane from one source get
// together by the rule: every refusal of either counts against the name,
// its delay added after what the name still had to wait, so the name's
// checks there come after the delays of all the refusals before them, and
// the token's own after its own delays.
int token_and_name_checks_within(qint64 elapsed_ms, int base_ms, int max_ms);
