#pragma once
// How a statement keeps a picture within the bytes it holds for one: the
// colour profile turned into the pixels first, then the sharpest encoding
// that fits, never fewer pixels than the picture shows on the page.
#include <QByteArray>
#include <QImage>
#include <QSize>

// The bytes a statement keeps for one picture (the server's image limit too).
inline constexpr qint64 kStatementImageBytes = 500000;
// The resolution a statement's picture is kept for, in dots an inch; the
// printed document lays out one unit per point.
inline constexpr int kPrintDotsPerInch = 300;

// The size a picture of `own` pixels shows on the printed page, in points:
// as wide as it came, `page_width` at most, in its own proportions.
QSize shown_on_page(const QSize &own, qreal page_width);
// The pixels that print that size at kPrintDotsPerInch, never more than its own.
QSize print_resolution_size(const QSize &own, qreal page_width);

// The image in sRGB with no colour profile: a profile of another space is
// turned into the pixels, and none is kept to be written with them.
void pixels_in_srgb(QImage &image);

// Whether the image's pixels reach the server whole as the JPEG a statement
// stores: its upload carries them as a PNG within the server's image block,
// which may hold every byte of them. A PNG stored within the statement's
// bytes always does.
bool uploads_whole(const QImage &image);

// Whether any pixel lets the paper through.
bool has_transparency(const QImage &image);

enum class budget_kinds { any, png_only, jpeg_only };
struct budget_encoding {
    QByteArray bytes;
    QByteArray format;  // "png" or "jpg"
    QSize size;
};
// `image` (in sRGB, pixels_in_srgb) encoded within `budget` bytes with the
// most pixels that fit: PNG where it fits (it loses nothing and keeps
// transparency), else JPEG at a good quality; made smaller only when
// neither fits, never below `floor` (the size it shows) while a lower JPEG
// quality, or a transparent picture laid on white paper as it prints, fits
// there. Never more pixels as a JPEG than reach the server whole
// (uploads_whole). False when it cannot be encoded.
bool encode_within_budget(const QImage &image, const QSize &floor, qint64 budget, budget_encoding &out,
                          budget_kinds kinds = budget_kinds::any);
