#include "recognition/linear_narrowing.h"
#include <opencv2/core/hal/intrin.hpp>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {
// OpenCV's fixed point: weights of 11 bits, the two passes' product of 22.
constexpr int kCoefBits = 11;
constexpr int kCoefScale = 1 << kCoefBits;

int clip(int x, int a, int b) { return x >= a ? (x < b ? x : b - 1) : a; }

// One result element from its two horizontal sums, as OpenCV's vertical pass
// rounds it (its vectors compute the same: the sums fit 16 bits after the
// shift and no sum of the halves passes 1020).
inline uchar blend(int s0, int s1, int b0, int b1)
{
    return uchar((((b0 * (s0 >> 4)) >> 16) + ((b1 * (s1 >> 4)) >> 16) + 2) >> 2);
}
}  // namespace

bool linear_narrowing::follows(const cv::Size &from, const cv::Size &to)
{
    if (from.area() <= 0 || to.area() <= 0)
        return false;
    const double scale_x = 1. / (double(to.width) / from.width), scale_y = 1. / (double(to.height) / from.height);
    const int ix = cv::saturate_cast<int>(scale_x), iy = cv::saturate_cast<int>(scale_y);
    const bool whole_steps = std::abs(scale_x - ix) < DBL_EPSILON && std::abs(scale_y - iy) < DBL_EPSILON;
    return !(whole_steps && ix == 2 && iy == 2);
}

void linear_narrowing::start(const cv::Size &from, const cv::Size &to, int channels)
{
    CV_Assert(follows(from, to) && channels >= 1 && channels <= 4);
    from_ = from;
    to_ = to;
    cn_ = channels;
    width_ = to.width * channels;
    in_y_ = out_y_ = 0;
    // The tables as cv::resize builds them, from the same float steps.
    const double scale_x = 1. / (double(to.width) / from.width), scale_y = 1. / (double(to.height) / from.height);
    xofs_.resize(size_t(width_));
    // A three-channel pixel's weights are loaded eight at a time, six used:
    // the last pixel's load runs two past them.
    alpha_.assign(size_t(width_) * 2 + 2, 0);
    int xmax = to.width;
    for (int dx = 0; dx < to.width; ++dx) {
        float fx = float((dx + 0.5) * scale_x - 0.5);
        int sx = cvFloor(fx);
        fx -= float(sx);
        if (sx < 0)
            fx = 0, sx = 0;
        if (sx + 1 >= from.width) {
            xmax = std::min(xmax, dx);
            if (sx >= from.width - 1)
                fx = 0, sx = from.width - 1;
        }
        const short a0 = cv::saturate_cast<short>((1.f - fx) * kCoefScale);
        const short a1 = cv::saturate_cast<short>(fx * kCoefScale);
        for (int k = 0; k < channels; ++k) {
            xofs_[size_t(dx * channels + k)] = sx * channels + k;
            alpha_[size_t(dx * channels + k) * 2] = a0;
            alpha_[size_t(dx * channels + k) * 2 + 1] = a1;
        }
    }
    xmax_ = xmax * channels;
    // Pixels whose both taps' four bytes lie inside the row go by vectors.
    vector_end_ = 0;
    if (channels >= 3) {
        const int last = (from.width - 1) * channels;
        int dx = 0;
        while (dx < xmax_ && xofs_[size_t(dx)] + channels < last)
            dx += channels;
        vector_end_ = dx;
    }
    yofs_.resize(size_t(to.height));
    beta_.resize(size_t(to.height) * 2);
    for (int dy = 0; dy < to.height; ++dy) {
        float fy = float((dy + 0.5) * scale_y - 0.5);
        const int sy = cvFloor(fy);
        fy -= float(sy);
        yofs_[size_t(dy)] = sy;
        beta_[size_t(dy) * 2] = cv::saturate_cast<short>((1.f - fy) * kCoefScale);
        beta_[size_t(dy) * 2 + 1] = cv::saturate_cast<short>(fy * kCoefScale);
    }
    // A vector's fourth lane may run one element past the row.
    for (std::vector<int> &r : rows_)
        r.resize(size_t(width_) + 4);
}

