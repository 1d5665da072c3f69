#pragma once
// The edges the square search starts from: cv::Canny (3x3 Sobel, L1
// gradient) dilated by a 3x3 square, in one pass over the rows and without
// the images cv::Canny and cv::dilate make and fill on the way.
#include <opencv2/core.hpp>
#include <vector>

class dilated_edges {
public:
    // `out` (of `plane`'s size, CV_8UC1) becomes 1 where cv::dilate(edges,
    // cv::Mat()) of cv::Canny(plane, edges, low, high, 3) is nonzero, 0
    // elsewhere.
    void find(const cv::Mat &plane, int low, int high, cv::Mat &out);

private:
    // Kept from call to call; they grow to the largest plane seen.
    std::vector<uchar> map_;      // 1 no edge, 0 weak, 2 edge; framed by 1
    std::vector<short> rows_;     // gradients and magnitudes of three rows
    std::vector<uchar *> stack_;  // edges whose neighbours are still to join
};
