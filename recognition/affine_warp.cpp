#include "recognition/affine_warp.h"
#include "recognition/affine_warp_avx2.h"
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <climits>
#include <vector>

namespace {

// OpenCV's fixed point: positions in 1/1024 pixel, rounded to 1/32 (the
// sub-pixel steps of its weight table), weights summing to 1 << 15.
constexpr int kPositionBits = 10;
constexpr int kStepBits = 5;
constexpr int kSteps = 1 << kStepBits;
constexpr int kWeightBits = 15;
constexpr int kHalfStep = (1 << kPositionBits) / kSteps / 2;

// The four weights of each sub-pixel step (y step * 32 + x step), as OpenCV
// builds them: the products of 1 - t and t, times 1 << 15, in a short. The
// one that does not fit (1 x 1 at step 0) is cut to 32767 and the missing
// unit laid on the last weight, where its correction lands.
struct weight_table {
    int w[kSteps * kSteps][4];
    weight_table()
    {
        for (int i = 0; i < kSteps; ++i)
            for (int j = 0; j < kSteps; ++j) {
                int *v = w[i * kSteps + j];
                v[0] = (kSteps - i) * (kSteps - j) << kStepBits;
                v[1] = (kSteps - i) * j << kStepBits;
                v[2] = i * (kSteps - j) << kStepBits;
                v[3] = i * j << kStepBits;
            }
        w[0][0] = 32767;
        w[0][3] = 1;
    }
};

const weight_table &weights()
{
    static const weight_table table;
    return table;
}

inline int to_short(int v)
{
    return v < -32768 ? -32768 : v > 32767 ? 32767 : v;
}

// One destination pixel at source step position (X, Y), in 1/32 pixel, as
// OpenCV's remap weighs it: `cn` channels, or one spread into `out`.
inline void warp_pixel(const cv::Mat &from, const weight_table &table, int X, int Y, uchar border, int out, uchar *d)
{
    const int cols = from.cols, rows = from.rows, cn = from.channels();
    const ptrdiff_t step = ptrdiff_t(from.step);
    const int sx = to_short(X >> kStepBits), sy = to_short(Y >> kStepBits);
    const int *w = table.w[((Y & (kSteps - 1)) << kStepBits) | (X & (kSteps - 1))];
    const bool away = sx >= cols || sx + 1 < 0 || sy >= rows || sy + 1 < 0;
    // Neighbours beyond the edge read as the border.
    const bool left = sx >= 0, right = sx + 1 < cols, top = sy >= 0, bottom = sy + 1 < rows;
    const uchar *s = from.data + sy * step + sx * cn;
    for (int k = 0; k < cn; ++k) {
        int a = border, b = border, c = border, e = border;
        if (!away) {
            if (top && left)
                a = s[k];
            if (top && right)
                b = s[k + cn];
            if (bottom && left)
                c = s[step + k];
            if (bottom && right)
                e = s[step + k + cn];
        }
        d[k] = uchar((a * w[0] + b * w[1] + c * w[2] + e * w[3] + (1 << (kWeightBits - 1))) >> kWeightBits);
    }
    if (out > cn)
        d[1] = d[2] = d[0];
}

bool has_avx2()
{
    static const bool avx2 = cv::checkHardwareSupport(CV_CPU_AVX2);
    return avx2;
}

// Destination rows [first, last), `cols` pixels of `out` bytes, row y at
// rows + (y - first) * step.
void warp_rows(const cv::Mat &from, uchar *rows, size_t step, int cols, int out, const double *m, const int *adelta,
               const int *bdelta, uchar border, int first, int last)
{
    const bool avx2 = has_avx2();
    const weight_table &table = weights();
    std::vector<uchar> done(size_t(cols / 8) + 1);
    for (int y = first; y < last; ++y) {
        uchar *d = rows + size_t(y - first) * step;
        const int X0 = cv::saturate_cast<int>((m[1] * y + m[2]) * (1 << kPositionBits)) + kHalfStep;
        const int Y0 = cv::saturate_cast<int>((m[4] * y + m[5]) * (1 << kPositionBits)) + kHalfStep;
        // Eight pixels at a time where all lie inside, the rest one by one.
        int blocks = 0;
        if (avx2) {
            const warp_row_avx2_args args{from.data, int(from.step), from.cols, from.rows, from.channels(),
                                          adelta, bdelta, X0, Y0, d, out, cols};
            blocks = warp_row_avx2(args, done.data());
        }
        for (int x = 0; x < cols; ++x) {
            if (x / 8 < blocks && done[size_t(x / 8)]) {
                x += 7;
                continue;
            }
            // OpenCV's vector lanes wrap on overflow: so does this sum.
            const int X = int(unsigned(X0) + unsigned(adelta[x])) >> (kPositionBits - kStepBits);
            const int Y = int(unsigned(Y0) + unsigned(bdelta[x])) >> (kPositionBits - kStepBits);
            warp_pixel(from, table, X, Y, border, out, d + out * x);
        }
    }
}

}  // namespace

