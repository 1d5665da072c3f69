// One result file and its folder written by several writers at once, each in
// a process of its own where two can meet: a folder run beside a results
// window, two folder runs into one folder, a re-correction beside a window
// and beside a settling loop; with the system's locks and on a share that
// refuses flock (ZORVIK_REFUSE_FLOCK in the helper, a lock function here).
#include "app/core/file_replace.h"
#include "app/core/lock_holder.h"
#include "app/core/globals.h"
#include "correction/correction_progress.h"
#include "correction/folder_run.h"
#include "correction/recorrection.h"
#include "correction/result_file_change.h"
#include "correction/result_file.h"
#include "correction/sheet_commit.h"
#include "correction/sheet_engine.h"
#include "app/message_box.h"
#include "results/correction_results.h"
#include "tests/correction/correction_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/test_files.h"
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
using test_files::read_all;
using test_files::result_rows;
const int kDpi = 150;

student_sheet student(int k) { return numbered_student(k); }

scan_sim::scan_options options(unsigned seed) { return seeded_scan(seed); }

using test_files::hidden_files;

QStringList row_names(const QString &result_file)
{
    QStringList names;
    for (const QByteArray &row : result_rows(result_file))
        names << QString::fromLatin1(row.split(',').value(2));
    names.sort();
    return names;
}

QByteArray row_of(const QString &result_file, const QByteArray &name)
{
    for (const QByteArray &row : result_rows(result_file))
        if (row.split(',').value(2) == name)
            return row;
    return QByteArray();
}

// A computer of its own on the share: its host name (a UTS namespace), its
// process numbers (a PID namespace: a process of one means nothing on the
// other), its data folder and so its machine id. Its locks are not seen by
// the others (flock refused), as between computers on a share.
struct computer {
    QString host, data;
};

// The user, UTS and PID namespaces a computer of its own takes.
const QStringList kNamespaces{"-U", "-r", "-u", "-p", "-f", "-m", "--mount-proc", "--kill-child"};

bool namespaces_work()
{
    QProcess p;
    p.start(QStringLiteral("unshare"), kNamespaces + QStringList{"sh", "-c", "hostname lab-test"});
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The helper program beside this test (result_file_writer.cpp), on this
// computer or on one of its own.
struct writer_process {
    QProcess process;
    // `own_group`: in a process group of its own, to be stopped and continued whole.
    void start(const QStringList &args, bool refuse_flock, const computer *on = nullptr, bool own_group = false)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (refuse_flock)
            env.insert("ZORVIK_REFUSE_FLOCK", "1");
        if (on)
            env.insert("XDG_DATA_HOME", on->data);
        process.setProcessEnvironment(env);
        if (own_group)
            end_with_test(process, [] { ::setpgid(0, 0); });
        else
            end_with_test(process);
        if (!on) {
            process.start(QStringLiteral(ZORVIK_RESULT_FILE_WRITER), args);
            return;
        }
        process.start(QStringLiteral("unshare"), kNamespaces + QStringList{"sh", "-c", "hostname \"$0\" && exec \"$@\"",
                                                                          on->host, ZORVIK_RESULT_FILE_WRITER} +
                                                     args);
    }
    QByteArray next_line()
    {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(-1))
                return QByteArray("(ended: ") + process.readAllStandardError() + ")";
        return process.readLine().trimmed();
    }
    void go_on() { process.write("go\n"); }
    QByteArray last_line()
    {
        const QByteArray line = next_line();
        process.waitForFinished(-1);
        return line;
    }
};

// The number of a process of this host that ended.
qint64 ended_process()
{
    writer_process ended;
    ended.start({}, false);
    if (!ended.process.waitForStarted())
        return 0;
    const qint64 pid = ended.process.processId();
    ended.process.waitForFinished(-1);
    return pid;
}

QByteArray this_host() { return QSysInfo::machineHostName().toUtf8().replace(' ', '_'); }

// Whether every process of the group `group` is stopped (and there is one).
bool group_stopped(qint64 group)
{
    int members = 0;
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (f.size() < 3 || f[2].toLongLong() != group)
            continue;
        ++members;
        if (f[0] != "T")
            return false;
    }
    return members > 0;
}

// Rounds of the loops that race two processes: more when asked for by hand.
int rounds(int given)
{
    const int asked = qEnvironmentVariableIntValue("ZORVIK_TEST_ROUNDS");
    return asked > 0 ? asked : given;
}

QStringList scan_names(std::initializer_list<const char *> prefixes)
{
    QStringList all;
    for (const char *prefix : prefixes)
        for (int k = 0; k < 24; ++k)
            all << QStringLiteral("%1%2.png").arg(QLatin1String(prefix)).arg(k, 2, 10, QLatin1Char('0'));
    all.sort();
    return all;
}

// A result file's last row with its CODE cell changed, as an edit applied elsewhere.
bool edit_last_row(const QString &file)
{
    return change_result_file(file, [](QByteArray &content, QString *) {
        QList<QByteArray> lines = content.split('\n');
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        QList<QByteArray> cells = lines.last().trimmed().split(',');
        cells[4] = "7";
        lines.last() = cells.join(',') + '\r';
        content = lines.join('\n') + '\n';
        return true;
    });
}

