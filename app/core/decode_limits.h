#pragma once
// What a decode of an image from outside may cost, judged from the file's
// own bytes before any decoder allocates: the pixels the decoder makes (a
// GIF's whole canvas, not its first frame; every frame of a GIF or an APNG),
// a JPEG's scans and the image a JPEG of several scans is held as, and its
// colour profile. Every decoder of outside images asks here first; Qt's own
// decoders are held to the same pixels at start-up (QImageReader's
// allocation limit), the scans' JPEG decoder inside libjpeg as well.
#include <QByteArray>
#include <QSize>
#include <QString>

// The most pixels an image is decoded to (10000 x 10000).
inline constexpr qint64 kMostDecodedPixels = 100000000;
// The most scans a JPEG may have: a progressive one from a camera, a
// scanner or an editor has about ten; each scan is a pass over the image.
inline constexpr int kMostJpegScans = 50;
// The most bytes of a JPEG's or a PNG's colour profile.
inline constexpr qint64 kMostIccBytes = 4 * 1024 * 1024;
// The working memory of the scans' JPEG decoder: a JPEG of several scans of
// kMostDecodedPixels, three components of two bytes each, and some more.
inline constexpr qint64 kMostJpegDecoderBytes = kMostDecodedPixels * 6 + 64 * 1024 * 1024;

enum class image_kind { unknown, png, jpeg, bmp, gif, tiff, pdf, webp, heif, jpeg2000, pnm, svg };

// The kind's name as a teacher knows it ("TIFF"); empty for unknown.
QString image_kind_name(image_kind kind);

struct image_facts {
    image_kind kind = image_kind::unknown;
    // The image a decoder makes of it at its own size (a GIF's canvas);
    // invalid when the header could not be read.
    QSize decoded;
    // The largest extent any frame reaches (a GIF's or an APNG's frames
    // placed on the canvas), at least `decoded`.
    QSize frames;
    // A JPEG: its scans, and whether it is decoded whole into memory before
    // its first row (progressive, or in several scans).
    int scans = 0;
    bool held_whole = false;
    qint64 icc_bytes = 0;
};

// The facts of the image whose bytes (all of them) are given.
image_facts inspect_image(const QByteArray &bytes);

enum class decode_verdict {
    allowed,
    unreadable_header,  // a kind with pixels whose size could not be read
    too_many_pixels,
    too_many_scans,
    profile_too_large,
};

// Whether an image of these facts may be decoded, `whole` at its own size
// (else a JPEG decoded a row at a time may be asked for fewer pixels). A
// kind whose size this does not read is allowed here: its decoder refuses
// it, or Qt's allocation limit holds it.
decode_verdict judge_decode(const image_facts &facts, bool whole);
inline bool decode_allowed(const image_facts &facts, bool whole)
{
    return judge_decode(facts, whole) == decode_verdict::allowed;
}
