#pragma once
// Pictures as a teacher has them, grained so that they compress as real
// ones do: a page scan, a camera's photo, a transparent drawing.
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>

// Paper: a light grey with the grain a scanner sees, and lines of dark
// strokes standing for the text.
inline QImage page_scan(int grain)
{
    QImage image(2480, 3508, QImage::Format_Grayscale8);
    QRandomGenerator random(11);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            line[x] = uchar(236 - int(random.bounded(grain)));
    }
    QPainter p(&image);
    for (int row = 0; row < 60; ++row)
        for (int word = 0; word < 14; ++word) {
            const int x = 200 + word * 150 + int(random.bounded(30)), y = 300 + row * 50;
            p.fillRect(x, y, 60 + int(random.bounded(60)), 22, QColor(40, 40, 40));
        }
    return image;
}

// A camera's picture: colour gradients under grain.
inline QImage photo(int w, int h, int grain)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < h; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int g = int(random.bounded(grain));
            line[x] = qRgb(std::min(255, x * 200 / w + g), std::min(255, y * 200 / h + g), std::min(255, 90 + g));
        }
    }
    return image;
}

// A drawing on no paper: filled shapes with a textured fill and smooth edges.
inline QImage transparent_drawing(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QImage texture = photo(160, 160, 90);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 40, 160), 6));
    p.setBrush(QBrush(texture));
    QRandomGenerator random(3);
    for (int i = 0; i < 70; ++i)
        p.drawEllipse(QRectF(random.bounded(w - 200), random.bounded(h - 200), 60 + random.bounded(140),
                             60 + random.bounded(140)));
    return image;
}