bool make_old(const QString &path, int seconds)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) &&
           f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

// Every flock of this process refused as on a share without a lock service.
struct flock_refused {
    flock_refused()
    {
        set_file_lock_function([](int, int) {
            errno = ENOLCK;
            return -1;
        });
    }
    ~flock_refused() { set_file_lock_function(nullptr); }
};
}  // namespace

class TestSharedResultFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    test_fixture exam_ = make_exam_fixture("1234", 10, 4);
    QString forty_, a24_, b24_, c24_;
    int folders_ = 0;

    QString folder()
    {
        const QString f = dir_.filePath(QStringLiteral("f%1/").arg(++folders_));
        QDir().mkpath(f);
        return f;
    }
    QString result_of(const QString &out) const { return out + "1234" + kResultFileSuffix; }
    std::unique_ptr<correction_results> open_window(const QString &file)
    {
        std::vector<permutations_answers> versions;
        return std::make_unique<correction_results>(versions, file, exam_.exam, std::vector<struct_student>{}, 1,
                                                    nullptr);
    }
    // A run of one scan s.png of student 1, then its re-correction as student
    // `k`: what the row, image and box file of that sheet are after it.
    struct sheet_files {
        QByteArray row, image, boxes;
    };
    sheet_files read_sheet(const QString &out, const QByteArray &name)
    {
        return {row_of(result_of(out), name), read_all(out + name + "_corrected.jpg"),
                read_all(out + name + "_corrected.aio")};
    }
    bool recorrect(const QString &in, const QString &out, int k)
    {
        if (!write_scan(exam_.scan(student(k), kDpi, options(unsigned(k))), in + "s.png"))
            return false;
        std::vector<QString> corrected, skipped;
        std::vector<cv::Point> points;
        SilentProgress progress;
        return recorrect_exam_sheet({in + "s.png", out, result_of(out), true}, exam_.exam, corrected, skipped, points,
                                    progress) == recorrection_end::corrected;
    }
    // Input and output folders with s.png and t.png corrected.
    std::pair<QString, QString> corrected_pair()
    {
        const QString in = folder(), out = folder();
        write_scan(exam_.scan(student(1), kDpi, options(1)), in + "s.png");
        write_scan(exam_.scan(student(2), kDpi, options(2)), in + "t.png");
        SilentProgress progress;
        run_exam_folder(in, exam_.exam, out, progress, nullptr, 1);
        return {in, out};
    }
    sheet_files reference(int k)
    {
        const auto [in, out] = corrected_pair();
        return recorrect(in, out, k) ? read_sheet(out, "s.png") : sheet_files{};
    }

