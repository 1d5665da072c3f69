#include "recognition/affine_warp_avx2.h"
#include <immintrin.h>
#include <cstddef>

int warp_row_avx2(const warp_row_avx2_args &a, unsigned char *done)
{
    const int blocks = a.width / 8;
    const __m256i x0 = _mm256_set1_epi32(a.X0), y0 = _mm256_set1_epi32(a.Y0);
    const __m256i minus_one = _mm256_set1_epi32(-1);
    // Inside: 0 <= sx < cols - 1 and 0 <= sy < rows - 2 (the four-byte reads
    // of the lower row then stay within the source).
    const __m256i inner_w = _mm256_set1_epi32(a.cols - 1), inner_h = _mm256_set1_epi32(a.rows - 2);
    const __m256i step = _mm256_set1_epi32(a.step), steps = _mm256_set1_epi32(31);
    const __m256i low_byte = _mm256_set1_epi32(0xff), second_byte = _mm256_set1_epi32(0xff00);
    const __m256i round = _mm256_set1_epi32(1 << 14);
    const __m128i spread_a = _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5);
    const __m128i spread_b = _mm_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i thirty_two = _mm256_set1_epi32(32);
    const __m128i one = _mm_set1_epi32(1), fourteen = _mm_set1_epi32(14);
    for (int b = 0; b < blocks; ++b) {
        const int x = 8 * b;
        // Additions wrap, as OpenCV's lanes do.
        const __m256i X = _mm256_srai_epi32(
            _mm256_add_epi32(x0, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(a.adelta + x))), 5);
        const __m256i Y = _mm256_srai_epi32(
            _mm256_add_epi32(y0, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(a.bdelta + x))), 5);
        const __m256i sx = _mm256_srai_epi32(X, 5), sy = _mm256_srai_epi32(Y, 5);
        const __m256i in = _mm256_and_si256(
            _mm256_and_si256(_mm256_cmpgt_epi32(sx, minus_one), _mm256_cmpgt_epi32(inner_w, sx)),
            _mm256_and_si256(_mm256_cmpgt_epi32(sy, minus_one), _mm256_cmpgt_epi32(inner_h, sy)));
        if (_mm256_movemask_epi8(in) != -1) {
            done[b] = 0;
            continue;
        }
        // The weights from the sub-pixel steps, as the table holds them:
        // (32 - a) and a multiplied, times 32; 1 x 1 (both steps 0) is
        // 32767 and 1.
        const __m256i ax = _mm256_and_si256(X, steps), ay = _mm256_and_si256(Y, steps);
        const __m256i iax = _mm256_sub_epi32(thirty_two, ax), iay = _mm256_sub_epi32(thirty_two, ay);
        const __m256i whole = _mm256_cmpeq_epi32(_mm256_or_si256(ax, ay), _mm256_setzero_si256());
        const __m256i w0 = _mm256_add_epi32(_mm256_slli_epi32(_mm256_mullo_epi16(iay, iax), 5), whole);
        const __m256i w1 = _mm256_slli_epi32(_mm256_mullo_epi16(iay, ax), 5);
        const __m256i w2 = _mm256_slli_epi32(_mm256_mullo_epi16(ay, iax), 5);
        const __m256i w3 = _mm256_sub_epi32(_mm256_slli_epi32(_mm256_mullo_epi16(ay, ax), 5), whole);
        const __m256i wu = _mm256_or_si256(w0, _mm256_slli_epi32(w1, 16));
        const __m256i wl = _mm256_or_si256(w2, _mm256_slli_epi32(w3, 16));
        // Each pixel's two bytes as two 16-bit lanes: four pixels on one
        // source row within 16 bytes picked from one load; else gathered.
        __m256i top_pair, bottom_pair;
        const __m128i sx_half[2] = {_mm256_castsi256_si128(sx), _mm256_extracti128_si256(sx, 1)};
        const __m128i sy_half[2] = {_mm256_castsi256_si128(sy), _mm256_extracti128_si256(sy, 1)};
        __m128i base[2], pick[2];
        bool picked = a.cols >= 16;
        for (int h = 0; h < 2 && picked; ++h) {
            __m128i least = _mm_min_epi32(sx_half[h], _mm_shuffle_epi32(sx_half[h], 0x4e));
            least = _mm_min_epi32(least, _mm_shuffle_epi32(least, 0xb1));
            const __m128i index = _mm_sub_epi32(sx_half[h], least);
            const __m128i one_row = _mm_cmpeq_epi32(sy_half[h], _mm_shuffle_epi32(sy_half[h], 0));
            picked = _mm_movemask_epi8(_mm_andnot_si128(_mm_cmpgt_epi32(index, fourteen), one_row)) == 0xffff;
            base[h] = least;
            const __m128i picks = _mm_or_si128(index, _mm_slli_epi32(_mm_add_epi32(index, one), 8));
            pick[h] = _mm_packus_epi32(picks, picks);
        }
        if (picked) {
            __m128i t[2], u[2];
            for (int h = 0; h < 2; ++h) {
                const unsigned char *p =
                    a.source + ptrdiff_t(_mm_cvtsi128_si32(sy_half[h])) * a.step + _mm_cvtsi128_si32(base[h]);
                t[h] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), pick[h]);
                u[h] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + a.step)), pick[h]);
            }
            top_pair = _mm256_cvtepu8_epi16(_mm_unpacklo_epi64(t[0], t[1]));
            bottom_pair = _mm256_cvtepu8_epi16(_mm_unpacklo_epi64(u[0], u[1]));
        } else {
            const __m256i ofs = _mm256_add_epi32(_mm256_mullo_epi32(sy, step), sx);
            const __m256i top = _mm256_i32gather_epi32(reinterpret_cast<const int *>(a.source), ofs, 1);
            const __m256i bottom =
                _mm256_i32gather_epi32(reinterpret_cast<const int *>(a.source + a.step), ofs, 1);
            top_pair = _mm256_or_si256(_mm256_and_si256(top, low_byte),
                                       _mm256_slli_epi32(_mm256_and_si256(top, second_byte), 8));
            bottom_pair = _mm256_or_si256(_mm256_and_si256(bottom, low_byte),
                                          _mm256_slli_epi32(_mm256_and_si256(bottom, second_byte), 8));
        }
        const __m256i sum = _mm256_srai_epi32(
            _mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(top_pair, wu), _mm256_madd_epi16(bottom_pair, wl)),
                             round),
            15);
        const __m128i words = _mm_packs_epi32(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
        const __m128i bytes = _mm_packus_epi16(words, words);
        unsigned char *d = a.row + a.out * x;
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
