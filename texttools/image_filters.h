#pragma once
// The image editor's colour filters and its rotation, on 32-bit images with
// alpha. Widget-free, so that they can be tested and timed headless.
#include <QColor>
#include <QImage>
#include <QString>

// Every pixel grey (11 r + 16 g + 5 b) / 32, alpha kept.
QImage grey_scale(const QImage &image);
// Red and blue exchanged.
QImage rgb_swapped(const QImage &image);
// Every colour channel c becomes 255 - c, alpha kept.
QImage invert_pixels(const QImage &image);
// Every pixel takes the hue and saturation of `color`, its own luminance as
// value (0.2125 r + 0.7154 g + 0.0721 b, truncated) and full opacity.
QImage colorize(const QImage &image, const QColor &color);
// The image drawn turned by `degrees` (clockwise on the screen) in the middle of a
// white square whose side is the image's larger side.
QImage rotated_square(const QImage &image, int degrees);

// The colour name of a Colorize filter text: what stands between the quotes
// of its last color="..." part (either quote), or the whole text.
QString filter_colour_name(const QString &filter_name);
// The colour a Colorize filter's name gives: "sepia" is (162, 128, 101).
QColor named_filter_colour(const QString &name);
