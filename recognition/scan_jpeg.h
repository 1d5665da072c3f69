#pragma once
// A JPEG scan decoded straight to the reading's size: the decoder divides it
// by 2, 4 or 8 as it undoes the compression where that still leaves the
// reading its pixels, and the reduction by area takes its rows as they are
// decoded, so that no image of the scan's whole size is ever made.
#include "recognition/linear_narrowing.h"
#include "recognition/reading_resolution.h"
#include <QByteArray>
#include <QString>
#include <opencv2/core.hpp>
#include <vector>

// A JPEG file read once: its bytes, and its size from the header.
struct jpeg_file {
    QByteArray bytes;
    cv::Size size;
};
// False when the file is no JPEG (then only its first bytes are read) or its
// header cannot be read.
bool read_jpeg_file(const QString &file_name, jpeg_file &jpeg);
// The same from bytes read already (shared, not copied).
bool jpeg_from_bytes(const QByteArray &bytes, jpeg_file &jpeg);
// The read file decoded as load_jpeg_for_reading decodes it. `reading`, when
// given, receives the reducer's reading luminance of a scan reduced as it is
// decoded (row_reducer::reading), else an empty image.
cv::Mat decode_for_reading(const jpeg_file &jpeg, double &file_scale, cv::Mat *reading = nullptr);

// What a decode writes into, for a caller that decodes scan after scan: kept
// from one to the next, sized by the largest, so that a decode of a scan no
// larger allocates nothing. The image returned shares `image` or the
// reducer's output: it holds until the next decode on the same buffers.
struct decode_buffers {
    cv::Mat image_store;
    std::vector<uchar> row;
    row_reducer reducer;
    cv::Mat narrowed_store;  // a scan too wide, narrowed from its decode (the caller's)
    // A scan too wide narrowed as it is decoded (the caller's): the resize,
    // a narrowed row, and its rewrite's encoded bytes.
    linear_narrowing narrowing;
    std::vector<uchar> narrowed_row;
    std::vector<uchar> encoded;
    // Whether the last decode on these buffers had pixels filled in that the
    // file lacked (cut short or corrupt): a scan narrowed as it is decoded
    // is then read, but not written back (narrowed_scan.h).
    bool data_lost = false;
};
cv::Mat decode_for_reading(const jpeg_file &jpeg, double &file_scale, decode_buffers &buffers,
                           cv::Mat *reading = nullptr);
// The read file at its own size, 8-bit BGR, on `buffers` as above: a scan
// the program must see whole (too wide for the reading, or on its side)
// decodes into the same kept bytes, sheet after sheet.
cv::Mat decode_whole(const jpeg_file &jpeg, decode_buffers &buffers);
// The same at its size divided by `denominator` (1, 2, 4 or 8) as the
// decoder undoes the compression: a scan to be narrowed is decoded near
// the narrowed width, never whole.
cv::Mat decode_divided(const jpeg_file &jpeg, int denominator, decode_buffers &buffers);
// What takes a decode's rows as they come, none of them kept by the decoder.
class decoded_rows {
public:
    virtual ~decoded_rows() = default;
    // The decode's size, before its first row; false stops the decode.
    virtual bool begin(const cv::Size &decoded) = 0;
    // The next row, 8-bit BGR; false stops the decode.
    virtual bool take_row(const uchar *row) = 0;
};
// decode_divided with each row handed to `rows` in place of an image; false
// when the file cannot be decoded or `rows` stopped it.
bool decode_divided_rows(const jpeg_file &jpeg, int denominator, decode_buffers &buffers, decoded_rows &rows);

// `scan` (8-bit BGR) brought to the reading's size on `buffers`' reducer, as
// bring_to_reading_size brings it, its reading luminance into `reading` when
// given; `scale` receives the scan's pixels per pixel of the result (1, and
// `scan` itself, when it is read at its own size). A scan not on the bytes
// of the last decode (one narrowed from it) is reduced onto them where they
// hold it: the decode is dead by then, and no store is kept for the result.
cv::Mat reduce_for_reading(const cv::Mat &scan, double &scale, decode_buffers &buffers, cv::Mat *reading = nullptr);

// Width and height of a JPEG file from its header; false when it is no JPEG.
bool jpeg_size(const QString &file_name, cv::Size &size);
// The JPEG, 8-bit BGR, its pixels as stored whatever the camera's turn, at
// the reading's size (reading_resolution.h); `file_scale` receives the
// file's pixels per pixel of the result. Empty when it cannot be decoded.
cv::Mat load_jpeg_for_reading(const QString &file_name, double &file_scale);
