#pragma once
// Password checks on a pool of threads: as many at once as there are slots
// and as fit the memory cap with what each hash asks for, in the order they
// came (those marked `first` before the others). A thread that finishes a check hands its slot to the next waiting
// one itself, so a busy event loop never leaves a slot idle.
#include <QByteArray>
#include <QMutex>
#include <QThreadPool>

#include <deque>
#include <functional>

struct password_check {
    quint64 id = 0;  // the caller's, unique among the checks not yet done
    QByteArray hash;
    QByteArray password;
    qint64 memory = 0;  // what the check takes, as its hash asks
    bool first = false;  // goes before every check that is not
};

class PasswordCheckPool {
public:
    using verifier = std::function<bool(const QByteArray &hash, const QByteArray &password)>;
    // `done` runs on a pool thread with each check's id and whether the
    // password matches. One check always runs, whatever it needs.
    PasswordCheckPool(int max_at_once, qint64 memory_cap, std::function<void(quint64 id, bool matches)> done,
                      verifier verify = nullptr);
    ~PasswordCheckPool();

    void add(password_check check);
    // Removes a check that still waits; false when it has started or is unknown.
    bool drop(quint64 id);
    // Drops what waits and returns once the running checks are done:
    // `done` is not called after it.
    void stop();

private:
    void start_fitting();  // with _mutex held
    void run(password_check check);

    const int _slots;
    const qint64 _memory_cap;
    const std::function<void(quint64, bool)> _done;
    const verifier _verify;
    QMutex _mutex;
    std::deque<password_check> _waiting;
    size_t _first_waiting = 0;  // the checks marked `first`, at the front of _waiting
    int _running = 0;
    qint64 _memory = 0;  // what the running checks take
    QThreadPool _threads;
};
