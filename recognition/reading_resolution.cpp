#include "recognition/reading_resolution.h"
#include "recognition/reference_marks.h"
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
int across_of(const cv::Size &size) { return std::min(size.width, size.height); }
// The most parts a ratio of the reduction is cut into: enough to come within
// a few percent of the reading's width from any scan.
constexpr int kMostParts = 8;
// The most scan pixels a ratio takes at once: the sums of their parts stay
// exact through the division below.
constexpr int kMostFrom = 64;
}  // namespace

int decode_denominator(int pixels, int needed)
{
    for (const int d : {8, 4, 2})
        if (int64_t(pixels) * 20 >= int64_t(needed) * 19 * d)
            return d;
    return 1;
}

int reduced_decode_denominator(const cv::Size &size)
{
    return decode_denominator(across_of(size), kReadingWidth);
}

reduction_ratio reading_ratio(const cv::Size &size)
{
    const int64_t across = across_of(size);
    if (across * 4 < kReadingWidth * 5)
        return {};
    // The width across * to / from nearest the reading's, of the fewest parts:
    // distances |across * to - width * from| / from compared as fractions.
    reduction_ratio best;
    int64_t best_distance = -1;
    for (int to = 1; to <= kMostParts; ++to)
        for (const int64_t from : {across * to / kReadingWidth, across * to / kReadingWidth + 1}) {
            if (from <= to || from > kMostFrom)
                continue;
            const int64_t distance = std::abs(across * to - kReadingWidth * from);
            if (best_distance < 0 || distance * best.from < best_distance * from) {
                best = {int(from), to};
                best_distance = distance;
            }
        }
    return best;
}

cv::Size reading_size(const cv::Size &size)
{
    const reduction_ratio r = reading_ratio(size);
    return {std::max(1, int(int64_t(size.width) * r.to / r.from)), std::max(1, int(int64_t(size.height) * r.to / r.from))};
}

cv::Mat image_on(cv::Mat &store, const cv::Size &size, int type)
{
    CV_Assert(CV_MAT_DEPTH(type) == CV_8U && size.area() > 0);
    const int bytes = size.area() * CV_MAT_CN(type);
    if (store.empty() || int(store.total()) < bytes)
        store.create(1, bytes, CV_8UC1);
    // A view that shares the store's ownership: it outlives the store's owner.
    return store.colRange(0, bytes).reshape(CV_MAT_CN(type), size.height);
}

