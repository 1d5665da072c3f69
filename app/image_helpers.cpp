/*
 * Turns image files and bytes into QImage or cv::Mat pixels, reshapes them and encodes them for
 * storing. Before a decoder runs, the raw bytes pass through inspect_image and decode_allowed, and
 * an image refused there comes back null or empty. Writers encode the whole result in memory first
 * and then hand the bytes to write_file_replacing, or to write_over_scan for scans, so a failed
 * encoding leaves the file on disk alone. The scan functions return the new pixels even when
 * writing fails, and report the write separately through `saved`.
 */
#include "app/image_helpers.h"
#include "app/core/decode_limits.h"
#include "app/core/file_replace.h"
#include "app/core/globals.h"
#include "app/core/scan_originals.h"
#include "app/jpeg_encoding.h"
#include "app/message_box.h"
#include "app/opencv_codecs.h"
#include "app/pdf_export.h"
#include "app/statement_image_budget.h"
#include <QBuffer>
#include <QImageReader>
#include <QFile>
#include <QFileInfo>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <opencv2/imgproc.hpp>

// The aspect ratio is kept while width times height is brought to about `budget`. An image below
// the budget is enlarged to it, so call this just for images meant to change size.
void scale_image_to_pixel_budget(QImage &image, const quint32 &budget)
{
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    const long double w = image.width(), h = image.height();
    if (w <= 0 || h <= 0)
        return;
    // Solves height = sqrt(budget * h / w), then width = height * w / h. With a budget of 1000000,
    // a 4000 by 1000 image gives sqrt(250000) = 500 high and 2000 wide. Truncating to int keeps
    // the product from passing the budget.
    const long double side = std::sqrt(static_cast<long double>(budget) * h / w);
    const int nw = static_cast<int>(side * w / h);
    const int nh = static_cast<int>(side);
    image = image.scaled(nw, nh, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize statement_image_size(const QSize &own) { return print_resolution_size(own, printed_text_width()); }

QSize statement_image_shown(const QSize &own) { return shown_on_page(own, printed_text_width()); }

bool kept_whole_in_statement(const QSize &own)
{
    // Sides are compared by length, so a 3508 by 2480 landscape page passes like a portrait one. A
    // 2600 by 2600 image does not: its shorter side is over 2480, though it has fewer pixels than
    // the page.
    const int longer = std::max(own.width(), own.height()), shorter = std::min(own.width(), own.height());
    return longer <= kPagePixelsDown && shorter <= kPagePixelsAcross;
}

QImage read_statement_image(QImageReader &reader, statement_image_fit fit)
{
    // Maps an image's own size to the size to keep. It serves twice: on the header's size before
    // decoding, and on the decoded size when the header gave none.
    const auto kept = [fit](const QSize &own) {
        if (fit == statement_image_fit::as_is ||
            (fit == statement_image_fit::whole_within_limit && kept_whole_in_statement(own)))
            return own;
        return statement_image_size(own);
    };
    QSize own;
    if (!reader_within_limits(reader, &own))
        return QImage();
    // Must come before read(), since the scaled size has no effect on an image already decoded.
    if (own.isValid() && kept(own) != own)
        reader.setScaledSize(kept(own));
    QImage image = reader.read();
    // A kind that tells no size before it is read: scaled once read.
    if (!own.isValid() && !image.isNull() && kept(image.size()) != image.size())
        image = image.scaled(kept(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Runs after the scaling, so just the pixels that are kept get converted.
    pixels_in_srgb(image);
    return image;
}

void scale_logo_image(QImage &image)
{
    // Fits the logo inside 300 by 50 from either direction: 600 by 200 becomes 150 by 50, and 100
    // by 10 grows to 300 by 30.
    image = image.scaled(300, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool limit_image_width(QImage &image)
{
    if (image.width() <= __i32_max_image_width)
        return false;
    // Divides in double, because an int division of a smaller width by a larger one would give 0
    // and so a height of 0.
    const int nh = static_cast<int>(static_cast<double>(__i32_reduced_image_width) / image.width() * image.height());
    image = image.scaled(__i32_reduced_image_width, nh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return true;
}

void rotate_image(QImage &image, int degrees)
{
    // The result is sized to hold the whole turned image, so a quarter turn swaps width and height
    // and an oblique angle enlarges both the canvas and its uncovered corners.
    QTransform t;
    t.rotate(degrees, Qt::ZAxis);
    image = image.transformed(t, Qt::FastTransformation);
}

cv::Mat rotate_90_clockwise(const cv::Mat &image)
{
    cv::Mat out;
    cv::transpose(image, out);
    // Transposing alone would mirror the image; flipping around the vertical axis completes the
    // clockwise turn. In an image of 2 rows, the top left pixel stays at row 0, column 0 after the
    // transpose and then moves to column 1, the top right.
    cv::flip(out, out, 1);
    return out;
}

namespace {
// A scan written over keeps its original first; without one it stays as it
// was, and the caller goes on with the image in memory.
bool write_scan(const cv::Mat &image, const QString &file_name)
{
    QByteArray bytes;
    // The order matters: write_over_scan is reached just when encoding succeeded, so an image that
    // cannot be encoded never touches the scan.
    return encode_image(image, file_name, bytes) && write_over_scan(file_name, bytes) == scan_write::written;
}
}  // namespace

cv::Mat computeImageRotation90(const cv::Mat &image, const QString &file_name, bool *saved)
{
    cv::Mat out = rotate_90_clockwise(image);
    const bool ok = write_scan(out, file_name);
    if (saved)
        *saved = ok;
    return out;
}

cv::Size reduced_image_size(const cv::Size &scan)
{
    // `scan.width` must not be 0, as it is the divisor.
    const int nh = static_cast<int>(static_cast<double>(__i32_reduced_image_width) / scan.width * scan.height);
    return cv::Size(__i32_reduced_image_width, nh);
}

cv::Mat reduce_image_width(const cv::Mat &image, const QString &file_name, bool *saved, int interpolation)
{
    // A scan exactly at the limit is left alone. The returned matrix shares its pixels with
    // `image`, and `saved` is false because nothing was written, not because a write failed.
    if (image.cols <= __i32_max_image_width) {
        if (saved)
            *saved = false;
        return image;
    }
    return reduce_decoded_width(image, image.size(), file_name, cv::Mat(), saved, interpolation);
}

cv::Mat narrowed_image(const cv::Mat &decoded, const cv::Size &scan, cv::Mat out, int interpolation)
{
    // The height comes from the full scan, since a fractional decode rounds its sides: 2481 by
    // 3507 halved may arrive as 1241 by 1754, a slightly different proportion. cv::resize reuses
    // the buffer of `out` when size and type match, overwriting the caller's pixels, and otherwise
    // allocates a new one.
    cv::resize(decoded, out, reduced_image_size(scan), 0, 0, interpolation);
    return out;
}

cv::Mat reduce_decoded_width(const cv::Mat &decoded, const cv::Size &scan, const QString &file_name, cv::Mat out,
                             bool *saved, int interpolation)
{
    out = narrowed_image(decoded, scan, out, interpolation);
    const bool ok = write_scan(out, file_name);
    if (saved)
        *saved = ok;
    return out;
}

void ipl_to_qimage(const cv::Mat &source, QImage &target)
{
    if (source.depth() != CV_8U)
        return;
    // The caller allocates `target` beforehand. Just the overlap of both images is written, and
    // pixels outside it keep their old values.
    const int rows = qMin(source.rows, target.height());
    const int cols = qMin(source.cols, target.width());
    const int ch = source.channels();
    for (int y = 0; y < rows; ++y) {
        const uchar *p = source.ptr<uchar>(y);
        QRgb *line = reinterpret_cast<QRgb *>(target.scanLine(y));
        const bool argb = target.depth() == 32;
        for (int x = 0; x < cols; ++x) {
            QRgb v;
            // OpenCV stores blue first, so the indexes run backwards to feed qRgb. Grey is
            // repeated in all three colours, four channels carry their alpha over, and other
            // channel counts give black.
            switch (ch) {
            case 1: v = qRgb(p[x], p[x], p[x]); break;
            case 3: v = qRgb(p[3 * x + 2], p[3 * x + 1], p[3 * x]); break;
            case 4: v = qRgba(p[4 * x + 2], p[4 * x + 1], p[4 * x], p[4 * x + 3]); break;
            default: v = qRgb(0, 0, 0); break;
            }
            if (argb)
                line[x] = v;
            else
                target.setPixel(x, y, v);
        }
    }
}

cv::Mat qimage_to_ipl(const QImage &image)
{
    if (image.isNull()) {
        show_warning(nullptr, QObject::tr("Internal Error when converting qimage to IplImage. image jump = ") +
                                  QStringLiteral("4"));
        return cv::Mat();
    }
    // RGB32 lies in memory as B, G, R, 0xFF on little-endian machines.
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    cv::Mat out(src.height(), src.width(), CV_8UC4);
    for (int y = 0; y < src.height(); ++y) {
        const uchar *s = src.constScanLine(y);
        uchar *d = out.ptr<uchar>(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb px = reinterpret_cast<const QRgb *>(s)[x];
            // The pixel 0xFF102030 is stored as the bytes 0x30, 0x20, 0x10, 0: the fourth byte is
            // cleared, not copied from the alpha.
            d[4 * x] = static_cast<uchar>(qBlue(px));
            d[4 * x + 1] = static_cast<uchar>(qGreen(px));
            d[4 * x + 2] = static_cast<uchar>(qRed(px));
            d[4 * x + 3] = 0;
        }
    }
    return out;
}

namespace {
QByteArray whole_file(const QString &file_name)
{
    // A file that cannot be opened gives the same empty array as an empty file, so callers cannot
    // tell the two apart.
    QFile file(file_name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

cv::Mat load_image_bgr(const QString &file_name) { return decode_image_bgr(whole_file(file_name)); }

cv::Mat decode_image_bgr(const QByteArray &bytes)
{
    // OpenCV decodes the whole image, of any kind it knows, held by no limit
    // of ours: only the kinds whose size is judged here go to it.
    const image_facts facts = inspect_image(bytes);
    const bool sized = facts.kind == image_kind::png || facts.kind == image_kind::jpeg || facts.kind == image_kind::bmp;
    if (!sized || !decode_allowed(facts, true))
        return cv::Mat();
    cv::Mat img;
    try {
        // IMREAD_UNCHANGED keeps the stored depth and channels, which the steps below then bring
        // to 8-bit BGR.
        img = codecs_imdecode(reinterpret_cast<const uchar *>(bytes.constData()), size_t(bytes.size()),
                              cv::IMREAD_UNCHANGED);
    } catch (const cv::Exception &) {
        return cv::Mat();
    }
    if (img.empty())
        return img;
    if (img.depth() != CV_8U) {
        // 16-bit and float scans: scale into 8 bits.
        double scale = img.depth() == CV_16U ? 1.0 / 257.0 : (img.depth() == CV_32F ? 255.0 : 1.0);
        // For 16 bits, 65535 / 257 = 255 and 32896 / 257 = 128, so the full range is used. Floats
        // are taken as running from 0 to 1; other depths keep their values, clamped to 0..255.
        img.convertTo(img, CV_8U, scale);
    }
    cv::Mat out;
    switch (img.channels()) {
    case 1: cv::cvtColor(img, out, cv::COLOR_GRAY2BGR); break;
    case 3: out = img; break;
    case 4: cv::cvtColor(img, out, cv::COLOR_BGRA2BGR); break;
    default: return cv::Mat();
    }
    return out;
}

bool reader_within_limits(QImageReader &reader, QSize *decoded)
{
    QIODevice *device = reader.device();
    // Filled before the checks, so that an early return still leaves the reader's own size with
    // the caller.
    if (decoded)
        *decoded = reader.size();
    // A device opened here stays open for the reader. A sequential one is refused because the code
    // below has to seek back.
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly)) || device->isSequential())
        return false;
    // The whole image from its start, wherever its header's reading left the device.
    const qint64 at = device->pos();
    if (!device->seek(0))
        return false;
    const image_facts facts = inspect_image(device->read(device->size()));
    // Puts the position back so that a following reader.read() goes on from where the reader left
    // its device.
    device->seek(at);
    if (decoded)
        *decoded = facts.decoded.isValid() ? facts.decoded : reader.size();
    // Qt decodes a JPEG of one scan scaled where its reader is asked to.
    return decode_allowed(facts, false);
}

QSize decoded_image_size(QImageReader &reader)
{
    QSize decoded;
    // The verdict is dropped on purpose of the signature: a size can come back for an image that
    // may not be decoded, so it is no permission to read it.
    reader_within_limits(reader, &decoded);
    return decoded;
}

QImage read_image_data(const QByteArray &bytes, const char *format)
{
    if (!decode_allowed(inspect_image(bytes), false))
        return QImage();
    return QImage::fromData(bytes, format);
}

// No format is passed on, so Qt recognises the kind from the content and the file's suffix plays
// no part.
QImage read_image_file(const QString &file_name) { return read_image_data(whole_file(file_name)); }

bool jpeg_named(const QString &file_name)
{
    const QString suffix = QFileInfo(file_name).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("jpe");
}

bool encode_image(const cv::Mat &image, const QString &file_name, QByteArray &bytes)
{
    if (image.empty())
        return false;
    std::vector<uchar> encoded;
    try {
        // Both branches yield true on failure. A JPEG name with a depth other than 8 bits takes
        // the OpenCV branch, which expects the suffix with its leading dot.
        const QString suffix = QFileInfo(file_name).suffix().toLower();
        // JPEG through libjpeg as OpenCV would (the sheets' own images), any other format through OpenCV.
        if (jpeg_named(file_name) && image.depth() == CV_8U ? !encode_jpeg(image, encoded)
                                           : !codecs_imencode('.' + suffix.toStdString(), image, encoded))
            return false;
    } catch (const cv::Exception &) {
        return false;
    }
    // A deep copy, as `encoded` ends with this function. `bytes` is assigned just on success and
    // keeps its former content otherwise.
    bytes = QByteArray(reinterpret_cast<const char *>(encoded.data()), qsizetype(encoded.size()));
    return true;
}

namespace {
bool not_encoded(const QString &file_name, QString *error)
{
    if (error)
        *error = QStringLiteral("the image could not be encoded as %1").arg(QFileInfo(file_name).suffix());
    return false;
}
}  // namespace

bool write_image_replacing(const cv::Mat &image, const QString &file_name, QString *error)
{
    // Encoded in memory, so that the bytes go through the one file writer.
    QByteArray bytes;
    if (!encode_image(image, file_name, bytes))
        return not_encoded(file_name, error);
    return write_file_replacing(file_name, bytes, error);
}

bool encode_qimage(const QImage &image, const QString &file_name, int quality, QByteArray &bytes,
                  const char *format_name)
{
    // An explicit format wins over the suffix; with neither, the function fails before `bytes` is
    // cleared. After that point a failed save may leave `bytes` empty or partly filled, so use it
    // just when true is returned.
    const QByteArray format = format_name ? QByteArray(format_name) : QFileInfo(file_name).suffix().toLatin1();
    if (format.isEmpty())
        return false;
    bytes.clear();
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format.constData(), quality);
}

bool save_qimage_replacing(const QImage &image, const QString &file_name, int quality, const char *format,
                           QString *error)
{
    QByteArray bytes;
    if (!encode_qimage(image, file_name, quality, bytes, format))
        return not_encoded(file_name, error);
    return write_file_replacing(file_name, bytes, error);
}
