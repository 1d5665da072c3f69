#pragma once
// Finding the printed box outlines of an aligned sheet: small convex
// quadrilaterals with right angles, searched at eleven grey levels of its
// first plane, and painted pure green.
#include "recognition/connected_components.h"
#include "recognition/framed_contours.h"
#include <opencv2/core.hpp>
#include <vector>

// Images reused for every sheet of a correction run; `height` is the aligned
// sheet's height rounded down to an even number (the pyramid needs it).
struct square_finder_buffers {
    square_finder_buffers() = default;
    square_finder_buffers(int sheet_width, int sheet_height);
    int width = 0;
    int height = 0;
    cv::Mat spare;
    framed_image gray;  // each level's binary image, framed for the contour search
    cv::Mat pyr;
    cv::Mat tgray;
    label_grid page_labels;  // the uniform regions of the page copy
};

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
// Fills the rectangle spanned by vertices 0 and 2 of every square in green.
void drawSquares(cv::Mat &image, const std::vector<cv::Point> &squares);
std::vector<cv::Point> &find_and_draw_squares(const cv::Mat &search, cv::Mat &paint, contour_storage &storage,
                                              square_finder_buffers &buffers);
