#pragma once
// Entry of the recognition of one scan: clean it, find its reference marks,
// and map the sheet onto the output image, upright.
#include "recognition/reference_marks.h"
#include <opencv2/core.hpp>
#include <vector>

// Blackens in `destination` (may be `source`) every pixel of `source` whose
// channels differ pairwise by more than `threshold` (coloured ink).
cv::Mat &remove_coloured_pixels(const cv::Mat &source, cv::Mat &destination, int threshold);
// Blackens in place every pixel whose three channels are all below `threshold`.
void darken_below(cv::Mat &image, int threshold);
// remove_coloured_pixels at 50 then darken_below at 170, in place and in one
// pass: a pixel the first blackens is below 170 anyway. `darkest`, when
// given, receives each pixel's darkest channel as it was (one channel);
// `grey`, when given, whether every pixel's three channels were equal.
void drop_coloured_and_dark(cv::Mat &image, cv::Mat *darkest = nullptr, bool *grey = nullptr);
// `destination` (may be `source`) receives `source` turned by 180 degrees.
void rotate_180(const cv::Mat &source, cv::Mat &destination);

// The scan is filtered in place (converted to 8-bit BGR first when it is not,
// its light evened out first when it is uneven: paper_light.h).
// On 0 (upright) or 1 (was upside down) `output`, allocated by the caller,
// holds the aligned sheet with the outer corners of the top-left, top-right
// and bottom-left marks on its corners, or of all four in perspective when
// the fourth does not lie where a flat scan puts it. Negative codes: see
// mark_result; the output is then untouched.
int create_roi(cv::Mat &scan, cv::Mat &output, std::vector<cv::Point> &marks);
// The same filters and mark detection, without alignment.
int detect_corner_roi(cv::Mat &scan, std::vector<cv::Point> &marks);

// create_roi for the correction: a sheet whose corner circle is cut by the
// scan's edge, merged with a dark scanner border or hidden under a blot is
// found and aligned all the same, from the other three circles when one
// stays missing, broken or unlike a printed circle (mark_recovery.h).
// `estimated_mark` is then the index (0..3) of the corner point taken from
// those three, else -1. Sheets create_roi aligns with sound circles (four of
// the printed circle's size and form, in a sheet's corners) are aligned
// exactly as it does.
int align_sheet(cv::Mat &scan, cv::Mat &output, std::vector<cv::Point> &marks, int &estimated_mark);

// How the sheet is mapped into the output. A scan at its own resolution is
// warped at its own size, then resized (cubic) into the output; a scan that
// was reduced once already goes in one warp straight into the output. Either
// way a sheet is resampled twice, and its faint marks keep their contrast.
enum class sheet_warp { at_scan_size, straight };

// The working images of the alignment, for a caller that aligns sheet after
// sheet: kept from one scan to the next, so that none is allocated again.
struct alignment_buffers {
    mark_search_buffers search;
    // The bytes of a grey scan's channel, and of a sheet warped in perspective
    // at the scan's size (an affine warp is resized row by row as it comes).
    cv::Mat sheet;
    // Given by the caller for one scan brought to the reading's size: its
    // reading luminance (row_reducer::reading), which a straight warp maps
    // in place of the filtered scan when the scan's light is even.
    cv::Mat reading;
    // Out: the page (kSheetWidth x kSheetHeight, upright) in the scan's
    // darkest channel before dark and coloured pixels were blackened, which
    // tells a pen's ink from a lighter stain; empty when the sheet was not
    // aligned.
    cv::Mat tone;
    cv::Mat tone_store;  // the bytes `tone` lies on, sheet after sheet
    cv::Mat scan_tone;  // the same at the scan's size, between the filters
    // An output the caller put on the scan's own bytes (a worker's, to hold
    // no image beside the scan) stays there only when the warp reads the
    // reading luminance alone; else it moves onto these bytes first.
    cv::Mat output_store;
};
// align_sheet on `buffers`; the same results.
int align_sheet(cv::Mat &scan, cv::Mat &output, std::vector<cv::Point> &marks, int &estimated_mark,
                alignment_buffers &buffers, sheet_warp warp = sheet_warp::at_scan_size);

// The maps a sheet aligned by align_sheet through four circles (its marks,
// and its result code: 1 upside down) may be read by instead, each through
// three of its circles: the corner point left out (0..3, as an estimated
// mark) and the map from the page (page units) as aligned through the other
// three onto the page as aligned. None for a sheet aligned from three.
struct map_from_three {
    int left_out = -1;
    cv::Matx33d onto_aligned;
};
std::vector<map_from_three> maps_from_three_circles(const std::vector<cv::Point> &marks, int code);
// Sets mark `corner` (0..3) where the other three corner marks' parallelogram
// puts it: the corner a sheet read through map_from_three was mapped without.
void take_corner_from_the_other_three(std::vector<cv::Point> &marks, int corner);

// Makes `image` 8-bit with three channels in B, G, R order (16-bit, grey and
// alpha images are converted); false when it is empty or cannot be converted.
bool ensure_bgr8(cv::Mat &image);
