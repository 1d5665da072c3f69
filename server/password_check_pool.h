#pragma once
// Password checks on a pool of threads: as many at once as there are slots
// and as fit the memory cap with what each hash asks for, in the order they
// came. Those marked `first` go before the others, but fairly: at most
// kAccountAtOnce of one account run at once, and while others wait the first
// ones leave them a slot (with a single slot, the two take turns). A thread
// that finishes a check hands its slot to the next waiting one itself, so a
// busy event loop never leaves a slot idle.
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <functional>

struct password_check {
    quint64 id = 0;  // the caller's, unique among the checks not yet done
    QByteArray hash;
    QByteArray password;
    qint64 memory = 0;  // what the check takes, as its hash asks
    bool first = false;  // goes before the checks that are not
    QString account;     // of a `first` check: its account's checks at once are capped
};

class PasswordCheckPool {
public:
    // Checks marked `first` of one account running at once.
    static constexpr int kAccountAtOnce = 2;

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
    // The waiting check that goes next, or none; with _mutex held.
    std::deque<password_check> *next_queue(std::deque<password_check>::iterator &at);
    void start_fitting();  // with _mutex held
    void run(password_check check);

    const int _slots;
    const qint64 _memory_cap;
    const std::function<void(quint64, bool)> _done;
    const verifier _verify;
    QMutex _mutex;
    std::deque<password_check> _first;   // waiting, marked `first`
    std::deque<password_check> _others;  // waiting, the rest
    int _running = 0;
    int _running_first = 0;
    bool _last_was_first = false;  // whether the check started last was marked `first`
    QHash<QString, int> _running_of;  // `first` checks running, by account
    qint64 _memory = 0;  // what the running checks take
    QThreadPool _threads;
};
