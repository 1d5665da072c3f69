#pragma once
// The vector parts of cubic_resize.cpp, built for AVX2 apart (compiled with
// that instruction set and called only where the processor has it). Plain
// types only: no inline code of other headers is built twice.

// Across: the sums of output pixels [first, end) of one source row (`cn`
// bytes a pixel, 1 or 3; `row_bytes` long), each of the four source pixels
// from `first_tap[x]` on, weighed by alpha[4x .. 4x+3]; `cn` ints a pixel
// into `sums`, with three channels one int past the last pixel written over.
// All taps must lie inside the row. Returns the first pixel left undone.
int cubic_across_avx2(const unsigned char *row, int row_bytes, int cn, const int *first_tap, const short *alpha,
                      int first, int end, int *sums);
// Down: bytes [0, count) of an output row from the four rows of sums, in
// float as OpenCV's vectors weigh them (`beta` already scaled). Returns the
// bytes done, a multiple of eight.
int cubic_down_avx2(const int *const sums[4], const float beta[4], int count, unsigned char *out);
