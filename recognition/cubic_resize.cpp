#include "recognition/cubic_resize.h"
#include "recognition/cubic_resize_avx2.h"
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <xmmintrin.h>
#include <algorithm>

namespace {

// OpenCV's weights: 11 bits each way, so a sum down the columns carries 22.
constexpr int kWeightBits = 11;
constexpr int kWeightScale = 1 << kWeightBits;
constexpr int kDownShift = 2 * kWeightBits;

// OpenCV's cubic kernel (A = -0.75), operation for operation in float.
void cubic_weights(float x, short *weights)
{
    const float A = -0.75f;
    float c[4];
    c[0] = ((A * (x + 1) - 5 * A) * (x + 1) + 8 * A) * (x + 1) - 4 * A;
    c[1] = ((A + 2) * x - (A + 3)) * x * x + 1;
    c[2] = ((A + 2) * (1 - x) - (A + 3)) * (1 - x) * (1 - x) + 1;
    c[3] = 1.f - c[0] - c[1] - c[2];
    for (int k = 0; k < 4; ++k)
        weights[k] = cv::saturate_cast<short>(c[k] * kWeightScale);
}

// Each output position's first source tap and weights, as OpenCV places them.
void place(int from, int to, std::vector<int> &taps, std::vector<short> &weights)
{
    const double scale = 1. / (double(to) / from);
    taps.resize(size_t(to));
    weights.resize(size_t(to) * 4 + 16);
    for (int d = 0; d < to; ++d) {
        float f = float((d + 0.5) * scale - 0.5);
        const int s = cvFloor(f);
        f -= float(s);
        taps[size_t(d)] = s - 1;
        cubic_weights(f, &weights[size_t(d) * 4]);
    }
}

bool has_avx2()
{
    static const bool avx2 = cv::checkHardwareSupport(CV_CPU_AVX2);
    return avx2;
}

inline uchar to_byte(int v)
{
    return uchar(std::min(std::max(v, 0), 255));
}

// A byte as OpenCV's vector lanes give it: float products added from the
// last row up, rounded to nearest even.
inline uchar float_lane(const int *const s[4], const float b[4], int x)
{
    float t = float(s[3][x]) * b[3];
    t = float(s[2][x]) * b[2] + t;
    t = float(s[1][x]) * b[1] + t;
    t = float(s[0][x]) * b[0] + t;
    return to_byte(_mm_cvtss_si32(_mm_set_ss(t)));
}

// A byte as OpenCV's scalar tail gives it: integer sums, rounded by the shift.
inline uchar integer_lane(const int *const s[4], const short *beta, int x)
{
    const int sum = s[0][x] * beta[0] + s[1][x] * beta[1] + s[2][x] * beta[2] + s[3][x] * beta[3];
    return to_byte((sum + (1 << (kDownShift - 1))) >> kDownShift);
}

// Writes bytes [0, end) of one row down, float lanes below `vector_end`.
void down_bytes(const int *const s[4], const short *beta, int end, int vector_end, uchar *out)
{
    const float scale = 1.f / (kWeightScale * kWeightScale);
    const float b[4] = {beta[0] * scale, beta[1] * scale, beta[2] * scale, beta[3] * scale};
    const int floats = std::min(vector_end, end);
    int x = has_avx2() ? cubic_down_avx2(s, b, floats, out) : 0;
    for (; x < floats; ++x)
        out[x] = float_lane(s, b, x);
    for (; x < end; ++x)
        out[x] = integer_lane(s, beta, x);
}

// `grey` over three channels of `out`, `pixels` long.
void spread(const uchar *grey, uchar *out, int pixels)
{
    int x = 0;
#if CV_SIMD128
    for (; x + 16 <= pixels; x += 16) {
        const cv::v_uint8x16 g = cv::v_load(grey + x);
        cv::v_store_interleave(out + 3 * x, g, g, g);
    }
#endif
    for (; x < pixels; ++x)
        out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = grey[x];
}

}  // namespace

cubic_resize::cubic_resize(const cv::Size &from, int from_channels, const cv::Size &to, int to_channels)
    : from_(from), to_(to), from_cn_(from_channels), cn_(to_channels)
{
    CV_Assert(!from.empty() && !to.empty() && (from_channels == to_channels || (from_channels == 1 && to_channels == 3)) &&
              (to_channels == 1 || to_channels == 3));
    row_ints_ = to.width * from_channels;
    place(from.width, to.width, xofs_, alpha_);
    place(from.height, to.height, yofs_, beta_);
    // The taps climb with the output pixel: those inside the row are one run.
    first_plain_ = int(std::find_if(xofs_.begin(), xofs_.end(), [](int t) { return t >= 0; }) - xofs_.begin());
    end_plain_ = first_plain_;
    while (end_plain_ < to.width && xofs_[size_t(end_plain_)] + 3 <= from.width - 1)
        ++end_plain_;
    // OpenCV's 128-bit vectors go down eight bytes at a time while eight are left.
    vector_end_ = to.width * to_channels / 8 * 8;
}

