#include "recognition/squares.h"
#include "recognition/framed_contours.h"
#include "recognition/squares_edges.h"
#include "recognition/squares_polygon.h"
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_set>
#include <utility>

// The planes are made by the first search: a search in windows needs only
// the largest window's.
square_finder_buffers::square_finder_buffers(int sheet_width, int sheet_height)
    : width(sheet_width), height(sheet_height & ~1)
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
// The last level's threshold is 255: no 8-bit pixel lies above it, so its
// image is black and holds no contour. It is not searched.
constexpr int kSearchedLevels = kLevels - 1;

// A `size` image over the bytes of `store`, which grow when it is too small.
// The header is the image's own: no filter reads past its edges into the store.
cv::Mat plane_on(cv::Mat &store, const cv::Size &size, int type)
{
    const size_t bytes = size_t(size.area()) * CV_ELEM_SIZE(type);
    if (store.total() < bytes)
        store.create(1, int(bytes), CV_8UC1);
    return cv::Mat(size, type, store.data);
}

// The first channel of `image` into `plane` (of its size): a BGR sheet's
// sixteen pixels at a time, which the generic channel mixer does not.
void first_channel(const cv::Mat &image, cv::Mat &plane)
{
    if (image.type() != CV_8UC3) {
        cv::extractChannel(image, plane, 0);
        return;
    }
    plane.create(image.size(), CV_8UC1);
    for (int y = 0; y < image.rows; ++y) {
        const uchar *in = image.ptr<uchar>(y);
        uchar *out = plane.ptr<uchar>(y);
        int x = 0;
#if CV_SIMD128
        for (; x + 16 <= image.cols; x += 16) {
            cv::v_uint8x16 b, g, r;
            cv::v_load_deinterleave(in + 3 * x, b, g, r);
            cv::v_store(out + x, b);
        }
#endif
        for (; x < image.cols; ++x)
            out[x] = in[3 * x];
    }
}

