/*
 * Loads the logo, scales it to fit the header and copies it into a template image. Both the
 * painting and the reported right edge take the left edge from one function, so they agree on
 * where the logo lies.
 */
#include "sheets/sheet_logo.h"
#include "app/image_helpers.h"
#include <QPainter>
#include <algorithm>

bool load_sheet_logo(const QString &logo_path, QImage &scaled, QImage *original)
{
    if (logo_path.isEmpty())
        return false;
    const cv::Mat bgr = load_image_bgr(logo_path);
    if (bgr.empty())
        return false;
    QImage argb(bgr.cols, bgr.rows, QImage::Format_ARGB32);
    ipl_to_qimage(bgr, argb);
    if (original)
        *original = argb;
    scaled = argb.scaled(300, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return true;
}

int sheet_logo_left(int scaled_width)
{
    // A scaled width of 200 gives 155 - 100 = 55; at 300 the difference is 5, so 25 wins.
    return std::max(25, 155 - scaled_width / 2);
}

int sheet_logo_right(const QString &logo_path)
{
    QImage scaled;
    if (!load_sheet_logo(logo_path, scaled))
        return 0;
    return sheet_logo_left(scaled.width()) + scaled.width();
}

void draw_logo_on_sheet(const QString &logo_path, QImage &template_image)
{
    QImage scaled;
    if (!load_sheet_logo(logo_path, scaled))
        return;
    QPainter painter(&template_image);
    // Source mode overwrites the pixels under the logo instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(sheet_logo_left(scaled.width()), 20), scaled);
}
