// What a teacher sees of a run in another process of the program (the
// first computer's, she on the second): a results window open on the file
// the run replaces reads it again, a pending edit staying on its pupil, and
// never writes its stale scoring over the run's, even when she applies an
// edit before the window has heard of the replacement; the question about a
// file that run is still writing closes when it ends.
#include "app/core/globals.h"
#include "correction/correction_progress.h"
#include "correction/correction_runs.h"
#include "correction/folder_run.h"
#include "correction/result_file.h"
#include "results/correction_results.h"
#include "tests/correction/correction_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/test_files.h"
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {
using test_files::read_all;
using test_files::result_rows;
const int kDpi = 150;

QByteArray row_of(const QString &file, const QByteArray &name)
{
    for (const QByteArray &row : result_rows(file))
        if (row.split(',').value(2) == name)
            return row;
    return QByteArray();
}

// The Mark cell of each scan the window shows, by the scan's name.
QMap<QString, QString> marks_shown(const correction_results &w)
{
    QMap<QString, QString> marks;
    for (int i = 0; i < w.treeWidget->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = w.treeWidget->topLevelItem(i);
        marks.insert(item->text(kColumnTestPath).section('/', -1), item->text(kColumnMark));
    }
    return marks;
}
}  // namespace

class TestReplacedResultFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    test_fixture exam_ = make_exam_fixture("1234", 10, 4);
    QString first_, second_, six_;
    int folders_ = 0;

    QString folder()
    {
        const QString f = dir_.filePath(QStringLiteral("f%1/").arg(++folders_));
        QDir().mkpath(f);
        return f;
    }
    std::unique_ptr<correction_results> open_window(const QString &file)
    {
        std::vector<permutations_answers> versions{{0, 1, 2, std::vector<char>(10, 'A')}};
        return std::make_unique<correction_results>(versions, file, exam_.exam, std::vector<struct_student>{}, 1,
                                                    nullptr);
    }
    // The run of `in` into `out` by another process of the program, asked
    // first and agreeing to replace the file there; back once it ended.
    static void run_elsewhere(const QString &in, const QString &out)
    {
        QProcess run;
        end_with_test(run);
        run.start(QStringLiteral(ZORVIK_RESULT_FILE_WRITER), {"ask", in, out, "-"});
        QVERIFY(run.waitForStarted());
        run.write("go\n");
        QVERIFY(run.waitForFinished(-1));
        const QByteArray said = run.readAllStandardOutput();
        QVERIFY2(said.contains("asked The output folder already holds a result file"), said.constData());
        QVERIFY2(said.contains("corrected 3 unwritten 0"), said.constData());
    }

