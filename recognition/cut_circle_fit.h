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

// A corner circle a staple lies across (its metal a light or dark bar, its
// shadow a dark one): the filter joins or splits them into shapes that are no
// circle. The printed circle, about `diameter` across near `expected` (where
// the other three circles put it), is the circle of that size that most of
// the dark shapes' outlines there follow, within a pixel, round at least
// kVisibleArcDegrees of it, its inside dark, and what differs from that
// disc about it lying in one straight band at most about half its width (the
// staple); a bar's edges follow no such circle. On true `crossed` is it as a
// candidate, as fit_cut_circle gives one, its overlap counted beside the band.
bool fit_crossed_circle(const cv::Mat &filtered, const cv::Point2d &expected, double diameter,
                        mark_candidate &crossed);
