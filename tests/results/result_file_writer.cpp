// Another process of this program beside a test: a folder run into a shared
// output folder, or a loop settling one. Roles:
//   run IN OUT [PREFIX]  corrects IN into OUT on one worker; with PREFIX it
//                        prints "halfway" once the result file holds 3 rows
//                        of scans named PREFIX..., and goes on after a line
//                        on its standard input. Prints "corrected N unwritten M".
//   settle FILE STOP     settles FILE's folder again and again until STOP
//                        exists; prints "settling" after the first time.
//   change FILE          under FILE's lock, prints "held", waits for a line
//                        on its standard input, then adds a row of a scan
//                        late.png (its last row renamed); prints "changed".
//   combine OUT IN       prints "combining", merges IN into OUT, prints
//                        "merged" or why not.
//   ask IN OUT PREFIX    asks, as a teacher starting the run would be asked,
//                        what may become of the result file there, answers
//                        OK, prints "asked" with the question ("asked -" when
//                        none) and its informative text on the next line,
//                        waits for a line on its standard input, then runs as
//                        "run" does with what she agreed to (PREFIX "-": no
//                        stop half way); asked again, prints it the same way.
// ZORVIK_REFUSE_FLOCK in its environment: a share that refuses flock.
#include "app/message_box.h"
#include "correction/correction_progress.h"
#include "correction/correction_runs.h"
#include "correction/folder_run.h"
#include "correction/result_file_change.h"
#include "results/result_merge.h"
#include "correction/sheet_commit.h"
#include "tests/correction/correction_fixture.h"
#include "tests/support/test_files.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
// The test's exam: 10 questions of 4 answers, code 1234.
const test_fixture &exam()
{
    static const test_fixture fixture = make_exam_fixture("1234", 10, 4);
    return fixture;
}

class gated_progress : public CorrectionProgress {
public:
    gated_progress(const QString &result_file, const QByteArray &prefix) : file_(result_file), prefix_(prefix) {}
    void set_range(int) override {}
    void set_value(int) override {}
    void process_events() override
    {
        if (prefix_.isEmpty() || passed_)
            return;
        int own = 0;
        for (const QByteArray &row : test_files::result_rows(file_))
            own += row.split(',').value(2).startsWith(prefix_) ? 1 : 0;
        if (own < 3)
            return;
        passed_ = true;
        std::printf("halfway\n");
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            return;
    }
    bool was_canceled() const override { return false; }

private:
    QString file_;
    QByteArray prefix_;
    bool passed_ = false;
};
}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == "run") {
        const QString out = as_folder(args[3]);
        gated_progress progress(result_file_path(out, exam().exam.QS_code_in), args.value(4).toLatin1());
        const folder_run_outcome o = run_exam_folder(args[2], exam().exam, out, progress, nullptr, 1);
        std::printf("corrected %d unwritten %d\n", int(o.i32_corrected_count), int(o.vec_unwritten.size()));
        return 0;
    }
    if (args.size() >= 5 && args[1] == "ask") {
        const QString out = as_folder(args[3]);
        bool asked = false;
        set_message_hook([&](const MessageRequest &r) {
            asked = true;
            std::printf("asked %s\n%s\n", qPrintable(r.text), qPrintable(QString(r.informative).replace('\n', ' ')));
            std::fflush(stdout);
            return int(QMessageBox::Ok);
        });
        bool first = true;
        const std::optional<folder_run_outcome> o =
            run_as_agreed(args[2], out, exam().exam.QS_code_in, [&](const std::optional<QByteArray> &agreed) {
                if (std::exchange(first, false)) {
                    if (!asked)
                        std::printf("asked -\n\n");
                    std::fflush(stdout);
                    char line[16];
                    if (!std::fgets(line, sizeof line, stdin))
                        std::exit(1);
                }
                // "-": not stopped half way.
                gated_progress progress(result_file_path(out, exam().exam.QS_code_in),
                                        args[4] == "-" ? QByteArray() : args[4].toLatin1());
                return run_exam_folder(args[2], exam().exam, out, progress, nullptr, 1, agreed);
            });
        set_message_hook(nullptr);
        if (!o) {
            std::printf("asked no\n");
            return 0;
        }
        std::printf("corrected %d unwritten %d\n", int(o->i32_corrected_count), int(o->vec_unwritten.size()));
        return 0;
    }
    if (args.size() >= 4 && args[1] == "settle") {
        for (bool first = true; !QFile::exists(args[3]); first = false) {
            settle_sheet_commits(args[2]);
            if (first) {
                std::printf("settling\n");
                std::fflush(stdout);
            }
        }
        return 0;
    }
    if (args.size() >= 3 && args[1] == "change") {
        const bool changed = change_result_file(args[2], [](QByteArray &content, QString *) {
            std::printf("held\n");
            std::fflush(stdout);
            char line[16];
            if (!std::fgets(line, sizeof line, stdin))
                return false;
            QList<QByteArray> cells = content.trimmed().split('\n').last().trimmed().split(',');
            cells[2] = "late.png";
            content += cells.join(',') + "\r\n";
            return true;
        }, nullptr, nullptr, result_look::never);
        std::printf("%s\n", changed ? "changed" : "not changed");
        return 0;
    }
    if (args.size() >= 4 && args[1] == "combine") {
        std::printf("combining\n");
        std::fflush(stdout);
        const merge_outcome o = merge_result_files(
            {{args[3], QFileInfo(args[3]).absolutePath() + '/', true}}, args[2], QFileInfo(args[2]).absolutePath() + '/');
        std::printf("%s\n", o.result == merge_outcome::merged ? "merged" : qPrintable(o.message));
        return 0;
    }
    std::fprintf(stderr, "usage: result_file_writer run IN OUT [PREFIX] | settle FILE STOP | change FILE | "
                         "combine OUT IN | ask IN OUT PREFIX\n");
    return 2;
}
