#include "correction/narrowed_scan.h"
#include "app/core/globals.h"
#include "app/core/scan_originals.h"
#include "app/image_helpers.h"
#include "app/jpeg_encoding.h"
#include <exception>
#include <opencv2/imgproc.hpp>

namespace {
// Takes the decode's rows, narrows them, and hands each narrowed row to the
// encoder and to the reducer (or, read at its own size, to the kept image).
class narrowing_rows final : public decoded_rows {
public:
    narrowing_rows(decode_buffers &buffers, const cv::Size &narrowed)
        : b_(buffers), narrowed_(narrowed), ratio_(reading_ratio(narrowed))
    {
    }
    // What the rows' work throws is kept and the decode stopped, so that
    // the decoder is closed before it goes on (rethrow_any).
    bool begin(const cv::Size &decoded) override
    {
        try {
            return start(decoded);
        } catch (...) {
            thrown_ = std::current_exception();
            return false;
        }
    }
    bool take_row(const uchar *row) override
    {
        try {
            narrow_row(row);
        } catch (...) {
            thrown_ = std::current_exception();
            return false;
        }
        return true;
    }
    void rethrow_any() const
    {
        if (thrown_)
            std::rethrow_exception(thrown_);
    }
    // The narrowed scan at the reading's size, or at its own.
    cv::Mat result(double &scale, cv::Mat *reading) const
    {
        scale = 1.0;
        if (b_.narrowing.rows_made() != narrowed_.height)
            return cv::Mat();
        if (!ratio_.reduces())
            return whole_;
        scale = ratio_.scale();
        if (reading)
            *reading = b_.reducer.reading();
        return b_.reducer.result();
    }
    bool encoded() { return encoding_ && encoder_.finish(); }

private:
    bool start(const cv::Size &decoded)
    {
        if (!linear_narrowing::follows(decoded, narrowed_))
            return false;
        b_.narrowing.start(decoded, narrowed_, 3);
        if (ratio_.reduces()) {
            b_.reducer.start(narrowed_, ratio_);
            // A narrowed row, then the same with a fourth byte a pixel for the reducer.
            b_.narrowed_row.resize(size_t(narrowed_.width) * 7);
        } else {
            whole_ = image_on(b_.narrowed_store, narrowed_, CV_8UC3);
        }
        encoding_ = encoder_.start(narrowed_, 3, b_.encoded);
        return true;
    }
    void narrow_row(const uchar *row)
    {
        b_.narrowing.take_row(row);
        while (b_.narrowing.row_ready()) {
            const bool reduce = ratio_.reduces();
            uchar *line = reduce ? b_.narrowed_row.data() : whole_.ptr<uchar>(b_.narrowing.rows_made());
            b_.narrowing.make_row(line);
            // A failed encoding leaves the file as it is; the sheet is read all the same.
            encoding_ = encoding_ && encoder_.write_row(line);
            if (reduce) {
                uchar *bgrx = line + size_t(narrowed_.width) * 3;
                cv::cvtColor(cv::Mat(1, narrowed_.width, CV_8UC3, line), cv::Mat(1, narrowed_.width, CV_8UC4, bgrx),
                             cv::COLOR_BGR2BGRA);
                b_.reducer.take_row(bgrx);
            }
        }
    }

    decode_buffers &b_;
    const cv::Size narrowed_;
    const reduction_ratio ratio_;
    cv::Mat whole_;
    jpeg_row_encoder encoder_;
    bool encoding_ = false;
    std::exception_ptr thrown_;
};

// The former way, for a scan whose name asks another format to be written
// over it: narrowed whole from its decode, then reduced onto that decode.
cv::Mat narrowed_whole(const jpeg_file &jpeg, int denominator, const QString &path, decode_buffers &buffers,
                       double &scale, cv::Mat *reading)
{
    const cv::Mat decoded = decode_divided(jpeg, denominator, buffers);
    if (decoded.empty())
        return cv::Mat();
    // Never written over from a file the decoder had to fill in.
    const cv::Mat out = image_on(buffers.narrowed_store, reduced_image_size(jpeg.size), CV_8UC3);
    const cv::Mat narrowed = buffers.data_lost ? narrowed_image(decoded, jpeg.size, out)
                                               : reduce_decoded_width(decoded, jpeg.size, path, out);
    return reduce_for_reading(narrowed, scale, buffers, reading);
}
}  // namespace

cv::Mat decode_narrowed(const jpeg_file &jpeg, const QString &path, decode_buffers &buffers, double &scale,
                        cv::Mat *reading)
{
    scale = 1.0;
    if (reading)
        reading->release();
    const int denominator = decode_denominator(jpeg.size.width, __i32_reduced_image_width);
    if (denominator == 1)
        return cv::Mat();
    // The decoder's size, its sides divided and rounded up.
    const cv::Size decoded((jpeg.size.width + denominator - 1) / denominator,
                           (jpeg.size.height + denominator - 1) / denominator);
    const cv::Size narrowed = reduced_image_size(jpeg.size);
    if (!jpeg_named(path) || !linear_narrowing::follows(decoded, narrowed))
        return narrowed_whole(jpeg, denominator, path, buffers, scale, reading);
    narrowing_rows rows(buffers, narrowed);
    const bool decoded_whole = decode_divided_rows(jpeg, denominator, buffers, rows);
    rows.rethrow_any();
    if (!decoded_whole)
        return cv::Mat();
    cv::Mat scan = rows.result(scale, reading);
    if (scan.empty())
        return scan;
    // Written over only once the whole scan was decoded and encoded, and
    // never from a file cut short or corrupt; a failed write leaves the scan
    // as it was, and the sheet is read as narrowed.
    if (!buffers.data_lost && rows.encoded())
        write_over_scan(path, QByteArray::fromRawData(reinterpret_cast<const char *>(buffers.encoded.data()),
                                                      qsizetype(buffers.encoded.size())));
    return scan;
}