// Where the squares of a search are kept: only those whose top-left corner
// lies above and left of `before`. A square's corners are points of its
// contour, so a contour whose box starts at or past it is not approximated.
struct kept_corners {
    cv::Point before{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
};

// One of the 33 searches: level 0 takes Canny edges, dilated, the others a
// threshold, written into the inside of `framed`.
void search_level(const cv::Mat &plane, int level, framed_image &framed, dilated_edges &edges, const kept_corners &kept,
                  std::vector<cv::Point> &found)
{
    cv::Mat gray = framed.inside(plane.size());
    // White as 1, which the tracer takes as it is.
    if (level == 0)
        edges.find(plane, 20, 100, gray);
    else
        cv::threshold(plane, gray, double(255 * (level + 1) / kLevels), 1, cv::THRESH_BINARY);
    const size_t contours = framed.find_contours(framed_image::pixels::zero_one);
    std::vector<cv::Point> polygon;
    closed_polygon approx;
    for (size_t c = 0; c < contours; ++c) {
        const std::vector<cv::Point> &contour = framed.contour(c);
        // The polygon's corners are contour points, so its area is at most
        // the span of the contour's box: small contours cannot pass the test.
        const cv::Rect &box = framed.bounds(c);
        if (contour.size() < 4 || double(box.width - 1) * double(box.height - 1) <= 200 || box.x >= kept.before.x ||
            box.y >= kept.before.y)
            continue;
        approx.approximate(contour, cv::arcLength(contour, true) * 0.08, polygon);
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

// The searches of `plane`, joined in level order. The searches are
// independent, so the result does not depend on the threads.
void search_levels(const cv::Mat &plane, framed_image &kept, dilated_edges &edges, const kept_corners &corners,
                   std::array<std::vector<cv::Point>, kLevels> &found)
{
    for (auto &level : found)
        level.clear();
    std::atomic<bool> kept_taken{false};
    cv::parallel_for_(cv::Range(0, kSearchedLevels), [&](const cv::Range &range) {
        // One framed image a thread: the caller's kept one for the first.
        // Only the range of level 0 writes edges.
        framed_image own;
        framed_image &framed = kept_taken.exchange(true) ? own : kept;
        for (int i = range.start; i < range.end; ++i)
            search_level(plane, i, framed, edges, corners, found[size_t(i)]);
    });
}

}  // namespace

int square_search_margin(bool mapped_from_three_circles)
{
    // A four-circle map puts a square within a few pixels of its place;
    // the fourth corner taken from three circles can be some millimetres out.
    return mapped_from_three_circles ? 72 : 24;
}

std::vector<square_window> square_search_windows(const std::vector<const box_grid *> &grids, const cv::Size &size,
                                                 int margin)
{
    constexpr int kTile = 32;
    constexpr int kLongestRun = 16;  // tile rows in one window at most: windows stay small
    // The part of the sheet findSquare4 searches.
    const cv::Rect sheet(0, 0, size.width, size.height & ~1);
    std::vector<square_window> windows;
    if (sheet.empty())
        return windows;
    const int columns = (sheet.width + kTile - 1) / kTile;
    const int rows = (sheet.height + kTile - 1) / kTile;
    std::vector<uchar> wanted(size_t(columns) * size_t(rows), 0);
    const double sx = double(size.width) / kSheetWidth, sy = double(size.height) / kSheetHeight;
    for (const box_grid *grid : grids)
        for (const auto &row : *grid)
            for (const BoxRect &b : row) {
                // The top-left corners of the squares over the box, where
                // the map may have put it.
                const cv::Rect near =
                    cv::Rect(cv::Point(int(std::floor(std::min(b.x1, b.x2) * sx)) - margin - kLargestSquare,
                                       int(std::floor(std::min(b.y1, b.y2) * sy)) - margin - kLargestSquare),
                             cv::Point(int(std::ceil(std::max(b.x1, b.x2) * sx)) + margin + 1,
                                       int(std::ceil(std::max(b.y1, b.y2) * sy)) + margin + 1)) &
                    sheet;
                if (near.empty())
                    continue;
                for (int ty = near.y / kTile; ty <= (near.br().y - 1) / kTile; ++ty)
                    for (int tx = near.x / kTile; tx <= (near.br().x - 1) / kTile; ++tx)
                        wanted[size_t(ty) * size_t(columns) + size_t(tx)] = 1;
            }
    // Runs of wanted tiles in each row; a run with the columns of one in the
    // row above extends that window.
    struct open_run {
        int from, to, first_row;
    };
    std::vector<open_run> open, next;
    auto close = [&](const open_run &run, int end_row) {
        square_window w;
        w.core = cv::Rect(cv::Point(run.from * kTile, run.first_row * kTile),
                          cv::Point(run.to * kTile, end_row * kTile)) &
                 sheet;
        // Room for the filters before the core, and for a square whose corner
        // lies in it, with the filters, after.
        const int before = kSquareFilterReach, after = kLargestSquare + kSquareFilterReach;
        cv::Rect s = cv::Rect(w.core.tl() - cv::Point(before, before), w.core.br() + cv::Point(after, after)) & sheet;
        // Even origins and sizes, as the whole sheet's pyramid samples it.
        const int x0 = s.x & ~1, y0 = s.y & ~1;
        int x1 = s.br().x, y1 = s.br().y;
        if (x1 < sheet.width && (x1 - x0) % 2 != 0)
            ++x1;
        if (y1 < sheet.height && (y1 - y0) % 2 != 0)
            ++y1;
        w.searched = cv::Rect(cv::Point(x0, y0), cv::Point(x1, y1));
        windows.push_back(w);
    };
    for (int ty = 0; ty <= rows; ++ty) {
        next.clear();
        for (int tx = 0; ty < rows && tx < columns; ++tx) {
            if (!wanted[size_t(ty) * size_t(columns) + size_t(tx)])
                continue;
            int end = tx;
            while (end < columns && wanted[size_t(ty) * size_t(columns) + size_t(end)])
                ++end;
            next.push_back({tx, end, ty});
            tx = end;
        }
        for (const open_run &run : open) {
            auto same = std::find_if(next.begin(), next.end(),
                                     [&](const open_run &n) { return n.from == run.from && n.to == run.to; });
            if (same != next.end() && ty - run.first_row < kLongestRun)
                same->first_row = run.first_row;
            else
                close(run, ty);
        }
        open.swap(next);
    }
    return windows;
}

std::vector<cv::Point> &find_squares_in_windows(const cv::Mat &image, const std::vector<square_window> &windows,
                                                contour_storage &storage, square_finder_buffers &buffers)
{
    storage.squares.clear();
    const cv::Rect sheet(0, 0, std::min(buffers.width, image.cols), std::min(buffers.height, image.rows) & ~1);
    std::array<std::vector<cv::Point>, kLevels> found;
    for (const square_window &w : windows) {
        const cv::Rect area = w.searched & sheet;
        if (area.empty())
            continue;
        cv::Mat spare = plane_on(buffers.spare, area.size(), CV_8UC1);
        first_channel(image(area), spare);
        cv::Mat pyr = plane_on(buffers.pyr, cv::Size(area.width / 2, area.height / 2), CV_8UC1);
        cv::pyrDown(spare, pyr, pyr.size());
        cv::Mat tgray = plane_on(buffers.tgray, area.size(), CV_8UC1);
        cv::pyrUp(pyr, tgray, area.size());
        // Squares starting past the core are dropped below.
        kept_corners corners;
        corners.before = w.core.br() - area.tl();
        search_levels(tgray, buffers.gray, buffers.edges, corners, found);
        // Pixels near an edge of the window that is not the sheet's differ
        // from the whole search's: a square must keep clear of them.
        const int left = area.x > 0 ? kSquareFilterReach : 0;
        const int top = area.y > 0 ? kSquareFilterReach : 0;
        const int right = area.br().x < sheet.width ? kSquareFilterReach : 0;
        const int bottom = area.br().y < sheet.height ? kSquareFilterReach : 0;
        const cv::Rect clear(cv::Point(left, top), cv::Point(area.width - right, area.height - bottom));
        for (const auto &level : found)
            for (size_t i = 0; i + 3 < level.size(); i += 4) {
                const cv::Rect box = cv::boundingRect(std::vector<cv::Point>(level.begin() + std::ptrdiff_t(i),
                                                                             level.begin() + std::ptrdiff_t(i + 4)));
                if (box.width > kLargestSquare || box.height > kLargestSquare || (box & clear) != box ||
                    !w.core.contains(box.tl() + area.tl()))
                    continue;
                for (size_t k = i; k < i + 4; ++k)
                    storage.squares.push_back(level[k] + area.tl());
            }
    }
    return storage.squares;
}

std::vector<cv::Point> &findSquare4(const cv::Mat &image, contour_storage &storage, int width, int height,
                                    cv::Mat &spare, framed_image &gray, cv::Mat &pyr, cv::Mat &tgray)
{
    storage.squares.clear();
    const cv::Rect roi(0, 0, std::min(width, image.cols), std::min(height, image.rows) & ~1);
    // The coloured pixels are dropped before the sheet is aligned: what is
    // left is near grey, so one plane holds the outlines the three show.
    first_channel(image(roi), spare);
    cv::pyrDown(spare, pyr, cv::Size(spare.cols / 2, spare.rows / 2));
    cv::pyrUp(pyr, tgray, spare.size());

    std::array<std::vector<cv::Point>, kLevels> found;
    dilated_edges edges;
    search_levels(tgray, gray, edges, kept_corners(), found);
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
    std::vector<uchar> green;  // BGR pixels
    for (size_t i = 0; i + 3 < squares.size(); i += 4) {
        const cv::Point &a = squares[i], &b = squares[i + 2];
        if (!drawn.emplace(a, b).second)
            continue;
        // The pixels a filled rectangle from a to b covers, both corners
        // included, without the polygon filler's cost per call.
        const cv::Rect r = cv::Rect(cv::Point(std::min(a.x, b.x), std::min(a.y, b.y)),
                                    cv::Point(std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1)) &
                           whole;
        if (r.empty())
            continue;
        if (image.type() != CV_8UC3) {
            image(r).setTo(cv::Scalar(0, 255, 0));
            continue;
        }
        // Small rectangles: each row copied from a green one, not through
        // setTo's iterator over the submatrix.
        if (green.size() < 3 * size_t(r.width))
            for (size_t x = green.size() / 3; x < size_t(r.width); ++x)
                green.insert(green.end(), {0, 255, 0});
        for (int y = r.y; y < r.y + r.height; ++y)
            std::memcpy(image.ptr<uchar>(y) + 3 * r.x, green.data(), 3 * size_t(r.width));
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
