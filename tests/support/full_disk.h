#pragma once
// A folder on a disk that can be made full: a small tmpfs mounted for the
// test where it may mount one (root), else an ordinary folder whose writes
// through write_file_replacing report ENOSPC once filled.
#include "app/core/file_replace.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <sys/mount.h>
#include <unistd.h>

class FullDisk {
public:
    // `size` as tmpfs takes it ("1m", "16m").
    explicit FullDisk(const char *size = "1m")
    {
        _folder = _dir.path() + QStringLiteral("/disk");
        QDir().mkpath(_folder);
        const QByteArray options = QByteArray("size=") + size + ",mode=0700";
        _mounted = ::mount("tmpfs", QFile::encodeName(_folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.constData()) == 0;
    }
    ~FullDisk()
    {
        set_file_write_function(nullptr);
        if (_mounted)
            ::umount2(QFile::encodeName(_folder).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // The folder, ending with "/".
    QString folder() const { return _folder + QLatin1Char('/'); }
    bool really_full() const { return _mounted; }

    // From now on nothing more fits, unless `after_writes` more writes go through first.
    void fill(int after_writes = 0)
    {
        if (_mounted && after_writes == 0) {
            QFile filler(_folder + QStringLiteral("/.filler"));
            if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                const QByteArray block(64 * 1024, 'f');
                while (filler.write(block) > 0) {
                }
                // The last partial page too.
                while (filler.write("f", 1) == 1) {
                }
            }
            return;
        }
        int left = after_writes;
        set_file_write_function([left](int fd, const char *data, std::size_t size) mutable -> long {
            if (left > 0) {
                --left;
                return long(::write(fd, data, size));
            }
            errno = ENOSPC;
            return -1;
        });
    }

    // The mounted disk filled but for about `bytes` (whole pages); false where
    // no tmpfs could be mounted, since a library's own writes cannot be stopped then.
    bool leave_free(qint64 bytes)
    {
        if (!_mounted)
            return false;
        fill();
        QFile filler(_folder + QStringLiteral("/.filler"));
        return filler.resize(std::max<qint64>(0, filler.size() - bytes));
    }

    // Every entry of the folder but the filler: no temporary file left behind.
    QStringList entries() const
    {
        QStringList names = QDir(_folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

private:
    QTemporaryDir _dir;
    QString _folder;
    bool _mounted = false;
};
