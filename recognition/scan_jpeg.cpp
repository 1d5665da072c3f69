#include "recognition/scan_jpeg.h"
#include "app/core/decode_limits.h"
#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
#include <opencv2/imgproc.hpp>

namespace {

// The decoder's errors end the decode through a jump instead of the process.
struct decode_error {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    bool data_lost = false;
};

void jump_back(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<decode_error *>(info->err)->back, 1);
}

// Warnings are not printed. Each says the decoder made pixels the file does
// not hold as it should (cut short, corrupt, an inconsistent progression, a
// colour transform it had to guess), but those that concern no pixel (a
// baseline scan's spectral bytes left zero by some encoders are decoded whole
// all the same): the image is read, never written over (narrowed_scan.h).
void note_warning(j_common_ptr info, int level)
{
    const int code = info->err->msg_code;
    if (level < 0 && code != JWRN_JFIF_MAJOR && code != JWRN_BOGUS_ICC && code != JWRN_NOT_SEQUENTIAL)
        reinterpret_cast<decode_error *>(info->err)->data_lost = true;
}

// A JPEG of more scans than any decode takes ends as an error would; each
// scan is a pass over the whole image (decode_limits.h).
void count_scans(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostJpegScans)
        jump_back(info);
}

// What the decode keeps outside the jump's reach: nothing with a destructor
// may live between setjmp and a longjmp.
struct decode_state {
    explicit decode_state(decode_buffers &kept) : buffers(kept) {}
    QByteArray bytes;
    cv::Size size;
    decode_buffers &buffers;
    cv::Mat image;
    double scale = 1.0;  // the file's pixels per pixel of `image`
    // The image at the file's size divided by this (1, 2, 4 or 8), not at
    // the reading's; 0 for the reading's.
    int denominator = 0;
    // When set, takes the rows at that size in place of `image`.
    decoded_rows *rows = nullptr;
};

