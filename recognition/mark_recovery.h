#pragma once
// The reference marks of a sheet the detection gives up on, or finds with a
// circle cut by the scan's edge or a shape that is no printed circle (a blot
// over one): the scan is padded with a white margin and cleaned of a dark
// scanner border touching its edge, circles touching the edge or the border
// are set aside as broken, shapes of another size or form than the printed
// circle are not taken, and a sheet with one circle missing or broken is
// aligned from the other three. A broken circle most of which shows is
// fitted from its visible outline: with three others it is one of the four
// the sheet is mapped through, and it stands in for one of three when only
// two are seen whole.
#include "recognition/reference_marks.h"
#include <opencv2/core.hpp>
#include <vector>

// Whether a circle's pixels come within `margin` pixels of the image's edge.
bool circle_at_edge(const chosen_circle &circle, const cv::Size &image, int margin);
// How near the scan's edge or a border the pixels of a circle they cut may
// stop: the scan filter, or a scanner's light last pixels, leave the cut side
// of a circle a few pixels inside, flattened.
inline constexpr int kCutCircleMargin = 4;

// Where dark pixels reach in from each side of `image` as a band along that
// side (a scanner's lid or glass showing round the paper): `outside` (8-bit,
// the image's size) gets 255 there, and those pixels are made white. Dark
// shapes touching the edge over a short stretch (a cut circle) stay.
void clean_dark_border(cv::Mat &image, cv::Mat &outside);

// How far three circle centres are from a sheet's corner circle (`corner`)
// with its neighbours along the same edge (`across`) and down the same side
// (`down`): the cosine of the angle at the corner, and the relative error of
// the down-to-across span ratio. Both infinite when two centres coincide.
struct corner_misfit {
    double cosine = 0;
    double span = 0;
};
corner_misfit three_corner_misfit(const cv::Point &corner, const cv::Point &across, const cv::Point &down);
// Whether that is a sheet's corner as a scan keeps it: about 2 degrees and 4 %.
bool near_sheet_corner(const corner_misfit &m);

struct recovered_marks {
    int code = marks_corner_missing;  // 0 upright, 1 upside down; negative: not recovered
    std::vector<cv::Point> marks;     // five points, in the scan's pixels
    int estimated = -1;               // the corner point taken from the other three (0..3), else -1: four circles
};
// From the filtered scan (as the alignment entries leave it).
recovered_marks recover_marks(const cv::Mat &scan);
