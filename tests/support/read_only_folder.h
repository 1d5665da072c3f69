#pragma once
// A folder that refuses writes, for the tests of write failures.
#include <QDir>
#include <QString>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder that refuses writes: remounted read-only when the test runs as
// root (for whom permissions do not count), else without write permission.
class read_only_folder {
public:
    explicit read_only_folder(const QString &path) : path_(path)
    {
        QDir().mkpath(path);
        if (geteuid() == 0)
            mounted_ = mount("zorvik-test", qPrintable(path), "tmpfs", 0, "size=4m") == 0;
    }
    ~read_only_folder()
    {
        if (mounted_)
            umount(qPrintable(path_));
        else
            chmod(qPrintable(path_), 0755);
    }
    // False when the folder could not be made read-only here.
    bool lock()
    {
        if (mounted_)
            return mount("zorvik-test", qPrintable(path_), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=4m") == 0;
        return geteuid() != 0 && chmod(qPrintable(path_), 0555) == 0;
    }
    bool usable() const { return mounted_ || geteuid() != 0; }

private:
    QString path_;
    bool mounted_ = false;
};
