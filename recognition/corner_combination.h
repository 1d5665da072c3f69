#pragma once
// Picking one circle per corner zone: the four candidates whose opposite edges
// are most nearly equal.
#include "recognition/mark_candidates.h"
#include <array>

// Candidate indices, in zone order (top-left, top-right, bottom-left,
// bottom-right); every zone must hold a candidate. The best top/bottom
// pairing (records ordered a, b, c, d) and the best left/right pairing
// (ordered a, c, b, d) are each taken at their first smallest edge ratio, and
// scored by the sum of both ratios of their four candidates; top/bottom wins
// a tie. Found in O(n^2 log n) for n candidates a zone, not by walking all n^4.
std::array<int, 4> choose_corner_combination(const corner_zones &zones);

// max(a, b) / min(a, b) of two centroid distances.
double edge_ratio(double a, double b);
double centroid_distance(const mark_candidate &a, const mark_candidate &b);
