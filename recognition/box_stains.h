#pragma once
// Telling dirt from a mark in a box read dark: a stain or smear over a side
// or a corner of an empty box darkens it as a mark does, but its darkness
// lies on one side and runs on past the box's edge there.
#include "sheets/sheet_boxes.h"
#include <opencv2/core.hpp>

// Whether the dark box `box` of the page (8-bit BGR, grey) holds a stain
// across its edge rather than a mark: one half of its inside is dark and the
// other under a third as dark, it stays dark just beyond the box on that
// side, and the box's printed outline shows on the opposite side, where the
// box lies (a box moved beside its mark, on a bent page, has none there).
bool stain_across_edge(const cv::Mat &page, const BoxRect &box);
