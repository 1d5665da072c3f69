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

// A photo of a sheet held at an angle: opposite edges differ by up to a
// tenth (and a little for the centroids' own error).
inline constexpr double kMostKeystone = 0.11;

// Whether four centroids lie as a photo of a sheet held at an angle shows
// them, however it was cropped or stretched to the page's proportions (the
// lens's axis anywhere): opposite edges within the keystone limit of each
// other, each corner's angle within what such a trapezoid turns it by, and
// the sheet's proportion within the limit. Whether they are the printed
// circles is for the squares found along the sheet to confirm.
bool within_the_keystone_limit(const chosen_circles &circles);
// Four circles each like the printed one, in the corners of a sheet as
// makes_a_sheet takes it or within the keystone limit.
bool circles_make_a_tilted_sheet(const chosen_circles &circles);
