#pragma once
// Finding the four corner circles and the middle mark of a scanned sheet.
#include "recognition/connected_components.h"
#include "recognition/mark_candidates.h"
#include "recognition/reduced_mark_search.h"
#include <opencv2/core.hpp>
#include <array>
#include <vector>

// Result codes of the mark detection, shared by the alignment entries.
enum mark_result {
    marks_upright = 0,
    marks_upside_down = 1,
    marks_edges_out_of_proportion = -1,
    marks_corner_missing = -2,
    marks_orientation_undecided = -3,
};

// Five points: top-left, top-right, bottom-left, bottom-right outer corners,
// then the middle mark; (-1000, -1000) for a point not found.
inline const cv::Point kMarkNotFound(-1000, -1000);

// The working images of the mark search, kept by a caller that aligns sheet
// after sheet so that a scan of the same size reuses them.
struct mark_search_buffers {
    cv::Mat work;        // the 3-channel work image, as the detection leaves it
    // The full search's alone:
    cv::Mat plane;        // the scan binarised and filtered, then its dark pixels
    cv::Mat other_plane;  // the work image filtered, when it is not the scan's copy
    ImageMask dark;       // shares `plane`
    visit_grid labels;    // the dark pixels' components, cleared after each search
    // The reduced search's alone:
    reduced_search_buffers reduced;
};

// In place on the first three channels: white where all three are above
// `threshold`, black elsewhere.
void binarize_image(cv::Mat &image, int threshold);

// `scan` is read only; `work` (a 3-channel copy of it) ends binarised and
// filtered, with the mark quadrilaterals drawn on results 0, 1 and -3.
// `upside_down` is written only on results 0 and 1.
int detect_marks(const cv::Mat &scan, cv::Mat &work, std::vector<cv::Point> &marks, bool &upside_down);

// The circle a corner zone settled on.
struct chosen_circle {
    cv::Point centroid;
    int width = 0;
    int height = 0;
    cv::Rect extent;  // its pixels, min to max
    int count = 0;         // its pixels; 0 for a circle not seen whole
    int disc_overlap = 0;  // as its candidate's
};
// In zone order: top-left, top-right, bottom-left, bottom-right.
using chosen_circles = std::array<chosen_circle, 4>;
chosen_circle circle_of(const mark_candidate &c);

// The same as detect_marks given a copy of `scan` as `work`, without making
// the copy: `work` is (re)allocated to the scan's size and type. `chosen`,
// when given, receives the circles the corner points come from.
int detect_marks_in_scan(const cv::Mat &scan, cv::Mat &work, std::vector<cv::Point> &marks, bool &upside_down,
                         chosen_circles *chosen = nullptr);
// The same with the work image and every other full-size image in `buffers`.
int detect_marks_in_scan(const cv::Mat &scan, mark_search_buffers &buffers, std::vector<cv::Point> &marks,
                         bool &upside_down, chosen_circles *chosen = nullptr);

// The largest ratio of the top and bottom edges between the centroids that
// the detection takes.
inline constexpr double kEdgeTolerance = 1.03;

// detect_marks_in_scan on `buffers` through the reduced search: the same
// results, marks and circles, without a work image: it makes no image of
// the scan's size but a one-byte mask of the lines the orientation needs.
// `most_edges` in place of kEdgeTolerance takes the edges a tilted photo
// gives, for a caller that judges the circles' places itself.
int detect_marks_reduced(const cv::Mat &scan, mark_search_buffers &buffers, std::vector<cv::Point> &marks,
                         bool &upside_down, chosen_circles *chosen = nullptr, double most_edges = kEdgeTolerance);
// The centroids' and the corner points' quadrilaterals, as orient_marks draws them.
void draw_mark_quadrilaterals(const chosen_circles &circles, cv::Mat &work);

// The steps of detect_marks, for the recovery of a sheet it gives up on.
// The candidates of a scan, the corner lists after the centroid test;
// `work` is reallocated and left binarised and filtered.
struct mark_search {
    corner_zones zones;
    middle_candidate_lists middle;
};
mark_search search_marks(const cv::Mat &scan, cv::Mat &work);
// From four chosen circles: the quadrilaterals drawn on `work`, the
// orientation told by the middle mark, the corner points in marks 0 to 3 and
// the middle mark in mark 4. 0 upright, 1 upside down, -3 undecided.
int orient_marks(const chosen_circles &circles, const middle_candidate_lists &middle, cv::Mat &work,
                 std::vector<cv::Point> &marks, bool &upside_down);
// The same without drawing, for a scan of `scan`'s size.
int orientation_of(const chosen_circles &circles, const middle_candidate_lists &middle, const cv::Size &scan,
                   std::vector<cv::Point> &marks, bool &upside_down);
// Whether the top and bottom edges between the centroids are near enough
// equal: their ratio at most `most`.
bool edges_in_proportion(const chosen_circles &circles, double most = kEdgeTolerance);
