#include "app/core/lock_holder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray host_name()
{
    QByteArray host = QSysInfo::machineHostName().toUtf8();
    host.replace(' ', '_');
    return host.isEmpty() ? QByteArrayLiteral("localhost") : host;
}

// A process's start in clock ticks since boot: with its number, it names the
// process even once that number is used again.
QByteArray start_of(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray line = stat.readAll();
    // The name in parentheses may hold blanks: fields are counted after its end.
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0)
        return QByteArray();
    const QList<QByteArray> fields = line.mid(end + 2).split(' ');
    // Field 22 of the line, the 20th after the name.
    return fields.size() > 19 ? fields.at(19) : QByteArray();
}

bool read_small(const QString &path, QByteArray &content);

// The random id of this computer's data folder, made there the first time:
// linked whole into its place, so that two first starts agree on one.
QByteArray data_folder_id()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Zorvik");
    const QString path = folder + QStringLiteral("/machine-id");
    QByteArray id;
    if (read_small(path, id) && !id.trimmed().isEmpty())
        return id.trimmed();
    QDir().mkpath(folder);
    const QByteArray made = QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    const QByteArray temp = QFile::encodeName(path + QLatin1Char('.') + QString::fromLatin1(made));
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        const bool written = ::write(fd, made.constData(), size_t(made.size())) == made.size();
        ::close(fd);
        if (written && ::link(temp.constData(), QFile::encodeName(path).constData()) != 0 && errno != EEXIST)
            ::rename(temp.constData(), QFile::encodeName(path).constData());
        ::unlink(temp.constData());
    }
    if (read_small(path, id) && !id.trimmed().isEmpty())
        return id.trimmed();
    // No data folder to keep it in: the system's id of this installation.
    return read_small(QStringLiteral("/etc/machine-id"), id) ? id.trimmed() : QByteArray();
}

// This machine: its data folder's id and the running boot's. A clone keeps
// the first but never shares the second; a holder of an earlier boot here
// counts as another machine's, and goes once its file is stale.
const QByteArray &own_machine()
{
    static const QByteArray machine = [] {
        QByteArray boot;
        read_small(QStringLiteral("/proc/sys/kernel/random/boot_id"), boot);
        const QByteArray digest =
            QCryptographicHash::hash(data_folder_id() + '/' + boot.trimmed(), QCryptographicHash::Sha256);
        quint64 v = 0;
        for (int i = 0; i < 8; ++i)
            v = (v << 8) | quint8(digest[i]);
        return QByteArray::number(v, 36);
    }();
    return machine;
}

QByteArray own_identity()
{
    const pid_t pid = ::getpid();
    // Earlier programs read the host, the process and its start, and take
    // the fourth field for a nonce: the machine rides in it.
    return host_name() + ' ' + QByteArray::number(pid) + ' ' + start_of(pid) + ' ' +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36) + '.' + own_machine();
}

// The fields of a holder's bytes; `machine` empty for an earlier writer's.
struct holder_fields {
    QByteArray host, start, machine;
    pid_t pid = 0;
    bool flocks = false;
};
bool parse_holder(const QByteArray &content, holder_fields &h)
{
    const QList<QByteArray> f = content.trimmed().split(' ');
    h.flocks = f.size() == 5 && f[4] == "flock";
    if (f.size() != 4 && !h.flocks)
        return false;
    bool ok = false;
    h.pid = pid_t(f[1].toLongLong(&ok));
    if (!ok || h.pid <= 0)
        return false;
    h.host = f[0];
    h.start = f[2];
    const qsizetype dot = f[3].indexOf('.');
    h.machine = dot < 0 ? QByteArray() : f[3].mid(dot + 1);
    return true;
}

// Whether the process `pid` of this machine, started at `start`, lives;
// without `unsure`, not when its start cannot be read to tell.
bool process_lives(pid_t pid, const QByteArray &start, bool unsure = true)
{
    if (::kill(pid, 0) != 0 && errno == ESRCH)
        return false;
    const QByteArray now = start_of(pid);
    return now.isEmpty() ? unsure : now == start;
}

