#include "correction/result_file_change.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {
QString beside(const QString &result_file, const QString &suffix)
{
    const QFileInfo info(result_file);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + suffix;
}

bool read_whole(const QString &path, QByteArray &content)
{
    QFile f(path);
    content.clear();
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    content = f.readAll();
    // A file not read whole is never written back.
    return f.error() == QFileDevice::NoError && content.size() == f.size();
}

}  // namespace

QString result_lock_path(const QString &result_file) { return beside(result_file, QStringLiteral(".lock")); }

bool change_result_file(const QString &path, const result_change &change, QString *error)
{
    QString why;
    writer_lock lock;
    if (!lock.take(result_lock_path(path), &why)) {
        // A change that changes nothing needs no lock: a file on a share that
        // cannot be written still opens.
        QByteArray content;
        QString ignored;
        if (QFileInfo::exists(path) && read_whole(path, content)) {
            const QByteArray before = content;
            if (change(content, &ignored) && content == before)
                return true;
        }
        if (error)
            *error = QStringLiteral("the result file could not be locked: ") + why;
        return false;
    }
    QByteArray content;
    if (!read_whole(path, content)) {
        if (error)
            *error = QStringLiteral("the result file could not be read whole");
        lock.remove_and_release();
        return false;
    }
    const QByteArray before = content;
    bool ok = change(content, &why);
    if (!ok && error)
        *error = why;
    if (ok && (content != before || !QFileInfo::exists(path)))
        ok = write_file_replacing(path, content, error);
    lock.remove_and_release();
    return ok;
}

bool result_run_mark::begin(const QString &result_file, QString *error)
{
    _path = beside(result_file, QStringLiteral(".run.") +
                                    QString::number(QRandomGenerator::global()->generate64(), 36));
    return _lock.take(_path, error);
}

bool result_file_being_written(const QString &result_file, const QString &own)
{
    const QFileInfo info(result_file);
    const QString prefix = QLatin1Char('.') + info.fileName() + QStringLiteral(".run.");
    const QDir folder(info.absolutePath());
    bool writing = false;
    for (const QString &name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        const QString mark = folder.filePath(name);
        // A takeover guard or a holder file being made, not a mark.
        if (name.indexOf(QLatin1Char('.'), prefix.size()) >= 0 || mark == own)
            continue;
        writer_lock probe;
        if (probe.try_take(mark, false))
            probe.remove_and_release();
        else if (QFileInfo::exists(mark))
            writing = true;
    }
    return writing;
}