private slots:
    void initTestCase()
    {
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
        // The same three scan names, other pupils' answers the second time.
        first_ = folder();
        second_ = folder();
        for (int k = 0; k < 3; ++k) {
            const QString name = QStringLiteral("s%1.png").arg(k);
            QVERIFY(write_scan(exam_.scan(numbered_student(k), kDpi, seeded_scan(unsigned(k))), first_ + name));
            QVERIFY(write_scan(exam_.scan(numbered_student(k + 5), kDpi, seeded_scan(unsigned(k + 9))),
                               second_ + name));
        }
        // Six scans: a run stopped after the first three still has work to do.
        six_ = folder();
        for (int k = 0; k < 3; ++k) {
            QVERIFY(QFile::copy(first_ + QStringLiteral("s%1.png").arg(k), six_ + QStringLiteral("s%1.png").arg(k)));
            QVERIFY(QFile::copy(second_ + QStringLiteral("s%1.png").arg(k), six_ + QStringLiteral("t%1.png").arg(k)));
        }
    }

    // The window scores a wrong answer 0.25 (applied, in the file); another
    // program's run replaces the file with its own scoring (0.3333) and other
    // answers. Waiting, the window reads it again; applying an edit at once,
    // it writes the edit into the run's file and takes the run's scoring. A
    // code typed for s1.png and not applied stays on her row either way, and
    // a pass text typed and not applied stays typed (written with the edit).
    void window_on_a_file_another_run_replaced_data()
    {
        QTest::addColumn<bool>("apply_at_once");
        QTest::newRow("the window waits") << false;
        QTest::newRow("an edit applied before the window heard of it") << true;
    }
    void window_on_a_file_another_run_replaced()
    {
        QFETCH(bool, apply_at_once);
        const QString out = folder(), file = out + "1234" + kResultFileSuffix;
        SilentProgress progress;
        QCOMPARE(int(run_exam_folder(first_, exam_.exam, out, progress, nullptr, 1).end), int(run_end::corrected));
        test_files::answered_boxes boxes;
        auto w = open_window(file);
        w->spin_box_wrong->setValue(0.25);
        w->apply_new_style_threshold();
        QVERIFY(read_all(file).contains("WRONG_SCORE:0.25\r\n"));
        QTreeWidgetItem *hers = w->treeWidget->findItems("s1.png", Qt::MatchEndsWith, kColumnTestPath).value(0);
        QVERIFY(!hers);  // the path ends in "_corrected.jpg"
        for (int i = 0; i < w->treeWidget->topLevelItemCount(); ++i)
            if (w->treeWidget->topLevelItem(i)->text(kColumnTestPath).endsWith("/s1.png_corrected.jpg"))
                hers = w->treeWidget->topLevelItem(i);
        QVERIFY(hers);
        w->treeWidget->setCurrentItem(hers);
        w->checkBox_mod_code->setChecked(true);
        w->lineEdit_mod_code->setText("7");
        // A setting typed here and not applied: hers, over the run's.
        w->lineEdit_approved->setText("Apte");
        const QMap<QString, QString> before = marks_shown(*w);

        run_elsewhere(second_, out);
        const QByteArray run_wrote = read_all(file);
        QVERIFY(run_wrote.contains("WRONG_SCORE:0.3333\r\n"));
        if (apply_at_once) {
            w->button_edit_res_apply->click();
            QCOMPARE(row_of(file, "s1.png").split(',').value(4), QByteArray("7"));
            for (const QByteArray &name : {QByteArray("s0.png"), QByteArray("s2.png")})
                QVERIFY(run_wrote.contains(row_of(file, name)));
        }
        // The run's scoring, in the file and on the window; the marks of the run's answers.
        QTRY_COMPARE(w->spin_box_wrong->value(), 0.3333);
        QVERIFY(read_all(file).contains("WRONG_SCORE:0.3333\r\n"));
        QVERIFY(!read_all(file).contains("WRONG_SCORE:0.25"));
        QVERIFY(marks_shown(*w) != before);
        QCOMPARE(w->treeWidget->topLevelItemCount(), 3);
        QTreeWidgetItem *current = w->treeWidget->currentItem();
        QVERIFY(current && current->text(kColumnTestPath).endsWith("/s1.png_corrected.jpg"));
        QCOMPARE(current->text(kColumnCode), QString(apply_at_once ? "7" : row_of(file, "s1.png").split(',').value(4)));
        if (!apply_at_once) {
            QVERIFY(w->checkBox_mod_code->isChecked());
            QCOMPARE(w->lineEdit_mod_code->text(), QString("7"));
            // Read again, the window wrote nothing.
            QCOMPARE(read_all(file), run_wrote);
        }
        QCOMPARE(w->lineEdit_approved->text(), QString("Apte"));
        QCOMPARE(read_all(file).contains("TEXT_APPROVED:Apte\r\n"), apply_at_once);
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(w->close());
        // A window opened afresh on the file shows what this one showed.
        const QMap<QString, QString> shown = marks_shown(*w);
        auto fresh = open_window(file);
        QCOMPARE(marks_shown(*fresh), shown);
        QVERIFY(fresh->close());
    }

    // Asked while the other program's run writes the file, she does not
    // answer; the run ends: the question closes by itself, and the file it
    // left is asked about as the record it now is (here refused).
    void question_about_a_run_closes_when_it_ends()
    {
        const QString out = folder();
        QProcess run;
        end_with_test(run);
        run.start(QStringLiteral(ZORVIK_RESULT_FILE_WRITER), {"run", six_, out, "s"});
        QVERIFY(run.waitForStarted());
        while (!run.canReadLine())
            QVERIFY2(run.waitForReadyRead(-1), run.readAllStandardError().constData());
        QCOMPARE(run.readLine().trimmed(), QByteArray("halfway"));

        QStringList asked;
        QPointer<QMessageBox> seen;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == seen)
                return;
            seen = box;
            asked << box->text();
            if (asked.size() == 1)
                run.write("go\n");  // the run ends while the question is up
            else
                box->button(QMessageBox::Cancel)->click();
        });
        poll.start(20);
        std::optional<QByteArray> agreed;
        QVERIFY(!ask_result_replacing(second_, out, exam_.exam.QS_code_in, agreed));
        // Its end may have been heard while the question was up.
        QVERIFY(run.state() == QProcess::NotRunning || run.waitForFinished(-1));
        QVERIFY(run.readAll().contains("corrected 6 unwritten 0"));
        const QString file = out + "1234" + kResultFileSuffix;
        QCOMPARE(asked, (QStringList{"A correction is still writing the result file of this test in the output "
                                     "folder: " + file,
                                     "The output folder already holds a result file of this test: " + file}));
    }
};

QTEST_MAIN(TestReplacedResultFile)
#include "test_replaced_result_file.moc"
