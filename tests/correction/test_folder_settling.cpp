// Settling a results folder beside the writers still at work there: a folder
// run on several workers, a file another process writes or was writing when
// it died, a commit in progress; and a re-correction whose old file could not
// be removed, found and removed by the next settling.
#include "app/core/file_replace.h"
#include "app/core/lock_holder.h"
#include "app/message_box.h"
#include "correction/correction_runs.h"
#include "correction/folder_run.h"
#include "correction/recorrection.h"
#include "correction/sheet_commit.h"
#include "correction/sheet_engine.h"
#include "tests/correction/correction_fixture.h"
#include "tests/support/test_files.h"
#include "tests/support/captured_messages.h"
#include <QApplication>
#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {
const int kDpi = 150;
const int kScans = 40;
const int kWorkers = 4;
// The helper process's role: "temporary PATH" or "lock PATH".
const char kHoldVariable[] = "ZORVIK_TEST_HOLD";

QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using test_files::hidden_files;

scan_sim::scan_options options(unsigned seed) { return seeded_scan(seed); }

student_sheet student(int k) { return numbered_student(k); }

// Another process of this program holding a temporary file it writes, or a
// sheet's commit lock, until it is killed as a crash would end it.
struct holding_process {
    QProcess process;
    bool start(const QString &role, const QString &path)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kHoldVariable, role + ' ' + path);
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), {});
        return process.waitForStarted() && process.waitForReadyRead() && process.readLine().trimmed() == "held";
    }
    void crash()
    {
        process.kill();
        process.waitForFinished();
    }
    ~holding_process()
    {
        if (process.state() != QProcess::NotRunning)
            crash();
    }
};

int hold_for_the_parent(const QString &what)
{
    const QString role = what.section(' ', 0, 0), path = what.section(' ', 1);
    staged_file temporary;
    writer_lock lock;
    QString error;
    const bool held = role == "temporary" ? temporary.write(path, "half written", &error)
                                          : lock.take(path, &error);
    std::printf("%s\n", held ? "held" : qPrintable(error));
    std::fflush(stdout);
    // Until killed.
    char line[8];
    while (std::fgets(line, sizeof line, stdin))
        ;
    ::pause();
    return 0;
}

}  // namespace

class TestFolderSettling : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    test_fixture exam_ = make_exam_fixture("1234", 10, 4);
    QString scans_;

