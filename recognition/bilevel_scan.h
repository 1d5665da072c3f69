#pragma once
// A copier's black-and-white scan (1 bit a pixel, thresholded or dithered):
// its grey paper is dots and its faint strokes are specks, which the fixed
// levels of the reading take for print. It is brought back to grey, an area
// mean at the reading's scale, before anything looks at it.
#include <QString>
#include <opencv2/core.hpp>

// Whether the file's header says one bit a pixel (a PNG or a BMP).
bool one_bit_image_file(const QString &path);
// Whether every pixel of `image` (8-bit) is black or white in every channel.
bool holds_only_black_and_white(const cv::Mat &image);
// Whether a black-and-white `image` (8-bit) was thresholded, not dithered:
// a dither draws greys as dots, a good share of its black pixels standing
// alone (a tenth to nine tenths in copies of sheets), where a threshold
// keeps print and strokes whole (under one in sixty alone). Dust, a black
// pixel with no other within two, is neither, and is left out.
bool thresholded_not_dithered(const cv::Mat &image);
// The scan (8-bit BGR) as grey: each pixel the mean of the square about it
// a pixel and a half of the reading's page (795 across) wide at the scan's
// resolution. Channels stay three, and equal.
void black_and_white_to_grey(cv::Mat &scan);
// The scan brought back to grey when it is a black-and-white one: told by the
// file's bit depth (`path`, when given), else by its pixels. True when it was.
bool grey_if_black_and_white(cv::Mat &scan, const QString &path = QString());
