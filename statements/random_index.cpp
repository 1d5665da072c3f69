/*
 * Turns seeded numbers into bounded indices and a Fisher-Yates shuffle, then swaps answer 0 into
 * its wanted place.
 */
#include "statements/random_index.h"
#include <numeric>
#include <utility>

namespace statements {
int random_index(int n, shuffle_generator &generator)
{
    return n > 0 ? int(generator.next() % quint32(n)) : 0;
}

std::vector<int> answer_places(int count, int target, int seed)
{
    std::vector<int> v(size_t(qMax(0, count)));
    std::iota(v.begin(), v.end(), 0);
    if (target < 0 || target >= count)
        return v;
    shuffle_generator generator(seed);
    for (int i = 1; i < count; ++i)
        std::swap(v[size_t(i)], v[size_t(random_index(i + 1, generator))]);
    // The first answer moves to the target place.
    for (int u = 0; u < count; ++u) {
        // With v = {2, 0, 1} and target 2 this gives {2, 1, 0}: the displaced answer takes the
        // place answer 0 left.
        if (v[size_t(u)] == 0) {
            v[size_t(u)] = v[size_t(target)];
            v[size_t(target)] = 0;
        }
    }
    return v;
}
}  // namespace statements
