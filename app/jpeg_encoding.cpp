/*
 * Compresses 8-bit pixel rows into JPEG bytes in memory through libjpeg, whose errors come back by
 * longjmp instead of ending the process. encode_jpeg feeds a whole matrix through
 * jpeg_row_encoder, which has to be called in order: start, write_row for each row, finish. These
 * calls share one state, and the caller's vector must stay alive until finish, since libjpeg
 * writes straight into it. After a failure rows are refused until the next start, and finish
 * leaves the vector empty.
 */
#include "app/jpeg_encoding.h"
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {
struct encode_error {
    // Must stay the first member: libjpeg knows only the address of `manager`, and jump_back casts
    // that address back to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

void jump_back(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<encode_error *>(info->err)->back, 1);
}

// The compressed bytes go straight into the caller's vector, grown as needed.
struct vector_destination {
    // First for the same reason as in encode_error: the callbacks cast info->dest back to the
    // whole struct.
    jpeg_destination_mgr manager;
    std::vector<uchar> *bytes;
};

constexpr size_t kChunk = size_t(1) << 16;

void start_destination(j_compress_ptr info)
{
    auto *d = reinterpret_cast<vector_destination *>(info->dest);
    // Until end_destination cuts it, the vector's size is the room offered to libjpeg, not the
    // count of bytes written.
    d->bytes->resize(kChunk);
    d->manager.next_output_byte = d->bytes->data();
    d->manager.free_in_buffer = d->bytes->size();
}

boolean grow_destination(j_compress_ptr info)
{
    auto *d = reinterpret_cast<vector_destination *>(info->dest);
    // libjpeg calls this with the buffer full, so the old size is the count of bytes to keep:
    // 65536 grows to 131072 and writing goes on at offset 65536. The pointer is taken anew because
    // resize may move the data.
    const size_t used = d->bytes->size();
    d->bytes->resize(used * 2);
    d->manager.next_output_byte = d->bytes->data() + used;
    d->manager.free_in_buffer = d->bytes->size() - used;
    return TRUE;
}

void end_destination(j_compress_ptr info)
{
    auto *d = reinterpret_cast<vector_destination *>(info->dest);
    // What is still free is the unused tail: of 131072 bytes with 31072 free, 100000 remain.
    d->bytes->resize(d->bytes->size() - d->manager.free_in_buffer);
}
}  // namespace

// Each call into libjpeg sets its own jump back, and between setjmp and a
// longjmp nothing with a destructor lives: all is kept here.
struct jpeg_row_encoder::state {
    jpeg_compress_struct info{};
    encode_error error{};
    vector_destination destination{};
    bool started = false;  // `info` created and not yet destroyed
    bool failed = false;

    void end(bool keep)
    {
        if (started)
            jpeg_destroy_compress(&info);
        started = false;
        if (!keep && destination.bytes)
            destination.bytes->clear();
    }
};

jpeg_row_encoder::jpeg_row_encoder() : s_(std::make_unique<state>()) {}

// Passes true so that the caller's vector, which may be gone by now, is not touched.
jpeg_row_encoder::~jpeg_row_encoder() { s_->end(true); }

bool jpeg_row_encoder::start(const cv::Size &size, int channels, std::vector<uchar> &bytes)
{
    state &s = *s_;
    // An image left unfinished is dropped first, so one encoder can serve several images in turn.
    s.end(true);
    s.failed = false;
    bytes.clear();
    s.destination = {};
    s.destination.bytes = &bytes;
    s.destination.manager.init_destination = start_destination;
    s.destination.manager.empty_output_buffer = grow_destination;
    s.destination.manager.term_destination = end_destination;
    if (size.width <= 0 || size.height <= 0 || (channels != 1 && channels != 3 && channels != 4)) {
        s.failed = true;
        return false;
    }
    s.info = {};
    s.info.err = jpeg_std_error(&s.error.manager);
    s.error.manager.error_exit = jump_back;
    // Set before jpeg_create_compress, which can fail itself: `started` is then still false and
    // end skips the destroy.
    if (setjmp(s.error.back)) {
        s.failed = true;
        s.end(false);
        return false;
    }
    jpeg_create_compress(&s.info);
    s.started = true;
    jpeg_compress_struct &info = s.info;
    info.dest = &s.destination.manager;
    info.image_width = JDIMENSION(size.width);
    info.image_height = JDIMENSION(size.height);
    // OpenCV hands libjpeg RGB rows (BGR swapped, alpha dropped) or grey ones.
    info.input_components = channels == 1 ? 1 : 3;
    info.in_color_space = channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    info.restart_interval = 0;
    jpeg_set_quality(&info, 95, TRUE);
    // The input's layout is told only now: the defaults follow the colour space.
    if (channels > 1) {
        info.in_color_space = channels == 3 ? JCS_EXT_BGR : JCS_EXT_BGRX;
        info.input_components = channels;
    }
    jpeg_start_compress(&info, TRUE);
    return true;
}

bool jpeg_row_encoder::write_row(const uchar *row)
{
    state &s = *s_;
    // A row too many is a failure as well: with a height of 10, the eleventh call makes finish
    // return false and empty the vector.
    if (s.failed || !s.started || s.info.next_scanline >= s.info.image_height) {
        s.failed = true;
        return false;
    }
    // The jump point set in start ended when start returned, so a new one is needed here.
    if (setjmp(s.error.back)) {
        s.failed = true;
        s.end(false);
        return false;
    }
    JSAMPROW rows = const_cast<uchar *>(row);
    jpeg_write_scanlines(&s.info, &rows, 1);
    return true;
}

bool jpeg_row_encoder::finish()
{
    state &s = *s_;
    if (s.failed || !s.started || s.info.next_scanline < s.info.image_height) {
        s.end(false);
        return false;
    }
    if (setjmp(s.error.back)) {
        s.failed = true;
        s.end(false);
        return false;
    }
    // Writes out the last bytes and calls end_destination, which gives the vector its final size;
    // the compressor may be destroyed only after that.
    jpeg_finish_compress(&s.info);
    s.end(true);
    return true;
}

bool encode_jpeg(const cv::Mat &image, std::vector<uchar> &bytes)
{
    bytes.clear();
    if (image.empty() || image.depth() != CV_8U)
        return false;
    jpeg_row_encoder encoder;
    if (!encoder.start(image.size(), image.channels(), bytes))
        return false;
    for (int y = 0; y < image.rows; ++y)
        if (!encoder.write_row(image.ptr<uchar>(y)))
            return false;
    return encoder.finish();
}
