#include "app/core/file_replace.h"
#include "app/core/safe_name.h"
#include "app/core/lock_holder.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
file_write_function &write_function()
{
    static file_write_function f;
    return f;
}

file_rename_function &rename_function()
{
    static file_rename_function f;
    return f;
}

file_lock_function &lock_function()
{
    static file_lock_function f;
    return f;
}

file_link_function &link_function()
{
    static file_link_function f;
    return f;
}

int rename_or_unlink(const QString &from, const QString &to)
{
    const QByteArray a = QFile::encodeName(from), b = to.isEmpty() ? QByteArray() : QFile::encodeName(to);
    if (const file_rename_function &f = rename_function())
        return f(a, b);
    return b.isEmpty() ? ::unlink(a.constData()) : ::rename(a.constData(), b.constData());
}

void unlink_quietly(const QString &path) { rename_or_unlink(path, QString()); }

long write_some(int fd, const char *data, std::size_t size)
{
    const file_write_function &f = write_function();
    return f ? f(fd, data, size) : long(::write(fd, data, size));
}

QString system_error(const char *what, int error_number)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(error_number)));
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// A link is followed, so that the file it names is the one replaced.
QString target_of(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return path;
}

// Whether `path` names the file open as `fd`, not another made in its place, nor none.
bool names_file(const QString &path, int fd)
{
    struct stat open_one {}, named {};
    return ::fstat(fd, &open_one) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
           open_one.st_dev == named.st_dev && open_one.st_ino == named.st_ino;
}

int system_flock(int fd, int operation)
{
    // Two processes of the tests on a share without locks.
    static const bool refused = qEnvironmentVariableIsSet("ZORVIK_REFUSE_FLOCK");
    if (refused) {
        errno = ENOLCK;
        return -1;
    }
    return ::flock(fd, operation);
}
}  // namespace

// An flock belongs to the open file, not to the process: two threads that
// open the same file exclude each other as two processes do.
lock_outcome lock_open_file(int fd, bool wait)
{
    int r = 0;
    do
        r = lock_function() ? lock_function()(fd, LOCK_EX | (wait ? 0 : LOCK_NB))
                            : system_flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    while (r != 0 && errno == EINTR);
    if (r == 0)
        return lock_outcome::taken;
    // Any other failure: a file system that takes no locks (a share without
    // a lock service), where writers go on unlocked.
    return !wait && errno == EWOULDBLOCK ? lock_outcome::held : lock_outcome::unlockable;
}

int link_file(const QByteArray &from, const QByteArray &to)
{
    if (const file_link_function &f = link_function())
        return f(from, to);
    return ::link(from.constData(), to.constData());
}

namespace {
// Creates a new, empty file beside `path`, locked; -1 when none could be made.
int create_temp_beside(const QString &path, file_access access, QString &temp, int &error_number)
{
    const QFileInfo info(path);
    const mode_t mode = access == file_access::owner_only ? 0600 : 0666;
    // Its name tells who holds it, so that settling leaves it to a writer
    // alive whatever locks either can take.
    const QString tag = holder_tag();
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QString tail = QStringLiteral(".") + QString::number(QRandomGenerator::global()->generate(), 36) +
                             QLatin1Char('.') + tag + QStringLiteral(".tmp");
        // A name that fits leaves its temporary's no room: the temporary names
        // the end of it (which tells the settlers what file it is), and the
        // holder whole.
        const QString name = cut_to_bytes(info.fileName(), kFileNameBytes - 1 - file_name_bytes(tail), true);
        temp = info.absolutePath() + QStringLiteral("/.") + name + tail;
        const int fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Flocked too, for the earlier writers' settling, which goes by that alone.
            lock_open_file(fd, true);
            if (names_file(temp, fd)) {
                keep_refreshed(temp);
                return fd;
            }
            ::close(fd);
            continue;
        }
        error_number = errno;
        if (error_number != EEXIST)
            break;
    }
    temp.clear();
    return -1;
}

