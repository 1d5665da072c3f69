#pragma once
// Draws the reference marks found on a scan over the scan's picture: a blue
// dash-dot outline through the corners, a red bracket and disc in each found
// corner (a ring in a corner taken from the other three) and a red square on
// the middle mark.
#include "correction/image_marks.h"
#include <QImage>
#include <QString>
#include <vector>

// The first entry named like the file of `image_path`; null when none.
const struct_image_marks *find_image_marks(const std::vector<struct_image_marks> &marks,
                                           const QString &image_path);

void draw_detected_marks(QImage &image, const QString &image_path, const std::vector<struct_image_marks> &marks);
