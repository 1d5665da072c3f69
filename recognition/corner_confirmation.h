#pragma once
// A detection that fails still reports the circle each corner zone settled
// on; any dark round shape there (a logo's, a letter's) may be one. Only
// those the others confirm are reported as reference circles found.
#include "recognition/reference_marks.h"
#include <array>

// Of the zones `held` (their circle in `circles`), those whose circle may be
// shown as found: not one whose size stands out from the others', nor, of
// four, the one that does not lie as a sheet's corner with the other three.
std::array<bool, 4> confirmed_corners(const chosen_circles &circles, const std::array<bool, 4> &held);
