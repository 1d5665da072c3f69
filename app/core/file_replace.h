#pragma once
// The one way a file is replaced. The new content goes to a temporary file
// beside it; every write is checked, the data synced and its size measured,
// and only then is it renamed over the old file. On any failure the old file
// stays byte for byte and the caller is told why.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>

enum class file_access { keep, owner_only };

bool write_file_replacing(const QString &path, const QByteArray &content, QString *error,
                          file_access access = file_access::keep);
inline bool write_file_replacing(const QString &path, const QByteArray &content)
{
    return write_file_replacing(path, content, nullptr);
}

// A file's new content written whole beside it, put in place later, together
// with others: write() makes the temporary file (checked, synced, measured),
// commit() renames it over the target, which needs no room on the disk.
// Dropped without a commit, the temporary file goes and the target stays.
// Every temporary file names its holder (lock_holder.h), which stamps it
// from its making until it is renamed or removed.
class staged_file {
public:
    staged_file() = default;
    ~staged_file();
    staged_file(const staged_file &) = delete;
    staged_file &operator=(const staged_file &) = delete;

    bool write(const QString &path, const QByteArray &content, QString *error,
               file_access access = file_access::keep);
    bool commit(QString *error = nullptr);

private:
    QString _target;
    QString _temp;
    int _fd = -1;  // the temporary file, locked
};

// Whether content a library wrote is whole; when it is not, `why` (may be
// null) says what is missing.
using content_check = std::function<bool(const QByteArray &content, QString *why)>;

// For content that a library writes to a file by name (a printer's PDF): the
// library writes temp_path(); commit() syncs it, reads it back whole, has
// `complete` check it and only then renames it over the target. Dropped
// without a commit, the temporary file goes and the target stays as it was.
class replacing_file {
public:
    replacing_file(const QString &path, content_check complete);
    ~replacing_file();
    replacing_file(const replacing_file &) = delete;
    replacing_file &operator=(const replacing_file &) = delete;

    // Empty when no temporary file could be made beside the target.
    const QString &temp_path() const { return _temp; }
    bool commit(QString *error = nullptr);

private:
    QString _path;
    QString _temp;
    int _fd = -1;  // the temporary file, locked
    QString _why;  // why no temporary file could be made
    content_check _complete;
};

// An exclusive lock on a file, held by a writer while it writes there and
// released when the writer ends, or its process does (a crash included):
// other threads and other processes find it taken. The lock file itself is
// the lock, whatever the file system: made at once naming its holder, kept
// flocked by it where flock can be had, stamped while held, removed on
// release, and taken over once that holder is gone (lock_holder.h).
class writer_lock {
public:
    writer_lock() = default;
    ~writer_lock();
    writer_lock(const writer_lock &) = delete;
    writer_lock &operator=(const writer_lock &) = delete;

    // Takes the lock on `path`, waiting for a live holder kHolderWaitSeconds
    // at most. False, with why in `error` (the holder and the wait), when no
    // lock can be had there or a live holder keeps it.
    bool take(const QString &path, QString *error = nullptr);
    // Takes the lock on `path` only when no one holds it; without `create`
    // only when its file is there. False when it is held, (without
    // `create`) missing, or no lock can be had there.
    bool try_take(const QString &path, bool create);
    // Whether the lock is still this one's: a holder that slept past the
    // time its lock is judged gone by finds it taken over.
    bool still_held() const;
    // Releases the lock, and with it its file.
    void release();

private:
    bool take_holder(const QString &path, bool wait, bool create, QString *error);
    bool take_flocked(const QString &path, bool wait, bool create, QString *error);

    int _fd = -1;  // the lock file, flocked, where flock can be had
    QString _path;
    QByteArray _identity;  // the holder the lock file names; empty where no links can be made
};

// Removes the temporary file at `path` (as the writers above make them)
// when its holder is gone (lock_holder.h); one still being written stays.
void remove_abandoned_temporary(const QString &path);

// Why a library that writes by itself (a printer) may have failed to write a
// file beside `path`: the system's words for a disk without room left, or
// empty when there is room.
QString no_room_reason(const QString &path);

// A file renamed over another (the rename itself reaches the disk), or
// removed; false, with the system's words in `error`, when it could not be.
bool rename_file(const QString &from, const QString &to, QString *error = nullptr);
// A file already gone counts as removed.
bool remove_file(const QString &path, QString *error = nullptr);

// Tests: every write of the two above goes through `f` (like write(2));
// an empty function restores the system's.
using file_write_function = std::function<long(int fd, const char *data, std::size_t size)>;
void set_file_write_function(file_write_function f);
// Tests: every rename and removal of the above goes through `f` (like
// rename(2), and like unlink(2) when `to` is empty); an empty function
// restores the system's.
using file_rename_function = std::function<int(const QByteArray &from, const QByteArray &to)>;
void set_file_rename_function(file_rename_function f);
// Tests: every lock of the above goes through `f` (like flock(2)); an empty
// function restores the system's. With ZORVIK_REFUSE_FLOCK set in the
// environment every flock fails as on a share without locks (ENOLCK).
using file_lock_function = std::function<int(int fd, int operation)>;
void set_file_lock_function(file_lock_function f);
// Tests: every hard link a lock makes goes through `f` (like link(2)); an
// empty function restores the system's.
using file_link_function = std::function<int(const QByteArray &from, const QByteArray &to)>;
void set_file_link_function(file_link_function f);
