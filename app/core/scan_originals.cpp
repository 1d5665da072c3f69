#include "app/core/scan_originals.h"
#include "app/core/file_replace.h"
#include "app/core/safe_name.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString original_scans_folder(const QString &scans_folder)
{
    const QString folder = QDir::fromNativeSeparators(scans_folder);
    return path_in_folder(folder, QStringLiteral("original_scans/"));
}

bool keep_scan_original(const QString &scan_path, QString *error)
{
    const QFileInfo scan(scan_path);
    const QString folder = original_scans_folder(scan.absolutePath());
    const QString kept = folder + scan.fileName();
    if (QFileInfo::exists(kept) || !scan.exists())
        return true;
    QFile in(scan_path);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (bytes.size() != in.size()) {
        if (error)
            *error = QStringLiteral("the scan could not be read whole");
        return false;
    }
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("the folder %1 could not be made").arg(folder);
        return false;
    }
    return write_file_replacing(kept, bytes, error);
}
