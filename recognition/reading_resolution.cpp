#include "recognition/reading_resolution.h"
#include "recognition/reference_marks.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>

int reading_eighths(const cv::Size &size)
{
    const int across = std::min(size.width, size.height);
    for (int eighths = 1; eighths < 8; ++eighths)
        if (across * eighths >= kReadingWidth * 8)
            return eighths;
    return 8;
}

cv::Size scaled_by_eighths(const cv::Size &size, int eighths)
{
    return {(size.width * eighths + 7) / 8, (size.height * eighths + 7) / 8};
}

double bring_to_reading_size(cv::Mat &scan)
{
    const int eighths = scan.empty() ? 8 : reading_eighths(scan.size());
    if (eighths == 8)
        return 1.0;
    const cv::Size size = scaled_by_eighths(scan.size(), eighths);
    const double scale = double(scan.cols) / size.width;
    cv::Mat reduced;
    cv::resize(scan, reduced, size, 0, 0, cv::INTER_AREA);
    scan = reduced;
    return scale;
}

void scale_points_back(std::vector<cv::Point> &points, double scale)
{
    if (scale == 1.0)
        return;
    for (cv::Point &p : points)
        if (p != kMarkNotFound)
            // Pixel centres map onto pixel centres.
            p = cv::Point(int(std::lround((p.x + 0.5) * scale - 0.5)), int(std::lround((p.y + 0.5) * scale - 0.5)));
}
