#pragma once
// The reference marks found on one scan: top-left, top-right, bottom-left,
// bottom-right corner mark, then the middle mark; x = -1000 for one not found.
#include <QString>
#include <opencv2/core.hpp>
#include <vector>

inline constexpr int kMarkAbsent = -1000;

struct struct_image_marks {
    QString QS_file_name;
    std::vector<cv::Point> vec_points;
    // The corner mark taken from the other three when one was cut off or
    // hidden (0..3), or -1.
    int i32_estimated_mark = -1;
    // Set aside: a punched hole covers its code squares, so that whether it
    // is a sheet of the test can not be told.
    bool b_code_covered = false;
};

using vec_image_marks_t = std::vector<struct_image_marks>;

inline std::vector<cv::Point> no_marks_found()
{
    return std::vector<cv::Point>(5, cv::Point(kMarkAbsent, kMarkAbsent));
}
