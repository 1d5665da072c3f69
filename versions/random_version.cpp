/*
 * Makes one random version: an order of statement numbers and a letter for each question. The
 * order is shuffled first, then handed to avoid_repeats, which asks the in_column callback where
 * existing versions print each statement and rearranges the order in two passes. Letters are drawn
 * last, because their range depends on the statement that ended up at each position. Statement
 * numbers count from 1 while positions count from 0, and all randomness comes from the caller's
 * generator.
 */
#include "versions/random_version.h"
#include "versions/version_cells.h"
#include <algorithm>

namespace versions {
namespace {
// Gives 0 to n - 1; the test keeps an empty range away from bounded() and answers 0 for it.
int below(QRandomGenerator &random, int n) { return n > 0 ? int(random.bounded(quint32(n))) : 0; }

// The index is held within 0 to 12, so the result runs from A to M.
QString letter(int index) { return QString(QChar(QLatin1Char('A').unicode() + qBound(0, index, 12))); }

std::vector<bool> repeats(const std::vector<int> &order, int q, const statement_at &in_column)
{
    std::vector<bool> r(order.size(), false);
    // Entries from position q on stay false, since no question is printed there.
    for (int k = 0; k < int(order.size()) && k < q; ++k)
        r[k] = in_column(order[k], k);
    return r;
}
}  // namespace

std::vector<int> avoid_repeats(std::vector<int> order, int q, int existing_versions, const statement_at &in_column)
{
    const int n = int(order.size());
    if (existing_versions >= n)
        return order;
    std::vector<bool> r = repeats(order, q, in_column);
    if (std::find(r.begin(), r.end(), true) != r.end()) {
        // First pass: each statement, in shuffled order, takes the first free position where no
        // version prints it. With order 2, 1, 3 and statement 2 already printed at position 0, 2
        // goes to position 1, 1 to position 0 and 3 to position 2, giving 1, 2, 3.
        std::vector<int> b(n, -1);
        for (int t = 0; t < n && t < q; ++t)
            for (int w = 0; w < n && w < q; ++w)
                if (b[w] == -1 && !in_column(order[t], w)) {
                    b[w] = order[t];
                    break;
                }
        // Statements that found no place fill the gaps in ascending order, even where they repeat,
        // so b is again a full permutation of 1 to n.
        std::vector<int> not_added;
        for (int s = 1; s <= n; ++s)
            if (std::find(b.begin(), b.end(), s) == b.end())
                not_added.push_back(s);
        size_t next = 0;
        for (int w = 0; w < n; ++w)
            if (b[w] == -1 && next < not_added.size())
                b[w] = not_added[next++];
        order = b;
    }
    r = repeats(order, q, in_column);
    for (int k = 0; k < n; ++k) {
        if (!r[k])
            continue;
        // Second pass: a remaining repeat is swapped only if both statements are free of repeats
        // in their new places. Without such a partner the repeat stays.
        for (int u = 0; u < n && u < q; ++u)
            if (u != k && !in_column(order[k], u) && !in_column(order[u], k)) {
                std::swap(order[k], order[u]);
                r[k] = r[u] = false;
                break;
            }
    }
    return order;
}

random_version_cells make_random_version(const random_version_input &in, QRandomGenerator &random)
{
    const int q = in.num_questions;
    const int a = qMax(1, in.num_answers);
    const int n = int(in.test_statement_ids.size());
    // One letter per question is drawn before the shuffle, though only those past the last
    // statement are used. Removing these draws would change the version a given seed produces.
    std::vector<int> drawn(static_cast<size_t>(qMax(0, q)));
    for (int &d : drawn)
        d = below(random, a);
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[i] = i + 1;
    // Swapping each entry with one at or before it makes all orders equally likely, given even
    // draws.
    for (int i = 1; i < n; ++i)
        std::swap(order[i], order[below(random, i + 1)]);
    order = avoid_repeats(order, q, in.existing_versions, in.in_column);

    random_version_cells out;
    for (int k = 0; k < q; ++k) {
        if (k < n) {
            out.positions << QString::number(order[k]);
            const int id = in.test_statement_ids.value(order[k] - 1).toInt();
            const int c = in.answers_of ? in.answers_of(id) : a;
            // A count outside 1 to a falls back to a: with a = 5, a count of 3 draws from A to C,
            // while 0 or 7 draws from A to E.
            const int m = c >= 1 && c <= a ? c : a;
            out.letters << letter(below(random, m));
        } else {
            out.positions << kNoStatement;
            out.letters << letter(drawn[k]);
        }
    }
    return out;
}
}  // namespace versions
