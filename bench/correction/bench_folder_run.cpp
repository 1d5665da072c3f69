// Headless exam folder runs over simulated scans (300 dpi unless given), each
// in a fresh process on a fresh folder: 50 and 200 sheets, on one worker and
// on one per core.
// Prints per sheet the CPU time and the wall time, the peak memory, and the
// time to decode the same scans in colour, with the ratios between them, and
// the CPU time per megapixel of scan, to set resolutions side by side.
//
//   bench_correction_folder_run [DPI]        the whole table
//   bench_correction_folder_run --run IN N W [OUT]  one run of N sheets of IN on W workers
//                                            (its files kept in OUT when given, to compare runs)
//   bench_correction_folder_run --scans DIR N [DPI] [png]  N scans into DIR, to profile a run on
//                                            (as PNG files, for the loader of other formats)
#include "app/image_helpers.h"
#include "app/opencv_codecs.h"
#include "correction/folder_run.h"
#include "tests/correction/correction_fixture.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <sys/resource.h>

namespace {
constexpr int kDistinctScans = 25;
constexpr int kQuestions = 40;

double cpu_seconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The process's own peak: the C library's maximum resident size carries the
// parent's across the exec, this one starts afresh with the program.
double peak_mib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

test_fixture bench_exam() { return make_exam_fixture("1234", kQuestions, 5); }

// kDistinctScans sheets, each with its own marks and skew.
void write_scans(const QString &folder, int dpi)
{
    const test_fixture exam = bench_exam();
    for (int k = 0; k < kDistinctScans; ++k) {
        student_sheet s;
        s.id = {1, 2, 3, 4, 5, 6, k / 10, k % 10};
        s.code = {k % 2};
        s.group = {0, k % 10};
        for (int q = 0; q < kQuestions; ++q)
            s.marks.push_back({(q + k) % 5});
        scan_sim::scan_options o;
        o.seed = unsigned(k + 1);
        o.angle_degrees = 0.1 * (k % 7) - 0.3;
        o.upside_down = k % 10 == 9;
        write_scan(exam.scan(s, dpi, o), folder + QString("distinct_%1.jpg").arg(k, 2, 10, QChar('0')));
    }
}

// The distinct scans again as PNG files, their decoded pixels.
void write_png_scans(const QString &folder)
{
    for (int k = 0; k < kDistinctScans; ++k) {
        const QString name = folder + QString("distinct_%1.").arg(k, 2, 10, QChar('0'));
        write_image_replacing(codecs_imread(QFile::encodeName(name + "jpg").toStdString(), cv::IMREAD_COLOR),
                              name + "png");
    }
}

// `sheets` scans in `folder`, copies of the distinct ones.
void fill_folder(const QString &distinct, const QString &folder, int sheets, const QString &suffix = "jpg")
{
    QDir().mkpath(folder);
    for (int k = 0; k < sheets; ++k)
        QFile::copy(distinct + QString("distinct_%1.").arg(k % kDistinctScans, 2, 10, QChar('0')) + suffix,
                    folder + QString("s%1.").arg(k, 3, 10, QChar('0')) + suffix);
}

// One run in this process, into `kept` when given; prints "cpu wall peak corrected".
int run_once(const QString &input, int workers, const QString &kept = QString())
{
    const test_fixture exam = bench_exam();
    QTemporaryDir out;
    const QString output = kept.isEmpty() ? out.path() + "/" : as_folder(kept);
    if (!kept.isEmpty() && !QDir().mkpath(output)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(output));
        return 1;
    }
    SilentProgress progress;
    const double cpu0 = cpu_seconds();
    QElapsedTimer wall;
    wall.start();
    const folder_run_outcome o = run_exam_folder(input, exam.exam, output, progress, nullptr, workers);
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    std::printf("%.4f %.4f %.1f %d\n", cpu_seconds() - cpu0, seconds, peak_mib(), o.i32_corrected_count);
    return o.i32_corrected_count > 0 ? 0 : 1;
}

// CPU seconds a sheet to decode the distinct scans in colour, one thread,
// and their megapixels each.
double colour_decode_seconds(const QString &distinct, double &megapixels)
{
    const double cpu0 = cpu_seconds();
    int decoded = 0;
    for (int round = 0; round < 2; ++round)
        for (int k = 0; k < kDistinctScans; ++k) {
            const QString path = distinct + QString("distinct_%1.jpg").arg(k, 2, 10, QChar('0'));
            const cv::Mat scan = codecs_imread(QFile::encodeName(path).toStdString(), cv::IMREAD_COLOR);
            decoded += scan.empty() ? 0 : 1;
            megapixels = double(scan.total()) / 1e6;
        }
    return (cpu_seconds() - cpu0) / std::max(1, decoded);
}

struct figures {
    double cpu = 0, wall = 0, peak = 0;
    int corrected = 0;
};

bool run_child(const QString &input, int sheets, int workers, figures &f)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--run"), input, QString::number(sheets), QString::number(workers)});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return false;
    const QList<QByteArray> v = p.readAllStandardOutput().trimmed().split(' ');
    if (v.size() != 4)
        return false;
    f = {v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toInt()};
    return f.corrected == sheets;
}
}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if ((args.size() == 5 || args.size() == 6) && args[1] == "--run")
        return run_once(as_folder(args[2]), args[4].toInt(), args.value(5));
    if (args.size() >= 4 && args.size() <= 6 && args[1] == "--scans") {
        QTemporaryDir distinct;
        const bool png = args.last() == "png";
        write_scans(distinct.path() + "/", args.size() >= 5 && args[4] != "png" ? args[4].toInt() : 300);
        if (png)
            write_png_scans(distinct.path() + "/");
        fill_folder(distinct.path() + "/", as_folder(args[2]), args[3].toInt(), png ? "png" : "jpg");
        return 0;
    }

    const int dpi = args.size() == 2 ? args[1].toInt() : 300;
    if (dpi < 100 || dpi > 600) {
        std::fprintf(stderr, "a resolution from 100 to 600 dpi\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString distinct = dir.filePath("distinct/");
    QDir().mkpath(distinct);
    write_scans(distinct, dpi);
    double megapixels = 0;
    const double decode = colour_decode_seconds(distinct, megapixels);
    const int cores = QThread::idealThreadCount();
    std::printf("cores %d; colour decode of a %d-dpi scan (%.1f Mpixel): %.1f ms CPU\n\n", cores, dpi, megapixels,
                decode * 1e3);
    std::printf("%7s %8s %13s %14s %9s %13s %16s %12s\n", "sheets", "workers", "CPU/sheet ms", "wall/sheet ms",
                "peak MiB", "CPU/decode", "wall/(CPU/N)", "CPU ms/Mpx");
    for (int sheets : {50, 200}) {
        for (int workers : {1, cores}) {
            // A fresh folder each run: a run narrows a scan too wide on disk.
            const QString input = dir.filePath(QString("in%1_%2/").arg(sheets).arg(workers));
            fill_folder(distinct, input, sheets);
            figures f;
            if (!run_child(input, sheets, workers, f)) {
                std::printf("%7d %8d   run failed\n", sheets, workers);
                return 1;
            }
            const double cpu = f.cpu / sheets, wall = f.wall / sheets;
            std::printf("%7d %8d %13.1f %14.1f %9.0f %13.2f %16.2f %12.1f\n", sheets, workers, cpu * 1e3, wall * 1e3,
                        f.peak, cpu / decode, wall / (cpu / workers), cpu * 1e3 / megapixels);
            std::fflush(stdout);
            QDir(input).removeRecursively();
        }
    }
    return 0;
}
