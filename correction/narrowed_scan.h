#pragma once
// A portrait JPEG too wide for the reading, narrowed as reduce_image_width
// narrows it and written over its file alike, but made as it is decoded
// near the narrowed width: each narrowed row goes at once to the rewrite's
// encoder and to the reduction to the reading's size, so that neither the
// decode nor the narrowed scan is ever held whole.
#include "recognition/scan_jpeg.h"
#include <QString>

// The narrowed scan at the reading's size on `buffers`, `scale` its
// narrowed pixels per pixel of the result (1, with the narrowed scan
// itself, when that is read at its own size), `reading` its reading
// luminance when given and reduced. Empty when the decoder cannot divide
// the scan so or cannot decode it (then nothing is written).
cv::Mat decode_narrowed(const jpeg_file &jpeg, const QString &path, decode_buffers &buffers, double &scale,
                        cv::Mat *reading);
