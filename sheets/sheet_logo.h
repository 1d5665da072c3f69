#pragma once
// The logo in the header: scaled into 300 x 50, centred on x 155 unless it is
// wider than 260, then from x 25; top at y 20.
#include <QImage>
#include <QString>

// The logo scaled into 300 x 50 (and as loaded); false when the file does not load.
bool load_sheet_logo(const QString &logo_path, QImage &scaled, QImage *original = nullptr);
// Left edge for a logo of that scaled width.
int sheet_logo_left(int scaled_width);
// Right edge of the logo on the page; 0 without a logo.
int sheet_logo_right(const QString &logo_path);
// Copies the logo into the template image.
void draw_logo_on_sheet(const QString &logo_path, QImage &template_image);