bool affine_rows::handles(const cv::Mat &from)
{
    // Positions past 16 bits, which OpenCV clips, are left to OpenCV; so is
    // colour without AVX2, where OpenCV's own vectors are quicker, and a
    // view whose rows span 2 GiB or more (the gathers' offsets are 32-bit).
    return (from.type() == CV_8UC1 || from.type() == CV_8UC3) && !from.empty() && from.cols < 32767 &&
           from.rows < 32767 && from.step * size_t(from.rows) <= size_t(INT_MAX) &&
           (from.channels() == 1 || has_avx2());
}

affine_rows::affine_rows(const cv::Mat &from, int to_cols, const cv::Matx23d &map, uchar border)
    : from_(from), border_(border)
{
    CV_Assert(handles(from) && to_cols > 0);
    // The inverse as cv::warpAffine takes it, operation for operation.
    double *m = m_;
    m[0] = map(0, 0), m[1] = map(0, 1), m[2] = map(0, 2), m[3] = map(1, 0), m[4] = map(1, 1), m[5] = map(1, 2);
    {
        double D = m[0] * m[4] - m[1] * m[3];
        D = D != 0 ? 1. / D : 0;
        const double A11 = m[4] * D, A22 = m[0] * D;
        m[0] = A11;
        m[1] *= -D;
        m[3] *= -D;
        m[4] = A22;
        const double b1 = -m[0] * m[2] - m[1] * m[5];
        const double b2 = -m[3] * m[2] - m[4] * m[5];
        m[2] = b1;
        m[5] = b2;
    }
    deltas_.resize(size_t(to_cols) * 2);
    int *adelta = deltas_.data(), *bdelta = adelta + to_cols;
    for (int x = 0; x < to_cols; ++x) {
        adelta[x] = cv::saturate_cast<int>(m[0] * x * (1 << kPositionBits));
        bdelta[x] = cv::saturate_cast<int>(m[3] * x * (1 << kPositionBits));
    }
}

void affine_rows::warp(uchar *rows, size_t step, int out, int first, int last) const
{
    CV_Assert(out == from_.channels() || (from_.channels() == 1 && out == 3));
    const int cols = int(deltas_.size() / 2);
    warp_rows(from_, rows, step, cols, out, m_, deltas_.data(), deltas_.data() + cols, border_, first, last);
}

void warp_affine_linear(const cv::Mat &from, cv::Mat &to, const cv::Matx23d &map, uchar border)
{
    CV_Assert((from.type() == CV_8UC1 || from.type() == CV_8UC3) && !from.empty() &&
              (to.type() == from.type() || (from.type() == CV_8UC1 && to.type() == CV_8UC3)));
    if (!affine_rows::handles(from)) {
        cv::Mat warped;
        cv::warpAffine(from, warped, cv::Mat(map), to.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                       cv::Scalar::all(border));
        if (warped.channels() == to.channels())
            warped.copyTo(to);
        else
            cv::cvtColor(warped, to, cv::COLOR_GRAY2BGR);
        return;
    }
    // Bytes shared with the destination are read from a copy, as OpenCV does.
    if (from.datastart < to.dataend && to.datastart < from.dataend) {
        warp_affine_linear(from.clone(), to, map, border);
        return;
    }
    const affine_rows rows(from, to.cols, map, border);
    cv::parallel_for_(cv::Range(0, to.rows),
                      [&](const cv::Range &r) { rows.warp(to.ptr<uchar>(r.start), to.step, to.channels(), r.start, r.end); },
                      to.total() / double(1 << 16));
}