// Closes the file when the scope ends, after what was done in it.
struct closing {
    int &fd;
    ~closing()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

bool write_all(int fd, const QByteArray &content, QString *error)
{
    const char *p = content.constData();
    std::size_t left = std::size_t(content.size());
    while (left > 0) {
        const long n = write_some(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(error, system_error("write", n < 0 ? errno : ENOSPC));
        p += n;
        left -= std::size_t(n);
    }
    return true;
}

// Syncs the file and measures it as it is on the disk.
bool sync_and_measure(int fd, qint64 &size, QString *error)
{
    struct stat st {};
    if (::fsync(fd) != 0)
        return fail(error, system_error("fsync", errno));
    if (::fstat(fd, &st) != 0)
        return fail(error, system_error("fstat", errno));
    size = qint64(st.st_size);
    return true;
}

bool close_after(int fd, bool ok, QString *error)
{
    if (::close(fd) != 0 && ok)
        ok = fail(error, system_error("close", errno));
    return ok;
}

QString size_error(qint64 got, qint64 wanted)
{
    return QStringLiteral("the file holds %1 bytes, not %2").arg(got).arg(wanted);
}

// Syncs the file and checks it holds `size` bytes; it stays open.
bool sync_and_check(int fd, qint64 size, QString *error)
{
    qint64 measured = 0;
    if (!sync_and_measure(fd, measured, error))
        return false;
    return measured == size || fail(error, size_error(measured, size));
}

// Syncs what a library wrote, reads it back whole and closes it.
bool sync_and_read_back(int fd, QByteArray &content, QString *error)
{
    qint64 size = 0;
    bool ok = sync_and_measure(fd, size, error);
    if (ok && size == 0)
        ok = fail(error, QStringLiteral("nothing was written"));
    if (ok) {
        content.resize(qsizetype(size));
        qsizetype got = 0;
        while (got < content.size()) {
            const ssize_t n = ::pread(fd, content.data() + got, std::size_t(content.size() - got), off_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = fail(error, n < 0 ? system_error("read", errno) : size_error(got, size));
                break;
            }
            got += n;
        }
    }
    return close_after(fd, ok, error);
}

// The new file takes the old one's permissions, as an editor's save would.
void keep_permissions(int fd, const QString &target, file_access access)
{
    struct stat st {};
    if (access == file_access::keep && ::stat(QFile::encodeName(target).constData(), &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
}

// Renames and has the rename reach the disk with its folder.
bool rename_synced(const QString &temp, const QString &target, QString *error)
{
    if (rename_or_unlink(temp, target) != 0)
        return fail(error, system_error("rename", errno));
    // The rename itself reaches the disk with its folder.
    const int dir = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool rename_over(const QString &temp, const QString &target, QString *error)
{
    if (rename_synced(temp, target, error))
        return true;
    const int e = errno;
    unlink_quietly(temp);
    errno = e;
    return false;
}
}  // namespace

void set_file_write_function(file_write_function f) { write_function() = std::move(f); }

void set_file_rename_function(file_rename_function f) { rename_function() = std::move(f); }

void set_file_lock_function(file_lock_function f) { lock_function() = std::move(f); }

void set_file_link_function(file_link_function f) { link_function() = std::move(f); }

bool rename_file(const QString &from, const QString &to, QString *error) { return rename_synced(from, to, error); }

bool remove_file(const QString &path, QString *error)
{
    if (rename_or_unlink(path, QString()) == 0 || errno == ENOENT)
        return true;
    return fail(error, system_error("unlink", errno));
}

QString no_room_reason(const QString &path)
{
    struct statvfs st {};
    const QByteArray folder = QFile::encodeName(QFileInfo(target_of(path)).absolutePath());
    if (::statvfs(folder.constData(), &st) != 0 || st.f_bavail > 0)
        return QString();
    return QString::fromLocal8Bit(std::strerror(ENOSPC));
}

writer_lock::~writer_lock() { release(); }

bool writer_lock::take_holder(const QString &path, bool wait, bool create, QString *error)
{
    release();
    QByteArray identity;
    int fd = -1;
    const holder_outcome outcome = take_holder_file(path, wait, create, identity, fd, error);
    if (outcome == holder_outcome::no_links)
        return take_flocked(path, wait, create, error);
    if (outcome != holder_outcome::taken)
        return false;
    _path = path;
    _identity = identity;
    _fd = fd;
    keep_refreshed(_path, _identity);
    return true;
}

// Where the file system makes no links (a FAT memory stick), the lock file's
// flock alone is the lock, as the writers before took it: one left by a
// holder that ended is free, and nothing of its holder is written in it.
bool writer_lock::take_flocked(const QString &path, bool wait, bool create, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Read only: a lock file another user made is locked all the same.
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0666);
        if (fd < 0)
            return fail(error, system_error("open", errno));
        const lock_outcome outcome = lock_open_file(fd, wait);
        // Its last holder removed it while this one waited: taken anew.
        if (outcome == lock_outcome::taken && names_file(path, fd)) {
            _fd = fd;
            _path = path;
            return true;
        }
        ::close(fd);
        if (outcome == lock_outcome::held)
            return fail(error, QStringLiteral("%1 is held").arg(path));
        if (outcome == lock_outcome::unlockable)
            return fail(error, QStringLiteral("no lock can be had beside %1: it takes neither links nor locks")
                                   .arg(QFileInfo(path).absolutePath()));
    }
    return fail(error, QStringLiteral("the lock file %1 kept being removed").arg(path));
}

bool writer_lock::take(const QString &path, QString *error) { return take_holder(path, true, true, error); }

bool writer_lock::try_take(const QString &path, bool create) { return take_holder(path, false, create, nullptr); }

bool writer_lock::still_held() const
{
    // A lock of the flock alone is held as long as its file is open.
    return _identity.isEmpty() ? _fd >= 0 : holder_file_names(_path, _identity);
}

void writer_lock::release()
{
    if (!_identity.isEmpty()) {
        stop_refreshing(_path);
        release_holder_file(_path, _identity, _fd);
    } else if (_fd >= 0) {
        // Removed while still flocked, so that no one takes it up meanwhile.
        if (names_file(_path, _fd))
            unlink_quietly(_path);
        ::close(_fd);
    }
    _fd = -1;
    _path.clear();
    _identity.clear();
}

void remove_abandoned_temporary(const QString &path)
{
    // Told by the holder its name gives, never by the locks the settler can
    // take: a writer without flock keeps its files all the same.
    if (temporary_holder_gone(path))
        unlink_quietly(path);
}

staged_file::~staged_file()
{
    // Removed while still locked, so that no one takes it up meanwhile.
    if (!_temp.isEmpty()) {
        unlink_quietly(_temp);
        stop_refreshing(_temp);
    }
    closing done{_fd};
}

bool staged_file::write(const QString &path, const QByteArray &content, QString *error, file_access access)
{
    _target = target_of(path);
    QString temp;
    int error_number = 0;
    const int fd = create_temp_beside(_target, access, temp, error_number);
    if (fd < 0)
        return fail(error, system_error("cannot create a file beside the target", error_number));
    keep_permissions(fd, _target, access);
    if (!write_all(fd, content, error) || !sync_and_check(fd, content.size(), error)) {
        ::unlink(QFile::encodeName(temp).constData());
        stop_refreshing(temp);
        ::close(fd);
        return false;
    }
    // Kept open, and so locked, until it is renamed.
    if (_fd >= 0)
        ::close(_fd);
    if (!_temp.isEmpty()) {
        unlink_quietly(_temp);
        stop_refreshing(_temp);
    }
    _temp = temp;
    _fd = fd;
    return true;
}

bool staged_file::commit(QString *error)
{
    if (_temp.isEmpty())
        return fail(error, QStringLiteral("nothing was written for %1").arg(_target));
    const QString temp = _temp;
    _temp.clear();
    closing done{_fd};
    const bool renamed = rename_over(temp, _target, error);
    stop_refreshing(temp);
    return renamed;
}

bool write_file_replacing(const QString &path, const QByteArray &content, QString *error, file_access access)
{
    staged_file file;
    return file.write(path, content, error, access) && file.commit(error);
}

replacing_file::replacing_file(const QString &path, content_check complete)
    : _path(target_of(path)), _complete(std::move(complete))
{
    int error_number = 0;
    // Kept open, and so locked, while the library writes it by name.
    _fd = create_temp_beside(_path, file_access::keep, _temp, error_number);
    if (_fd >= 0) {
        keep_permissions(_fd, _path, file_access::keep);
    } else {
        _why = system_error("cannot create a file beside the target", error_number);
    }
}

replacing_file::~replacing_file()
{
    if (!_temp.isEmpty()) {
        ::unlink(QFile::encodeName(_temp).constData());
        stop_refreshing(_temp);
    }
    closing done{_fd};
}

bool replacing_file::commit(QString *error)
{
    if (_temp.isEmpty())
        return fail(error, _why.isEmpty() ? QStringLiteral("no file could be made beside %1").arg(_path) : _why);
    closing locked{_fd};
    const QString temp = _temp;
    _temp.clear();
    const auto unregister = qScopeGuard([&temp] { stop_refreshing(temp); });
    const int fd = ::open(QFile::encodeName(temp).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        ::unlink(QFile::encodeName(temp).constData());
        return fail(error, system_error("open", e));
    }
    QByteArray content;
    bool ok = sync_and_read_back(fd, content, error);
    QString why;
    if (ok && _complete && !_complete(content, &why))
        ok = fail(error, QStringLiteral("the file is not complete: %1").arg(why));
    if (!ok) {
        // A library that could not write says nothing of why: the disk may.
        const QString room = no_room_reason(temp);
        if (error && !room.isEmpty() && !error->contains(room))
            *error += QStringLiteral(": ") + room;
        ::unlink(QFile::encodeName(temp).constData());
        return false;
    }
    return rename_over(temp, _path, error);
}
