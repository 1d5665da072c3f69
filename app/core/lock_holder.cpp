#include "app/core/lock_holder.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <algorithm>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// How long a holder of another host, whose life no one here can tell, is waited for.
constexpr int kForeignWaitMs = 30000;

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

QByteArray own_identity()
{
    const pid_t pid = ::getpid();
    return host_name() + ' ' + QByteArray::number(pid) + ' ' + start_of(pid) + ' ' +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36);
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

QString holder_words(const QByteArray &content)
{
    const QList<QByteArray> f = content.trimmed().split(' ');
    if (f.size() < 2)
        return QString();
    return QStringLiteral("process %1 on %2").arg(QString::fromUtf8(f[1]), QString::fromUtf8(f[0]));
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

holder_state holder_state_of(const QString &path, const QByteArray &content)
{
    const lock_outcome flock = flock_of(path);
    if (flock == lock_outcome::held)
        return holder_state::alive;
    // A file that names no holder and that no one keeps flocked was left by
    // a writer of an older version, or by none of ours: gone.
    const QList<QByteArray> f = content.trimmed().split(' ');
    const bool flocks = f.size() == 5 && f[4] == "flock";
    bool ok = false;
    const pid_t pid = f.size() == 4 || flocks ? pid_t(f[1].toLongLong(&ok)) : 0;
    if (!ok || pid <= 0)
        return holder_state::gone;
    if (f[0] != host_name())
        return holder_state::foreign;
    // A holder of this host that keeps its file flocked would be seen here:
    // one found unflocked (a copy, a file it left) is not its lock any more.
    if (flocks && flock == lock_outcome::taken)
        return holder_state::gone;
    if (::kill(pid, 0) != 0 && errno == ESRCH)
        return holder_state::gone;
    const QByteArray start = start_of(pid);
    return start.isEmpty() || start == f[2] ? holder_state::alive : holder_state::gone;
}

holder_outcome take_holder_file(const QString &path, bool wait, bool create, QByteArray &identity, int &fd,
                                QString *error)
{
    const QByteArray holder = own_identity();
    fd = -1;
    int waited = 0, pause = 1;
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
        if (!wait || (state == holder_state::foreign && waited >= kForeignWaitMs)) {
            if (error)
                *error = QStringLiteral("%1 is held by %2").arg(path, holder_words(content));
            return holder_outcome::held;
        }
        QThread::msleep(ulong(pause));
        waited += pause;
        pause = std::min(pause * 2, 50);
    }
}

void release_holder_file(const QString &path, const QByteArray &identity, int fd)
{
    QByteArray content;
    if (!identity.isEmpty() && read_small(path, content) && content == identity)
        ::unlink(QFile::encodeName(path).constData());
    // Unflocked only once its name is gone.
    if (fd >= 0)
        ::close(fd);
}
