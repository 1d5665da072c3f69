#include "texttools/image_editor_rules.h"
#include <QDir>
#include <QFileInfo>

QString image_size_text(qint64 bytes)
{
    const qint64 k = bytes / 1024;
    if (bytes > 0 && k == 0)
        return QStringLiteral("KB:%1").arg(1);
    if (k <= 1024)
        return QStringLiteral("KB:%1").arg(k);
    const qint64 m = k / 1024;
    if (m < 1025)
        return QStringLiteral("MB:%1").arg(m);
    return QStringLiteral("GB:1+");
}

QPoint image_point(const QPoint &area_point, double zoom)
{
    if (zoom == 100.0 || zoom <= 0)
        return area_point;
    return QPoint(static_cast<int>(area_point.x() / zoom * 100), static_cast<int>(area_point.y() / zoom * 100));
}

int crop_pen_width(double zoom)
{
    if (zoom < 50)
        return 6;
    if (zoom < 81)
        return 4;
    if (zoom <= 130)
        return 2;
    return 1;
}

bool image_file_inside(const QString &file_name, const QString &folder)
{
    if (file_name.isEmpty() || folder.isEmpty())
        return false;
    const QString dir = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(file_name);
    // A file not written yet counts by its folder.
    const QString path = file.exists() ? file.canonicalFilePath()
                                       : QFileInfo(file.absolutePath()).canonicalFilePath() + QLatin1Char('/') +
                                             file.fileName();
    if (dir.isEmpty() || path.isEmpty())
        return false;
    return path.startsWith(dir + QLatin1Char('/'));
}
