#include "correction/test_images.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtDebug>

namespace {
QStringList scan_filters()
{
    return {QStringLiteral("*.PNG"), QStringLiteral("*.BMP"), QStringLiteral("*.JPEG"), QStringLiteral("*.JPG"),
            QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpg")};
}
}  // namespace

QStringList test_image_names(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    // QDir matches the filters without regard to case; plain name order.
    return dir.entryList(scan_filters(), QDir::Files, QDir::Name);
}

void list_test_images(const QString &folder, qint32 &count)
{
    if (!QDir(folder).exists()) {
        qWarning("Cannot find the input directory");
        count = 0;
        return;
    }
    count = static_cast<qint32>(test_image_names(folder).size());
}

qint32 sanitize_image_name(const QString &folder, const QString &name, QString &new_name)
{
    const QFileInfo dir(folder);
    if (!dir.isDir() || !dir.isWritable())
        return 0;
    static const QRegularExpression kDrop(QStringLiteral("[^A-Za-z0-9 ._]"));
    QString cleaned = name.normalized(QString::NormalizationForm_D);
    cleaned.remove(kDrop);
    const quint32 prefix = QRandomGenerator::global()->bounded(0x7fffffffu) % 99999u;
    QString candidate = QString::number(prefix) + QLatin1Char('_') + cleaned;
    // A taken name would be overwritten; draw again a few times.
    for (int tries = 0; tries < 20 && QFile::exists(folder + candidate); ++tries)
        candidate = QString::number(QRandomGenerator::global()->bounded(0x7fffffffu) % 99999u) +
                    QLatin1Char('_') + cleaned;
    new_name = candidate;
    QFile::rename(folder + name, folder + new_name);
    return 1;
}
