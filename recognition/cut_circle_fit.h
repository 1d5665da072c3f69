#pragma once
// A corner circle cut by the scan's edge (or by a scanner border cleaned
// away) is not where its pixels' centroid says; when most of it shows, its
// centre and size come from the visible part of its outline.
#include "recognition/mark_candidates.h"
#include <opencv2/core.hpp>

// Share of the outline that must show, as an angle about the fitted centre.
inline constexpr double kVisibleArcDegrees = 200.0;

// `filtered` is the mark search's filtered image (dark below 150 in its first
// channel), `outside` (8-bit, the same size) 255 beyond the scan or on the
// border; `cut` a candidate whose extent comes within `margin` pixels of
// them. Only the outline and the pixels further than `margin` from them are
// the circle's own: the filter leaves the cut side of a circle a little
// inside the edge, flattened. On true `fitted` is the whole circle as a
// candidate of its size, centred where the outline says, its pixel count
// that of the disc and its overlap that of its own pixels with the disc's.
bool fit_cut_circle(const cv::Mat &filtered, const cv::Mat &outside, const mark_candidate &cut,
                    mark_candidate &fitted, int margin);
