#include "recognition/affine_warp.h"
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <cstring>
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
    short pairs[kSteps * kSteps][4];  // the same in shorts, for the vector path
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
        for (int a = 0; a < kSteps * kSteps; ++a)
            for (int k = 0; k < 4; ++k)
                pairs[a][k] = short(w[a][k]);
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

inline uchar weigh(int a, int b, int c, int d, const int *w)
{
    return uchar((a * w[0] + b * w[1] + c * w[2] + d * w[3] + (1 << (kWeightBits - 1))) >> kWeightBits);
}

// One destination pixel at source step position (X, Y) (1/32 pixel).
template <int cn, int out>
CV_ALWAYS_INLINE void warp_pixel(const cv::Mat &from, const weight_table &table, int X, int Y, uchar border, uchar *d)
{
    const int cols = from.cols, rows = from.rows;
    const ptrdiff_t step = ptrdiff_t(from.step);
    const int sx = to_short(X >> kStepBits), sy = to_short(Y >> kStepBits);
    const int *w = table.w[((Y & (kSteps - 1)) << kStepBits) | (X & (kSteps - 1))];
    if (unsigned(sx) < unsigned(cols - 1) && unsigned(sy) < unsigned(rows - 1)) {
        const uchar *s = from.data + sy * step + sx * cn;
        for (int k = 0; k < cn; ++k)
            d[k] = weigh(s[k], s[k + cn], s[step + k], s[step + k + cn], w);
    } else if (sx >= cols || sx + 1 < 0 || sy >= rows || sy + 1 < 0) {
        for (int k = 0; k < out; ++k)
            d[k] = border;
        return;
    } else {
        // At the edge: the neighbours beyond it read as the border.
        const bool left = sx >= 0, right = sx + 1 < cols, top = sy >= 0, bottom = sy + 1 < rows;
        const uchar *s = from.data + sy * step + sx * cn;
        for (int k = 0; k < cn; ++k)
            d[k] = weigh(left && top ? s[k] : border, right && top ? s[k + cn] : border,
                         left && bottom ? s[step + k] : border, right && bottom ? s[step + k + cn] : border, w);
    }
    if (out > cn)
        d[1] = d[2] = d[0];
}

#if CV_SIMD128
// Sixteen one-channel pixels whose four neighbours all lie inside, at byte
// offsets `ofs` with weight rows `alpha`: the same sums in 16-bit lanes.
CV_ALWAYS_INLINE cv::v_uint8x16 warp_16(const short (*pairs)[4], const uchar *s0, const uchar *s1, const int *ofs,
                                         const int *alpha)
{
    auto two = [](const uchar *p) {
        ushort v;
        std::memcpy(&v, p, 2);
        return v;
    };
    auto weight = [&](int a, int half) {
        int v;
        std::memcpy(&v, pairs[a] + 2 * half, 4);
        return v;
    };
    const cv::v_int32x4 round = cv::v_setall_s32(1 << (kWeightBits - 1));
    cv::v_int32x4 sums[4];
    for (int q = 0; q < 4; ++q) {
        const int *o = ofs + 4 * q, *a = alpha + 4 * q;
        const cv::v_int16x8 top = cv::v_reinterpret_as_s16(cv::v_expand_low(cv::v_reinterpret_as_u8(
            cv::v_uint16x8(two(s0 + o[0]), two(s0 + o[1]), two(s0 + o[2]), two(s0 + o[3]), 0, 0, 0, 0))));
        const cv::v_int16x8 bottom = cv::v_reinterpret_as_s16(cv::v_expand_low(cv::v_reinterpret_as_u8(
            cv::v_uint16x8(two(s1 + o[0]), two(s1 + o[1]), two(s1 + o[2]), two(s1 + o[3]), 0, 0, 0, 0))));
        const cv::v_int16x8 upper = cv::v_reinterpret_as_s16(
            cv::v_int32x4(weight(a[0], 0), weight(a[1], 0), weight(a[2], 0), weight(a[3], 0)));
        const cv::v_int16x8 lower = cv::v_reinterpret_as_s16(
            cv::v_int32x4(weight(a[0], 1), weight(a[1], 1), weight(a[2], 1), weight(a[3], 1)));
        sums[q] = (cv::v_dotprod(top, upper) + cv::v_dotprod(bottom, lower, round)) >> kWeightBits;
    }
    return cv::v_pack_u(cv::v_pack(sums[0], sums[1]), cv::v_pack(sums[2], sums[3]));
}
#endif