// Reads the header and, when `whole` is set, the image at the reading's size
// (or at its own divided by `denominator`, when set).
bool decode(decode_state &s, bool whole)
{
    jpeg_decompress_struct info{};
    decode_error error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jump_back;
    error.manager.emit_message = note_warning;
    jpeg_progress_mgr scans{};
    scans.progress_monitor = count_scans;
    s.buffers.data_lost = false;
    if (setjmp(error.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // A JPEG held whole before its first row (progressive) takes at most
    // this: past it libjpeg ends with an error, having no backing store.
    info.mem->max_memory_to_use = long(kMostJpegDecoderBytes);
    info.progress = &scans;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(s.bytes.constData()),
                 static_cast<unsigned long>(s.bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    s.size = cv::Size(int(info.image_width), int(info.image_height));
    if (!whole) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    const bool own_size = s.denominator > 0;  // not the reading's
    info.scale_num = 1;
    info.scale_denom = own_size ? unsigned(s.denominator) : unsigned(reduced_decode_denominator(s.size));
    // The size the decoder gives, which sets the colour space asked for.
    jpeg_calc_output_dimensions(&info);
    const cv::Size decoded(int(info.output_width), int(info.output_height));
    // The pixels decoded, or the file's own where libjpeg holds them whole
    // before the first row (several scans): a scan of one, decoded at a
    // fraction, is not held to its own size.
    const cv::Size held = jpeg_has_multiple_scans(&info) ? s.size : decoded;
    if (qint64(held.width) * held.height > kMostDecodedPixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const reduction_ratio ratio = own_size ? reduction_ratio{} : reading_ratio(decoded);
    const bool reduce = ratio.reduces();
    // Rows to reduce come with a fourth byte a pixel (row_reducer).
    info.out_color_space = reduce ? JCS_EXT_BGRX : JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    s.scale = double(info.scale_denom) * ratio.scale();
    decode_buffers &b = s.buffers;
    const bool by_rows = s.rows != nullptr;
    if (by_rows && !s.rows->begin(decoded)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (reduce || by_rows) {
        if (reduce)
            b.reducer.start(decoded, ratio);
        b.row.resize(size_t(decoded.width) * (reduce ? 4 : 3));
    } else {
        s.image = image_on(b.image_store, decoded, CV_8UC3);
    }
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW row = reduce || by_rows ? b.row.data() : s.image.ptr<uchar>(y);
        jpeg_read_scanlines(&info, &row, 1);
        if (reduce)
            b.reducer.take_row(row);
        else if (by_rows && !s.rows->take_row(row)) {
            jpeg_destroy_decompress(&info);
            return false;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    s.buffers.data_lost = error.data_lost;
    if (reduce)
        s.image = b.reducer.result();
    return true;
}

// The file whole when it starts as a JPEG does; of any other file only its
// first bytes are read.
bool read_file(const QString &file_name, QByteArray &bytes)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.read(2);
    if (bytes.size() < 2 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8)
        return false;
    // Read into bytes of the file's size: appending what readAll returns
    // would hold the scan's bytes twice for a moment, on every worker.
    const qint64 told = file.size() - 2;
    if (told > 0) {
        bytes.resize(2 + told);
        const qint64 got = file.read(bytes.data() + 2, told);
        if (got < 0)
            return false;
        bytes.resize(2 + got);
    }
    // A file that grew since it was measured is read to its end.
    if (!file.atEnd())
        bytes += file.readAll();
    return bytes.size() >= 3;
}

}  // namespace

bool read_jpeg_file(const QString &file_name, jpeg_file &jpeg)
{
    decode_buffers none;
    decode_state s(none);
    if (!read_file(file_name, s.bytes) || !decode(s, false))
        return false;
    jpeg = {s.bytes, s.size};
    return true;
}

bool jpeg_from_bytes(const QByteArray &bytes, jpeg_file &jpeg)
{
    decode_buffers none;
    decode_state s(none);
    s.bytes = bytes;
    if (bytes.size() < 3 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8 || !decode(s, false))
        return false;
    jpeg = {s.bytes, s.size};
    return true;
}

cv::Mat decode_for_reading(const jpeg_file &jpeg, double &file_scale, cv::Mat *reading)
{
    decode_buffers own;
    return decode_for_reading(jpeg, file_scale, own, reading);
}

cv::Mat decode_for_reading(const jpeg_file &jpeg, double &file_scale, decode_buffers &buffers, cv::Mat *reading)
{
    file_scale = 1.0;
    if (reading)
        reading->release();
    decode_state s(buffers);
    s.bytes = jpeg.bytes;  // shared, not copied
    if (!decode(s, true) || s.image.empty())
        return cv::Mat();
    file_scale = s.scale;
    if (reading && s.image.data == buffers.reducer.result().data)
        *reading = buffers.reducer.reading();
    return s.image;
}

cv::Mat decode_whole(const jpeg_file &jpeg, decode_buffers &buffers)
{
    return decode_divided(jpeg, 1, buffers);
}

namespace {
// The file at its size divided by `denominator`, into `image` or to `rows`.
bool decode_at(const jpeg_file &jpeg, int denominator, decode_buffers &buffers, decoded_rows *rows, cv::Mat *image)
{
    CV_Assert(denominator == 1 || denominator == 2 || denominator == 4 || denominator == 8);
    decode_state s(buffers);
    s.bytes = jpeg.bytes;
    s.denominator = denominator;
    s.rows = rows;
    if (!decode(s, true))
        return false;
    if (image)
        *image = s.image;
    return true;
}
}  // namespace

cv::Mat decode_divided(const jpeg_file &jpeg, int denominator, decode_buffers &buffers)
{
    cv::Mat image;
    decode_at(jpeg, denominator, buffers, nullptr, &image);
    return image;
}

bool decode_divided_rows(const jpeg_file &jpeg, int denominator, decode_buffers &buffers, decoded_rows &rows)
{
    return decode_at(jpeg, denominator, buffers, &rows, nullptr);
}

cv::Mat reduce_for_reading(const cv::Mat &scan, double &scale, decode_buffers &buffers, cv::Mat *reading)
{
    scale = 1.0;
    if (reading)
        reading->release();
    const reduction_ratio ratio = scan.type() == CV_8UC3 ? reading_ratio(scan.size()) : reduction_ratio{};
    if (!ratio.reduces())
        return scan;
    const cv::Mat &decode = buffers.image_store;
    const bool on_decode = !decode.empty() && (scan.dataend <= decode.datastart || decode.dataend <= scan.datastart);
    buffers.reducer.start(scan.size(), ratio, on_decode ? decode : cv::Mat());
    buffers.row.resize(size_t(scan.cols) * 4);
    cv::Mat row(1, scan.cols, CV_8UC4, buffers.row.data());
    for (int y = 0; y < scan.rows; ++y) {
        cv::cvtColor(scan.row(y), row, cv::COLOR_BGR2BGRA);
        buffers.reducer.take_row(buffers.row.data());
    }
    scale = ratio.scale();
    if (reading)
        *reading = buffers.reducer.reading();
    return buffers.reducer.result();
}

bool jpeg_size(const QString &file_name, cv::Size &size)
{
    jpeg_file jpeg;
    if (!read_jpeg_file(file_name, jpeg))
        return false;
    size = jpeg.size;
    return true;
}

cv::Mat load_jpeg_for_reading(const QString &file_name, double &file_scale)
{
    file_scale = 1.0;
    jpeg_file jpeg;
    return read_jpeg_file(file_name, jpeg) ? decode_for_reading(jpeg, file_scale) : cv::Mat();
}