bool read_small(const QString &path, QByteArray &content)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    content = f.read(512);
    return true;
}

// Whether someone keeps the file at `path` flocked (held), no one does
// (taken, and let go at once), or this process cannot tell (unlockable).
lock_outcome flock_of(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return lock_outcome::unlockable;
    const lock_outcome outcome = lock_open_file(fd, false);
    ::close(fd);
    return outcome;
}

QString system_words(const char *what, int e)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(e)));
}

// Links a file naming the holder `identity` at `path`; 0, or the errno of
// the link. With `kept`, the file is flocked where flock can be had, says so
// and is left open there (else -1). `identity` becomes the file's bytes.
int link_identity(const QString &path, QByteArray &identity, int *kept = nullptr)
{
    if (kept)
        *kept = -1;
    const QString temp = path + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36) +
                         QStringLiteral(".holder");
    const QByteArray t = QFile::encodeName(temp);
    const int fd = ::open(t.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    // Flocked before it has its name, so that no one sees it there unflocked
    // while its holder keeps it flocked. Only a flock of the open file counts:
    // where it is one of the process (a share that makes it of byte ranges),
    // another open file of this process takes it too, and its closing, even
    // a mere read, lets it go.
    const bool flocked =
        kept && lock_open_file(fd, false) == lock_outcome::taken && flock_of(temp) == lock_outcome::held;
    identity += flocked ? QByteArrayLiteral(" flock\n") : QByteArrayLiteral("\n");
    const bool written = ::write(fd, identity.constData(), size_t(identity.size())) == identity.size();
    // link() fails when the name is taken, and the file it makes is whole from the start.
    const int r = written ? link_file(t, QFile::encodeName(path)) : -1;
    const int e = written ? errno : EIO;
    ::unlink(t.constData());
    if (r == 0 && flocked)
        *kept = fd;
    else
        ::close(fd);
    return r == 0 ? 0 : e;
}

enum class takeover { done, guarded, refused };
// Removes `path` when it still holds `seen`, a holder that is gone. One
// taker at a time, under a holder file of its own beside it: `guarded` when
// another taker's guard is there (`guard_holder` its bytes, `guard_state` its
// life), `refused` when a file stays though its holder is gone (no right to
// remove it).
takeover take_over(const QString &path, const QByteArray &seen, QByteArray identity, QByteArray &guard_holder,
                   holder_state &guard_state)
{
    const QString guard = path + QStringLiteral(".takeover");
    if (link_identity(guard, identity) != 0) {
        if (!read_small(guard, guard_holder))
            return takeover::done;
        // A taker that died on the way leaves its guard: it goes too.
        guard_state = holder_state_of(guard, guard_holder);
        if (guard_state != holder_state::gone)
            return takeover::guarded;
        return ::unlink(QFile::encodeName(guard).constData()) == 0 || errno == ENOENT ? takeover::done
                                                                                       : takeover::refused;
    }
    QByteArray now;
    bool removed = true;
    if (read_small(path, now) && now == seen)
        removed = ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
    release_holder_file(guard, identity, -1);
    return removed ? takeover::done : takeover::refused;
}

bool links_unsupported(int e) { return e == EPERM || e == ENOSYS || e == EOPNOTSUPP; }
}  // namespace

QString holder_words(const QByteArray &content)
{
    const QList<QByteArray> f = content.trimmed().split(' ');
    if (f.size() < 2)
        return QString();
    return QStringLiteral("process %1 on %2").arg(QString::fromUtf8(f[1]), QString::fromUtf8(f[0]));
}

