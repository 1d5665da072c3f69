#include "recognition/affine_warp_avx2.h"
#include <immintrin.h>
#include <cstddef>

namespace {

// One block's source positions and weights, as the scalar path finds them.
struct block {
    __m256i X, Y;  // in 1/32 pixel
    __m256i sx, sy;  // the upper left neighbour
    __m256i upper, lower;  // the weight pairs of the upper and lower source row
    bool inside;  // all eight pixels' neighbours within the source, and the row past them
};

inline block block_at(const warp_row_avx2_args &a, int x)
{
    block k;
    // Additions wrap, as OpenCV's lanes do.
    k.X = _mm256_srai_epi32(
        _mm256_add_epi32(_mm256_set1_epi32(a.X0), _mm256_loadu_si256(reinterpret_cast<const __m256i *>(a.adelta + x))),
        5);
    k.Y = _mm256_srai_epi32(
        _mm256_add_epi32(_mm256_set1_epi32(a.Y0), _mm256_loadu_si256(reinterpret_cast<const __m256i *>(a.bdelta + x))),
        5);
    k.sx = _mm256_srai_epi32(k.X, 5);
    k.sy = _mm256_srai_epi32(k.Y, 5);
    // Inside: 0 <= sx < cols - 1 and 0 <= sy < rows - 2 (the reads past a
    // pixel pair on the lower row then stay within the source).
    const __m256i minus_one = _mm256_set1_epi32(-1);
    const __m256i in = _mm256_and_si256(
        _mm256_and_si256(_mm256_cmpgt_epi32(k.sx, minus_one), _mm256_cmpgt_epi32(_mm256_set1_epi32(a.cols - 1), k.sx)),
        _mm256_and_si256(_mm256_cmpgt_epi32(k.sy, minus_one), _mm256_cmpgt_epi32(_mm256_set1_epi32(a.rows - 2), k.sy)));
    k.inside = a.cols >= 16 && _mm256_movemask_epi8(in) == -1;
    // The weights from the sub-pixel steps, as the table holds them:
    // (32 - a) and a multiplied, times 32; 1 x 1 (both steps 0) is 32767 and 1.
    const __m256i steps = _mm256_set1_epi32(31), thirty_two = _mm256_set1_epi32(32);
    const __m256i ax = _mm256_and_si256(k.X, steps), ay = _mm256_and_si256(k.Y, steps);
    const __m256i iax = _mm256_sub_epi32(thirty_two, ax), iay = _mm256_sub_epi32(thirty_two, ay);
    const __m256i whole = _mm256_cmpeq_epi32(_mm256_or_si256(ax, ay), _mm256_setzero_si256());
    const __m256i w0 = _mm256_add_epi32(_mm256_slli_epi32(_mm256_mullo_epi16(iay, iax), 5), whole);
    const __m256i w1 = _mm256_slli_epi32(_mm256_mullo_epi16(iay, ax), 5);
    const __m256i w2 = _mm256_slli_epi32(_mm256_mullo_epi16(ay, iax), 5);
    const __m256i w3 = _mm256_sub_epi32(_mm256_slli_epi32(_mm256_mullo_epi16(ay, ax), 5), whole);
    k.upper = _mm256_or_si256(w0, _mm256_slli_epi32(w1, 16));
    k.lower = _mm256_or_si256(w2, _mm256_slli_epi32(w3, 16));
    return k;
}

inline __m256i weigh(__m256i top, __m256i bottom, __m256i upper, __m256i lower)
{
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(top, upper),
                                                               _mm256_madd_epi16(bottom, lower)),
                                              _mm256_set1_epi32(1 << 14)),
                             15);
}

// The least of four lanes, in every lane.
inline __m128i least_of(__m128i v)
{
    v = _mm_min_epi32(v, _mm_shuffle_epi32(v, 0x4e));
    return _mm_min_epi32(v, _mm_shuffle_epi32(v, 0xb1));
}

