#include "recognition/box_drawing.h"
#include <opencv2/imgproc.hpp>

namespace {
const cv::Scalar kRed(0, 0, 255);
}

cv::Point box_centre(const BoxRect &box)
{
    return {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
}

void cross_dark_boxes(const box_grid &grid, const box_means &means, cv::Mat &image, double t, int n)
{
    for (size_t j = 0; j < grid.size() && j < means.size(); ++j)
        for (size_t i = 0; i < grid[j].size() && i < means[j].size(); ++i) {
            if (int(i) < 8 - n || !(means[j][i] < t))
                continue;
            const cv::Point c = box_centre(grid[j][i]);
            cv::line(image, c + cv::Point(-7, -7), c + cv::Point(7, 7), kRed, 2, cv::LINE_4);
            cv::line(image, c + cv::Point(-7, 7), c + cv::Point(7, -7), kRed, 2, cv::LINE_4);
        }
}

void draw_pixel_cross(cv::Mat &image, const cv::Point &centre, const cv::Scalar &colour)
{
    const cv::Vec3b value{uchar(colour[0]), uchar(colour[1]), uchar(colour[2])};
    const cv::Rect inside(0, 0, image.cols, image.rows);
    for (int i = 0; i <= 9; ++i) {
        const cv::Point points[4] = {{centre.x - i, centre.y + i}, {centre.x + i, centre.y + i},
                                     {centre.x + i, centre.y - i}, {centre.x - i, centre.y - i}};
        for (const cv::Point &p : points)
            if (inside.contains(p))
                image.at<cv::Vec3b>(p) = value;
    }
}

void draw_mark_circle(cv::Mat &image, const cv::Point &centre)
{
    cv::circle(image, centre, 15, kRed, 4, cv::LINE_8);
}

void draw_row_ellipse(cv::Mat &image, const cv::Point &centre)
{
    cv::ellipse(image, centre, cv::Size(15, 100), 90, 0, 360, kRed, 1, cv::LINE_8);
}