holder_state holder_state_of(const QString &path, const QByteArray &content, qint64 earlier_stale)
{
    const lock_outcome flock = flock_of(path);
    if (flock == lock_outcome::held)
        return holder_state::alive;
    // A file that names no holder and that no one keeps flocked was left by
    // a writer of an older version, or by none of ours: gone.
    holder_fields h;
    if (!parse_holder(content, h))
        return holder_state::gone;
    if (h.machine.isEmpty()) {
        // An earlier writer's: its host name may be a clone's, whose
        // processes and flocks are not seen here. Alive while its process
        // lives here, else for `earlier_stale` since it was stamped (it
        // stamped its marks once a minute and held a lock for one change only).
        if (h.host == host_name() && process_lives(h.pid, h.start, false))
            return holder_state::alive;
        return stale_by_folder_clock(path, earlier_stale) ? holder_state::gone : holder_state::alive;
    }
    if (h.machine != own_machine())
        return stale_by_folder_clock(path) ? holder_state::gone : holder_state::alive;
    // A holder of this machine that keeps its file flocked would be seen
    // here: one found unflocked (a copy, a file it left) is not its lock any more.
    if (h.flocks && flock == lock_outcome::taken)
        return holder_state::gone;
    return process_lives(h.pid, h.start) ? holder_state::alive : holder_state::gone;
}

bool holder_file_names(const QString &path, const QByteArray &identity)
{
    QByteArray content;
    return !identity.isEmpty() && read_small(path, content) && content == identity;
}

QString holder_tag()
{
    const pid_t pid = ::getpid();
    return QString::fromLatin1(own_machine() + '-' + QByteArray::number(qint64(pid), 36) + '-' +
                               QByteArray::number(start_of(pid).toLongLong(), 36));
}

bool temporary_holder_gone(const QString &path)
{
    // ".<file>.<n>.<machine>-<pid>-<start>.tmp"
    const QString name = QFileInfo(path).fileName();
    const QStringList tag = name.endsWith(QStringLiteral(".tmp"))
                                ? name.chopped(4).section(QLatin1Char('.'), -1).split(QLatin1Char('-'))
                                : QStringList();
    bool pid_ok = false, start_ok = false;
    const qint64 pid = tag.size() == 3 ? tag[1].toLongLong(&pid_ok, 36) : 0;
    const qint64 start = tag.size() == 3 ? tag[2].toLongLong(&start_ok, 36) : 0;
    if (!pid_ok || !start_ok || pid <= 0 || tag[0].isEmpty()) {
        // An earlier writer's, whose holder only its flock may tell.
        return flock_of(path) != lock_outcome::held && stale_by_folder_clock(path);
    }
    if (tag[0].toLatin1() != own_machine())
        return stale_by_folder_clock(path);
    return !process_lives(pid_t(pid), QByteArray::number(start));
}

qint64 folder_now(const QString &path)
{
    // Its distance from this computer's clock is measured every
    // kRefreshSeconds at most: a results window asks twice a second.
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
        if (known != measures.constEnd() && here - known->at >= 0 && here - known->at < kRefreshSeconds)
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

bool stale_by_folder_clock(const QString &path, qint64 seconds)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    const qint64 now = folder_now(path);
    return now >= 0 && now - qint64(st.st_mtime) > seconds;
}

namespace {
// A stamp carries the folder's own time, not this computer's: a share whose
// client sets the time it is given (SMB) would otherwise put this clock's
// distance from the folder's between a stamp and the reading of it.
void stamp_by_folder_clock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const qint64 now = folder_now(path);
    if (now < 0) {
        ::utimensat(AT_FDCWD, name.constData(), nullptr, 0);
        return;
    }
    const struct timespec times[2] = {{time_t(now), 0}, {time_t(now), 0}};
    ::utimensat(AT_FDCWD, name.constData(), times, 0);
}