// Eight grey pixels' sums, their two bytes a row as two 16-bit lanes: four
// pixels on one source row within 16 bytes picked from one load, else
// gathered.
inline __m256i grey_block(const warp_row_avx2_args &a, const block &k)
{
    const __m128i one = _mm_set1_epi32(1), fourteen = _mm_set1_epi32(14);
    const __m128i sx_half[2] = {_mm256_castsi256_si128(k.sx), _mm256_extracti128_si256(k.sx, 1)};
    const __m128i sy_half[2] = {_mm256_castsi256_si128(k.sy), _mm256_extracti128_si256(k.sy, 1)};
    __m128i base[2], pick[2];
    bool picked = true;
    for (int h = 0; h < 2 && picked; ++h) {
        base[h] = least_of(sx_half[h]);
        const __m128i index = _mm_sub_epi32(sx_half[h], base[h]);
        const __m128i one_row = _mm_cmpeq_epi32(sy_half[h], _mm_shuffle_epi32(sy_half[h], 0));
        picked = _mm_movemask_epi8(_mm_andnot_si128(_mm_cmpgt_epi32(index, fourteen), one_row)) == 0xffff;
        const __m128i picks = _mm_or_si128(index, _mm_slli_epi32(_mm_add_epi32(index, one), 8));
        pick[h] = _mm_packus_epi32(picks, picks);
    }
    __m256i top, bottom;
    if (picked) {
        __m128i t[2], u[2];
        for (int h = 0; h < 2; ++h) {
            const unsigned char *p =
                a.source + ptrdiff_t(_mm_cvtsi128_si32(sy_half[h])) * a.step + _mm_cvtsi128_si32(base[h]);
            t[h] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), pick[h]);
            u[h] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + a.step)), pick[h]);
        }
        top = _mm256_cvtepu8_epi16(_mm_unpacklo_epi64(t[0], t[1]));
        bottom = _mm256_cvtepu8_epi16(_mm_unpacklo_epi64(u[0], u[1]));
    } else {
        const __m256i low_byte = _mm256_set1_epi32(0xff), second_byte = _mm256_set1_epi32(0xff00);
        const __m256i ofs = _mm256_add_epi32(_mm256_mullo_epi32(k.sy, _mm256_set1_epi32(a.step)), k.sx);
        const __m256i t = _mm256_i32gather_epi32(reinterpret_cast<const int *>(a.source), ofs, 1);
        const __m256i u = _mm256_i32gather_epi32(reinterpret_cast<const int *>(a.source + a.step), ofs, 1);
        top = _mm256_or_si256(_mm256_and_si256(t, low_byte), _mm256_slli_epi32(_mm256_and_si256(t, second_byte), 8));
        bottom =
            _mm256_or_si256(_mm256_and_si256(u, low_byte), _mm256_slli_epi32(_mm256_and_si256(u, second_byte), 8));
    }
    return weigh(top, bottom, k.upper, k.lower);
}

// The shuffles that set two colour pixels' channel pairs side by side,
// the pixels d0 and d1 (0 to 3) past the load's first.
// Built at compile time: no code of this file runs before the processor is asked.
struct pair_picks {
    alignas(16) char bytes[16][16] = {};
    constexpr pair_picks()
    {
        for (int d0 = 0; d0 < 4; ++d0)
            for (int d1 = 0; d1 < 4; ++d1) {
                char *b = bytes[4 * d0 + d1];
                for (int h = 0; h < 2; ++h) {
                    const int first = 3 * (h == 0 ? d0 : d1);
                    for (int c = 0; c < 3; ++c) {
                        b[8 * h + 2 * c] = char(first + c);
                        b[8 * h + 2 * c + 1] = char(first + c + 3);
                    }
                    b[8 * h + 6] = b[8 * h + 7] = char(-128);
                }
            }
    }
};
constexpr pair_picks picks;

