#pragma once
// Who holds a file a writer leaves while it works (a lock file, a run's mark,
// a temporary file), and one rule telling whether that holder is gone.
//
// A holder is a process of a machine: the machine is a random id kept in
// the program's data folder together with the id of the running boot, so
// that computers cloned from one image, which share the host name (and the
// data folder, when the image carried it), are two. A lock file or a mark
// names its holder in its bytes ("host pid start nonce.machine", " flock"
// when kept flocked); a temporary file in its name (holder_tag()). While a
// file is held its holder stamps it again and again (keep_refreshed).
//
// Gone: a holder of this machine once its process ended; one of another
// machine once its file was not stamped for kStaleSeconds by the folder's
// own clock (the time its file system gives a file just made there: on a
// share, its server's). A file flocked by someone is held whatever it says.
// Files of earlier writers name no machine, and their host name may be a
// clone's: such a holder lives while its process lives here, else until its
// file was not stamped for the stated time of its kind by the folder's
// clock (kEarlierStaleSeconds for a run mark, kEarlierLockStaleSeconds else).
#include <QByteArray>
#include <QString>

// A holder of another machine is judged gone once its file was not stamped
// for this long; a holder stamps its files every kRefreshSeconds.
inline constexpr int kRefreshSeconds = 20;
inline constexpr int kStaleSeconds = 120;
// The same for a holder of an earlier writer: its run marks, which it
// stamped once a minute and judged so, after kEarlierStaleSeconds; its locks,
// each held for one change only and never stamped, after
// kEarlierLockStaleSeconds since it made them.
inline constexpr int kEarlierStaleSeconds = 600;
inline constexpr int kEarlierLockStaleSeconds = kStaleSeconds;
// How long a writer waits for a live holder before it gives up, saying who holds it.
inline constexpr int kHolderWaitSeconds = 30;

// no_links: the file system makes no hard links, so no lock file of this
// kind can be made there.
enum class holder_outcome { taken, held, unavailable, no_links };

// Makes `path` name this holder; `wait` waits while a live holder has it
// (kHolderWaitSeconds at most); without `create` a missing file is not made
// (held). `fd` is the file kept open and flocked, or -1 where flock is
// refused. `error` says why it could not be had, naming the holder that
// keeps it and how long it was waited for.
holder_outcome take_holder_file(const QString &path, bool wait, bool create, QByteArray &identity, int &fd,
                                QString *error);
// Removes `path` when it still names `identity`, then closes `fd`.
void release_holder_file(const QString &path, const QByteArray &identity, int fd);
// Whether `path` still names `identity` (no one took it over meanwhile).
bool holder_file_names(const QString &path, const QByteArray &identity);

enum class holder_state { alive, gone };
// Whether the holder named in `path` (its bytes `content`) lives; one of an
// earlier writer until its file is `earlier_stale` seconds old (that of a
// lock, unless it is a run mark).
holder_state holder_state_of(const QString &path, const QByteArray &content,
                             qint64 earlier_stale = kEarlierLockStaleSeconds);
// "process 4242 on laptop-aula2", from a holder file's bytes; empty when it names none.
QString holder_words(const QByteArray &content);

// The holder part of a temporary file's name: this machine, process and start.
QString holder_tag();
// Whether the temporary file at `path` (tagged with holder_tag(), or by an
// earlier writer without one) may go: its holder is gone. An untagged one
// goes once no one keeps it flocked and it has not changed for
// kStaleSeconds by the folder's clock.
bool temporary_holder_gone(const QString &path);

// While held, `path` is stamped every kRefreshSeconds; a file naming a
// holder (`identity` not empty) only while it still names it.
void keep_refreshed(const QString &path, const QByteArray &identity = QByteArray());
void stop_refreshing(const QString &path);

// The time now on the file system holding `path`, in seconds since the
// epoch, read from a file made beside it; -1 when none can be made there.
qint64 folder_now(const QString &path);
// Whether the file at `path` was not stamped for kStaleSeconds by its folder's clock.
bool stale_by_folder_clock(const QString &path, qint64 seconds = kStaleSeconds);

// An flock of an open file, through the tests' lock function (file_replace.h).
enum class lock_outcome { taken, held, unlockable };
lock_outcome lock_open_file(int fd, bool wait);
// A hard link, through the tests' link function (file_replace.h).
int link_file(const QByteArray &from, const QByteArray &to);
