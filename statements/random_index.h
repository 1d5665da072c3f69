#pragma once
// The answer shuffle of a printed test. Its generator is our own and is
// seeded with the statement's row, so a version prints the same on every
// machine and at every reprint, whatever else draws random numbers.
#include <QtGlobal>
#include <random>
#include <vector>

namespace statements {
class shuffle_generator {
public:
    explicit shuffle_generator(int seed) : engine(quint32(seed)) {}
    quint32 next() { return quint32(engine()); }

private:
    std::minstd_rand engine;  // fully defined by the standard: the same sequence everywhere
};

// A pseudo-random integer from 0 to n - 1 (n > 0).
int random_index(int n, shuffle_generator &generator);

// Places of the printed answers: entry p is the stored answer printed at
// place p. With 0 <= target < count the answers are shuffled from `seed` and
// the first one lands at `target`; otherwise they keep their stored order.
std::vector<int> answer_places(int count, int target, int seed);
}  // namespace statements
