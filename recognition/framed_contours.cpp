#include "recognition/framed_contours.h"
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <limits>

cv::Mat framed_image::inside(cv::Size size)
{
    const cv::Size framed(size.width + 2, size.height + 2);
    if (framed_.size() != framed) {
        const size_t bytes = size_t(framed.area());
        if (store_.total() < bytes)
            store_.create(1, int(bytes), CV_8UC1);
        // A header of its own over the store: the image has no parent whose
        // bytes a filter could read past its edge.
        framed_ = cv::Mat(framed, CV_8UC1, store_.data);
        framed_.row(0).setTo(0);
        framed_.row(framed.height - 1).setTo(0);
        framed_.col(0).setTo(0);
        framed_.col(framed.width - 1).setTo(0);
    }
    return framed_(cv::Rect(1, 1, size.width, size.height));
}

// The border following of cv::findContours (Suzuki and Abe) as it lists every
// contour: white pixels are 1, and a traced border's pixels are marked 2, or
// -126 where the border leaves the shape on the right, which tells the scan
// a hole's border from one already followed. Directions count from east
// counter-clockwise; a chain point is kept where the direction changes.
void framed_image::trace(schar *start, cv::Point origin, bool hole, std::vector<cv::Point> &points,
                         cv::Rect &bounds) const
{
    constexpr schar kTraced = 2, kTracedRight = schar(2 | -128);
    static const cv::Point kSteps[8] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    const int *const deltas = deltas_;
    points.clear();
    schar *const i0 = start;
    schar *i1 = nullptr;
    int s_end = hole ? 0 : 4, s = s_end;
    do {
        s = (s - 1) & 7;
        i1 = i0 + deltas[s];
    } while (*i1 == 0 && s != s_end);
    cv::Point pt = origin;
    if (s == s_end) {  // a single pixel
        *i0 = kTracedRight;
        points.push_back(pt);
        bounds = cv::Rect(pt.x, pt.y, 1, 1);
        return;
    }
    cv::Point low(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    cv::Point high(std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
    schar *i3 = i0, *i4 = nullptr;
    int prev_s = s ^ 4;
    for (;;) {
        // The pixel it came from is white: the search ends within one round.
        s_end = s;
        do
            i4 = i3 + deltas[++s];
        while (*i4 == 0);
        s &= 7;
        if (unsigned(s - 1) < unsigned(s_end))
            *i3 = kTracedRight;
        else if (*i3 == 1)
            *i3 = kTraced;
        if (s != prev_s) {
            points.push_back(pt);
            low = cv::Point(std::min(low.x, pt.x), std::min(low.y, pt.y));
            high = cv::Point(std::max(high.x, pt.x), std::max(high.y, pt.y));
            prev_s = s;
        }
        pt += kSteps[s];
        if (i4 == i0 && i3 == i1)
            break;
        i3 = i4;
        s = (s + 4) & 7;
    }
    bounds = cv::Rect(low, high + cv::Point(1, 1));
}

size_t framed_image::find_contours(pixels held)
{
    found_ = 0;
    if (framed_.empty())
        return 0;
    const int width = framed_.cols - 1, height = framed_.rows - 1;
    const int step = int(framed_.step);
    const int one_round[8] = {1, -step + 1, -step, -step - 1, -1, step - 1, step, step + 1};
    std::copy(one_round, one_round + 8, deltas_);
    std::copy(one_round, one_round + 8, deltas_ + 8);
    if (held == pixels::any && width > 1 && height > 1) {
        cv::Mat in = framed_(cv::Rect(1, 1, width - 1, height - 1));
        cv::threshold(in, in, 0, 1, cv::THRESH_BINARY);
    }
    // The frame is black: the scan starts inside it, at (1, 1), and the
    // points are given in the inside's coordinates. The scan stops where a
    // pixel differs from its left neighbour (its value when the scan passed
    // it: only a border followed from here on changes pixels, those on and
    // after it), which paper, long runs of one value, has few of: sixteen
    // pixels are compared at a time, again from where a border was followed.
    for (int y = 1; y < height; ++y) {
        schar *row = framed_.ptr<schar>(y);
        // Whether a contour starts at x, which is then followed.
        auto visit = [&](int x) {
            const int prev = row[x - 1], p = row[x];
            bool hole = false;
            if (!(prev == 0 && p == 1)) {
                // A hole starts where a 0 follows a white pixel whose right
                // has not been followed yet.
                if (p != 0 || prev < 1)
                    return false;
                hole = true;
            }
            if (contours_.size() <= found_) {
                contours_.emplace_back();
                bounds_.emplace_back();
            }
            trace(row + x - int(hole), cv::Point(x - int(hole) - 1, y - 1), hole, contours_[found_], bounds_[found_]);
            ++found_;
            return true;
        };
        int x = 1;
#if CV_SIMD128
        while (x + 16 <= width) {
            const uchar *at = reinterpret_cast<const uchar *>(row + x);
            unsigned changed = unsigned(cv::v_signmask(cv::v_load(at) != cv::v_load(at - 1)));
            int next = x + 16;
            while (changed != 0) {
                const int c = x + __builtin_ctz(changed);
                changed &= changed - 1;
                if (row[c] != row[c - 1] && visit(c)) {
                    next = c + 1;
                    break;
                }
            }
            x = next;
        }
#endif
        for (; x < width; ++x)
            if (row[x] != row[x - 1])
                visit(x);
    }
    return found_;
}
