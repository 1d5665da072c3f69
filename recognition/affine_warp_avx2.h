#pragma once
// The vector part of affine_warp.cpp, built for AVX2 apart (its file is
// compiled with that instruction set and called only where the processor
// has it). Plain types only: no inline code of other headers is built twice.

struct warp_row_avx2_args {
    const unsigned char *source;
    int step, cols, rows, channels;  // the source's: one channel or three
    const int *adelta, *bdelta;  // each column's position offsets, 1/1024 pixel
    int X0, Y0;  // the row's position, 1/1024 pixel, rounding added
    unsigned char *row;  // the destination row
    int out;  // its bytes a pixel: the source's, or 3 for a grey source spread
    int width;  // its pixels
};
// Warps the destination row eight pixels at a time where all eight and
// their neighbours lie inside the source, marking done[block] for each
// block it wrote; returns the number of blocks looked at.
int warp_row_avx2(const warp_row_avx2_args &args, unsigned char *done);
