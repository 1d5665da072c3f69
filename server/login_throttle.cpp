#include "server/login_throttle.h"

#include <limits>

namespace {
// Leaves room for rounding it up to seconds.
constexpr qint64 kLongestWaitLeft = std::numeric_limits<int>::max() - 1000;
}  // namespace

LoginThrottle::LoginThrottle(int base_delay_ms, int max_delay_ms, qint64 forget_after_ms)
    : _base(base_delay_ms), _max(max_delay_ms), _forget_after(forget_after_ms)
{
    _clock.start();
}

void LoginThrottle::forget_old(qint64 now)
{
    // Counted from the end of the delays: a key whose turns were taken far
    // ahead keeps them.
    for (auto it = _entries.begin(); it != _entries.end();)
        if (now - it->until_ms > _forget_after)
            it = _entries.erase(it);
        else
            ++it;
}

QString LoginThrottle::key(const QString &name, const QString &source)
{
    return source + QLatin1Char('\n') + name;
}

void LoginThrottle::forget(const QString &key) { _entries.remove(key); }

int LoginThrottle::refusal_delay_ms(const QString &key)
{
    const qint64 now = _clock.elapsed();
    forget_old(now);
    entry &e = _entries[key];
    e.refusals += 1;
    qint64 delay = _base;
    for (int k = 1; k < e.refusals && delay < _max; ++k)
        delay *= 2;
    delay = qMin<qint64>(delay, _max);
    e.until_ms = qMax(e.until_ms, now) + delay;
    return int(delay);
}

int LoginThrottle::wait_left_ms(const QString &key)
{
    const qint64 now = _clock.elapsed();
    const auto it = _entries.constFind(key);
    // Many token lanes of one name may push its wait past what an int holds.
    return it == _entries.constEnd() ? 0 : int(qBound<qint64>(0, it->until_ms - now, kLongestWaitLeft));
}
