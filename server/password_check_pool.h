#pragma once
// Password checks on a pool of threads: as many at once as there are slots
// and as fit the memory cap with what each hash asks for. Those marked
// `first` go before the others, but fairly: at most kAccountAtOnce of one
// account run at once, and while others wait the first ones leave them room
// for one check, a slot and its memory (where only one check fits at a time,
// the two take turns). Within each kind the places the checks came from take
// turns (CheckTurns). A thread that finishes a check hands its slot to the
// next waiting one itself, so a busy event loop never leaves a slot idle.
#include "server/check_turns.h"
#include "server/password_check.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <functional>

class PasswordCheckPool {
public:
    // Checks marked `first` of one account running at once.
    static constexpr int kAccountAtOnce = 2;

    using verifier = std::function<bool(const QByteArray &hash, const QByteArray &password)>;
    // `done` runs on a pool thread with each check's id and whether the
    // password matches; `started`, when given, as each check takes its slot,
    // in the order they do. One check always runs, whatever it needs.
    PasswordCheckPool(int max_at_once, qint64 memory_cap, std::function<void(quint64 id, bool matches)> done,
                      verifier verify = nullptr, std::function<void(quint64 id)> started = nullptr);
    ~PasswordCheckPool();

    void add(password_check check);
    // Removes a check that still waits; false when it has started or is unknown.
    bool drop(quint64 id);
    // Drops what waits and returns once the running checks are done:
    // `done` is not called after it.
    void stop();

private:
    // The waiting check that goes next, or none; with _mutex held.
    CheckTurns *next_queue(CheckTurns::position &at);
    // Whether the first check `first` would leave no room for `other` beside
    // the first ones running; with _mutex held.
    bool others_due(const password_check &first, const password_check &other) const;
    void start_fitting();  // with _mutex held
    void run(password_check check);

    const int _slots;
    const qint64 _memory_cap;
    const std::function<void(quint64, bool)> _done;
    const verifier _verify;
    const std::function<void(quint64)> _started;
    QMutex _mutex;
    CheckTurns _first;   // waiting, marked `first`
    CheckTurns _others;  // waiting, the rest
    int _running = 0;
    int _running_first = 0;
    bool _last_was_first = false;  // whether the check started last was marked `first`
    QHash<QString, int> _running_of;  // `first` checks running, by account
    qint64 _memory = 0;        // what the running checks take
    qint64 _memory_first = 0;  // what the running `first` ones take of it
    QThreadPool _threads;
};
