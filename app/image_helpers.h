#pragma once
// Scaling, rotating, converting and storing images, for the windows (QImage)
// and for mark recognition (cv::Mat, 8-bit BGR).
#include <QImage>
#include <QSize>
#include <QString>
#include "app/core/wire_constants.h"
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

class QImageReader;

void scale_image_to_pixel_budget(QImage &image, const quint32 &budget);
void scale_logo_image(QImage &image);

// A printed page at print resolution (A4 at 300 dots an inch), in pixels:
// a picture within it, either way round, prints at its own sharpness.
inline constexpr int kPagePixelsAcross = 2480;
inline constexpr int kPagePixelsDown = 3508;
// The pixels a statement keeps of an image of `own` pixels it scales: those
// that print it at print resolution as wide as it shows on the page
// (statement_image_budget.h); never more than its own.
QSize statement_image_size(const QSize &own);
// The size, in the printed page's points, an image of `own` pixels shows at.
QSize statement_image_shown(const QSize &own);
// Whether a statement keeps an image of `own` pixels whole: it lies within a
// printed page (a full-HD screenshot, a page scanned at 300 dpi).
bool kept_whole_in_statement(const QSize &own);
// How much of an image's pixels a statement keeps: all of them (a copy of
// its own file), all of them where it keeps them whole and else the scaled
// size, or the scaled size (the teacher agreed to scale it).
enum class statement_image_fit { as_is, whole_within_limit, scaled };
// The image `reader` holds, decoded at the size `fit` keeps, in sRGB with
// its colour profile turned into its pixels (pixels_in_srgb): the size comes
// from the file's header first, so that an image of many pixels is never
// decoded whole where its reader can decode it scaled. Null when it cannot
// be read.
QImage read_statement_image(QImageReader &reader, statement_image_fit fit);
// An image wider than the limit is scaled to the reduced width (its height in
// proportion); true when it was.
bool limit_image_width(QImage &image);
void rotate_image(QImage &image, int degrees);

cv::Mat rotate_90_clockwise(const cv::Mat &image);
// Both write over the scan through write_over_scan (its original kept first);
// `saved` tells whether the file now holds the new image.
cv::Mat computeImageRotation90(const cv::Mat &image, const QString &file_name, bool *saved = nullptr);
// `interpolation` as cv::resize takes it (nearest keeps a black-and-white scan so).
cv::Mat reduce_image_width(const cv::Mat &image, const QString &file_name, bool *saved = nullptr,
                           int interpolation = cv::INTER_LINEAR);
// The size reduce_image_width gives a scan of `scan` size.
cv::Size reduced_image_size(const cv::Size &scan);
// reduce_image_width for a scan of `scan` size decoded at a fraction of it
// (`decoded`): the image it gives the whole scan, resized from `decoded`,
// written over the file alike. Into `out` when that holds the size already,
// so that kept bytes serve sheet after sheet.
cv::Mat reduce_decoded_width(const cv::Mat &decoded, const cv::Size &scan, const QString &file_name,
                             cv::Mat out = cv::Mat(), bool *saved = nullptr, int interpolation = cv::INTER_LINEAR);
// The image reduce_decoded_width gives, not written anywhere: for a scan
// that must not be written over its file.
cv::Mat narrowed_image(const cv::Mat &decoded, const cv::Size &scan, cv::Mat out = cv::Mat(),
                       int interpolation = cv::INTER_LINEAR);

void ipl_to_qimage(const cv::Mat &source, QImage &target);
// An 8-bit four-channel matrix (B, G, R, 0); empty, with the error shown, when
// the image cannot be converted.
cv::Mat qimage_to_ipl(const QImage &image);

// Loads a PNG, JPEG or BMP file as 8-bit BGR whatever its depth and
// channels; empty when it cannot, when it is of another kind, or when it is
// past the decode limits (decode_limits.h).
cv::Mat load_image_bgr(const QString &file_name);
// The same from the file's bytes.
cv::Mat decode_image_bgr(const QByteArray &bytes);

// The image of a file, or of bytes, decoded by Qt within the decode limits
// (decode_limits.h); null when it cannot be read or is past them.
QImage read_image_file(const QString &file_name);
QImage read_image_data(const QByteArray &bytes, const char *format = nullptr);
// Whether the image `reader` holds may be decoded, judged from its bytes
// (its device read from its start, then left where it was); `decoded` receives the
// size its decode gives (a GIF's canvas, where the reader tells its first
// frame's), when given.
bool reader_within_limits(QImageReader &reader, QSize *decoded = nullptr);
// The size the decode of `reader`'s image gives, as above.
QSize decoded_image_size(QImageReader &reader);
// Whether the file name's suffix makes encode_image write JPEG (through encode_jpeg).
bool jpeg_named(const QString &file_name);
// The image encoded in the format of the file name's suffix; false when it cannot be.
bool encode_image(const cv::Mat &image, const QString &file_name, QByteArray &bytes);
// Replace the file with the image (format from the suffix) through
// write_file_replacing; false, with the old file kept and why in `error`, when it failed.
bool write_image_replacing(const cv::Mat &image, const QString &file_name, QString *error = nullptr);
// `format` null: the one of the file name's suffix.
bool save_qimage_replacing(const QImage &image, const QString &file_name, int quality = -1,
                           const char *format = nullptr, QString *error = nullptr);
bool encode_qimage(const QImage &image, const QString &file_name, int quality, QByteArray &bytes,
                   const char *format = nullptr);