// Eight colour pixels, two at a time from one 16-byte load a row (or one
// each where the two do not share a source row or lie too far apart), each
// pixel's three channel pairs (b b', g g', r r') set side by side.
inline void colour_block(const warp_row_avx2_args &a, const block &k, unsigned char *d)
{
    alignas(32) int sx[8], sy[8];
    _mm256_store_si256(reinterpret_cast<__m256i *>(sx), k.sx);
    _mm256_store_si256(reinterpret_cast<__m256i *>(sy), k.sy);
    auto load = [](const unsigned char *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); };
    __m256i sums[4];
    for (int j = 0; j < 4; ++j) {
        const int i = 2 * j;
        __m128i top, bottom;
        if (sy[i] == sy[i + 1] && sx[i + 1] - sx[i] <= 3 && sx[i] - sx[i + 1] <= 3) {
            // Both from one load a row.
            const int base = sx[i] < sx[i + 1] ? sx[i] : sx[i + 1];
            const __m128i pick =
                _mm_load_si128(reinterpret_cast<const __m128i *>(picks.bytes[4 * (sx[i] - base) + sx[i + 1] - base]));
            const unsigned char *p = a.source + ptrdiff_t(sy[i]) * a.step + 3 * ptrdiff_t(base);
            top = _mm_shuffle_epi8(load(p), pick);
            bottom = _mm_shuffle_epi8(load(p + a.step), pick);
        } else {
            // Each from its own.
            const __m128i pick = _mm_load_si128(reinterpret_cast<const __m128i *>(picks.bytes[0]));
            const unsigned char *p = a.source + ptrdiff_t(sy[i]) * a.step + 3 * ptrdiff_t(sx[i]);
            const unsigned char *q = a.source + ptrdiff_t(sy[i + 1]) * a.step + 3 * ptrdiff_t(sx[i + 1]);
            top = _mm_unpacklo_epi64(_mm_shuffle_epi8(load(p), pick), _mm_shuffle_epi8(load(q), pick));
            bottom = _mm_unpacklo_epi64(_mm_shuffle_epi8(load(p + a.step), pick),
                                        _mm_shuffle_epi8(load(q + a.step), pick));
        }
        // Pixel i's weights in the low four lanes, pixel i + 1's in the high.
        const __m256i spread = _mm256_setr_epi32(i, i, i, i, i + 1, i + 1, i + 1, i + 1);
        sums[j] = weigh(_mm256_cvtepu8_epi16(top), _mm256_cvtepu8_epi16(bottom),
                        _mm256_permutevar8x32_epi32(k.upper, spread), _mm256_permutevar8x32_epi32(k.lower, spread));
    }
    // Lanes (b g r -) of pixels 0 2 4 6 in the low half, 1 3 5 7 in the high.
    const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(sums[0], sums[1]), _mm256_packs_epi32(sums[2], sums[3]));
    const __m128i even = _mm256_castsi256_si128(bytes), odd = _mm256_extracti128_si256(bytes, 1);
    const __m128i drop = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m128i first = _mm_shuffle_epi8(_mm_unpacklo_epi32(even, odd), drop);
    const __m128i second = _mm_shuffle_epi8(_mm_unpackhi_epi32(even, odd), drop);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(d), first);
    _mm_storeu_si32(d + 8, _mm_srli_si128(first, 8));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(d + 12), second);
    _mm_storeu_si32(d + 20, _mm_srli_si128(second, 8));
}

}  // namespace

int warp_row_avx2(const warp_row_avx2_args &a, unsigned char *done)
{
    const int blocks = a.width / 8;
    const __m128i spread_a = _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5);
    const __m128i spread_b = _mm_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0);
    for (int b = 0; b < blocks; ++b) {
        const int x = 8 * b;
        const block k = block_at(a, x);
        done[b] = 0;
        if (!k.inside)
            continue;
        unsigned char *d = a.row + a.out * x;
        if (a.channels == 3) {
            colour_block(a, k, d);
            done[b] = 1;
            continue;
        }
        const __m256i sum = grey_block(a, k);
        const __m128i words = _mm_packs_epi32(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
        const __m128i bytes = _mm_packus_epi16(words, words);
        if (a.out == 1) {
            _mm_storel_epi64(reinterpret_cast<__m128i *>(d), bytes);
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(d), _mm_shuffle_epi8(bytes, spread_a));
            _mm_storel_epi64(reinterpret_cast<__m128i *>(d + 16), _mm_shuffle_epi8(bytes, spread_b));
        }
        done[b] = 1;
    }
    return blocks;
}