namespace {

// The vertical step: `bytes` of a row times `weight` added to `sums`.
void add_row(const uchar *row, int bytes, int weight, uint16_t *sums)
{
    int i = 0;
#if CV_SIMD128
    const cv::v_uint16x8 w = cv::v_setall_u16(uint16_t(weight));
    for (; i + 16 <= bytes; i += 16) {
        cv::v_uint16x8 low, high;
        cv::v_expand(cv::v_load(row + i), low, high);
        cv::v_store(sums + i, cv::v_load(sums + i) + cv::v_mul_wrap(low, w));
        cv::v_store(sums + i + 8, cv::v_load(sums + i + 8) + cv::v_mul_wrap(high, w));
    }
#endif
    for (; i < bytes; ++i)
        sums[i] = uint16_t(sums[i] + weight * row[i]);
}

// The horizontal step from output pixel `x` on, a tap at a time: a row of
// sums (four channels a pixel) to the means of each output's area.
void reduce_row_from(int x, const uint16_t *sums, uchar *means, int outputs, const reduction_ratio &r,
                     const row_reducer::taps &taps)
{
    const uint32_t area = uint32_t(r.from * r.from);
    // Divided by the area through a multiplication: exact for sums of up to
    // kMostFrom² parts.
    const uint64_t inverse = ((uint64_t(1) << 32) + area - 1) / area;
    for (; x < outputs; ++x)
        for (int c = 0; c < 4; ++c) {
            uint32_t total = 0;
            for (int t = 0; t < taps.count; ++t)
                total += uint32_t(taps.weight(x, t)) * sums[taps.at[size_t(x * taps.count + t)] + c];
            means[4 * x + c] = uchar((uint64_t(total + area / 2) * inverse) >> 32);
        }
}

void reduce_row(const uint16_t *sums, uchar *means, int outputs, const reduction_ratio &r,
                const row_reducer::taps &taps)
{
    int x = 0;
#if CV_SIMD128
    // The usual ratios without a gather: a pixel is half a vector, so the
    // pixels of a period are whole loads. (sum + from² / 2) * ceil(2^16 /
    // from²) >> 16 is the rounded mean for sums of these sizes.
    using cv::v_load;
    using cv::v_load_halves;
    using cv::v_uint16x8;
    if (r.from == 3) {
        const v_uint16x8 half = cv::v_setall_u16(4), inverse = cv::v_setall_u16(7282);
        auto mean = [&](const v_uint16x8 &sum) { return cv::v_mul_hi(sum + half, inverse); };
        if (r.to == 2) {
            // Pixels 0 1 2 give 2*0 + 1 and 1 + 2*2: two loads of two pixels.
            const v_uint16x8 w1(2, 2, 2, 2, 1, 1, 1, 1), w2(1, 1, 1, 1, 2, 2, 2, 2);
            auto pair = [&](const uint16_t *q) {
                return mean(cv::v_mul_wrap(v_load(q), w1) + cv::v_mul_wrap(v_load(q + 4), w2));
            };
            for (const uint16_t *p = sums; x + 4 <= outputs; x += 4, p += 24)
                cv::v_store(means + 4 * x, cv::v_pack(pair(p), pair(p + 12)));
        } else if (r.to == 1) {
            auto pair = [&](const uint16_t *q) {
                return mean(v_load_halves(q, q + 12) + v_load_halves(q + 4, q + 16) + v_load_halves(q + 8, q + 20));
            };
            for (const uint16_t *p = sums; x + 4 <= outputs; x += 4, p += 48)
                cv::v_store(means + 4 * x, cv::v_pack(pair(p), pair(p + 24)));
        }
    } else if (r.from == 2 && r.to == 1) {
        const v_uint16x8 half = cv::v_setall_u16(2), inverse = cv::v_setall_u16(16384);
        auto pair = [&](const uint16_t *q) {
            return cv::v_mul_hi(v_load_halves(q, q + 8) + v_load_halves(q + 4, q + 12) + half, inverse);
        };
        for (const uint16_t *p = sums; x + 4 <= outputs; x += 4, p += 32)
            cv::v_store(means + 4 * x, cv::v_pack(pair(p), pair(p + 16)));
    } else if (r.from <= 16) {
        // Any other ratio: two outputs a vector, a load of two pixels a tap
        // (the sums stay within 16 bits: 255 * 16²).
        const cv::v_float32x4 inverse = cv::v_setall_f32(1.f / float(r.from * r.from));
        auto mean = [&](const cv::v_uint32x4 &sum) {
            return cv::v_round(cv::v_cvt_f32(cv::v_reinterpret_as_s32(sum)) * inverse);
        };
        for (; x + 2 <= outputs; x += 2) {
            const int *at = taps.at.data() + size_t(x * taps.count);
            const uint16_t *w = taps.weights.data() + size_t(x / 2 * taps.count * 8);
            v_uint16x8 sum = cv::v_setzero_u16();
            for (int t = 0; t < taps.count; ++t)
                sum += cv::v_mul_wrap(v_load_halves(sums + at[t], sums + at[taps.count + t]), v_load(w + 8 * t));
            cv::v_uint32x4 low, high;
            cv::v_expand(sum, low, high);
            cv::v_pack_u_store(means + 4 * x, cv::v_pack(mean(low), mean(high)));
        }
    }
#endif
    reduce_row_from(x, sums, means, outputs, r, taps);
}

}  // namespace

row_reducer::row_reducer(const cv::Size &from, const reduction_ratio &ratio)
{
    start(from, ratio);
}

void row_reducer::start(const cv::Size &from, const reduction_ratio &ratio, const cv::Mat &on)
{
    CV_Assert(ratio.from > ratio.to && ratio.to >= 1 && ratio.to <= kMostParts && ratio.from <= kMostFrom);
    from_ = from;
    ratio_ = ratio;
    for (std::vector<uint16_t> &s : sums_)
        s.assign(size_t(from.width) * 4, 0);
    const cv::Size to(std::max(1, from.width * ratio.to / ratio.from), std::max(1, from.height * ratio.to / ratio.from));
    means_.resize(size_t(to.width) * 4);
    // Input pixel i covers [i * to, (i + 1) * to) and output x [x * from,
    // (x + 1) * from): the first pixel of output x is x * from / to.
    taps &t = taps_;
    t.count = (ratio.from + ratio.to - 1) / ratio.to + 1;
    t.at.assign(size_t(to.width) * size_t(t.count), 0);
    t.weights.assign(size_t((to.width + 1) / 2) * size_t(t.count) * 8, 0);
    for (int x = 0; x < to.width; ++x)
        for (int k = 0; k < t.count; ++k) {
            const int first = x * ratio.from / ratio.to, i = first + k;
            const int w = std::min((i + 1) * ratio.to, (x + 1) * ratio.from) - std::max(i * ratio.to, x * ratio.from);
            const bool inside = i < from.width && w > 0;
            t.at[size_t(x * t.count + k)] = 4 * (inside ? i : first);
            for (int c = 0; c < 4; ++c)
                t.weights[size_t((x / 2 * t.count + k) * 8 + x % 2 * 4 + c)] = uint16_t(inside ? w : 0);
        }
    const int out_bytes = to.area() * 3;
    if (!on.empty() && on.isContinuous() && on.depth() == CV_8U &&
        on.total() * on.elemSize() >= size_t(out_bytes) + size_t(to.area())) {
        const cv::Mat bytes = on.reshape(1, 1);
        out_ = bytes.colRange(0, out_bytes).reshape(3, to.height);
        reading_ = bytes.colRange(out_bytes, out_bytes + to.area()).reshape(1, to.height);
    } else {
        out_ = image_on(out_store_, to, CV_8UC3);
        reading_ = image_on(reading_store_, to, CV_8UC1);
    }
    in_y_ = 0;
}

