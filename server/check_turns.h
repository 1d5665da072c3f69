#pragma once
// Waiting password checks, taken by turns between the places they came from:
// the source that has waited longest for its turn goes next, and within one
// source the oldest check. A source that has had its turn waits behind every
// other one that has checks waiting, so many checks from one source, or from
// many, hold a newcomer back by one check of each source at most.
#include "server/password_check.h"

#include <deque>
#include <functional>
#include <list>

class CheckTurns {
public:
    struct position;

    bool empty() const { return _turns.empty(); }
    void push(password_check check);
    // The next check that `may_run` takes, in turn order; false when none.
    bool find(const std::function<bool(const password_check &)> &may_run, position &at) const;
    const password_check &at(const position &at) const;
    // Removes the check found; its source waits for its next turn behind the others.
    password_check take(const position &at);
    bool drop(quint64 id);
    void clear() { _turns.clear(); }

private:
    struct source_waiting {
        QString name;
        std::deque<password_check> waiting;
    };
    std::list<source_waiting> _turns;  // the sources with checks waiting, the next turn's first

public:
    struct position {
        std::list<source_waiting>::const_iterator source;
        std::deque<password_check>::const_iterator check;
    };
};
