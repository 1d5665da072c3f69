#pragma once
// The lock of writer_lock, one rule on every file system: the lock file,
// made at once with the name of its holder (host, process and its start) and
// removed by it. Where the file system takes flock the holder also keeps the
// file flocked and says so in it: a file flocked tells anyone who can see it
// that its holder lives. It is taken over only when its holder is known to
// be gone: a process of this host that ended, or one of this host that
// would keep it flocked and does not, or (a file that names no holder, as
// older writers left them) when no one keeps it flocked. A holder on
// another host is never taken over.
#include <QByteArray>
#include <QString>

// no_links: the file system makes no hard links, so no lock file of this
// kind can be made there.
enum class holder_outcome { taken, held, unavailable, no_links };

// Makes `path` name this holder; `wait` waits while a live holder has it
// (one of another host only for a while); without `create` a missing file is
// not made (held). `fd` is the file kept open and flocked, or -1 where flock
// is refused. `error` says why it could not be had, naming the holder that
// keeps it.
holder_outcome take_holder_file(const QString &path, bool wait, bool create, QByteArray &identity, int &fd,
                                QString *error);
// Removes `path` when it still names `identity`, then closes `fd`.
void release_holder_file(const QString &path, const QByteArray &identity, int fd);

enum class holder_state { alive, gone, foreign };
// Whether the holder named in `path` (its bytes `content`) lives: `foreign`
// is a holder of another host, whose life no one here can tell.
holder_state holder_state_of(const QString &path, const QByteArray &content);

// An flock of an open file, through the tests' lock function (file_replace.h).
enum class lock_outcome { taken, held, unlockable };
lock_outcome lock_open_file(int fd, bool wait);
// A hard link, through the tests' link function (file_replace.h).
int link_file(const QByteArray &from, const QByteArray &to);