void row_reducer::write_row(const uint16_t *sums, int y)
{
    reduce_row(sums, means_.data(), out_.cols, ratio_, taps_);
    const uchar *m = means_.data();
    uchar *out = out_.ptr<uchar>(y), *reading = reading_.ptr<uchar>(y);
    int x = 0;
#if CV_SIMD128
    for (; x + 16 <= out_.cols; x += 16, m += 64, out += 48) {
        cv::v_uint8x16 b, g, r, l;
        cv::v_load_deinterleave(m, b, g, r, l);
        cv::v_store_interleave(out, b, g, r);
        cv::v_store(reading + x, l);
    }
#endif
    for (; x < out_.cols; ++x, m += 4, out += 3) {
        out[0] = m[0];
        out[1] = m[1];
        out[2] = m[2];
        reading[x] = m[3];
    }
}

// Each input row gives its parts to the output row it starts in and the rest
// to the next; an output row is written once its last input row is in.
void row_reducer::take_row(uchar *row)
{
    const int from = ratio_.from, to = ratio_.to;
    const int at = in_y_ * to;
    const int y = at / from;
    ++in_y_;
    if (y >= out_.rows)
        return;
    const int share = std::min(to, (y + 1) * from - at);
    const int bytes = 4 * from_.width;
    put_filtered_luminance(row, from_.width);
    uint16_t *sums = sums_[y & 1].data();
    add_row(row, bytes, share, sums);
    if (share < to && y + 1 < out_.rows)
        add_row(row, bytes, to - share, sums_[(y + 1) & 1].data());
    if (at + to >= (y + 1) * from) {
        write_row(sums, y);
        std::fill(sums, sums + bytes, uint16_t(0));
    }
}

void put_filtered_luminance(uchar *row, int pixels)
{
    int x = 0;
#if CV_SIMD128
    using cv::v_uint16x8;
    using cv::v_uint8x16;
    const v_uint8x16 spread = cv::v_setall_u8(uchar(kColouredSpread)), dark = cv::v_setall_u8(uchar(kDarkLevel));
    const v_uint16x8 wr = cv::v_setall_u16(77), wg = cv::v_setall_u16(150), wb = cv::v_setall_u16(29);
    const v_uint16x8 half = cv::v_setall_u16(128);
    // 77 + 150 + 29 = 256: the weighted sum of 255s stays within 16 bits.
    auto luminance = [&](const v_uint16x8 &b, const v_uint16x8 &g, const v_uint16x8 &r) {
        return (cv::v_mul_wrap(r, wr) + cv::v_mul_wrap(g, wg) + cv::v_mul_wrap(b, wb) + half) >> 8;
    };
    for (; x + 16 <= pixels; x += 16) {
        v_uint8x16 b, g, r, free;
        cv::v_load_deinterleave(row + 4 * x, b, g, r, free);
        const v_uint8x16 hi = cv::v_max(b, cv::v_max(g, r)), lo = cv::v_min(b, cv::v_min(g, r));
        const v_uint8x16 drop = ((hi - lo) > spread) | (hi < dark);
        v_uint16x8 b0, b1, g0, g1, r0, r1;
        cv::v_expand(b, b0, b1);
        cv::v_expand(g, g0, g1);
        cv::v_expand(r, r0, r1);
        const v_uint8x16 l = cv::v_pack(luminance(b0, g0, r0), luminance(b1, g1, r1));
        cv::v_store_interleave(row + 4 * x, b, g, r, cv::v_select(drop, cv::v_setzero_u8(), l));
    }
#endif
    for (; x < pixels; ++x) {
        uchar *p = row + 4 * x;
        const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
        const bool drop = hi - lo > kColouredSpread || hi < kDarkLevel;
        p[3] = drop ? 0 : uchar((77 * p[2] + 150 * p[1] + 29 * p[0] + 128) >> 8);
    }
}

double bring_to_reading_size(cv::Mat &scan, cv::Mat *reading)
{
    if (scan.empty() || scan.type() != CV_8UC3)
        return 1.0;
    const reduction_ratio ratio = reading_ratio(scan.size());
    if (!ratio.reduces())
        return 1.0;
    row_reducer reducer(scan.size(), ratio);
    cv::Mat row(1, scan.cols, CV_8UC4);
    for (int y = 0; y < scan.rows; ++y) {
        cv::cvtColor(scan.row(y), row, cv::COLOR_BGR2BGRA);
        reducer.take_row(row.ptr<uchar>());
    }
    scan = reducer.result();
    if (reading)
        *reading = reducer.reading();
    return ratio.scale();
}

void scale_points_back(std::vector<cv::Point> &points, double scale)
{
    if (scale == 1.0)
        return;
    for (cv::Point &p : points)
        if (p != kMarkNotFound)
            // Pixel centres map onto pixel centres.
            p = cv::Point(int(std::lround((p.x + 0.5) * scale - 0.5)), int(std::lround((p.y + 0.5) * scale - 0.5)));
}
