#include "server/password_check_pool.h"

#include "server/password_hash.h"

PasswordCheckPool::PasswordCheckPool(int max_at_once, qint64 memory_cap, std::function<void(quint64, bool)> done,
                                     verifier verify, std::function<void(quint64)> started)
    : _slots(qMax(1, max_at_once)),
      _memory_cap(memory_cap),
      _done(std::move(done)),
      _verify(verify ? std::move(verify) : verifier(password_hash::verify)),
      _started(std::move(started))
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
    (check.first ? _first : _others).push(std::move(check));
    start_fitting();
}

bool PasswordCheckPool::drop(quint64 id)
{
    QMutexLocker lock(&_mutex);
    if (!_first.drop(id) && !_others.drop(id))
        return false;
    // What waited behind it may fit now.
    start_fitting();
    return true;
}

void PasswordCheckPool::stop()
{
    {
        QMutexLocker lock(&_mutex);
        _first.clear();
        _others.clear();
    }
    _threads.waitForDone();
}

bool PasswordCheckPool::others_due(const password_check &first, const password_check &other) const
{
    // Where the two never fit side by side, they take turns.
    if (_slots == 1 || first.memory + other.memory > _memory_cap)
        return _last_was_first;
    // Both the threads and the memory bound the checks at once: the first
    // ones may take all of either but room for one other.
    return _running_first + 1 >= _slots || _memory_first + first.memory + other.memory > _memory_cap;
}

CheckTurns *PasswordCheckPool::next_queue(CheckTurns::position &at)
{
    // The next first check in turn whose account is below its share.
    CheckTurns::position first;
    const bool have_first = _first.find(
        [this](const password_check &c) { return _running_of.value(c.account) < kAccountAtOnce; }, first);
    CheckTurns::position other;
    const bool have_other = _others.find([](const password_check &) { return true; }, other);
    if (have_first && !(have_other && others_due(_first.at(first), _others.at(other)))) {
        at = first;
        return &_first;
    }
    if (!have_other)
        return nullptr;
    at = other;
    return &_others;
}

void PasswordCheckPool::start_fitting()
{
    while (_running < _slots) {
        CheckTurns::position at;
        CheckTurns *queue = next_queue(at);
        if (!queue)
            return;
        // A check that does not fit waits for memory, and those behind it too.
        if (_running > 0 && _memory + queue->at(at).memory > _memory_cap)
            return;
        password_check check = queue->take(at);
        ++_running;
        _memory += check.memory;
        _last_was_first = check.first;
        if (check.first) {
            ++_running_first;
            _memory_first += check.memory;
            ++_running_of[check.account];
        }
        if (_started)
            _started(check.id);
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
    if (check.first) {
        --_running_first;
        _memory_first -= check.memory;
        if (--_running_of[check.account] <= 0)
            _running_of.remove(check.account);
    }
    start_fitting();
}