// Rows [first, last) of `to`; `cn` the source's channels, `out` the
// destination's (three from one: the grey spread).
template <int cn, int out>
void warp_rows(const cv::Mat &from, cv::Mat &to, const double *m, const int *adelta, const int *bdelta, uchar border,
               int first, int last)
{
    const weight_table &table = weights();
    const int cols = to.cols;
#if CV_SIMD128
    std::vector<int> ofs(size_t(cols) + 16), alpha(size_t(cols) + 16);
    std::vector<uchar> inside(size_t(cols) + 16);
#endif
    for (int y = first; y < last; ++y) {
        uchar *d = to.ptr<uchar>(y);
        const int X0 = cv::saturate_cast<int>((m[1] * y + m[2]) * (1 << kPositionBits)) + kHalfStep;
        const int Y0 = cv::saturate_cast<int>((m[4] * y + m[5]) * (1 << kPositionBits)) + kHalfStep;
        // OpenCV's vector lanes wrap on overflow: so do these sums.
        auto at_x = [&](int i) { return int(unsigned(X0) + unsigned(adelta[i])) >> (kPositionBits - kStepBits); };
        auto at_y = [&](int i) { return int(unsigned(Y0) + unsigned(bdelta[i])) >> (kPositionBits - kStepBits); };
        int x = 0;
#if CV_SIMD128
        if (cn == 1) {
            const unsigned inner_w = unsigned(from.cols - 1), inner_h = unsigned(from.rows - 1);
            const unsigned step = unsigned(from.step);
            for (int i = 0; i < cols; ++i) {
                const int X = at_x(i), Y = at_y(i);
                const int sx = X >> kStepBits, sy = Y >> kStepBits;
                inside[size_t(i)] = unsigned(sx) < inner_w && unsigned(sy) < inner_h;
                ofs[size_t(i)] = int(unsigned(sy) * step + unsigned(sx));
                alpha[size_t(i)] = ((Y & (kSteps - 1)) << kStepBits) | (X & (kSteps - 1));
            }
            const uchar *s0 = from.data, *s1 = from.data + from.step;
            while (x < cols) {
                uint64_t a = 0, b = 0;
                if (x + 16 <= cols) {
                    std::memcpy(&a, &inside[size_t(x)], 8);
                    std::memcpy(&b, &inside[size_t(x) + 8], 8);
                }
                if ((a & b) == 0x0101010101010101ull) {
                    const cv::v_uint8x16 v = warp_16(table.pairs, s0, s1, &ofs[size_t(x)], &alpha[size_t(x)]);
                    if (out == 1)
                        cv::v_store(d + x, v);
                    else
                        cv::v_store_interleave(d + 3 * x, v, v, v);
                    x += 16;
                } else {
                    warp_pixel<cn, out>(from, table, at_x(x), at_y(x), border, d + out * x);
                    ++x;
                }
            }
        }
#endif
        for (; x < cols; ++x)
            warp_pixel<cn, out>(from, table, at_x(x), at_y(x), border, d + out * x);
    }
}

}  // namespace

void warp_affine_linear(const cv::Mat &from, cv::Mat &to, const cv::Matx23d &map, uchar border)
{
    CV_Assert(from.depth() == CV_8U && to.depth() == CV_8U && !from.empty() &&
              (from.channels() == to.channels() || (from.channels() == 1 && to.channels() == 3)) &&
              (from.channels() == 1 || from.channels() == 3));
    // Positions past 16 bits, which OpenCV clips, are left to OpenCV.
    if (from.cols >= 32767 || from.rows >= 32767) {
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
    // The inverse as cv::warpAffine takes it, operation for operation.
    double m[6] = {map(0, 0), map(0, 1), map(0, 2), map(1, 0), map(1, 1), map(1, 2)};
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
    std::vector<int> deltas(size_t(to.cols) * 2);
    int *adelta = deltas.data(), *bdelta = adelta + to.cols;
    for (int x = 0; x < to.cols; ++x) {
        adelta[x] = cv::saturate_cast<int>(m[0] * x * (1 << kPositionBits));
        bdelta[x] = cv::saturate_cast<int>(m[3] * x * (1 << kPositionBits));
    }
    const int cn = from.channels(), out = to.channels();
    cv::parallel_for_(cv::Range(0, to.rows), [&](const cv::Range &r) {
        if (cn == 1 && out == 1)
            warp_rows<1, 1>(from, to, m, adelta, bdelta, border, r.start, r.end);
        else if (cn == 1)
            warp_rows<1, 3>(from, to, m, adelta, bdelta, border, r.start, r.end);
        else
            warp_rows<3, 3>(from, to, m, adelta, bdelta, border, r.start, r.end);
    }, to.total() / double(1 << 16));
}
