/*
 * Turns a grey plane into a 0/1 mask of its edges, thickened by one pixel on every side. Gradients
 * are computed one row ahead of the row being judged, in three rotating row buffers; local maxima
 * become weak or strong marks in a framed byte map, and the strong ones also go on a stack. The
 * stack then spreads through touching weak marks, and a last pass over the map writes the mask.
 * Where a row passes through both a vector loop and the scalar loop after it, the two must give
 * the same values.
 */
#include "recognition/squares_edges.h"
#include <opencv2/core/hal/intrin.hpp>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The 3x3 Sobel derivatives of row `y`, its neighbours replicated past the
// plane's edges as cv::Canny asks of cv::Sobel, and their L1 magnitude.
// `vs` and `vd` hold W + 2 values, the first for column -1.
void gradient_row(const cv::Mat &plane, int y, short *vs, short *vd, short *dx, short *dy, short *mag)
{
    const int w = plane.cols, h = plane.rows;
    const uchar *up = plane.ptr<uchar>(std::max(y - 1, 0));
    const uchar *mid = plane.ptr<uchar>(y);
    const uchar *down = plane.ptr<uchar>(std::min(y + 1, h - 1));
    short *const s = vs + 1, *const d = vd + 1;
    int x = 0;
#if CV_SIMD128
    for (; x + 16 <= w; x += 16) {
        cv::v_uint16x8 u0, u1, m0, m1, d0, d1;
        cv::v_expand(cv::v_load(up + x), u0, u1);
        cv::v_expand(cv::v_load(mid + x), m0, m1);
        cv::v_expand(cv::v_load(down + x), d0, d1);
        // The weighted sum is at most 4 * 255 = 1020, so reading the unsigned lanes as signed
        // changes nothing.
        cv::v_store(s + x, cv::v_reinterpret_as_s16(u0 + m0 + m0 + d0));
        cv::v_store(s + x + 8, cv::v_reinterpret_as_s16(u1 + m1 + m1 + d1));
        // Made signed before the subtraction, as the difference runs from -255 to 255.
        cv::v_store(d + x, cv::v_reinterpret_as_s16(d0) - cv::v_reinterpret_as_s16(u0));
        cv::v_store(d + x + 8, cv::v_reinterpret_as_s16(d1) - cv::v_reinterpret_as_s16(u1));
    }
#endif
    for (; x < w; ++x) {
        s[x] = short(up[x] + 2 * mid[x] + down[x]);
        d[x] = short(down[x] - up[x]);
    }
    // The columns just outside the plane copy the nearest one, which equals replicating the pixels
    // because s and d are made column by column. The derivatives below read them at x = 0 and x =
    // w - 1.
    s[-1] = s[0];
    s[w] = s[w - 1];
    d[-1] = d[0];
    d[w] = d[w - 1];
    x = 0;
#if CV_SIMD128
    for (; x + 8 <= w; x += 8) {
        const cv::v_int16x8 gx = cv::v_load(s + x + 1) - cv::v_load(s + x - 1);
        const cv::v_int16x8 mid_d = cv::v_load(d + x);
        const cv::v_int16x8 gy = cv::v_load(d + x - 1) + mid_d + mid_d + cv::v_load(d + x + 1);
        cv::v_store(dx + x, gx);
        cv::v_store(dy + x, gy);
        cv::v_store(mag + x, cv::v_reinterpret_as_s16(cv::v_abs(gx) + cv::v_abs(gy)));
    }
#endif
    for (; x < w; ++x) {
        dx[x] = short(s[x + 1] - s[x - 1]);
        dy[x] = short(d[x - 1] + 2 * d[x] + d[x + 1]);
        mag[x] = short(std::abs(dx[x]) + std::abs(dy[x]));
    }
}

}  // namespace

