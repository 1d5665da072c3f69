#pragma once
// Evening out the light of a scan before any fixed grey level is applied to
// it: a phone's capture, or a scan with the lid left open, has paper from
// 250 grey down to 110 under the light's fall and the lens's vignette, and a
// fixed level then blackens the paper with the print. The paper's brightness
// is estimated at a coarse scale, where marks, circles and print do not count
// as paper, and the scan divided by it. An evenly lit scan is left as it is.
#include <opencv2/core.hpp>
#include <array>

// The paper's brightness over a scan: a smooth surface (a cubic in x and y)
// through the light of its paper, estimated on cells of a coarse grid; cells
// darker than the surface by more than a few percent (print, marks, blots, a
// table or a scanner's border round the page) are left out of it.
struct paper_light {
    cv::Size size;                      // the scan's
    std::array<double, 10> terms{};     // of the cubic, in coordinates -1..1 across the scan
    int paper_cells = 0;                // the cells it was fitted on
    double brightest = 0;               // the surface's highest level over those cells
    double darkest = 0;                 // and its lowest
    double at(double x, double y) const;  // the surface at a pixel
};
// `scan` is 8-bit with three channels; the brightness of a pixel is that of
// its brightest channel. Too few paper cells give a surface of no cells.
paper_light estimate_paper_light(const cv::Mat &scan);

// A scan whose paper falls below its brightest by less than this share
// is evenly lit.
inline constexpr double kEvenLightTolerance = 0.08;

// Divides `scan` (8-bit, three channels) in place by the paper's brightness,
// so that paper under any light reads as its brightest paper. False, with
// the scan untouched, when it is evenly lit.
bool even_the_light(cv::Mat &scan);