int linear_narrowing::first_row(int y) const { return clip(yofs_[size_t(y)], 0, from_.height); }
int linear_narrowing::second_row(int y) const { return clip(yofs_[size_t(y)] + 1, 0, from_.height); }

void linear_narrowing::horizontal(const uchar *S, int *D) const
{
    const int *xofs = xofs_.data();
    const short *alpha = alpha_.data();
    int dx = 0;
#if CV_SIMD128
    // Each pixel's taps paired up as 16-bit lanes and multiplied with their
    // weights in one step: exact, as OpenCV's own vectors.
    if (cn_ == 3) {
        for (; dx < vector_end_; dx += 3) {
            const cv::v_int16x8 a = cv::v_load(alpha + dx * 2);
            // The taps lie at any byte: copied to an aligned word first,
            // as v_load_expand_q reads its four bytes as one int.
            alignas(16) uchar taps[8];
            std::memcpy(taps, S + xofs[dx], 4);
            std::memcpy(taps + 4, S + xofs[dx] + 3, 4);
            const cv::v_uint32x4 pairs = cv::v_load_expand_q(taps) | (cv::v_load_expand_q(taps + 4) << 16);
            cv::v_store(D + dx, cv::v_dotprod(cv::v_reinterpret_as_s16(pairs), a));
        }
    } else if (cn_ == 4) {
        for (; dx < vector_end_; dx += 4) {
            const cv::v_int16x8 a = cv::v_load(alpha + dx * 2);
            const cv::v_uint16x8 s = cv::v_interleave_quads(cv::v_load_expand(S + xofs[dx]));
            cv::v_store(D + dx, cv::v_dotprod(cv::v_reinterpret_as_s16(s), a));
        }
    }
#endif
    for (; dx < xmax_; ++dx) {
        const int sx = xofs[dx];
        D[dx] = S[sx] * alpha[dx * 2] + S[sx + cn_] * alpha[dx * 2 + 1];
    }
    for (; dx < width_; ++dx)
        D[dx] = S[xofs[dx]] * kCoefScale;
}

void linear_narrowing::take_row(const uchar *row)
{
    CV_Assert(in_y_ < from_.height);
    // A row no result row still to come blends (a narrowing in height) is passed over.
    if (out_y_ < to_.height && in_y_ >= first_row(out_y_))
        horizontal(row, rows_[in_y_ & 1].data());
    ++in_y_;
}

bool linear_narrowing::row_ready() const { return out_y_ < to_.height && second_row(out_y_) < in_y_; }

void linear_narrowing::make_row(uchar *out)
{
    CV_Assert(row_ready());
    const int *S0 = rows_[first_row(out_y_) & 1].data(), *S1 = rows_[second_row(out_y_) & 1].data();
    const int b0 = beta_[size_t(out_y_) * 2], b1 = beta_[size_t(out_y_) * 2 + 1];
    int x = 0;
#if CV_SIMD128
    const cv::v_int16x8 vb0 = cv::v_setall_s16(short(b0)), vb1 = cv::v_setall_s16(short(b1));
    for (; x <= width_ - 8; x += 8) {
        const cv::v_int16x8 s0 = cv::v_pack(cv::v_load(S0 + x) >> 4, cv::v_load(S0 + x + 4) >> 4);
        const cv::v_int16x8 s1 = cv::v_pack(cv::v_load(S1 + x) >> 4, cv::v_load(S1 + x + 4) >> 4);
        cv::v_rshr_pack_u_store<2>(out + x, cv::v_mul_hi(s0, vb0) + cv::v_mul_hi(s1, vb1));
    }
#endif
    for (; x < width_; ++x)
        out[x] = blend(S0[x], S1[x], b0, b1);
    ++out_y_;
}
