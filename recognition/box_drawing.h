#pragma once
// What the readers draw on the corrected image the teacher sees.
#include "recognition/box_luminance.h"
#include <opencv2/core.hpp>

cv::Point box_centre(const BoxRect &box);
// Red crosses on the dark boxes with index >= 8 - n of every row (n = 8: all).
void cross_dark_boxes(const box_grid &grid, const box_means &means, cv::Mat &image, double t, int n);
// A one-pixel diagonal cross of radius 9; pixels off the image are skipped.
void draw_pixel_cross(cv::Mat &image, const cv::Point &centre, const cv::Scalar &colour);
// Red ring around a read answer.
void draw_mark_circle(cv::Mat &image, const cv::Point &centre);
// Red ellipse across a row with several answers.
void draw_row_ellipse(cv::Mat &image, const cv::Point &centre);
