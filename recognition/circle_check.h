#pragma once
// Whether the shapes a mark search settled on are the sheet's printed corner
// circles: each one of a printed circle's size, fill and outline, and the
// four in the places of a sheet's corners. A dark blot over a circle, a
// sticker or a shadow, is blackened with it by the scan filter: it is a
// solid shape near the corner, but not a circle.
#include "recognition/reference_marks.h"
#include "sheets/sheet_boxes.h"

// The corner circles' centres lie 1103 page units apart down the sheet and
// 774 across it; each circle is 20 page units across.
inline constexpr double kCircleDiameter = 20.0;
inline constexpr double kCircleSpanDown = kSheetHeight - kCircleDiameter - 1;
inline constexpr double kCircleSpanAcross = kSheetWidth - kCircleDiameter - 1;

// The printed circle's diameter in the scan's pixels, from how far apart the
// given centres lie: `across` between two circles of one edge, `down`
// between two of one side (0 when not known).
double circle_diameter_from_spans(double across, double down);
// The same from four circles' centroids.
double circle_diameter_of(const chosen_circles &circles);

// Whether a circle seen whole is filled and round, whatever its size.
bool round_and_filled(const chosen_circle &circle);
// And of the printed circle's size (`diameter`).
bool looks_like_circle(const chosen_circle &circle, double diameter);

// Whether four centroids make the corners of a sheet: a right angle at each
// corner and the sheet's proportion down against across.
bool makes_a_sheet(const chosen_circles &circles);

// Both: four circles each like the printed one, in a sheet's corners.
bool circles_make_a_sheet(const chosen_circles &circles);

