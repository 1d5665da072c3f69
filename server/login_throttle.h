#pragma once
// Slows down password guessing: every refused login is answered late, and
// the delay doubles with each recent refusal of the same key (an account
// name from one source, or a device token from one), up to a cap. Until the
// key's delays have passed, it is not checked again.
#include <QElapsedTimer>
#include <QHash>
#include <QString>

class LoginThrottle {
public:
    LoginThrottle(int base_delay_ms = 1000, int max_delay_ms = 30000, qint64 forget_after_ms = 15 * 60 * 1000);

    static QString key(const QString &name, const QString &source);

    // Records one refusal and gives its delay. The delay is added after what
    // the key still had to wait: a refusal counted against it from another
    // lane takes a turn of its own, never one it shares.
    int refusal_delay_ms(const QString &key);
    // What is left of the key's refusal delays; 0 once they have passed.
    int wait_left_ms(const QString &key);
    // A right password: the key starts afresh.
    void forget(const QString &key);

private:
    struct entry {
        int refusals = 0;
        qint64 until_ms = 0;  // the end of the last refusal's delay
    };
    void forget_old(qint64 now);

    int _base;
    int _max;
    qint64 _forget_after;
    QElapsedTimer _clock;
    QHash<QString, entry> _entries;
};
