// The one file writer and the writers built on it: on a full disk the old
// file stays byte for byte and the call fails; short writes still write all.
#include "app/core/file_replace.h"
#include "app/core/lock_holder.h"
#include "app/image_helpers.h"
#include "tests/support/full_disk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage test_image(int seed)
{
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * seed) & 0xFF, (y * 7 + seed) & 0xFF, (x ^ y) & 0xFF));
    return image;
}

using writer = std::function<bool(const QString &path, int version)>;

// The number of a process of this host that ended.
QByteArray ended_process()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return QByteArray::number(pid);
}

// This machine as holders name it, and this process's start.
QByteArray own_machine() { return holder_tag().section('-', 0, 0).toLatin1(); }
QByteArray own_start() { return QByteArray::number(holder_tag().section('-', 2).toLongLong(nullptr, 36)); }

// Whether a process other than this one takes the lock on `path`.
bool another_process_takes(const QString &path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        writer_lock other;
        ::_exit(other.try_take(path, true) ? 1 : 0);
    }
    int status = -1;
    return ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
}

void write_file(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
}

QByteArray this_host() { return QSysInfo::machineHostName().toUtf8().replace(' ', '_'); }

int open_files()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
}
}  // namespace
Q_DECLARE_METATYPE(writer)

class TestFileReplace : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        set_file_write_function(nullptr);
        set_file_lock_function(nullptr);
        set_file_link_function(nullptr);
    }

    void full_disk_keeps_the_old_file_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<writer>("write");
        QTest::newRow("bytes") << "result.xm" << writer([](const QString &p, int v) {
            return write_file_replacing(p, QByteArray(20000 + v, char('a' + v)));
        });
        QTest::newRow("QImage") << "logo.png" << writer([](const QString &p, int v) {
            return save_qimage_replacing(test_image(v + 1), p);
        });
        QTest::newRow("OpenCV image") << "scan_corrected.jpg" << writer([](const QString &p, int v) {
            return write_image_replacing(cv::Mat(300, 400, CV_8UC3, cv::Scalar(10 + v, 80, 200)), p);
        });
        QTest::newRow("library writing by name") << "sheet.pdf" << writer([](const QString &p, int v) {
            replacing_file out(p, {});
            QFile f(out.temp_path());
            if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return false;
            f.write(QByteArray(30000 + v, 'p'));
            f.close();
            return out.commit();
        });
    }

    void full_disk_keeps_the_old_file()
    {
        QFETCH(QString, name);
        QFETCH(writer, write);
        FullDisk disk;
        const QString path = disk.folder() + name;
        QVERIFY(write(path, 0));
        const QByteArray before = read_all(path);
        QVERIFY(!before.isEmpty());
        disk.fill();
        QVERIFY(!write(path, 1));
        QCOMPARE(read_all(path), before);
        QCOMPARE(disk.entries(), QStringList{name});
        if (!disk.really_full())
            qInfo("no tmpfs could be mounted: ENOSPC came from the injected write");
    }

    // Every writer writes, renames and leaves no file behind nor open, where
    // files are locked and where they cannot be (a share without locks, a
    // lock that fails).
    void writes_whatever_the_locks_data() { full_disk_keeps_the_old_file_data(); }
    void writes_whatever_the_locks()
    {
        QFETCH(QString, name);
        QFETCH(writer, write);
        for (const int lock_error : {0, ENOLCK, EOPNOTSUPP, EIO}) {
            QTemporaryDir dir;
            const QString path = dir.filePath(name);
            if (lock_error)
                set_file_lock_function([lock_error](int, int) {
                    errno = lock_error;
                    return -1;
                });
            const QByteArray case_name = name.toUtf8() + ", lock error " + QByteArray::number(lock_error);
            const int open_before = open_files();
            QVERIFY2(write(path, 0), case_name);
            const QByteArray first = read_all(path);
            QVERIFY2(write(path, 1), case_name);
            QVERIFY2(!first.isEmpty() && !read_all(path).isEmpty(), case_name);
            set_file_lock_function(nullptr);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
            QCOMPARE(open_files(), open_before);
        }
    }

    // A lock file found in place, under one rule whether this writer can
    // flock or not: a holder that may live keeps it (one of another host,
    // one of this host at work, an older writer's file kept flocked where
    // flock shows it); one known gone gives it up (a process that ended, a
    // holder that would keep the file flocked and does not). The lock taken names its
    // holder either way.
    void writer_lock_respects_the_holder_it_finds_data()
    {
        QTest::addColumn<bool>("refuse_flock");
        QTest::newRow("system locks") << false;
        QTest::newRow("flock refused") << true;
    }
    void writer_lock_respects_the_holder_it_finds()
    {
        QFETCH(bool, refuse_flock);
        if (refuse_flock)
            set_file_lock_function([](int, int) {
                errno = ENOLCK;
                return -1;
            });
        QTemporaryDir dir;
        const QString path = dir.filePath(".r.lock");
        writer_lock at_work;
        QVERIFY(at_work.try_take(dir.filePath(".other.lock"), true));
        const QByteArray own = read_all(dir.filePath(".other.lock"));
        const QByteArray machine = own_machine(), other = "k3v9q2x8m1";
        const struct {
            const char *what;
            QByteArray content;
            bool kept_flocked;  // by another open file, as an older writer did
            bool taken;
            int age = 0;  // seconds since its holder stamped it
        } cases[] = {
            // An earlier writer's names no machine: judged by its age, whatever its host. It held a lock
            // for one change only: one left there for longer than a lock's stated time is gone.
            {"an earlier writer's of another host", "elsewhere.example 4242 1 x\n", false, false},
            {"an earlier writer's of another host, made short of the stated time", "elsewhere.example 4242 1 x\n",
             false, false, kEarlierLockStaleSeconds - 60},
            {"an earlier writer's of another host, made before the stated time", "elsewhere.example 4242 1 x\n",
             false, true, kEarlierLockStaleSeconds + 60},
            // Of this host name, maybe a clone's: its process not alive here proves nothing.
            {"an earlier writer's of this host, its process ended", this_host() + ' ' + ended_process() + " 1 x\n",
             false, false},
            {"an earlier writer's of this host, its process ended, made before the stated time",
             this_host() + ' ' + ended_process() + " 1 x\n", false, true, kEarlierLockStaleSeconds + 60},
            {"an earlier writer's of this host, its process at work, stamped long ago",
             this_host() + ' ' + QByteArray::number(::getpid()) + ' ' + own_start() + " x\n", false, false, 3600},
            {"an older writer's file left", "", false, true},
            {"an older writer's file kept flocked", "", true, refuse_flock},
            // Flocked by its holder where flock can be had: a copy is not.
            {"a copy of a lock this process holds", own, false, !refuse_flock},
            // The machine decides, not the host name: a clone shares it.
            {"another machine's, stamped lately", "lab-a 4242 1 n." + other + "\n", false, false, 60},
            {"another machine's, not stamped for the stated time", "lab-a 4242 1 n." + other + "\n", false, true,
             kStaleSeconds + 60},
            {"this machine's under another host name, its process ended",
             "lab-a " + ended_process() + " 1 n." + machine + "\n", false, true},
            {"this machine's under another host name, its process at work, stamped long ago",
             "lab-a " + QByteArray::number(::getpid()) + ' ' + own_start() + " n." + machine + "\n", false, false,
             3600},
        };
        for (const auto &c : cases) {
            QFile found(path);
            QVERIFY(found.open(QIODevice::WriteOnly) && found.write(c.content) == c.content.size());
            found.flush();
            QVERIFY(c.age == 0 ||
                    found.setFileTime(QDateTime::currentDateTime().addSecs(-c.age), QFileDevice::FileModificationTime));
            if (c.kept_flocked && !refuse_flock)
                QCOMPARE(::flock(found.handle(), LOCK_EX), 0);
            writer_lock lock;
            QVERIFY2(lock.try_take(path, true) == c.taken, c.what);
            QVERIFY2(read_all(path).startsWith(c.taken ? this_host() + ' ' : c.content), c.what);
            found.close();
            lock.release();
            QFile::remove(path);
        }

        // One of this process at work, with the lock of either kind.
        writer_lock first, second;
        QVERIFY(first.try_take(path, true));
        QVERIFY(read_all(path).startsWith(this_host() + ' ' + QByteArray::number(::getpid()) + ' '));
        QVERIFY(!second.try_take(path, true));
        first.release();
        QVERIFY(!QFile::exists(path));
        QVERIFY(!second.try_take(path, false));
        QVERIFY(second.try_take(path, true));
        second.release();

        // One taker at a time: while one takes over a lock file left, another
        // finds its guard and leaves the lock file to it.
        const QByteArray ended_here = "lab-a " + ended_process() + " 1 n." + machine + "\n";
        write_file(path, ended_here);
        bool took_beside = true, tried = false;
        set_file_link_function([&](const QByteArray &from, const QByteArray &to) {
            const int r = ::link(from.constData(), to.constData());
            if (r == 0 && to.endsWith(".takeover") && !std::exchange(tried, true)) {
                writer_lock beside;
                took_beside = beside.try_take(path, true);
            }
            return r;
        });
        QVERIFY(second.try_take(path, true));
        set_file_link_function(nullptr);
        QVERIFY(tried);
        QVERIFY(!took_beside);
        second.release();

        // A lock file of a holder gone, whose taker of another host left its
        // guard: no one here can tell whether that taker lives, so the lock
        // is held (and the one who tries is told so in time).
        write_file(path, ended_here);
        write_file(path + ".takeover", "elsewhere.example 4242 1 x\n");
        QVERIFY(!second.try_take(path, true));
        QCOMPARE(read_all(path), ended_here);
        QFile::remove(path + ".takeover");
        QVERIFY(second.try_take(path, true));
    }

    // Settling removes a temporary file only when the holder its name gives
    // is gone, whatever lock the settler can take: this machine's by its
    // process, another's by its stamps; an earlier writer's, which names
    // none, once no one keeps it flocked and it has not changed for long.
    void settling_goes_by_a_temporary_files_holder_data()
    {
        QTest::addColumn<bool>("refuse_flock");
        QTest::newRow("system locks") << false;
        QTest::newRow("flock refused") << true;
    }
    void settling_goes_by_a_temporary_files_holder()
    {
        QFETCH(bool, refuse_flock);
        if (refuse_flock)
            set_file_lock_function([](int, int) {
                errno = ENOLCK;
                return -1;
            });
        QTemporaryDir dir;
        const QString live = holder_tag(), machine = QString::fromLatin1(own_machine());
        const QString ended = machine + '-' + QString::number(ended_process().toLongLong(), 36) + '-' +
                              live.section('-', 2);
        const struct {
            const char *what;
            QString holder;  // of the name; empty: an earlier writer's
            int age;
            bool goes;
        } cases[] = {
            {"this process's, old", live, 3600, false},
            {"a process of this machine that ended", ended, 0, true},
            {"another machine's, stamped lately", "k3v9q2x8m1-2n9c-5yc1", 60, false},
            {"another machine's, not stamped for the stated time", "k3v9q2x8m1-2n9c-5yc1", kStaleSeconds + 60, true},
            {"an earlier writer's, fresh", "", 0, false},
            {"an earlier writer's, not changed for long", "", kStaleSeconds + 60, true},
        };
        for (const auto &c : cases) {
            const QString path = dir.filePath(".r.xm.k2j4" + (c.holder.isEmpty() ? QString() : '.' + c.holder) + ".tmp");
            write_file(path, "half written");
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite) &&
                    f.setFileTime(QDateTime::currentDateTime().addSecs(-c.age), QFileDevice::FileModificationTime));
            f.close();
            remove_abandoned_temporary(path);
            QVERIFY2(QFile::exists(path) != c.goes, c.what);
            QFile::remove(path);
        }
        // One being written here, kept open: stays, and is put in place.
        staged_file being_written;
        QVERIFY(being_written.write(dir.filePath("r.xm"), "whole", nullptr));
        const QStringList temporary = QDir(dir.path()).entryList({".r.xm.*.tmp"}, QDir::Files | QDir::Hidden);
        QCOMPARE(temporary.size(), 1);
        remove_abandoned_temporary(dir.filePath(temporary[0]));
        QVERIFY(being_written.commit());
        QCOMPARE(read_all(dir.filePath("r.xm")), QByteArray("whole"));
        set_file_lock_function(nullptr);
    }

    // Where flock is a lock of the process and not of the open file (a
    // network share that makes it of byte ranges): another lock of this
    // process on the same file, or its closing, tells nothing of a holder,
    // and a lock held stays held for this process and for others.
    void writer_lock_where_flock_is_per_process()
    {
        set_file_lock_function([](int fd, int operation) {
            struct flock range {};
            const bool read_only = (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY;
            range.l_type = operation & LOCK_UN ? F_UNLCK : read_only ? F_RDLCK : F_WRLCK;
            range.l_whence = SEEK_SET;
            const int r = ::fcntl(fd, operation & LOCK_NB ? F_SETLK : F_SETLKW, &range);
            if (r != 0 && errno == EACCES)
                errno = EWOULDBLOCK;
            return r;
        });
        QTemporaryDir dir;
        const QString path = dir.filePath(".r.lock");
        writer_lock first, second;
        QVERIFY(first.try_take(path, true));
        QVERIFY(!second.try_take(path, true));
        QVERIFY(!second.try_take(path, true));
        QVERIFY2(!another_process_takes(path), "another process took a lock held");
        first.release();
        QVERIFY(second.try_take(path, true));
    }

    // A file system that makes no links (a FAT memory stick): the lock is
    // the lock file's flock alone, as before; with no flock either, none.
    void writer_lock_where_no_links_can_be_made()
    {
        set_file_link_function([](const QByteArray &, const QByteArray &) {
            errno = EPERM;
            return -1;
        });
        QTemporaryDir dir;
        const QString path = dir.filePath(".r.lock");
        writer_lock first, second;
        QString error;
        QVERIFY2(first.take(path, &error), qPrintable(error));
        QVERIFY(!second.try_take(path, true));
        QVERIFY2(!another_process_takes(path), "another process took a lock held");
        first.release();
        QVERIFY(!QFile::exists(path));
        QVERIFY(second.try_take(path, true));
        second.release();

        set_file_lock_function([](int, int) {
            errno = ENOLCK;
            return -1;
        });
        QVERIFY(!first.take(path, &error));
        QVERIFY(!error.isEmpty());
    }

    void reports_why()
    {
        FullDisk disk;
        set_file_write_function([](int, const char *, std::size_t) -> long {
            errno = ENOSPC;
            return -1;
        });
        QString error;
        QVERIFY(!write_file_replacing(disk.folder() + "f", "content", &error));
        QVERIFY2(error.contains(QStringLiteral("write")), qPrintable(error));
        QVERIFY(!write_file_replacing(disk.folder() + "no/such/folder/f", "content", &error));
        QVERIFY(!error.isEmpty());
    }

    // A name the file system takes is written whatever its length: its
    // temporary names the end of it and its holder whole, so that settling
    // still tells it a live writer's.
    void names_up_to_the_limit_written_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << QStringLiteral("r.xm");
        QTest::newRow("255 bytes") << QString(251, QLatin1Char('n')) + ".csv";
        QTest::newRow("254 bytes of two-byte letters") << QString(125, QChar(0xF1)) + ".csv";
        QTest::newRow("letters of four bytes") << QString::fromUtf8("\U0001F600").repeated(60) + "_row";
        QTest::newRow("letters and their accents apart") << "a" + QString::fromUtf8("e\u0301").repeated(80) + ".jpg";
    }
    void names_up_to_the_limit_written()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(QFile::encodeName(name).size() <= 255);
        staged_file being_written;
        QVERIFY(being_written.write(path, "whole", nullptr));
        const QStringList temporary = QDir(dir.path()).entryList({".*.tmp"}, QDir::Files | QDir::Hidden);
        QCOMPARE(temporary.size(), 1);
        const QString temp = temporary[0];
        QVERIFY2(QFile::encodeName(temp).size() <= 255, qPrintable(temp));
        QVERIFY(temp.startsWith('.'));
        QVERIFY(temp.endsWith('.' + holder_tag() + ".tmp"));
        // The end of the name, cut at whole characters.
        const QString named = temp.mid(1).section('.', 0, -4);
        QVERIFY2(name.endsWith(named) && !named.isEmpty(), qPrintable(named));
        QVERIFY(!named.front().isLowSurrogate() && named.front().category() != QChar::Mark_NonSpacing);
        remove_abandoned_temporary(dir.filePath(temp));
        QVERIFY(QFile::exists(dir.filePath(temp)));
        QVERIFY(being_written.commit());
        QCOMPARE(read_all(path), QByteArray("whole"));
    }

    void short_writes_still_write_everything()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("short.txt");
        set_file_write_function([](int fd, const char *data, std::size_t size) -> long {
            return long(::write(fd, data, std::min<std::size_t>(size, 7)));
        });
        const QByteArray content(10000, 'z');
        QVERIFY(write_file_replacing(path, content));
        QCOMPARE(read_all(path), content);
    }

    void replacing_keeps_mode_and_follows_links()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("config.txt");
        QVERIFY(write_file_replacing(path, "one"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        const QString link = dir.filePath("link.txt");
        QVERIFY(QFile::link(path, link));
        QVERIFY(write_file_replacing(link, "two"));
        QCOMPARE(read_all(path), QByteArray("two"));
        QVERIFY(QFileInfo(link).isSymLink());
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        // Owner-only files are never readable by others, not even for a moment.
        const QString secret = dir.filePath("secret");
        QVERIFY(write_file_replacing(secret, "s", nullptr, file_access::owner_only));
        QVERIFY(::stat(QFile::encodeName(secret).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
    }

    void uncommitted_output_leaves_nothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.pdf");
        QVERIFY(write_file_replacing(path, "old"));
        {
            replacing_file out(path, {});
            QVERIFY(!out.temp_path().isEmpty());
            QFile f(out.temp_path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("half");
        }
        QCOMPARE(read_all(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.pdf"});
        // A library that wrote nothing, or content its check finds short, does not replace the file.
        replacing_file empty(path, {});
        QVERIFY(!empty.commit());
        QCOMPARE(read_all(path), QByteArray("old"));
        replacing_file cut(path, [](const QByteArray &content, QString *why) {
            *why = QStringLiteral("no end");
            return content.endsWith("end");
        });
        QFile f(cut.temp_path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("half of it");
        f.close();
        QString error;
        QVERIFY(!cut.commit(&error));
        QVERIFY2(error.contains(QStringLiteral("no end")), qPrintable(error));
        QCOMPARE(read_all(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.pdf"});
    }
};

QTEST_GUILESS_MAIN(TestFileReplace)
#include "test_file_replace.moc"
