#include "recognition/cubic_resize_avx2.h"
#include <immintrin.h>

int cubic_across_avx2(const unsigned char *row, int row_bytes, int cn, const int *first_tap, const short *alpha,
                      int first, int end, int *sums)
{
    int x = first;
    if (cn == 3) {
        // Two pixels a step, one in each half: their twelve bytes as 16-bit
        // pairs (b0 b1 g0 g1 r0 r1 0 0) and (b2 b3 g2 g3 r2 r3 0 0), each pair
        // weighed by its two weights in one multiply-add.
        const __m128i near_taps = _mm_setr_epi8(0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1);
        const __m128i far_taps = _mm_setr_epi8(6, -1, 9, -1, 7, -1, 10, -1, 8, -1, 11, -1, -1, -1, -1, -1);
        const __m256i near_shuffle = _mm256_broadcastsi128_si256(near_taps);
        const __m256i far_shuffle = _mm256_broadcastsi128_si256(far_taps);
        const __m256i near_weights = _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2);
        const __m256i far_weights = _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3);
        // Each load takes sixteen bytes from the first tap on.
        for (; x + 2 <= end && first_tap[x + 1] * 3 + 16 <= row_bytes; x += 2) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + first_tap[x] * 3));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + first_tap[x + 1] * 3));
            const __m256i pixels = _mm256_inserti128_si256(_mm256_castsi128_si256(a), b, 1);
            const __m256i w = _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(alpha + 4 * x)));
            const __m256i sum = _mm256_add_epi32(
                _mm256_madd_epi16(_mm256_shuffle_epi8(pixels, near_shuffle), _mm256_permutevar8x32_epi32(w, near_weights)),
                _mm256_madd_epi16(_mm256_shuffle_epi8(pixels, far_shuffle), _mm256_permutevar8x32_epi32(w, far_weights)));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(sums + 3 * x), _mm256_castsi256_si128(sum));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(sums + 3 * x + 3), _mm256_extracti128_si256(sum, 1));
        }
        return x;
    }
    // One channel: eight pixels a step, their four taps gathered as one int each.
    const __m256i order = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
    for (; x + 8 <= end; x += 8) {
        const __m256i taps = _mm256_i32gather_epi32(reinterpret_cast<const int *>(row),
                                                    _mm256_loadu_si256(reinterpret_cast<const __m256i *>(first_tap + x)), 1);
        const __m256i low = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(taps));
        const __m256i high = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(taps, 1));
        const __m256i pairs_low = _mm256_madd_epi16(low, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(alpha + 4 * x)));
        const __m256i pairs_high =
            _mm256_madd_epi16(high, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(alpha + 4 * x + 16)));
        const __m256i sum = _mm256_permutevar8x32_epi32(_mm256_hadd_epi32(pairs_low, pairs_high), order);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(sums + x), sum);
    }
    (void)row_bytes;
    return x;
}

int cubic_down_avx2(const int *const sums[4], const float beta[4], int count, unsigned char *out)
{
    const __m256 b0 = _mm256_set1_ps(beta[0]), b1 = _mm256_set1_ps(beta[1]), b2 = _mm256_set1_ps(beta[2]),
                 b3 = _mm256_set1_ps(beta[3]);
    // Each lane as OpenCV's: the products added from the last row up, each
    // multiply and add rounded apart (no fused multiply-add).
    auto lanes = [&](int x) {
        __m256 t = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(sums[3] + x))), b3);
        t = _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(sums[2] + x))), b2), t);
        t = _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(sums[1] + x))), b1), t);
        t = _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(sums[0] + x))), b0), t);
        return _mm256_cvtps_epi32(t);
    };
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        // Saturated to 16 bits, then to bytes, as OpenCV packs.
        const __m256i words = _mm256_permute4x64_epi64(_mm256_packs_epi32(lanes(x), lanes(x + 8)), 0xD8);
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(words, words), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm256_castsi256_si128(bytes));
    }
    for (; x + 8 <= count; x += 8) {
        const __m256i v = lanes(x);
        const __m128i words = _mm_packs_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + x), _mm_packus_epi16(words, words));
    }
    return x;
}
