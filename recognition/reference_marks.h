#pragma once
// Finding the four corner circles and the middle mark of a scanned sheet.
#include <opencv2/core.hpp>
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

// In place on the first three channels: white where all three are above
// `threshold`, black elsewhere.
void binarize_image(cv::Mat &image, int threshold);

// `scan` is read only; `work` (a 3-channel copy of it) ends binarised and
// filtered, with the mark quadrilaterals drawn on results 0, 1 and -3.
// `upside_down` is written only on results 0 and 1.
int detect_marks(const cv::Mat &scan, cv::Mat &work, std::vector<cv::Point> &marks, bool &upside_down);
// The same as detect_marks given a copy of `scan` as `work`, without making
// the copy: `work` is (re)allocated to the scan's size and type.
int detect_marks_in_scan(const cv::Mat &scan, cv::Mat &work, std::vector<cv::Point> &marks, bool &upside_down);
