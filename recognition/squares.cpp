#include "recognition/squares.h"
#include "recognition/framed_contours.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <unordered_set>
#include <utility>

square_finder_buffers::square_finder_buffers(int sheet_width, int sheet_height)
    : width(sheet_width),
      height(sheet_height & ~1),
      spare(height, width, CV_8UC1),
      pyr(height / 2, width / 2, CV_8UC1),
      tgray(height, width, CV_8UC1)
{
}

double corner_cosine(const cv::Point &p1, const cv::Point &p2, const cv::Point &p0)
{
    const double dx1 = p1.x - p0.x;
    const double dy1 = p1.y - p0.y;
    const double dx2 = p2.x - p0.x;
    const double dy2 = p2.y - p0.y;
    return (dx1 * dx2 + dy1 * dy2) / std::sqrt((dx1 * dx1 + dy1 * dy1) * (dx2 * dx2 + dy2 * dy2) + 1e-10);
}

namespace {

constexpr int kLevels = 11;

// One of the 33 searches: level 0 takes Canny edges, the others a threshold,
// written into the inside of `framed`.
void search_level(const cv::Mat &plane, int level, framed_image &framed, std::vector<cv::Point> &found)
{
    cv::Mat gray = framed.inside(plane.size());
    if (level == 0) {
        cv::Mat edges;
        cv::Canny(plane, edges, 20, 100, 3);
        cv::dilate(edges, edges, cv::Mat());
        edges.copyTo(gray);
    } else {
        cv::threshold(plane, gray, double(255 * (level + 1) / kLevels), 255, cv::THRESH_BINARY);
    }
    std::vector<std::vector<cv::Point>> contours;
    framed.find_contours(contours);
    std::vector<cv::Point> polygon;
    for (const auto &contour : contours) {
        // The polygon's corners are contour points, so its area is at most
        // the span of the contour's box: small contours cannot pass the test.
        const cv::Rect box = cv::boundingRect(contour);
        if (contour.size() < 4 || double(box.width - 1) * double(box.height - 1) <= 200)
            continue;
        cv::approxPolyDP(contour, polygon, cv::arcLength(contour, true) * 0.08, true);
        if (polygon.size() != 4)
            continue;
        const double area = std::fabs(cv::contourArea(polygon));
        if (!(area > 200 && area < 1000) || !cv::isContourConvex(polygon))
            continue;
        double s = 0;
        for (int i = 2; i < 5; ++i)
            s = std::max(s, std::fabs(corner_cosine(polygon[i % 4], polygon[i - 2], polygon[i - 1])));
        if (s < 0.3)
            found.insert(found.end(), polygon.begin(), polygon.end());
    }
}

}  // namespace

std::vector<cv::Point> &findSquare4(const cv::Mat &image, contour_storage &storage, int width, int height,
                                    cv::Mat &spare, framed_image &gray, cv::Mat &pyr, cv::Mat &tgray)
{
    storage.squares.clear();
    const cv::Rect roi(0, 0, std::min(width, image.cols), std::min(height, image.rows) & ~1);
    // The coloured pixels are dropped before the sheet is aligned: what is
    // left is near grey, so one plane holds the outlines the three show.
    cv::extractChannel(image(roi), spare, 0);
    cv::pyrDown(spare, pyr, cv::Size(spare.cols / 2, spare.rows / 2));
    cv::pyrUp(pyr, tgray, spare.size());

    // The searches are independent; their squares are joined in level
    // order, so the result does not depend on the threads.
    std::array<std::vector<cv::Point>, kLevels> found;
    std::atomic<bool> kept_taken{false};
    cv::parallel_for_(cv::Range(0, kLevels), [&](const cv::Range &range) {
        // One framed image a thread: the caller's kept one for the first.
        framed_image own;
        framed_image &framed = kept_taken.exchange(true) ? own : gray;
        for (int i = range.start; i < range.end; ++i)
            search_level(tgray, i, framed, found[size_t(i)]);
    });
    for (const auto &part : found)
        storage.squares.insert(storage.squares.end(), part.begin(), part.end());
    return storage.squares;
}

void drawSquares(cv::Mat &image, const std::vector<cv::Point> &squares)
{
    // The searches find most squares many times over; filling one rectangle
    // twice in the same colour changes nothing, so each is filled once.
    struct corners_hash {
        size_t operator()(const std::pair<cv::Point, cv::Point> &c) const
        {
            size_t h = 0;
            for (const int v : {c.first.x, c.first.y, c.second.x, c.second.y})
                h = h * 1000003u ^ std::hash<int>()(v);
            return h;
        }
    };
    std::unordered_set<std::pair<cv::Point, cv::Point>, corners_hash> drawn;
    drawn.reserve(squares.size() / 4);
    const cv::Rect whole(0, 0, image.cols, image.rows);
    for (size_t i = 0; i + 3 < squares.size(); i += 4) {
        const cv::Point &a = squares[i], &b = squares[i + 2];
        if (!drawn.emplace(a, b).second)
            continue;
        // The pixels a filled rectangle from a to b covers, both corners
        // included, without the polygon filler's cost per call.
        const cv::Rect r = cv::Rect(cv::Point(std::min(a.x, b.x), std::min(a.y, b.y)),
                                    cv::Point(std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1)) &
                           whole;
        if (!r.empty())
            image(r).setTo(cv::Scalar(0, 255, 0));
    }
}

std::vector<cv::Point> &find_and_draw_squares(const cv::Mat &search, cv::Mat &paint, contour_storage &storage,
                                              square_finder_buffers &buffers)
{
    std::vector<cv::Point> &squares = findSquare4(search, storage, buffers.width, buffers.height, buffers.spare,
                                                  buffers.gray, buffers.pyr, buffers.tgray);
    drawSquares(paint, squares);
    return squares;
}
