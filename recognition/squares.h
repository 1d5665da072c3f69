#pragma once
// Finding the printed box outlines of an aligned sheet: small convex
// quadrilaterals with right angles, searched at eleven grey levels of its
// first plane, and painted pure green.
#include "recognition/framed_contours.h"
#include "recognition/square_regions.h"
#include "recognition/squares_edges.h"
#include "sheets/sheet_boxes.h"
#include <opencv2/core.hpp>
#include <vector>

// Images reused for every sheet of a correction run; `height` is the aligned
// sheet's height rounded down to an even number (the pyramid needs it). The
// planes of a search in windows are laid over the stores, which grow to the
// largest window seen and are then kept.
struct square_finder_buffers {
    square_finder_buffers() = default;
    square_finder_buffers(int sheet_width, int sheet_height);
    int width = 0;
    int height = 0;
    cv::Mat spare;
    framed_image gray;  // each level's binary image, framed for the contour search
    cv::Mat pyr;
    cv::Mat tgray;
    dilated_edges edges;  // level 0's
    square_regions page_squares;  // the squares painted on the page copy
};

// A part of the aligned sheet searched on its own. Its planes are those of
// the whole sheet's search wherever they lie `kSquareFilterReach` inside
// `searched` (or at the sheet's edge), so a square there is found as the
// whole search finds it; a square is kept by the one window whose `core`
// holds its top-left corner.
struct square_window {
    cv::Rect searched;
    cv::Rect core;
};
// How far the pyramid, the edge filter and the dilation carry a pixel.
inline constexpr int kSquareFilterReach = 16;
// The widest and tallest square that a window surely holds whole.
inline constexpr int kLargestSquare = 64;
// How far, in aligned pixels, the sheet's map may have put a box from its
// square: more where the map rests on three circles only.
int square_search_margin(bool mapped_from_three_circles);

// Windows over every square, up to kLargestSquare, of a `size` sheet that
// overlaps a box of `grids` (in page units) moved by up to `margin` aligned
// pixels: the sheet is cut into tiles, the tiles that may hold such a
// square's top-left corner are searched, those of one run in a row, and runs
// with the same columns in following rows, together.
std::vector<square_window> square_search_windows(const std::vector<const box_grid *> &grids, const cv::Size &size,
                                                 int margin);

// Holds the squares found on one sheet; cleared once they are painted.
struct contour_storage {
    std::vector<cv::Point> squares;  // 4 consecutive vertices per square
    void clear() { squares.clear(); }
};

// Cosine of the angle at p0 between the rays to p1 and p2.
double corner_cosine(const cv::Point &p1, const cv::Point &p2, const cv::Point &p0);

// Every square found, copies included, in level order.
std::vector<cv::Point> &findSquare4(const cv::Mat &image, contour_storage &storage, int width, int height,
                                    cv::Mat &spare, framed_image &gray, cv::Mat &pyr, cv::Mat &tgray);
// findSquare4 within `windows` only: the squares it finds whose top-left
// corner lies in a window's core and which lie no wider nor taller than
// kLargestSquare, in window order.
std::vector<cv::Point> &find_squares_in_windows(const cv::Mat &image, const std::vector<square_window> &windows,
                                                contour_storage &storage, square_finder_buffers &buffers);
// Fills the rectangle spanned by vertices 0 and 2 of every square in green.
void drawSquares(cv::Mat &image, const std::vector<cv::Point> &squares);
std::vector<cv::Point> &find_and_draw_squares(const cv::Mat &search, cv::Mat &paint, contour_storage &storage,
                                              square_finder_buffers &buffers);
