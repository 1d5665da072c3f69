#pragma once
// The filter the reference-mark search runs before labelling dark shapes.
#include <opencv2/core.hpp>

// The side of the closing kernel for a scan of `size`; below 2 there is no closing.
int mark_filter_kernel(const cv::Size &size);
// Binarise at 180 (white where all of the first three channels are above),
// fill small white holes, then close away every dark shape thinner than
// `kernel` (text, outlines, lines). `plane` must be an image of its own, not
// part of a larger one, so that the filters read nothing beyond its edges: a
// part of a scan filtered this way then matches the whole scan's filtering
// wherever it lies further than mark_filter_reach(kernel) from a side cut
// through the scan.
void filtered_plane(const cv::Mat &image, cv::Mat &plane, int kernel);
// How far a pixel of the filtered plane depends on the pixels around it.
int mark_filter_reach(int kernel);
