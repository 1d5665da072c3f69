#include "server/login_throttle.h"

LoginThrottle::LoginThrottle(int base_delay_ms, int max_delay_ms, qint64 forget_after_ms)
    : _base(base_delay_ms), _max(max_delay_ms), _forget_after(forget_after_ms)
{
    _clock.start();
}

void LoginThrottle::forget_old(qint64 now)
{
    for (auto it = _entries.begin(); it != _entries.end();)
        if (now - it->last_ms > _forget_after)
            it = _entries.erase(it);
        else
            ++it;
}

QString LoginThrottle::key(const QString &name, const QString &address)
{
    return address + QLatin1Char('\n') + name;
}

void LoginThrottle::forget(const QString &key) { _entries.remove(key); }

int LoginThrottle::refusal_delay_ms(const QString &key)
{
    const qint64 now = _clock.elapsed();
    forget_old(now);
    entry &e = _entries[key];
    e.refusals += 1;
    e.last_ms = now;
    qint64 delay = _base;
    for (int k = 1; k < e.refusals && delay < _max; ++k)
        delay *= 2;
    delay = qMin<qint64>(delay, _max);
    e.until_ms = now + delay;
    return int(delay);
}

int LoginThrottle::wait_left_ms(const QString &key)
{
    const qint64 now = _clock.elapsed();
    const auto it = _entries.constFind(key);
    return it == _entries.constEnd() ? 0 : int(qMax<qint64>(0, it->until_ms - now));
}

int LoginThrottle::recent_refusals(const QString &key)
{
    forget_old(_clock.elapsed());
    return _entries.value(key).refusals;
}