// The caller allocates `out`; it is written only after the plane has been read to its end. An
// empty plane returns with nothing done.
void dilated_edges::find(const cv::Mat &plane, int low, int high, cv::Mat &out)
{
    CV_Assert(plane.type() == CV_8UC1 && out.type() == CV_8UC1 && out.size() == plane.size());
    const int w = plane.cols, h = plane.rows;
    if (w == 0 || h == 0)
        return;
    if (low > high)
        std::swap(low, high);
    const size_t step = size_t(w) + 2;
    // A smaller plane uses the front of the store with its own step. Every byte of that part is
    // set again below, so nothing of an earlier call shows through.
    if (map_.size() < step * size_t(h + 2))
        map_.resize(step * size_t(h + 2));
    uchar *const map = map_.data();
    // Rows: vs, vd, a row of zero magnitudes for rows past the plane, then
    // three of dx, dy and magnitude (each magnitude framed by zeros).
    const size_t row_set = 3 * size_t(w) + 2;
    // For w = 100, step is 102 and row_set 302, so the store needs 3 * 102 + 3 * 302 = 1212
    // values.
    if (rows_.size() < 3 * step + 3 * row_set)
        rows_.resize(3 * step + 3 * row_set);
    short *const vs = rows_.data(), *const vd = vs + step, *const zero = vd + step + 1;
    std::fill(zero - 1, zero + w + 1, short(0));
    short *dx[3], *dy[3], *mag[3];
    for (int r = 0; r < 3; ++r) {
        dx[r] = zero + w + 1 + size_t(r) * row_set;
        dy[r] = dx[r] + w;
        mag[r] = dy[r] + w + 1;
        mag[r][-1] = mag[r][w] = 0;
    }
    // The frame counts as no edge. Growth joins weak marks only, so it stops at the frame and
    // needs no bounds test.
    std::memset(map, 1, step);
    std::memset(map + step * size_t(h + 1), 1, step);
    // The stack holds pointers into the map, so the map must not be resized from here until the
    // stack is empty.
    stack_.clear();

    // Non-maximum suppression along the gradient's sector (tangents in
    // 15-bit fixed point, as cv::Canny takes them), then edges above `high`
    // grown through the weak ones left.
    constexpr int kTg22 = 13573;
    // Row 0 is made ahead of the loop, and each turn then makes row y + 1 in buffer (y + 1) % 3.
    // At y = 4 the buffers 0, 1 and 2 hold rows 3, 4 and 5.
    gradient_row(plane, 0, vs, vd, dx[0], dy[0], mag[0]);
    for (int y = 0; y < h; ++y) {
        if (y + 1 < h)
            gradient_row(plane, y + 1, vs, vd, dx[(y + 1) % 3], dy[(y + 1) % 3], mag[(y + 1) % 3]);
        const short *const p = y > 0 ? mag[(y + 2) % 3] : zero;
        const short *const a = mag[y % 3];
        const short *const n = y + 1 < h ? mag[(y + 1) % 3] : zero;
        const short *const gx_row = dx[y % 3], *const gy_row = dy[y % 3];
        uchar *const pm = map + step * size_t(y + 1) + 1;
        pm[-1] = pm[w] = 1;
        int x = 0;
        // Marks one pixel: 1 when it is not above `low` or no peak, 2 and stacked when a peak
        // above `high`, 0 for the peaks between.
        auto visit = [&](int j) {
            const int m = a[j];
            if (m > low) {
                const int xs = gx_row[j], ys = gy_row[j];
                const int ax = std::abs(xs), ay = std::abs(ys) << 15;
                // 13573 / 32768 is the tangent of 22.5 degrees, and adding ax << 16 makes it that
                // of 67.5 degrees, which is larger by exactly 2. For a gradient of (100, 30), ay
                // is 983040 and tg22x 1357300, so the left and right neighbours decide; (100, 100)
                // gives 3276800, between the two bounds, and goes to the diagonal.
                const int tg22x = ax * kTg22;
                bool peak;
                if (ay < tg22x)
                    peak = m > a[j - 1] && m >= a[j + 1];
                else if (ay > tg22x + (ax << 16))
                    peak = m > p[j] && m >= n[j];
                else {
                    // Gradients of equal sign look up-left and down-right, those of opposite sign
                    // up-right and down-left. Both tests are strict here, while the other two
                    // sectors keep the first of two equal neighbours.
                    const int s = (xs ^ ys) < 0 ? -1 : 1;
                    peak = m > p[j - s] && m > n[j + s];
                }
                if (peak) {
                    if (m > high) {
                        pm[j] = 2;
                        stack_.push_back(pm + j);
                    } else
                        pm[j] = 0;
                    return;
                }
            }
            pm[j] = 1;
        };
#if CV_SIMD128
        // Eight at a time, every sector's test taken and the pixel's own
        // kept; magnitudes are at most 2040.
        const cv::v_int16x8 vlow = cv::v_setall_s16(short(std::clamp(low, -1, 32767)));
        const cv::v_int16x8 vhigh = cv::v_setall_s16(short(std::clamp(high, -1, 32767)));
        const cv::v_int16x8 one = cv::v_setall_s16(1), two = cv::v_setall_s16(2);
        const cv::v_int32x4 tg22 = cv::v_setall_s32(kTg22);
        auto sectors = [&](const cv::v_int16x8 &gx, const cv::v_int16x8 &gy, cv::v_int16x8 &across, cv::v_int16x8 &along) {
            cv::v_int32x4 ax0, ax1, ay0, ay1;
            // Widened to 32 bits because the shifted values and the products do not fit in 16.
            cv::v_expand(cv::v_reinterpret_as_s16(cv::v_abs(gx)), ax0, ax1);
            cv::v_expand(cv::v_reinterpret_as_s16(cv::v_abs(gy)), ay0, ay1);
            const cv::v_int32x4 y0 = cv::v_shl<15>(ay0), y1 = cv::v_shl<15>(ay1);
            const cv::v_int32x4 t0 = ax0 * tg22, t1 = ax1 * tg22;
            across = cv::v_pack(cv::v_reinterpret_as_s32(y0 < t0), cv::v_reinterpret_as_s32(y1 < t1));
            along = cv::v_pack(cv::v_reinterpret_as_s32(y0 > t0 + cv::v_shl<16>(ax0)),
                               cv::v_reinterpret_as_s32(y1 > t1 + cv::v_shl<16>(ax1)));
        };
        for (; x + 8 <= w; x += 8) {
            const cv::v_int16x8 m = cv::v_load(a + x);
            const cv::v_int16x8 above_low = m > vlow;
            // Most of the work is skipped for eight pixels at or below `low`, which are all no
            // edge.
            if (!cv::v_check_any(above_low)) {
                std::memset(pm + x, 1, 8);
                continue;
            }
            const cv::v_int16x8 gx = cv::v_load(gx_row + x), gy = cv::v_load(gy_row + x);
            cv::v_int16x8 across, along;
            sectors(gx, gy, across, along);
            const cv::v_int16x8 falling = cv::v_reinterpret_as_s16(gx ^ gy) < cv::v_setzero_s16();
            const cv::v_int16x8 peak_across = (m > cv::v_load(a + x - 1)) & (m >= cv::v_load(a + x + 1));
            const cv::v_int16x8 peak_along = (m > cv::v_load(p + x)) & (m >= cv::v_load(n + x));
            const cv::v_int16x8 peak_falling = (m > cv::v_load(p + x + 1)) & (m > cv::v_load(n + x - 1));
            const cv::v_int16x8 peak_rising = (m > cv::v_load(p + x - 1)) & (m > cv::v_load(n + x + 1));
            const cv::v_int16x8 diagonal = ~(across | along);
            const cv::v_int16x8 peak = (across & peak_across) | (along & peak_along) |
                                       (diagonal & ((falling & peak_falling) | (~falling & peak_rising)));
            const cv::v_int16x8 kept = above_low & peak, strong = kept & (m > vhigh);
            // 1 where no edge, 0 weak, 2 an edge.
            cv::v_pack_store(reinterpret_cast<schar *>(pm + x), one + kept + (strong & two));
            // One bit per lane, the lowest taken and cleared in turn: 00100100 stacks x + 2, then
            // x + 5.
            for (unsigned bits = unsigned(cv::v_signmask(strong)); bits != 0; bits &= bits - 1)
                stack_.push_back(pm + x + __builtin_ctz(bits));
        }
#endif
        for (; x < w; ++x)
            visit(x);
    }
    const ptrdiff_t st = ptrdiff_t(step);
    // A weak mark turns to 2 before it is stacked, so it is stacked once at most and the loop
    // ends. The order of the stack does not affect which marks are reached.
    while (!stack_.empty()) {
        uchar *const m = stack_.back();
        stack_.pop_back();
        for (uchar *q : {m - st - 1, m - st, m - st + 1, m - 1, m + 1, m + st - 1, m + st, m + st + 1})
            if (*q == 0) {
                *q = 2;
                stack_.push_back(q);
            }
    }

    // The 3x3 dilation: the map's frame holds no edge, as the dilation adds
    // nothing past the plane. Values are 0, 1 and 2: the or of nine has bit
    // 1 set where one is an edge.
    for (int y = 0; y < h; ++y) {
        // Plane row y is map row y + 1 and plane column x is map column x + 1, so r0 to r2 at x to
        // x + 2 are the nine cells centred on the pixel.
        const uchar *const r0 = map + step * size_t(y), *const r1 = r0 + step, *const r2 = r1 + step;
        uchar *const o = out.ptr<uchar>(y);
        int x = 0;
#if CV_SIMD128
        const cv::v_uint8x16 one = cv::v_setall_u8(1);
        for (; x + 16 <= w; x += 16) {
            // The farthest load, at x + 2, ends at column x + 17, which is at most w + 1, the
            // frame's last column.
            auto column = [&](int c) { return cv::v_load(r0 + c) | cv::v_load(r1 + c) | cv::v_load(r2 + c); };
            const cv::v_uint8x16 v = column(x) | column(x + 1) | column(x + 2);
            cv::v_store(o + x, (v > one) & one);
        }
#endif
        for (; x < w; ++x) {
            const int v = r0[x] | r0[x + 1] | r0[x + 2] | r1[x] | r1[x + 1] | r1[x + 2] | r2[x] | r2[x + 1] | r2[x + 2];
            o[x] = uchar((v >> 1) & 1);
        }
    }
}
