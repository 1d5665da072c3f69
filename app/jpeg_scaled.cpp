/*
 * Reads a JPEG from a file and has libjpeg either tell its size or decode it to BGR at a number of
 * eighths. Both public functions go through decode, which stops after the header when it gets no
 * output matrix and otherwise reads the scanlines into one. An error in libjpeg jumps back into
 * decode, which frees the decompressor and returns false.
 */
#include "app/jpeg_scaled.h"
#include <QFile>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

// The decoder's errors end the decode through a jump instead of the process.
struct decode_error {
    // Must stay first, as jump_back casts the address of this member to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

void jump_back(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<decode_error *>(info->err)->back, 1);
}

// Takes the place of libjpeg's own handler, which would print warnings to standard error.
void stay_silent(j_common_ptr, int) {}

// Reads the header and, when `eighths` is given, the scaled image into `out`.
bool decode(const QString &file_name, int eighths, cv::Size &size, cv::Mat *out)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = out ? file.readAll() : file.read(64 * 1024);
    if (bytes.size() < 3 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8)
        return false;
    jpeg_decompress_struct info{};
    decode_error error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jump_back;
    error.manager.emit_message = stay_silent;
    // Nothing with a destructor lives between the jump's two ends.
    if (setjmp(error.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // The full size from the header, whatever `eighths` asks for.
    size = cv::Size(int(info.image_width), int(info.image_height));
    if (!out) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    // Values out of range are brought into it: 0 decodes at one eighth and 12 at full size.
    info.scale_num = unsigned(std::clamp(eighths, 1, 8));
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    // The output size is known only once decompression has started; libjpeg rounds it up, so 1001
    // pixels at 4 eighths give 501.
    cv::Mat image(int(info.output_height), int(info.output_width), CV_8UC3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.ptr<uchar>(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    *out = image;
    return true;
}

}  // namespace

bool jpeg_size(const QString &file_name, cv::Size &size)
{
    return decode(file_name, 8, size, nullptr);
}

cv::Mat load_jpeg_bgr_scaled(const QString &file_name, int eighths)
{
    cv::Size size;
    cv::Mat image;
    if (!decode(file_name, eighths, size, &image))
        return cv::Mat();
    return image;
}
