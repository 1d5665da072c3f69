#include "app/jpeg_encoding.h"
#include <csetjmp>
#include <jpeglib.h>

namespace {
struct encode_error {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

void jump_back(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<encode_error *>(info->err)->back, 1);
}

// The compressed bytes go straight into the caller's vector, grown as needed.
struct vector_destination {
    jpeg_destination_mgr manager;
    std::vector<uchar> *bytes;
};

constexpr size_t kChunk = size_t(1) << 16;

void start_destination(j_compress_ptr info)
{
    auto *d = reinterpret_cast<vector_destination *>(info->dest);
    d->bytes->resize(kChunk);
    d->manager.next_output_byte = d->bytes->data();
    d->manager.free_in_buffer = d->bytes->size();
}

boolean grow_destination(j_compress_ptr info)
{
    auto *d = reinterpret_cast<vector_destination *>(info->dest);
    const size_t used = d->bytes->size();
    d->bytes->resize(used * 2);
    d->manager.next_output_byte = d->bytes->data() + used;
    d->manager.free_in_buffer = d->bytes->size() - used;
    return TRUE;
}

void end_destination(j_compress_ptr info)
{
    auto *d = reinterpret_cast<vector_destination *>(info->dest);
    d->bytes->resize(d->bytes->size() - d->manager.free_in_buffer);
}

// Between setjmp and a longjmp nothing with a destructor may live: the
// rows are read straight from the image.
bool compress(const cv::Mat &image, vector_destination &destination)
{
    jpeg_compress_struct info{};
    encode_error error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jump_back;
    if (setjmp(error.back)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    info.dest = &destination.manager;
    info.image_width = JDIMENSION(image.cols);
    info.image_height = JDIMENSION(image.rows);
    // OpenCV hands libjpeg RGB rows (BGR swapped, alpha dropped) or grey ones.
    const int channels = image.channels();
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
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar *>(image.ptr<uchar>(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}
}  // namespace

bool encode_jpeg(const cv::Mat &image, std::vector<uchar> &bytes)
{
    bytes.clear();
    const int channels = image.channels();
    if (image.empty() || image.depth() != CV_8U || (channels != 1 && channels != 3 && channels != 4))
        return false;
    vector_destination destination{};
    destination.bytes = &bytes;
    destination.manager.init_destination = start_destination;
    destination.manager.empty_output_buffer = grow_destination;
    destination.manager.term_destination = end_destination;
    if (!compress(image, destination)) {
        bytes.clear();
        return false;
    }
    return true;
}
