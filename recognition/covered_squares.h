#pragma once
// The code squares of a sheet printed on pre-punched paper: a hole over a
// square shows the scanner's lid, as dark as print, whatever the square
// holds. Such a square is read from what the hole leaves of it, and is
// unknown when it leaves too little; it is never taken for a printed one.
#include "recognition/box_luminance.h"
#include "sheets/sheet_boxes.h"
#include <opencv2/core.hpp>
#include <vector>

enum class square_bit { light, dark, unknown };

// A round hole found beside the code squares, in page pixels.
struct punched_hole_seen {
    cv::Point2d centre;
    double radius = 0;
};
// Dark discs (darker than `t`) on the page `grey` (8-bit, its channels
// equal) about the code squares `squares`, larger than a square and
// reaching past its outline, round within a pixel: holes, not print, pen
// or a blot.
std::vector<punched_hole_seen> holes_over_squares(const box_grid &squares, const cv::Mat &grey, double t);

// Per square (box 0 of each row of `squares`): dark when its mean lies
// below `t` and print's edge shows all round it (its inside darker than just
// outside each side, in the page's unstretched `tone`, 8-bit one channel;
// in `grey` when that is empty): a printed square, bare or under a stain.
// One dark with no such edge is covered (a stain over a white square, a
// hole's lid): unknown. One a hole covers, its print not showing, is read
// from its pixels clear of the hole, or unknown when too few are.
std::vector<square_bit> read_code_squares(const box_grid &squares, const box_means &means, double t,
                                          const cv::Mat &grey, const cv::Mat &tone);

// What the squares say of the sheet: the test's (every square as the test's
// code has it), another test's (a square that is known differs), or not to
// be told (the known squares agree, but a square is unknown: the sheet is
// the test's only by a guess).
enum class code_match { this_test, another_test, covered };
code_match match_code(const std::vector<square_bit> &bits, int test_reference);
