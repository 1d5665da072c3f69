#pragma once
// JPEG encoding through libjpeg itself, byte for byte what OpenCV's encoder
// writes at its defaults (quality 95, baseline, no restarts), so that writing
// a sheet's images loads none of OpenCV's codecs.
#include <opencv2/core.hpp>
#include <memory>
#include <vector>

// False, with `bytes` empty, for an image that encoder would not take as it
// is (not 8-bit with 1, 3 or 4 channels) or when libjpeg fails.
bool encode_jpeg(const cv::Mat &image, std::vector<uchar> &bytes);

// The same encoding fed row by row, for an image made as it is encoded (a
// scan narrowed as it is decoded): the image itself is never held.
class jpeg_row_encoder {
public:
    jpeg_row_encoder();
    ~jpeg_row_encoder();
    jpeg_row_encoder(const jpeg_row_encoder &) = delete;
    jpeg_row_encoder &operator=(const jpeg_row_encoder &) = delete;
    // Begins an image of `size` whose rows hold `channels` bytes a pixel
    // (grey, BGR or BGRX), encoded into `bytes`; false as encode_jpeg.
    bool start(const cv::Size &size, int channels, std::vector<uchar> &bytes);
    // The next row; false once anything failed.
    bool write_row(const uchar *row);
    // Ends the image: true, with `bytes` whole, when every row was written;
    // else false with `bytes` empty.
    bool finish();

private:
    struct state;
    std::unique_ptr<state> s_;
};