private slots:
    void initTestCase()
    {
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
        scans_ = dir_.filePath("scans/");
        QVERIFY(QDir().mkpath(scans_));
        for (int k = 0; k < 4; ++k)
            QVERIFY(write_scan(exam_.scan(student(k), kDpi, options(unsigned(k + 1))),
                               scans_ + QString("student%1.jpg").arg(k)));
    }

    // The results opened again and again while a run on four workers writes
    // into the same folder: every sheet written, and what no one writes
    // any more still goes.
    void settling_beside_a_folder_run()
    {
        const QString in = dir_.filePath("run_in/"), out = dir_.filePath("run_out/");
        QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
        for (int k = 0; k < kScans; ++k)
            QVERIFY(QFile::copy(scans_ + QString("student%1.jpg").arg(k % 4), in + QString("s%1.jpg").arg(k, 2, 10, QChar('0'))));
        const QString result = result_file_path(out, "1234");

        QAtomicInt run_done = 0, settles = 0;
        QSemaphore settling;
        QThread *settler = QThread::create([&] {
            // Bounded, in case the run never ends.
            for (int n = 0; n < 1000000 && !run_done.loadAcquire(); ++n) {
                // What an earlier writer that ended left (its name tells no
                // holder, and it was not touched for long): it must go
                // whenever it is found.
                if (n % 50 == 0) {
                    const QString left = out + QString(".s00.jpg_corrected.jpg.left%1.tmp").arg(n);
                    QFile(left).open(QIODevice::WriteOnly);
                    test_files::age_file(left, kStaleSeconds + 60);
                }
                settle_sheet_commits(result);
                settles.fetchAndAddRelaxed(1);
                if (n == 0)
                    settling.release();
            }
        });
        settler->start();
        settling.acquire();
        SilentProgress progress;
        const folder_run_outcome o = run_exam_folder(in, exam_.exam, out, progress, nullptr, kWorkers);
        run_done.storeRelease(1);
        settler->wait();
        delete settler;
        qInfo("%d settlings beside the run", settles.loadRelaxed());

        for (const unwritten_sheet &u : o.vec_unwritten)
            qWarning("%s: %s", qPrintable(u.name), qPrintable(u.error));
        QCOMPARE(int(o.end), int(run_end::corrected));
        QCOMPARE(o.vec_corrected.size(), size_t(kScans));
        QCOMPARE(test_files::result_rows(result).size(), kScans);
        for (const QString &n : o.vec_corrected) {
            QVERIFY2(!read_all(out + n + "_corrected.jpg").isEmpty(), qPrintable(n));
            QVERIFY2(QFileInfo::exists(out + n + "_corrected.aio"), qPrintable(n));
        }
        settle_sheet_commits(result);
        QCOMPARE(hidden_files(out), QStringList{});
    }

    // Whether settling removes a file is told by its writer's lock: held in
    // this process or another one, it stays; ended, crashed included, it goes.
    void writer_lock_decides_what_settling_removes()
    {
        const QString out = dir_.filePath("locks/");
        QVERIFY(QDir().mkpath(out));
        const QString result = out + "1234_zorvik_result_global.xm";
        QVERIFY(write_file_replacing(result, "%YAML:1.0\r\n"));

        // Being written in this process: kept, and put in place afterwards.
        {
            staged_file image;
            QVERIFY(image.write(out + "a.png_corrected.jpg", "image", nullptr));
            const QStringList temporary = hidden_files(out);
            QCOMPARE(temporary.size(), 1);
            settle_sheet_commits(result);
            QCOMPARE(hidden_files(out), temporary);
            QVERIFY(image.commit());
            QCOMPARE(read_all(out + "a.png_corrected.jpg"), QByteArray("image"));
        }

        // A temporary file of the result file and a sheet's commit, each held
        // by another process: kept until it dies.
        const QString new_image = out + ".b.png_corrected.jpg.new";
        QVERIFY(write_file_replacing(new_image, "new image"));
        holding_process writer, committer;
        QVERIFY(writer.start("temporary", result));
        QVERIFY(committer.start("lock", out + ".b.png_corrected.lock"));
        const QStringList held = hidden_files(out);
        QCOMPARE(held.size(), 3);
        settle_sheet_commits(result);
        QCOMPARE(hidden_files(out), held);
        QCOMPARE(read_all(result), QByteArray("%YAML:1.0\r\n"));
        writer.crash();
        committer.crash();
        // Left by a crashed writer; and one an earlier writer left, naming
        // no holder: it goes once it has not changed for long.
        const QString left = out + ".1234_zorvik_result_global.xm.k2j4.tmp";
        QVERIFY(test_files::write_all(left, QByteArray()));
        settle_sheet_commits(result);
        QCOMPARE(hidden_files(out), QStringList{".1234_zorvik_result_global.xm.k2j4.tmp"});
        QVERIFY(test_files::age_file(left, kStaleSeconds + 60));
        settle_sheet_commits(result);
        QCOMPARE(hidden_files(out), QStringList{});
        QCOMPARE(read_all(result), QByteArray("%YAML:1.0\r\n"));
        QCOMPARE(read_all(out + "a.png_corrected.jpg"), QByteArray("image"));
    }

    // Removing an old file set aside fails (a read-only or failing disk): the
    // sheet is corrected, the teacher is told that a file stayed, and the
    // next settling removes it; on a share that takes no locks too, with no
    // lock file left there.
    void recorrection_whose_old_file_stays_data()
    {
        QTest::addColumn<QString>("old_file");
        QTest::addColumn<int>("lock_error");  // 0: the system's locks
        QTest::newRow("image") << ".s.png_corrected.jpg.old" << 0;
        QTest::newRow("box file") << ".s.png_corrected.aio.old" << 0;
        QTest::newRow("image, no locks") << ".s.png_corrected.jpg.old" << ENOLCK;
        QTest::newRow("image, a lock that fails") << ".s.png_corrected.jpg.old" << EIO;
    }
    void recorrection_whose_old_file_stays()
    {
        QFETCH(QString, old_file);
        QFETCH(int, lock_error);
        if (lock_error)
            set_file_lock_function([lock_error](int, int) {
                errno = lock_error;
                return -1;
            });
        const auto restore = qScopeGuard([] { set_file_lock_function(nullptr); });
        QTemporaryDir run;
        const QString in = run.filePath("in/"), out = run.filePath("out/");
        QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
        QVERIFY(write_scan(exam_.scan(student(1), kDpi, options(5)), in + "s.png"));
        SilentProgress progress;
        const folder_run_outcome o = run_exam_folder(in, exam_.exam, out, progress, nullptr, 1);
        QCOMPARE(o.vec_corrected, std::vector<QString>{"s.png"});
        // Another student's sheet under the name.
        QVERIFY(write_scan(exam_.scan(student(2), kDpi, options(6)), in + "s.png"));

        set_file_rename_function([&](const QByteArray &from, const QByteArray &to) {
            if (to.isEmpty() && from.endsWith(old_file.toLocal8Bit())) {
                errno = EROFS;
                return -1;
            }
            return to.isEmpty() ? ::unlink(from.constData()) : ::rename(from.constData(), to.constData());
        });
        captured_messages boxes;
        std::vector<QString> corrected, skipped;
        std::vector<cv::Point> points;
        qint32 count = 0;
        const int done = recorrect_exam_test(in + "s.png", exam_.exam, out, count, o.QS_File_zorvik, true, corrected,
                                             skipped, points);
        set_file_rename_function(nullptr);
        QCOMPARE(done, 1);
        QCOMPARE(count, 1);
        QCOMPARE(corrected, std::vector<QString>{"s.png"});
        QCOMPARE(boxes.texts, QStringList{"The sheet is corrected, but an old file of it could not be removed from "
                                          "the output folder."});
        QVERIFY2(boxes.informatives[0].contains(old_file) && boxes.informatives[0].contains("Read-only file system"),
                 qPrintable(boxes.informatives[0]));
        // The row file stays beside the old file, so that settling finds it.
        QCOMPARE(hidden_files(out), (QStringList{old_file, ".s.png_corrected.row"}));
        const QList<QByteArray> rows = test_files::result_rows(o.QS_File_zorvik);
        QCOMPARE(rows.size(), 1);
        const QByteArray image = read_all(out + "s.png_corrected.jpg"), box_file = read_all(out + "s.png_corrected.aio");

        settle_sheet_commits(o.QS_File_zorvik);
        QCOMPARE(hidden_files(out), QStringList{});
        QCOMPARE(test_files::result_rows(o.QS_File_zorvik), rows);
        QCOMPARE(read_all(out + "s.png_corrected.jpg"), image);
        QCOMPARE(read_all(out + "s.png_corrected.aio"), box_file);

        // An old file the version before this one left without its row file
        // (it removed the row file all the same): no commit needs it, it goes.
        QVERIFY(write_file_replacing(out + old_file, "left by the version before"));
        settle_sheet_commits(o.QS_File_zorvik);
        QCOMPARE(hidden_files(out), QStringList{});
        QCOMPARE(read_all(out + "s.png_corrected.jpg"), image);
        QCOMPARE(read_all(out + "s.png_corrected.aio"), box_file);
    }

    // A sheet's files kept by a live writer (another process of this
    // program) past the wait: the re-correction names it and the wait, and
    // blames neither the disk nor the result file.
    void recorrection_of_a_sheet_held_by_a_live_writer()
    {
        QTemporaryDir run;
        const QString in = run.filePath("in/"), out = run.filePath("out/");
        QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
        QVERIFY(write_scan(exam_.scan(student(1), kDpi, options(5)), in + "s.png"));
        SilentProgress progress;
        const folder_run_outcome first = run_exam_folder(in, exam_.exam, out, progress, nullptr, 1);
        QCOMPARE(first.vec_corrected, std::vector<QString>{"s.png"});
        holding_process holder;
        const QString lock = out + ".s.png_corrected.lock";
        QVERIFY(holder.start("lock", lock));
        const QString words = holder_words(read_all(lock));
        QVERIFY(!words.isEmpty());
        captured_messages boxes;
        std::vector<QString> corrected, skipped;
        std::vector<cv::Point> points;
        qint32 count = 0;
        QCOMPARE(recorrect_exam_test(in + "s.png", exam_.exam, out, count, first.QS_File_zorvik, true, corrected,
                                     skipped, points),
                 -2);
        QCOMPARE(boxes.informatives.size(), 1);
        const QString said = boxes.informatives[0];
        QVERIFY2(said.contains(words) && said.contains(QString::number(kHolderWaitSeconds)) &&
                     !said.contains("enough space") && !said.contains("result file"),
                 qPrintable(said));
    }

    // The old image stays through a re-correction and through the folder run
    // after it (a file the disk will not let go): once it can go, settling
    // removes it, and the run's own image stays in place.
    void folder_run_after_an_old_file_stayed()
    {
        QTemporaryDir run;
        const QString in = run.filePath("in/"), out = run.filePath("out/");
        QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
        QVERIFY(write_scan(exam_.scan(student(1), kDpi, options(5)), in + "s.png"));
        SilentProgress progress;
        const folder_run_outcome first = run_exam_folder(in, exam_.exam, out, progress, nullptr, 1);
        QCOMPARE(first.vec_corrected, std::vector<QString>{"s.png"});

        set_file_rename_function([](const QByteArray &from, const QByteArray &to) {
            if (to.isEmpty() && from.endsWith(".s.png_corrected.jpg.old")) {
                errno = EBUSY;
                return -1;
            }
            return to.isEmpty() ? ::unlink(from.constData()) : ::rename(from.constData(), to.constData());
        });
        const auto restore = qScopeGuard([] { set_file_rename_function(nullptr); });
        QVERIFY(write_scan(exam_.scan(student(2), kDpi, options(6)), in + "s.png"));
        std::vector<QString> corrected, skipped;
        std::vector<cv::Point> points;
        QString left_behind;
        QCOMPARE(int(recorrect_exam_sheet({in + "s.png", out, first.QS_File_zorvik, true}, exam_.exam, corrected,
                                          skipped, points, progress, nullptr, nullptr, &left_behind)),
                 int(recorrection_end::corrected_old_left));
        QVERIFY(write_scan(exam_.scan(student(3), kDpi, options(7)), in + "s.png"));
        const folder_run_outcome again = run_exam_folder(in, exam_.exam, out, progress, nullptr, 1);
        QCOMPARE(again.vec_corrected, std::vector<QString>{"s.png"});
        const QByteArray by_run = read_all(out + "s.png_corrected.jpg");
        const QList<QByteArray> rows = test_files::result_rows(again.QS_File_zorvik);

        set_file_rename_function(nullptr);
        settle_sheet_commits(again.QS_File_zorvik);
        QCOMPARE(read_all(out + "s.png_corrected.jpg"), by_run);
        QCOMPARE(test_files::result_rows(again.QS_File_zorvik), rows);
        QCOMPARE(hidden_files(out), QStringList{});
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kHoldVariable)) {
        QCoreApplication app(argc, argv);
        return hold_for_the_parent(qEnvironmentVariable(kHoldVariable));
    }
    QApplication app(argc, argv);
    TestFolderSettling test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_folder_settling.moc"
