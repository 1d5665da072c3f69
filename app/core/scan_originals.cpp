#include "app/core/scan_originals.h"
#include "app/core/file_replace.h"
#include "app/core/safe_name.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace {
// One scan at a time looks for a free name among the originals and takes it.
QMutex keeping;

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

QByteArray digest(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// Where the digest of what the program last wrote over a scan is noted.
QString written_note(const QString &originals, const QString &name)
{
    return originals + QStringLiteral(".written/") + name;
}

bool read_whole(const QString &path, QByteArray &bytes, QString *error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, in.errorString());
    bytes = in.readAll();
    if (in.error() != QFileDevice::NoError || bytes.size() != in.size())
        return fail(error, QStringLiteral("the scan could not be read whole"));
    return true;
}

// The k-th kept original of a scan name: the name itself, then "name (2).jpg", "name (3).jpg"...
QString kept_name(const QFileInfo &scan, int k)
{
    if (k == 1)
        return scan.fileName();
    const QString suffix = scan.suffix();
    const QString base = suffix.isEmpty() ? scan.fileName() : scan.fileName().chopped(suffix.size() + 1);
    return base + QStringLiteral(" (%1)").arg(k) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

bool same_file_bytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.size() != bytes.size() || !f.open(QIODevice::ReadOnly))
        return false;
    return f.readAll() == bytes;
}
}  // namespace

QString original_scans_folder(const QString &scans_folder)
{
    const QString folder = QDir::fromNativeSeparators(scans_folder);
    return path_in_folder(folder, QStringLiteral("original_scans/"));
}

bool keep_scan_original(const QString &scan_path, QString *error)
{
    const QFileInfo scan(scan_path);
    if (!scan.exists())
        return true;
    const QMutexLocker lock(&keeping);
    const QString folder = original_scans_folder(scan.absolutePath());
    QByteArray bytes;
    if (!read_whole(scan_path, bytes, error))
        return false;
    // What the program wrote last is not a scan of its own: its original is kept.
    QFile note(written_note(folder, scan.fileName()));
    if (note.open(QIODevice::ReadOnly) && note.readAll().trimmed() == digest(bytes))
        return true;
    int k = 1;
    for (; QFileInfo::exists(folder + kept_name(scan, k)); ++k)
        if (same_file_bytes(folder + kept_name(scan, k), bytes))
            return true;
    if (!QDir().mkpath(folder))
        return fail(error, QStringLiteral("the folder %1 could not be made").arg(folder));
    return write_file_replacing(folder + kept_name(scan, k), bytes, error);
}

scan_write write_over_scan(const QString &scan_path, const QByteArray &content, QString *error)
{
    if (!keep_scan_original(scan_path, error))
        return scan_write::original_not_kept;
    if (!write_file_replacing(scan_path, content, error))
        return scan_write::not_written;
    // Without the note a later write keeps this rewrite as one more original: a copy too many, nothing lost.
    const QFileInfo scan(scan_path);
    const QString note = written_note(original_scans_folder(scan.absolutePath()), scan.fileName());
    if (QDir().mkpath(QFileInfo(note).absolutePath()))
        write_file_replacing(note, digest(content));
    return scan_write::written;
}
