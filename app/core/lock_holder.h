#pragma once
// The lock of writer_lock where the file system refuses flock (a share
// without a lock service): the lock file itself, made at once with the name
// of its holder (host, process and its start) and removed by it. It is taken
// over only when that holder is known to be gone: a process of this host
// that ended. A holder on another host is never taken over.
#include <QByteArray>
#include <QString>

enum class holder_outcome { taken, held, unavailable };

// Makes `path` name this holder; `wait` waits while a live holder has it
// (one of another host only for a while). `error` says why it could not be
// had, naming the holder that keeps it.
holder_outcome take_holder_file(const QString &path, bool wait, QByteArray &identity, QString *error);
// Removes `path` when it still names `identity`.
void release_holder_file(const QString &path, const QByteArray &identity);
