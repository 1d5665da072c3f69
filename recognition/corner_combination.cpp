#include "recognition/corner_combination.h"
#include <algorithm>
#include <cmath>
#include <vector>

double edge_ratio(double a, double b)
{
    return std::max(a, b) / std::min(a, b);
}

double centroid_distance(const mark_candidate &a, const mark_candidate &b)
{
    const long long dx = a.mean_x - b.mean_x;
    const long long dy = a.mean_y - b.mean_y;
    return std::sqrt(double(dx * dx + dy * dy));
}

namespace {

// One edge between a candidate of each of two zones.
struct edge {
    double length;
    int first;
    int second;
};

std::vector<edge> edges_between(const std::vector<mark_candidate> &from, const std::vector<mark_candidate> &to)
{
    std::vector<edge> edges;
    edges.reserve(from.size() * to.size());
    for (size_t i = 0; i < from.size(); ++i)
        for (size_t j = 0; j < to.size(); ++j)
            edges.push_back({centroid_distance(from[i], to[j]), int(i), int(j)});
    return edges;
}

bool lexically_before(const edge &a, const edge &b)
{
    return a.first != b.first ? a.first < b.first : a.second < b.second;
}

struct pairing {
    edge outer;
    edge inner;
    double ratio;
};

// The first pairing, in (outer, inner) order, of an outer edge (in `outer`'s
// order) with an inner edge whose length ratio is smallest. For each outer
// edge the ratio is unimodal in the inner length, so only the lengths next to
// it in sorted order can be best; within one length the lexically first edge
// comes first in record order.
pairing best_pairing(const std::vector<edge> &outer, std::vector<edge> inner)
{
    std::sort(inner.begin(), inner.end(), [](const edge &a, const edge &b) {
        return a.length != b.length ? a.length < b.length : lexically_before(a, b);
    });
    auto group_start = [&](size_t i) {
        const double length = inner[i].length;
        return size_t(std::lower_bound(inner.begin(), inner.end(), length,
                                       [](const edge &e, double v) { return e.length < v; }) -
                      inner.begin());
    };
    pairing best{outer.front(), inner.front(), 9999.0};
    bool improved = false;
    for (const edge &o : outer) {
        const size_t above = size_t(std::lower_bound(inner.begin(), inner.end(), o.length,
                                                     [](const edge &e, double v) { return e.length < v; }) -
                                    inner.begin());
        double best_ratio = 0;
        const edge *chosen = nullptr;
        auto consider = [&](size_t i) {
            const edge &e = inner[group_start(i)];
            const double r = edge_ratio(o.length, e.length);
            if (!chosen || r < best_ratio || (r == best_ratio && lexically_before(e, *chosen))) {
                best_ratio = r;
                chosen = &e;
                return true;
            }
            return r == best_ratio;
        };
        // Walk outwards while the ratio stays at its best (equal values after
        // rounding), taking one edge per length.
        for (size_t i = above; i < inner.size();) {
            if (!consider(i))
                break;
            const double length = inner[i].length;
            while (i < inner.size() && inner[i].length == length)
                ++i;
        }
        for (size_t i = above; i-- > 0;) {
            if (!consider(i))
                break;
            i = group_start(i);
        }
        if (chosen && best_ratio < best.ratio) {
            best = {o, *chosen, best_ratio};
            improved = true;
        }
    }
    if (!improved)  // no ratio below the start value: the first record
        best = {outer.front(), *std::min_element(inner.begin(), inner.end(), lexically_before), 9999.0};
    return best;
}

}  // namespace

std::array<int, 4> choose_corner_combination(const corner_zones &zones)
{
    const auto &tl = zones[zone_top_left].candidates;
    const auto &tr = zones[zone_top_right].candidates;
    const auto &bl = zones[zone_bottom_left].candidates;
    const auto &br = zones[zone_bottom_right].candidates;
    const pairing tb = best_pairing(edges_between(tl, tr), edges_between(bl, br));
    const std::array<int, 4> by_top_bottom{tb.outer.first, tb.outer.second, tb.inner.first, tb.inner.second};
    const pairing lr = best_pairing(edges_between(tl, bl), edges_between(tr, br));
    const std::array<int, 4> by_left_right{lr.outer.first, lr.inner.first, lr.outer.second, lr.inner.second};
    auto score = [&](const std::array<int, 4> &i) {
        const mark_candidate &a = tl[size_t(i[0])], &b = tr[size_t(i[1])], &c = bl[size_t(i[2])],
                             &d = br[size_t(i[3])];
        return edge_ratio(centroid_distance(a, b), centroid_distance(c, d)) +
               edge_ratio(centroid_distance(a, c), centroid_distance(b, d));
    };
    return score(by_left_right) < score(by_top_bottom) ? by_left_right : by_top_bottom;
}
