/*
 * Holds a list of sources, each with its own queue of checks, and the order of the list is the
 * order of turns. A caller gets a position from find, may look at its check with at, and removes
 * it with take. A position is a pair of iterators, so it must be used before the queues change.
 */
#include "server/check_turns.h"

void CheckTurns::push(password_check check)
{
    for (source_waiting &s : _turns)
        if (s.name == check.source) {
            s.waiting.push_back(std::move(check));
            return;
        }
    // A source that had nothing waiting joins behind the others.
    _turns.push_back({check.source, {}});
    _turns.back().waiting.push_back(std::move(check));
}

bool CheckTurns::find(const std::function<bool(const password_check &)> &may_run, position &at) const
{
    for (auto s = _turns.cbegin(); s != _turns.cend(); ++s)
        for (auto c = s->waiting.cbegin(); c != s->waiting.cend(); ++c)
            if (may_run(*c)) {
                at = {s, c};
                return true;
            }
    return false;
}

const password_check &CheckTurns::at(const position &at) const
{
    return *at.check;
}

// With a1 and a2 waiting for A and b1 for B, taking a1 moves A behind B, so b1 comes next. A
// source whose queue runs empty leaves the list.
password_check CheckTurns::take(const position &at)
{
    // An empty erase turns the position into one that may change what it names.
    const auto s = _turns.erase(at.source, at.source);
    const auto c = s->waiting.begin() + (at.check - s->waiting.cbegin());
    password_check check = std::move(*c);
    s->waiting.erase(c);
    if (s->waiting.empty())
        _turns.erase(s);
    else
        _turns.splice(_turns.end(), _turns, s);
    return check;
}

// Unlike take, this leaves the source at its place in the turns.
bool CheckTurns::drop(quint64 id)
{
    for (auto s = _turns.begin(); s != _turns.end(); ++s)
        for (auto c = s->waiting.begin(); c != s->waiting.end(); ++c)
            if (c->id == id) {
                s->waiting.erase(c);
                if (s->waiting.empty())
                    _turns.erase(s);
                return true;
            }
    return false;
}
