/*
 * Looks up a scan's marks by file name and paints them onto its picture in place. Points 0 to 3
 * are the top left, top right, bottom left and bottom right corners, and point 4 is the middle
 * mark. A point whose x is kMarkAbsent is passed over, along with the sides that meet at it.
 */
#include "correction/detected_marks_drawing.h"
#include <QFileInfo>
#include <QPainter>

const struct_image_marks *find_image_marks(const std::vector<struct_image_marks> &marks, const QString &image_path)
{
    const QString name = QFileInfo(image_path).fileName();
    for (const struct_image_marks &m : marks)
        if (m.QS_file_name == name)
            return &m;
    return nullptr;
}

void draw_detected_marks(QImage &image, const QString &image_path, const std::vector<struct_image_marks> &marks)
{
    const struct_image_marks *entry = find_image_marks(marks, image_path);
    // Index 4 is read below, so five points are required; an absent first point stops all drawing,
    // even if others were found.
    if (!entry || entry->vec_points.size() < 5 || entry->vec_points[0].x == kMarkAbsent || image.isNull())
        return;
    const std::vector<cv::Point> &p = entry->vec_points;
    const auto found = [&](int i) { return p[i].x != kMarkAbsent; };
    const auto qp = [&](int i) { return QPoint(p[i].x, p[i].y); };

    // Sizes follow the image width: at 1488 pixels L is 17 and the pen 3.72 wide.
    const int L = static_cast<int>(0.012 * image.width());
    const double w = 0.0025 * image.width();

    QPainter painter(&image);
    const QColor blue(0, 0, 255, 180);
    painter.setPen(QPen(QBrush(blue, Qt::SolidPattern), w, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin));
    const int sides[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    for (const auto &s : sides)
        if (found(s[0]) && found(s[1]))
            painter.drawLine(qp(s[0]), qp(s[1]));

    const QColor red(255, 0, 0, 180);
    painter.setPen(QPen(QBrush(red, Qt::SolidPattern), w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(red, Qt::SolidPattern));
    const int inward[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4; ++i) {
        if (!found(i))
            continue;
        const int x = p[i].x, y = p[i].y, dx = inward[i][0], dy = inward[i][1];
        painter.drawLine(x, y, x, y + dy * 3 * L);
        painter.drawLine(x, y, x + dx * 3 * L, y);
        // The disc lies inward of its corner: with x = 100 and L = 17 it starts at 100, or at 66
        // when dx is -1.
        const int left = dx > 0 ? x : x - 2 * L;
        const int top = dy > 0 ? y : y - 2 * L;
        // A corner taken from the other three shows as a ring: no mark was seen there.
        painter.setBrush(i == entry->i32_estimated_mark ? QBrush(Qt::NoBrush) : QBrush(red, Qt::SolidPattern));
        painter.drawEllipse(QRect(left, top, 2 * L, 2 * L));
    }
    // The last corner may have left the brush empty for its ring.
    painter.setBrush(QBrush(red, Qt::SolidPattern));
    if (found(4))
        painter.drawRect(QRect(QPoint(p[4].x - L, p[4].y - L), QPoint(p[4].x + L - 1, p[4].y + L - 1)));
    painter.end();
}
