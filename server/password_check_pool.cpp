#include "server/password_check_pool.h"

#include "server/password_hash.h"

PasswordCheckPool::PasswordCheckPool(int max_at_once, qint64 memory_cap, std::function<void(quint64, bool)> done,
                                     verifier verify)
    : _slots(qMax(1, max_at_once)),
      _memory_cap(memory_cap),
      _done(std::move(done)),
      _verify(verify ? std::move(verify) : verifier(password_hash::verify))
{
    _threads.setMaxThreadCount(_slots);
}

PasswordCheckPool::~PasswordCheckPool()
{
    stop();
}

void PasswordCheckPool::add(password_check check)
{
    QMutexLocker lock(&_mutex);
    if (check.first)
        _waiting.insert(_waiting.begin() + std::ptrdiff_t(_first_waiting++), std::move(check));
    else
        _waiting.push_back(std::move(check));
    start_fitting();
}

bool PasswordCheckPool::drop(quint64 id)
{
    QMutexLocker lock(&_mutex);
    for (auto it = _waiting.begin(); it != _waiting.end(); ++it)
        if (it->id == id) {
            _first_waiting -= it->first ? 1 : 0;
            _waiting.erase(it);
            // What waited behind it may fit now.
            start_fitting();
            return true;
        }
    return false;
}

void PasswordCheckPool::stop()
{
    {
        QMutexLocker lock(&_mutex);
        _waiting.clear();
        _first_waiting = 0;
    }
    _threads.waitForDone();
}

void PasswordCheckPool::start_fitting()
{
    while (!_waiting.empty() && _running < _slots) {
        // In order: a check that does not fit waits for memory, and those behind it too.
        if (_running > 0 && _memory + _waiting.front().memory > _memory_cap)
            return;
        password_check check = std::move(_waiting.front());
        _waiting.pop_front();
        _first_waiting -= check.first ? 1 : 0;
        ++_running;
        _memory += check.memory;
        // With every thread busy this queues in the thread pool, and the
        // thread finishing a check takes it up at once.
        _threads.start([this, check = std::move(check)]() { run(check); });
    }
}

void PasswordCheckPool::run(password_check check)
{
    const bool matches = _verify(check.hash, check.password);
    _done(check.id, matches);
    QMutexLocker lock(&_mutex);
    --_running;
    _memory -= check.memory;
    start_fitting();
}
