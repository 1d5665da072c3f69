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
    (check.first ? _first : _others).push_back(std::move(check));
    start_fitting();
}

bool PasswordCheckPool::drop(quint64 id)
{
    QMutexLocker lock(&_mutex);
    for (std::deque<password_check> *queue : {&_first, &_others})
        for (auto it = queue->begin(); it != queue->end(); ++it)
            if (it->id == id) {
                queue->erase(it);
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
        _first.clear();
        _others.clear();
    }
    _threads.waitForDone();
}

std::deque<password_check> *PasswordCheckPool::next_queue(std::deque<password_check>::iterator &at)
{
    // The oldest first check whose account is below its share.
    auto first = _first.begin();
    while (first != _first.end() && _running_of.value(first->account) >= kAccountAtOnce)
        ++first;
    if (first == _first.end() && _others.empty())
        return nullptr;
    // The others are never shut out: one slot stays theirs, or one turn in two.
    const bool others_due =
        !_others.empty() && (_slots > 1 ? _running_first >= _slots - 1 : _last_was_first);
    if (first != _first.end() && !others_due) {
        at = first;
        return &_first;
    }
    if (_others.empty())
        return nullptr;
    at = _others.begin();
    return &_others;
}

void PasswordCheckPool::start_fitting()
{
    while (_running < _slots) {
        std::deque<password_check>::iterator at;
        std::deque<password_check> *queue = next_queue(at);
        if (!queue)
            return;
        // A check that does not fit waits for memory, and those behind it too.
        if (_running > 0 && _memory + at->memory > _memory_cap)
            return;
        password_check check = std::move(*at);
        queue->erase(at);
        ++_running;
        _memory += check.memory;
        _last_was_first = check.first;
        if (check.first) {
            ++_running_first;
            ++_running_of[check.account];
        }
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
        if (--_running_of[check.account] <= 0)
            _running_of.remove(check.account);
    }
    start_fitting();
}