void cubic_resize::row_across(const uchar *source, int *sums) const
{
    const int cn = from_cn_, last = from_.width - 1;
    auto clamped = [&](int x) {
        const int tap = xofs_[size_t(x)];
        const short *a = &alpha_[size_t(x) * 4];
        for (int c = 0; c < cn; ++c) {
            int v = 0;
            for (int j = 0; j < 4; ++j)
                v += source[std::min(std::max(tap + j, 0), last) * cn + c] * a[j];
            sums[x * cn + c] = v;
        }
    };
    int x = 0;
    for (; x < std::min(first_plain_, to_.width); ++x)
        clamped(x);
    if (x < end_plain_ && has_avx2())
        x = cubic_across_avx2(source, from_.width * cn, cn, xofs_.data(), alpha_.data(), x, end_plain_, sums);
    for (; x < end_plain_; ++x) {
        const uchar *s = source + xofs_[size_t(x)] * cn;
        const short *a = &alpha_[size_t(x) * 4];
        for (int c = 0; c < cn; ++c)
            sums[x * cn + c] = s[c] * a[0] + s[c + cn] * a[1] + s[c + 2 * cn] * a[2] + s[c + 3 * cn] * a[3];
    }
    for (; x < to_.width; ++x)
        clamped(x);
}

void cubic_resize::row_down(const int *const sums[4], const short *beta, uchar *grey, uchar *out) const
{
    if (from_cn_ == cn_) {
        down_bytes(sums, beta, row_ints_, vector_end_, out);
        return;
    }
    // A grey source: its channel down once, then spread. Output byte i was
    // a float lane below vector_end_, so one pixel may mix the two roundings.
    const int whole = vector_end_ / 3;
    down_bytes(sums, beta, to_.width, whole, grey);
    spread(grey, out, to_.width);
    if (vector_end_ % 3 != 0) {
        const float scale = 1.f / (kWeightScale * kWeightScale);
        const float b[4] = {beta[0] * scale, beta[1] * scale, beta[2] * scale, beta[3] * scale};
        const uchar lane = float_lane(sums, b, whole);
        for (int c = 0; c < vector_end_ % 3; ++c)
            out[3 * whole + c] = lane;
    }
}

void cubic_resize::run_rows(const row_source &rows, cv::Mat &to, int first, int last) const
{
    // Four rows of sums, each kept while an output row still needs it.
    const int stride = (row_ints_ + 8 + 7) / 8 * 8;
    std::vector<int> store(size_t(stride) * 4);
    std::vector<uchar> scratch(size_t(from_.width) * size_t(from_cn_)), grey(size_t(to_.width));
    int held[4] = {-1, -1, -1, -1};
    for (int dy = first; dy < last; ++dy) {
        int need[4];
        const int *use[4] = {};
        bool keep[4] = {};
        for (int k = 0; k < 4; ++k)
            need[k] = std::min(std::max(yofs_[size_t(dy)] + k, 0), from_.height - 1);
        for (int k = 0; k < 4; ++k)
            for (int s = 0; s < 4; ++s)
                if (held[s] == need[k]) {
                    use[k] = &store[size_t(s) * size_t(stride)];
                    keep[s] = true;
                }
        for (int k = 0; k < 4; ++k) {
            if (use[k])
                continue;
            int s = 0;
            while (keep[s])
                ++s;
            int *sums = &store[size_t(s) * size_t(stride)];
            row_across(rows(need[k], scratch.data()), sums);
            held[s] = need[k];
            keep[s] = true;
            // A row clamped at an edge may be needed twice.
            for (int j = k; j < 4; ++j)
                if (need[j] == need[k])
                    use[j] = sums;
        }
        row_down(use, &beta_[size_t(dy) * 4], grey.data(), to.ptr<uchar>(dy));
    }
}

void cubic_resize::run(const row_source &rows, cv::Mat &to) const
{
    CV_Assert(to.size() == to_ && to.type() == CV_8UC(cn_));
    if (from_ == to_) {
        // OpenCV copies an image of the same size.
        std::vector<uchar> scratch(size_t(from_.width) * size_t(from_cn_));
        for (int y = 0; y < to_.height; ++y) {
            const uchar *row = rows(y, scratch.data());
            if (from_cn_ == cn_)
                std::copy(row, row + size_t(to_.width) * size_t(cn_), to.ptr<uchar>(y));
            else
                spread(row, to.ptr<uchar>(y), to_.width);
        }
        return;
    }
    cv::parallel_for_(cv::Range(0, to_.height), [&](const cv::Range &r) { run_rows(rows, to, r.start, r.end); },
                      double(to.total()) / double(1 << 16));
}

void resize_cubic(const cv::Mat &from, cv::Mat &to)
{
    CV_Assert(from.depth() == CV_8U && to.depth() == CV_8U);
    const cubic_resize resize(from.size(), from.channels(), to.size(), to.channels());
    resize.run([&](int y, uchar *) { return from.ptr<uchar>(y); }, to);
}
