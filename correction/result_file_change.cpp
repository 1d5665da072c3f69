#include "correction/result_file_change.h"
#include "app/core/lock_holder.h"
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <chrono>
#include <mutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A run refreshes its mark every minute; one of another host not refreshed
// for ten is a run that ended there without removing it (killed, or its
// computer switched off).
constexpr std::chrono::seconds kMarkRefresh{60};
constexpr qint64 kMarkStaleSeconds = 600;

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

// The time now on the file system that holds `path` (which stamps the marks
// it keeps: on a share, its server), read from a file made beside it; -1
// when none can be made there. Its distance from this computer's clock is
// measured once a minute at most: a results window asks twice a second.
qint64 folder_now(const QString &path)
{
    struct measure {
        qint64 at, offset;
    };
    static std::mutex mutex;
    static QHash<QString, measure> measures;
    const QString folder = QFileInfo(path).absolutePath();
    const qint64 here = QDateTime::currentSecsSinceEpoch();
    {
        const std::lock_guard<std::mutex> hold(mutex);
        const auto known = measures.constFind(folder);
        if (known != measures.constEnd() && here - known->at >= 0 && here - known->at < kMarkRefresh.count())
            return here + known->offset;
    }
    const QByteArray probe = QFile::encodeName(
        path + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36) +
        QStringLiteral(".clock"));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    struct stat st {};
    const bool measured = ::fstat(fd, &st) == 0;
    ::close(fd);
    ::unlink(probe.constData());
    if (!measured)
        return -1;
    const std::lock_guard<std::mutex> hold(mutex);
    measures.insert(folder, {here, qint64(st.st_mtime) - here});
    return qint64(st.st_mtime);
}

// A mark of a run of another host that no longer refreshes it.
bool left_by_a_run_elsewhere(const QString &mark)
{
    struct stat st {};
    if (::stat(QFile::encodeName(mark).constData(), &st) != 0)
        return false;
    const qint64 now = folder_now(mark);
    return now >= 0 && now - qint64(st.st_mtime) > kMarkStaleSeconds;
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
        return false;
    }
    const QByteArray before = content;
    bool ok = change(content, &why);
    if (!ok && error)
        *error = why;
    if (ok && (content != before || !QFileInfo::exists(path)))
        ok = write_file_replacing(path, content, error);
    return ok;
}

bool read_result_file(const QString &path, QByteArray &content, QString *error)
{
    // Where no lock can be had (a share that cannot be written) the file is
    // read as it is, as by a change that changes nothing.
    writer_lock lock;
    lock.take(result_lock_path(path));
    if (QFileInfo::exists(path) && read_whole(path, content))
        return true;
    if (error)
        *error = QStringLiteral("the result file could not be read whole");
    return false;
}

result_run_mark::~result_run_mark()
{
    if (_refresher.joinable()) {
        {
            const std::lock_guard<std::mutex> hold(_mutex);
            _ending = true;
        }
        _wake.notify_all();
        _refresher.join();
    }
    _lock.release();
}

bool result_run_mark::begin(const QString &result_file, QString *error)
{
    _path = beside(result_file, QStringLiteral(".run.") +
                                    QString::number(QRandomGenerator::global()->generate64(), 36));
    if (!_lock.take(_path, error))
        return false;
    _refresher = std::thread([this] {
        std::unique_lock<std::mutex> hold(_mutex);
        while (!_wake.wait_for(hold, kMarkRefresh, [this] { return _ending; }))
            _lock.refresh();
    });
    return true;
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
        // Judged as it is, so that a poll makes no file there: only a mark
        // whose run is gone is taken over, and so removed.
        QFile f(mark);
        if (!f.open(QIODevice::ReadOnly)) {
            writing = writing || QFileInfo::exists(mark);
            continue;
        }
        const holder_state state = holder_state_of(mark, f.read(512));
        f.close();
        writer_lock probe;
        if (state == holder_state::gone && probe.try_take(mark, false))
            probe.release();
        else if (state == holder_state::foreign && left_by_a_run_elsewhere(mark))
            remove_file(mark);
        else if (QFileInfo::exists(mark))
            writing = true;
    }
    return writing;
}
