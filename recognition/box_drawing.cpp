#include "recognition/box_drawing.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <functional>
#include <vector>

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

namespace {

// The pixels a drawing of OpenCV's sets round a centre, as runs along rows,
// taken once from the drawing itself. Its points are computed in fixed
// point from the centre, so moved by whole pixels the drawing moves alike:
// where it lies whole inside an image, painting the runs sets its pixels.
struct stamp {
    struct run {
        int dy, from, to;  // offsets from the centre, `to` included
    };
    std::vector<run> runs;
    int reach = 0;  // the farthest offset along either axis

    explicit stamp(const std::function<void(cv::Mat &, const cv::Point &)> &draw, int room)
    {
        cv::Mat mask(2 * room + 1, 2 * room + 1, CV_8UC3, cv::Scalar::all(0));
        draw(mask, cv::Point(room, room));
        for (int y = 0; y < mask.rows; ++y)
            for (int x = 0; x < mask.cols; ++x) {
                if (mask.at<cv::Vec3b>(y, x) == cv::Vec3b(0, 0, 0))
                    continue;
                int end = x;
                while (end + 1 < mask.cols && mask.at<cv::Vec3b>(y, end + 1) != cv::Vec3b(0, 0, 0))
                    ++end;
                runs.push_back({y - room, x - room, end - room});
                reach = std::max({reach, std::abs(y - room), std::abs(x - room), std::abs(end - room)});
                x = end;
            }
        // The drawing must not have reached the mask's edge.
        CV_Assert(reach < room);
    }

    // Paints the runs in red where the drawing lies whole inside `image`
    // (8-bit BGR); false, with nothing painted, elsewhere.
    bool paint(cv::Mat &image, const cv::Point &centre) const
    {
        if (image.type() != CV_8UC3 || centre.x - reach < 0 || centre.y - reach < 0 ||
            centre.x + reach >= image.cols || centre.y + reach >= image.rows)
            return false;
        for (const run &r : runs) {
            cv::Vec3b *row = image.ptr<cv::Vec3b>(centre.y + r.dy) + centre.x;
            std::fill(row + r.from, row + r.to + 1, cv::Vec3b(uchar(kRed[0]), uchar(kRed[1]), uchar(kRed[2])));
        }
        return true;
    }
};

void opencv_mark_circle(cv::Mat &image, const cv::Point &centre)
{
    cv::circle(image, centre, 15, kRed, 4, cv::LINE_8);
}

void opencv_row_ellipse(cv::Mat &image, const cv::Point &centre)
{
    cv::ellipse(image, centre, cv::Size(15, 100), 90, 0, 360, kRed, 1, cv::LINE_8);
}

}  // namespace

void draw_mark_circle(cv::Mat &image, const cv::Point &centre)
{
    static const stamp ring(opencv_mark_circle, 32);
    if (!ring.paint(image, centre))
        opencv_mark_circle(image, centre);
}

void draw_row_ellipse(cv::Mat &image, const cv::Point &centre)
{
    static const stamp ellipse(opencv_row_ellipse, 128);
    if (!ellipse.paint(image, centre))
        opencv_row_ellipse(image, centre);
}