private slots:
    void initTestCase()
    {
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
        forty_ = folder();
        a24_ = folder();
        b24_ = folder();
        c24_ = folder();
        for (int k = 0; k < 40; ++k) {
            const QString name = QStringLiteral("a%1.png").arg(k, 2, 10, QLatin1Char('0'));
            QVERIFY(write_scan(exam_.scan(student(k), kDpi, options(unsigned(k))), forty_ + name));
            if (k < 24) {
                QVERIFY(QFile::copy(forty_ + name, a24_ + name));
                QVERIFY(write_scan(exam_.scan(student(k + 3), kDpi, options(unsigned(k + 50))),
                                   b24_ + QStringLiteral("b%1.png").arg(k, 2, 10, QLatin1Char('0'))));
                QVERIFY(QFile::copy(b24_ + QStringLiteral("b%1.png").arg(k, 2, 10, QLatin1Char('0')),
                                    c24_ + QStringLiteral("c%1.png").arg(k, 2, 10, QLatin1Char('0'))));
            }
        }
    }

    void cleanup() { __b_forced_closed = false; }

    // A results window opened, closed without an edit, opened again and an
    // edit applied, all while a run in another process writes the file: the
    // window says the run goes on until it ends, and every row of the run
    // and the edit are in the file at the end.
    void window_beside_a_run_in_another_process()
    {
        const QString out = folder(), file = result_of(out);
        writer_process run;
        run.start({"run", forty_, out, "a"}, false);
        QCOMPARE(run.next_line(), QByteArray("halfway"));
        const QStringList shown = row_names(file);
        QVERIFY(shown.size() >= 3 && shown.size() < 40);

        const QByteArray before = read_all(file);
        {
            auto w = open_window(file);
            QVERIFY(w->windowTitle().contains("a correction run is still writing this file"));
            QCOMPARE(w->treeWidget->topLevelItemCount(), shown.size());
            QVERIFY(w->close());
        }
        QCOMPARE(read_all(file), before);

        auto w = open_window(file);
        QTreeWidgetItem *item = w->treeWidget->topLevelItem(1);
        const QByteArray edited = item->text(kColumnTestPath).section('/', -1).chopped(14).toLatin1();
        w->treeWidget->setCurrentItem(item);
        w->checkBox_mod_code->setChecked(true);
        w->lineEdit_mod_code->setText("7");
        w->button_edit_res_apply->click();
        QCOMPARE(row_of(file, edited).split(',').value(4), QByteArray("7"));
        // Rows it did not show stay as the run wrote them.
        for (const QByteArray &row : test_files::result_rows(file))
            if (row.split(',').value(2) != edited)
                QVERIFY2(row.startsWith("0,"), row.constData());

        run.go_on();
        QCOMPARE(run.last_line(), QByteArray("corrected 40 unwritten 0"));
        QTRY_VERIFY(!w->windowTitle().contains("still writing"));
        QCOMPARE(w->treeWidget->topLevelItemCount(), 40);
        QVERIFY(w->close());
        QStringList all;
        for (int k = 0; k < 40; ++k)
            all << QStringLiteral("a%1.png").arg(k, 2, 10, QLatin1Char('0'));
        QCOMPARE(row_names(file), all);
        QCOMPARE(row_of(file, edited).split(',').value(4), QByteArray("7"));
        QCOMPARE(hidden_files(out), QStringList{});
    }

    // An edit typed for one pupil and not applied while a run of another
    // process ends: the rows read again keep her row current (sorted either
    // way), the fields with it, and Apply writes to her row alone; when her
    // row went meanwhile (a re-correction elsewhere took it away), the edit
    // is dropped with a word and Apply changes no row.
    void pending_edit_stays_on_its_pupil_when_a_run_ends_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("row_gone");
        QTest::addColumn<bool>("typed");
        QTest::newRow("sorted by path, ascending") << int(Qt::AscendingOrder) << false << true;
        QTest::newRow("sorted by path, descending") << int(Qt::DescendingOrder) << false << true;
        QTest::newRow("its row gone meanwhile") << int(Qt::DescendingOrder) << true << true;
        // Her forced mark as stored fills the fields: no edit of hers to drop.
        QTest::newRow("its row gone meanwhile, nothing typed") << int(Qt::DescendingOrder) << true << false;
    }
    void pending_edit_stays_on_its_pupil_when_a_run_ends()
    {
        QFETCH(int, order);
        QFETCH(bool, row_gone);
        QFETCH(bool, typed);
        const QString out = folder(), file = result_of(out);
        writer_process run;
        run.start({"run", forty_, out, "a"}, false);
        QCOMPARE(run.next_line(), QByteArray("halfway"));
        QStringList said;
        set_message_hook([&](const MessageRequest &r) {
            said << r.text;
            return int(QMessageBox::Ok);
        });
        const auto unhook = qScopeGuard([] { set_message_hook(nullptr); });

        auto w = open_window(file);
        QVERIFY(w->windowTitle().contains("still writing"));
        w->treeWidget->sortItems(kColumnTestPath, Qt::SortOrder(order));
        QTreeWidgetItem *chosen = nullptr;
        for (int i = 0; i < w->treeWidget->topLevelItemCount(); ++i)
            if (w->treeWidget->topLevelItem(i)->text(kColumnTestPath).endsWith("/a01.png_corrected.jpg"))
                chosen = w->treeWidget->topLevelItem(i);
        QVERIFY(chosen);
        struct_force_manual_marks stored;
        stored.QS_test_path = chosen->text(kColumnTestPath);
        stored.QS_final_mark = QStringLiteral("9");
        w->vec_force_manual_marks.push_back(stored);
        w->treeWidget->setCurrentItem(chosen);
        QVERIFY(w->checkBox_mod_final_mark->isChecked());
        w->checkBox_mod_code->setChecked(typed);
        if (typed)
            w->lineEdit_mod_code->setText("7");
        if (row_gone)
            QVERIFY(change_result_file(file, [](QByteArray &content, QString *) {
                QByteArray kept;
                for (const QByteArray &line : content.split('\n'))
                    if (!line.isEmpty() && line.split(',').value(2) != "a01.png")
                        kept += line + '\n';
                content = kept;
                return true;
            }));

        run.go_on();
        QCOMPARE(run.last_line(), QByteArray("corrected 40 unwritten 0"));
        QTRY_VERIFY(!w->windowTitle().contains("still writing"));
        QCOMPARE(w->treeWidget->topLevelItemCount(), row_gone ? 39 : 40);
        const QList<QByteArray> before = result_rows(file);
        QTreeWidgetItem *current = w->treeWidget->currentItem();
        QVERIFY(current);
        if (row_gone) {
            QCOMPARE(said.size(), typed ? 1 : 0);
            if (typed)
                QVERIFY2(said.first().contains("The sheet a01.png is no longer"), qPrintable(said.first()));
            QVERIFY(!w->checkBox_mod_code->isChecked());
        } else {
            QVERIFY(said.isEmpty());
            QVERIFY(current->text(kColumnTestPath).endsWith("/a01.png_corrected.jpg"));
            QVERIFY(current->isSelected());
            QVERIFY(w->checkBox_mod_code->isChecked());
            QCOMPARE(w->lineEdit_mod_code->text(), QString("7"));
        }
        w->button_edit_res_apply->click();
        const QList<QByteArray> after = result_rows(file);
        QCOMPARE(after.size(), before.size());
        for (qsizetype k = 0; k < after.size(); ++k) {
            const bool hers = after[k].split(',').value(2) == "a01.png";
            QCOMPARE(after[k].split(',').value(4), hers ? QByteArray("7") : before[k].split(',').value(4));
            if (!hers)
                QCOMPARE(after[k], before[k]);
        }
        QCOMPARE(row_of(file, "a01.png").isEmpty(), row_gone);
        QVERIFY(w->close());
    }

    // Two runs of 24 scans into one folder at once, round after round: every
    // row once, with the system's locks and where flock is refused.
    // The two of different lock kinds: the computer holding the folder gets
    // flock, a client on the share does not.
    void two_runs_into_one_folder_data()
    {
        QTest::addColumn<bool>("refuse_a");
        QTest::addColumn<bool>("refuse_b");
        QTest::newRow("system locks") << false << false;
        QTest::newRow("flock refused") << true << true;
        QTest::newRow("flock refused to one") << true << false;
    }
    void two_runs_into_one_folder()
    {
        QFETCH(bool, refuse_a);
        QFETCH(bool, refuse_b);
        QStringList all;
        for (int k = 0; k < 24; ++k)
            all << QStringLiteral("a%1.png").arg(k, 2, 10, QLatin1Char('0'))
                << QStringLiteral("b%1.png").arg(k, 2, 10, QLatin1Char('0'));
        all.sort();
        const QString out = folder();
        // From the second round on the folder holds an earlier record: each
        // run decides, under the lock, whether the other is already at work.
        for (int round = 0; round < rounds(3); ++round) {
            writer_process a, b;
            a.start({"run", a24_, out, "a"}, refuse_a);
            b.start({"run", b24_, out, "b"}, refuse_b);
            // Both at work before either goes on: neither has ended when the other starts.
            QCOMPARE(a.next_line(), QByteArray("halfway"));
            QCOMPARE(b.next_line(), QByteArray("halfway"));
            a.go_on();
            b.go_on();
            QCOMPARE(a.last_line(), QByteArray("corrected 24 unwritten 0"));
            QCOMPARE(b.last_line(), QByteArray("corrected 24 unwritten 0"));
            QVERIFY2(row_names(result_of(out)) == all, qPrintable(QString("round %1").arg(round)));
            QCOMPARE(hidden_files(out), QStringList{});
        }
        // A run alone starts the file afresh, as before.
        writer_process alone;
        alone.start({"run", b24_, out}, refuse_b);
        QCOMPARE(alone.last_line(), QByteArray("corrected 24 unwritten 0"));
        QCOMPARE(row_names(result_of(out)).size(), 24);
    }

    // A run beside another process settling the folder in a tight loop,
    // one of them refusing flock, round after round: settling takes none of
    // the run's files for left, whatever lock it can take.
    void run_beside_a_settling_loop_data()
    {
        QTest::addColumn<bool>("refuse_settling");
        QTest::addColumn<bool>("refuse_run");
        QTest::newRow("settling with flock, run without") << false << true;
        QTest::newRow("settling without flock, run with") << true << false;
    }
    void run_beside_a_settling_loop()
    {
        QFETCH(bool, refuse_settling);
        QFETCH(bool, refuse_run);
        QStringList all;
        for (int k = 0; k < 24; ++k)
            all << QStringLiteral("a%1.png").arg(k, 2, 10, QLatin1Char('0'));
        for (int round = 0; round < 3; ++round) {
            const QString out = folder(), stop = out + "stop";
            writer_process settling, run;
            settling.start({"settle", result_of(out), stop}, refuse_settling);
            QCOMPARE(settling.next_line(), QByteArray("settling"));
            run.start({"run", a24_, out}, refuse_run);
            QCOMPARE(run.last_line(), QByteArray("corrected 24 unwritten 0"));
            QVERIFY(test_files::write_all(stop, "stop"));
            settling.process.waitForFinished(-1);
            QCOMPARE(row_names(result_of(out)), all);
            QCOMPARE(hidden_files(out), QStringList{});
        }
    }

    // Computers of their own on one share: two of their own host names and
    // a clone with the first one's host name (another machine id). A run at
    // work on one is respected by the others; a change on it holds the
    // lock. Killed both, as a computer that went away: their mark and lock
    // stay respected until they are stale by the folder's clock (the test
    // moves their times back), then are taken over, and a run of the clone
    // writes every row.
    void computers_of_their_own()
    {
        if (!namespaces_work())
            QSKIP("the kernel refuses user, UTS or PID namespaces here");
        const computer lab_a{"lab-a", dir_.filePath("data-a")}, lab_b{"lab-b", dir_.filePath("data-b")},
            clone{"lab-a", dir_.filePath("data-clone")};
        const QString out = folder(), file = result_of(out);
        QStringList all, clone_rows;
        for (int k = 0; k < 24; ++k)
            for (const char *prefix : {"a", "b", "c"})
                all << QStringLiteral("%1%2.png").arg(QLatin1String(prefix)).arg(k, 2, 10, QLatin1Char('0'));
        all.sort();
        for (int k = 0; k < 24; ++k)
            clone_rows << QStringLiteral("c%1.png").arg(k, 2, 10, QLatin1Char('0'));

        writer_process on_a;
        on_a.start({"run", a24_, out, "a"}, true, &lab_a);
        QCOMPARE(on_a.next_line(), QByteArray("halfway"));
        writer_process on_b, on_clone;
        on_b.start({"run", b24_, out}, true, &lab_b);
        on_clone.start({"run", c24_, out}, true, &clone);
        QCOMPARE(on_b.last_line(), QByteArray("corrected 24 unwritten 0"));
        QCOMPARE(on_clone.last_line(), QByteArray("corrected 24 unwritten 0"));
        on_a.go_on();
        QCOMPARE(on_a.last_line(), QByteArray("corrected 24 unwritten 0"));
        QCOMPARE(row_names(file), all);
        QCOMPARE(hidden_files(out), QStringList{});

        // lab-a goes away while its run is at work and a change holds the lock.
        writer_process run_a, change_a;
        run_a.start({"run", a24_, out, "a"}, true, &lab_a);
        QCOMPARE(run_a.next_line(), QByteArray("halfway"));
        change_a.start({"change", file}, true, &lab_a);
        QCOMPARE(change_a.next_line(), QByteArray("held"));
        // The clone, asked before a run there, is told a correction is at
        // work and by whom; this process, another machine, sees the same.
        writer_process asking;
        asking.start({"ask", c24_, out, "-"}, true, &clone);
        QCOMPARE(asking.next_line(),
                 "asked A correction is still writing the result file of this test in the output folder: " +
                     file.toUtf8());
        QVERIFY(asking.next_line().startsWith("It is written by process 1 on lab-a."));
        asking.process.closeWriteChannel();
        asking.process.waitForFinished(-1);
        QVERIFY(result_file_being_written(file));
        QCOMPARE(result_file_holder(file), QString("process 1 on lab-a"));
        run_a.process.kill();
        change_a.process.kill();
        run_a.process.waitForFinished(-1);
        change_a.process.waitForFinished(-1);
        // Gone, but not yet for the stated time: still respected.
        QVERIFY(result_file_being_written(file));
        QCOMPARE(result_file_holder(file), QString("process 1 on lab-a"));
        {
            writer_lock probe;
            QVERIFY(!probe.try_take(result_lock_path(file), true));
        }
        for (const QString &left : hidden_files(out))
            QVERIFY(test_files::age_file(out + left, kStaleSeconds + 60));
        QCOMPARE(result_file_holder(file), QString());
        QVERIFY(!result_file_being_written(file));
        writer_process again;
        again.start({"run", c24_, out}, true, &clone);
        QCOMPARE(again.last_line(), QByteArray("corrected 24 unwritten 0"));
        QCOMPARE(row_names(file), clone_rows);
        QCOMPARE(hidden_files(out), QStringList{});

        // A results window opened while lab-b holds the file says who does,
        // and closes without waiting for it; the change then goes in.
        writer_process change_b;
        change_b.start({"change", file}, true, &lab_b);
        QCOMPARE(change_b.next_line(), QByteArray("held"));
        {
            auto w = open_window(file);
            QVERIFY2(w->windowTitle().contains("the result file is held by process 1 on lab-b"),
                     qPrintable(w->windowTitle()));
            QCOMPARE(w->treeWidget->topLevelItemCount(), 24);
            QVERIFY(w->close());
        }
        change_b.go_on();
        QCOMPARE(change_b.last_line(), QByteArray("changed"));
        QCOMPARE(row_names(file), clone_rows + QStringList{"late.png"});
    }

    // Two programs start a run each into a folder that holds an earlier
    // result file, both answering OK to replacing it, the second while the
    // first is at work or once it ended: every row of both runs is there,
    // for only the earlier record was agreed to be replaced. Asked while a
    // run is at work, a third is told so, and by whom.
    void two_programs_agreeing_to_replace_data()
    {
        QTest::addColumn<bool>("while_at_work");
        QTest::newRow("second while the first is at work") << true;
        QTest::newRow("second once the first ended") << false;
    }
    void two_programs_agreeing_to_replace()
    {
        QFETCH(bool, while_at_work);
        const auto [in, out] = corrected_pair();
        const QString file = result_of(out);
        QStringList all;
        for (int k = 0; k < 24; ++k)
            all << QStringLiteral("a%1.png").arg(k, 2, 10, QLatin1Char('0'))
                << QStringLiteral("b%1.png").arg(k, 2, 10, QLatin1Char('0'));
        all.sort();
        writer_process first, second;
        first.start({"ask", a24_, out, while_at_work ? "a" : "-"}, false);
        second.start({"ask", b24_, out, "-"}, true);
        const QByteArray replace = "asked The output folder already holds a result file of this test: " + file.toUtf8();
        QCOMPARE(first.next_line(), replace);
        first.next_line();
        QCOMPARE(second.next_line(), replace);
        second.next_line();
        first.go_on();
        if (while_at_work) {
            QCOMPARE(first.next_line(), QByteArray("halfway"));
            writer_process third;
            third.start({"ask", b24_, out, "-"}, false);
            QCOMPARE(third.next_line(),
                     "asked A correction is still writing the result file of this test in the output folder: " +
                         file.toUtf8());
            QCOMPARE(third.next_line(), "It is written by process " + QByteArray::number(first.process.processId()) +
                                            " on " + this_host() +
                                            ". Press OK to add the sheets of this correction to it, or Cancel to "
                                            "choose another output folder.");
            third.process.closeWriteChannel();
            third.process.waitForFinished(-1);
            second.go_on();
            QCOMPARE(second.last_line(), QByteArray("corrected 24 unwritten 0"));
            first.go_on();
            QCOMPARE(first.last_line(), QByteArray("corrected 24 unwritten 0"));
        } else {
            QCOMPARE(first.last_line(), QByteArray("corrected 24 unwritten 0"));
            // The record she agreed to replace is gone: she is asked about the one there now.
            second.go_on();
            QCOMPARE(second.next_line(), replace);
            QCOMPARE(second.next_line(), QByteArray("It changed since you were asked. It is the only record of the "
                                                    "earlier correction. Press OK to replace it, or Cancel to choose "
                                                    "another output folder."));
            QCOMPARE(second.last_line(), QByteArray("corrected 24 unwritten 0"));
            all = scan_names({"b"});
        }
        QCOMPARE(row_names(file), all);
        QCOMPARE(hidden_files(out), QStringList{});
    }

    // She agrees to replace the earlier record, and an edit goes into it
    // from elsewhere before the run begins: she is asked again, and what she
    // agrees to then is done (every scan's row once).
    void replace_agreed_to_before_an_edit()
    {
        const auto [in, out] = corrected_pair();
        const QString file = result_of(out);
        const QByteArray replace = "asked The output folder already holds a result file of this test: " + file.toUtf8();
        writer_process run;
        run.start({"ask", b24_, out, "-"}, false);
        QCOMPARE(run.next_line(), replace);
        QVERIFY(!run.next_line().startsWith("It changed"));
        QVERIFY(edit_last_row(file));
        run.go_on();
        QCOMPARE(run.next_line(), replace);
        QVERIFY(run.next_line().startsWith("It changed since you were asked. It is the only record"));
        QCOMPARE(run.last_line(), QByteArray("corrected 24 unwritten 0"));
        QCOMPARE(row_names(file), scan_names({"b"}));
        QCOMPARE(hidden_files(out), QStringList{});
    }

    // A run on a laptop (another computer, no flock) stops half way past the
    // time its mark is judged gone by (its files aged by that time while it
    // is stopped); a colleague is told the file is the only record and
    // replaces it; the laptop goes on: its own rows go back in, and every
    // sheet of both runs has its row once.
    void run_stopped_while_another_replaces()
    {
        if (!namespaces_work())
            QSKIP("the kernel refuses user, UTS or PID namespaces here");
        const computer laptop{"laptop-aula2", dir_.filePath("data-laptop")};
        const auto [in, out] = corrected_pair();
        const QString file = result_of(out);
        writer_process run;
        run.start({"run", a24_, out, "a"}, true, &laptop, true);
        QCOMPARE(run.next_line(), QByteArray("halfway"));
        const qint64 group = run.process.processId();
        QCOMPARE(::kill(pid_t(-group), SIGSTOP), 0);
        const auto go_on = qScopeGuard([group] { ::kill(pid_t(-group), SIGCONT); });
        QTRY_VERIFY(group_stopped(group));
        // Its mark only: the files of its sheets being written stay its own.
        const QStringList marks = QDir(out).entryList({".*.run.*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(marks.size(), 1);
        QVERIFY(test_files::age_file(out + marks[0], kStaleSeconds + 60));

        writer_process colleague;
        colleague.start({"ask", b24_, out, "-"}, true);
        QCOMPARE(colleague.next_line(),
                 "asked The output folder already holds a result file of this test: " + file.toUtf8());
        QVERIFY(colleague.next_line().startsWith("It is the only record"));
        colleague.go_on();
        QCOMPARE(colleague.last_line(), QByteArray("corrected 24 unwritten 0"));
        QCOMPARE(row_names(file), scan_names({"b"}));

        QCOMPARE(::kill(pid_t(-group), SIGCONT), 0);
        run.go_on();
        QCOMPARE(run.last_line(), QByteArray("corrected 24 unwritten 0"));
        QCOMPARE(row_names(file), scan_names({"a", "b"}));
        QCOMPARE(hidden_files(out), QStringList{});
    }

    // An earlier program's lock (held for one change, never stamped) and
    // run mark (stamped once a minute) name no machine, maybe under a cloned
    // computer's host name: respected while fresh by the folder's clock,
    // taken over once older than the stated time of its kind.
    void earlier_programs_lock_and_mark_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("this_host_name");
        QTest::newRow("lock of another host") << ".lock" << false;
        QTest::newRow("lock under this host name") << ".lock" << true;
        QTest::newRow("run mark of another host") << ".run.k2j4" << false;
        QTest::newRow("run mark under this host name") << ".run.k2j4" << true;
    }
    void earlier_programs_lock_and_mark()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, this_host_name);
        const auto [in, out] = corrected_pair();
        const QString file = result_of(out), left = out + ".1234" + kResultFileSuffix + suffix;
        const QByteArray pid = this_host_name ? QByteArray::number(ended_process()) : QByteArray("4242");
        const QByteArray holder = (this_host_name ? this_host() : QByteArray("laptop-aula2")) + ' ' + pid + " 1 abc\n";
        const bool lock = suffix == ".lock";
        // A lock it held for one change only; a mark it stamped once a minute.
        const int stated = lock ? kEarlierLockStaleSeconds : kEarlierStaleSeconds;
        QVERIFY(test_files::write_all(left, holder));
        QVERIFY(make_old(left, stated - 60));
        if (lock) {
            writer_lock probe;
            QVERIFY(!probe.try_take(result_lock_path(file), true));
        } else {
            // A run at work there: the next run adds its rows.
            writer_process run;
            run.start({"run", a24_, out}, true);
            QCOMPARE(run.last_line(), QByteArray("corrected 24 unwritten 0"));
            QStringList kept = QStringList{"s.png", "t.png"} + scan_names({"a"});
            kept.sort();
            QCOMPARE(row_names(file), kept);
        }
        QCOMPARE(read_all(left), holder);

        QVERIFY(make_old(left, stated + 60));
        writer_process run;
        run.start({"run", b24_, out}, true);
        QCOMPARE(run.last_line(), QByteArray("corrected 24 unwritten 0"));
        QCOMPARE(row_names(file), scan_names({"b"}));
        QCOMPARE(hidden_files(out), QStringList{});
    }

    // Whether a run still writes the file, told by its mark whatever lock
    // the one who asks can take: one of this host by its process (ended,
    // or at work however long ago its mark was refreshed), one of another
    // host by its refreshing (a run killed there refreshes it no more).
    void run_marks_data()
    {
        QTest::addColumn<bool>("refuse_flock");
        QTest::newRow("system locks") << false;
        QTest::newRow("flock refused") << true;
    }
    void run_marks()
    {
        QFETCH(bool, refuse_flock);
        std::optional<flock_refused> no_flock;
        if (refuse_flock)
            no_flock.emplace();
        const QString out = folder(), file = result_of(out), mark = out + ".1234" + kResultFileSuffix + ".run.k2j4";
        QVERIFY(write_file_replacing(file, "%YAML:1.0\r\n"));
        const qint64 ended = ended_process();
        QVERIFY(ended > 0);
        const struct {
            const char *what;
            QByteArray holder;
            int age;  // seconds since the mark was refreshed
            bool writing;
        } cases[] = {
            {"another host, just refreshed", "elsewhere.example 4242 1 x\n", 0, true},
            {"another host, refreshed a while ago", "elsewhere.example 4242 1 x\n", 120, true},
            {"another host, not refreshed for an hour", "elsewhere.example 4242 1 x\n", 3600, false},
            // A clone of this computer shares its host name: its process not alive here proves nothing.
            {"this host, its process ended", this_host() + ' ' + QByteArray::number(ended) + " 1 x\n", 0, true},
            {"this host, its process ended, not refreshed for the stated time",
             this_host() + ' ' + QByteArray::number(ended) + " 1 x\n", kEarlierStaleSeconds + 60, false},
        };
        for (const auto &c : cases) {
            QVERIFY(test_files::write_all(mark, c.holder));
            QVERIFY(make_old(mark, c.age));
            QVERIFY2(result_file_being_written(file) == c.writing, c.what);
            QVERIFY2(QFileInfo::exists(mark) == c.writing, c.what);
            QFile::remove(mark);
        }

        // A window asks twice a second: its polls make no file on the share
        // but, at most, one that measures the share's clock.
        QVERIFY(test_files::write_all(mark, "elsewhere.example 4242 1 x\n"));
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0 && ::inotify_add_watch(watch, QFile::encodeName(out).constData(), IN_CREATE) >= 0);
        for (int poll = 0; poll < 4; ++poll)
            QVERIFY(result_file_being_written(file));
        int made = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
            for (char *e = events; e < events + n; e += sizeof(inotify_event) + reinterpret_cast<inotify_event *>(e)->len)
                ++made;
        ::close(watch);
        QVERIFY2(made <= 1, qPrintable(QString::number(made)));
        QFile::remove(mark);

        // A run at work here whose mark looks old.
        writer_process run;
        run.start({"run", a24_, out, "a"}, refuse_flock);
        QCOMPARE(run.next_line(), QByteArray("halfway"));
        const QStringList marks = QDir(out).entryList({".*.run.*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(marks.size(), 1);
        QVERIFY(make_old(out + marks[0], 3600));
        QVERIFY(result_file_being_written(file));
        run.go_on();
        QCOMPARE(run.last_line(), QByteArray("corrected 24 unwritten 0"));
        QVERIFY(!result_file_being_written(file));
        QCOMPARE(hidden_files(out), QStringList{});
    }

    // Combine reads an input as it is under its lock: a change being made
    // there goes into the merge whole, whatever lock each one can take.
    void combine_reads_an_input_under_its_lock_data()
    {
        QTest::addColumn<bool>("refuse_change");
        QTest::addColumn<bool>("refuse_combine");
        QTest::newRow("system locks") << false << false;
        QTest::newRow("flock refused") << true << true;
        QTest::newRow("flock refused to one") << true << false;
    }
    void combine_reads_an_input_under_its_lock()
    {
        QFETCH(bool, refuse_change);
        QFETCH(bool, refuse_combine);
        const auto [in, out] = corrected_pair();
        const QString input = result_of(out), merged = folder() + "5678" + kResultFileSuffix;
        writer_process change, combine;
        change.start({"change", input}, refuse_change);
        QCOMPARE(change.next_line(), QByteArray("held"));
        combine.start({"combine", merged, input}, refuse_combine);
        QCOMPARE(combine.next_line(), QByteArray("combining"));
        change.go_on();
        QCOMPARE(change.last_line(), QByteArray("changed"));
        QCOMPARE(combine.last_line(), QByteArray("merged"));
        QCOMPARE(row_names(merged), (QStringList{"late.png", "s.png", "t.png"}));
        QCOMPARE(hidden_files(out), QStringList{});
    }

    // A re-correction while a window is open on the file, then an edit of
    // another row there: the re-corrected row, image and box file agree, and
    // the edit is in.
    void recorrection_beside_a_window()
    {
        const sheet_files expected = reference(3);
        QVERIFY(!expected.row.isEmpty());
        const auto [in, out] = corrected_pair();
        const QString file = result_of(out);
        auto w = open_window(file);
        QVERIFY(recorrect(in, out, 3));
        QTreeWidgetItem *t = nullptr;
        for (int i = 0; i < w->treeWidget->topLevelItemCount(); ++i)
            if (w->treeWidget->topLevelItem(i)->text(kColumnTestPath).endsWith("t.png_corrected.jpg"))
                t = w->treeWidget->topLevelItem(i);
        QVERIFY(t);
        w->treeWidget->setCurrentItem(t);
        w->checkBox_mod_group->setChecked(true);
        w->lineEdit_mod_group->setText("42");
        w->button_edit_res_apply->click();
        QVERIFY(w->close());
        const sheet_files got = read_sheet(out, "s.png");
        QCOMPARE(got.row, expected.row);
        QCOMPARE(got.image, expected.image);
        QCOMPARE(got.boxes, expected.boxes);
        QCOMPARE(row_of(file, "t.png").split(',').value(5), QByteArray("42"));
        QCOMPARE(row_names(file), (QStringList{"s.png", "t.png"}));
    }

    // Re-corrections, turn by turn of two students, beside another process
    // settling the folder in a tight loop, on a share that refuses flock:
    // after each, the row, the image and the box file are the new sheet's.
    void recorrection_beside_a_settling_loop_without_locks()
    {
        const flock_refused no_flock;
        const sheet_files expected[2] = {reference(3), reference(4)};
        QVERIFY(!expected[0].row.isEmpty() && !expected[1].row.isEmpty());
        const auto [in, out] = corrected_pair();
        const QString stop = dir_.filePath("stop_settling");
        writer_process settling;
        settling.start({"settle", result_of(out), stop}, true);
        QCOMPARE(settling.next_line(), QByteArray("settling"));
        for (int turn = 0; turn < 6; ++turn) {
            QVERIFY(recorrect(in, out, 3 + turn % 2));
            const sheet_files got = read_sheet(out, "s.png");
            QCOMPARE(got.row, expected[turn % 2].row);
            QCOMPARE(got.image, expected[turn % 2].image);
            QCOMPARE(got.boxes, expected[turn % 2].boxes);
        }
        QVERIFY(test_files::write_all(stop, "stop"));
        settling.process.waitForFinished(-1);
        QCOMPARE(row_names(result_of(out)), (QStringList{"s.png", "t.png"}));
        QCOMPARE(hidden_files(out), QStringList{});
    }

    // Where flock is refused, a sheet whose lock file names a holder that
    // may still be at work (another host) is not settled by guess; once its
    // holder is known gone (not stamped for the stated time), it is.
    void settling_leaves_what_a_live_holder_may_hold()
    {
        const flock_refused no_flock;
        const auto [in, out] = corrected_pair();
        const QString fresh = out + ".s.png_corrected.jpg.new", lock = out + ".s.png_corrected.lock";
        QVERIFY(test_files::write_all(fresh, "half done"));
        QVERIFY(test_files::write_all(lock, "elsewhere.example 4242 1 x\n"));
        settle_sheet_commits(result_of(out));
        QCOMPARE(read_all(fresh), QByteArray("half done"));

        QVERIFY(make_old(lock, kEarlierStaleSeconds + 60));
        settle_sheet_commits(result_of(out));
        QCOMPARE(hidden_files(out), QStringList{});
        QCOMPARE(row_names(result_of(out)), (QStringList{"s.png", "t.png"}));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestSharedResultFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_shared_result_file.moc"