// One thread stamps every file this process holds.
struct refresher {
    std::mutex mutex;
    struct held {
        QByteArray identity;
        int count = 0;
    };
    QHash<QString, held> files;
    bool started = false;
};
refresher &the_refresher()
{
    // Never destroyed: its thread may still run while the process exits.
    static refresher *r = [] {
        auto *made = new refresher;
        // A child forked while the thread copies the list would find the
        // mutex held for good; it has no thread of its own until it holds a file.
        ::pthread_atfork([] { the_refresher().mutex.lock(); }, [] { the_refresher().mutex.unlock(); },
                         [] {
                             refresher &child = the_refresher();
                             child.mutex.unlock();
                             child.started = false;
                             child.files.clear();
                         });
        return made;
    }();
    return *r;
}

void refresh_forever(refresher *r)
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(kRefreshSeconds));
        QHash<QString, refresher::held> files;
        {
            const std::lock_guard<std::mutex> hold(r->mutex);
            files = r->files;
        }
        for (auto f = files.cbegin(); f != files.cend(); ++f)
            if (f->identity.isEmpty() || holder_file_names(f.key(), f->identity))
                stamp_by_folder_clock(f.key());
    }
}
}  // namespace

void keep_refreshed(const QString &path, const QByteArray &identity)
{
    refresher &r = the_refresher();
    const std::lock_guard<std::mutex> hold(r.mutex);
    refresher::held &h = r.files[path];
    h.identity = identity;
    ++h.count;
    if (!r.started) {
        r.started = true;
        std::thread(refresh_forever, &r).detach();
    }
}

void stop_refreshing(const QString &path)
{
    refresher &r = the_refresher();
    const std::lock_guard<std::mutex> hold(r.mutex);
    const auto f = r.files.find(path);
    if (f != r.files.end() && --f->count <= 0)
        r.files.erase(f);
}

holder_outcome take_holder_file(const QString &path, bool wait, bool create, QByteArray &identity, int &fd,
                                QString *error)
{
    const QByteArray holder = own_identity();
    fd = -1;
    int pause = 1;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (!create && !QFileInfo::exists(path))
            return holder_outcome::held;
        identity = holder;
        const int e = link_identity(path, identity, &fd);
        if (e == 0)
            return holder_outcome::taken;
        if (e != EEXIST && links_unsupported(e))
            return holder_outcome::no_links;
        if (e != EEXIST) {
            if (error)
                *error = QStringLiteral("no lock can be had beside %1 (%2)")
                             .arg(QFileInfo(path).absolutePath(), system_words("link", e));
            return holder_outcome::unavailable;
        }
        QByteArray content;
        if (!read_small(path, content)) {
            // Released meanwhile.
            if (const QFileInfo now(path); !now.exists() || now.isReadable())
                continue;
            if (error)
                *error = QStringLiteral("the lock file %1 cannot be read").arg(path);
            return holder_outcome::unavailable;
        }
        holder_state state = holder_state_of(path, content);
        if (state == holder_state::gone) {
            QByteArray taker;
            // The guard names the holder bare: it is never flocked, so a
            // guard saying " flock" would look left by a live taker.
            const takeover t = take_over(path, content, holder, taker, state);
            if (t == takeover::done)
                continue;
            if (t == takeover::refused) {
                if (error)
                    *error = QStringLiteral("the lock file %1, whose holder is gone, cannot be removed").arg(path);
                return holder_outcome::unavailable;
            }
            // Another taker at work is waited for as a holder.
            content = taker;
        }
        if (!wait || waited.elapsed() >= qint64(kHolderWaitSeconds) * 1000) {
            if (error) {
                *error = QStringLiteral("%1 is held by %2").arg(path, holder_words(content));
                if (wait)
                    *error += QStringLiteral(" (waited %1 seconds)").arg(kHolderWaitSeconds);
            }
            return holder_outcome::held;
        }
        QThread::msleep(ulong(pause));
        pause = std::min(pause * 2, 50);
    }
}

void release_holder_file(const QString &path, const QByteArray &identity, int fd)
{
    if (holder_file_names(path, identity))
        ::unlink(QFile::encodeName(path).constData());
    // Unflocked only once its name is gone.
    if (fd >= 0)
        ::close(fd);
}
