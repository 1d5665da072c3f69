// A headless exam folder run over 50 simulated 300-dpi scans: sheets per
// second and the share of the time spent decoding, recognising and writing.
#include "app/image_helpers.h"
#include "correction/folder_run.h"
#include "correction/sheet_engine.h"
#include "tests/correction/correction_fixture.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {
using clock_type = std::chrono::steady_clock;

// Times every recognition step of the engine it wraps.
class timed_engine : public sheet_engine {
public:
    explicit timed_engine(std::unique_ptr<sheet_engine> inner) : inner_(std::move(inner)) {}
    double seconds = 0;
    bool draw_exam_sheet(correction_run_state &s) override { return inner_->draw_exam_sheet(s); }
    bool draw_encuesta_sheet(correction_run_state &s, const struct_plantilla_texts &t) override
    {
        return inner_->draw_encuesta_sheet(s, t);
    }
    int align(cv::Mat &scan, correction_run_state &s, std::vector<cv::Point> &p) override
    {
        return timed([&] { return inner_->align(scan, s, p); });
    }
    void correct_distortion(correction_run_state &s, int boxes) override
    {
        timed([&] { inner_->correct_distortion(s, boxes); return 0; });
    }
    int read_exam(correction_run_state &s, sheet_readout &r) override
    {
        return timed([&] { return inner_->read_exam(s, r); });
    }
    int read_encuesta(correction_run_state &s, sheet_readout &r) override
    {
        return timed([&] { return inner_->read_encuesta(s, r); });
    }

private:
    template <typename F>
    int timed(F f)
    {
        const auto t0 = clock_type::now();
        const int r = f();
        seconds += std::chrono::duration<double>(clock_type::now() - t0).count();
        return r;
    }
    std::unique_ptr<sheet_engine> inner_;
};

struct scan_folder {
    QTemporaryDir dir;
    QString in;
    test_fixture exam = make_exam_fixture("1234", 40, 5);
    scan_folder()
    {
        in = dir.filePath("in/");
        QDir().mkpath(in);
        for (int k = 0; k < 5; ++k) {
            student_sheet s;
            s.id = {1, 2, 3, 4, 5, 6, 7, k};
            s.code = {k % 2};
            s.group = {0, k};
            for (int q = 0; q < 40; ++q)
                s.marks.push_back({(q + k) % 5});
            scan_sim::scan_options o;
            o.seed = unsigned(k + 1);
            o.angle_degrees = 0.3 * (k - 2);
            const QString first = in + QString("s%1_00.jpg").arg(k);
            write_scan(exam.scan(s, 300, o), first);
            for (int copy = 1; copy < 10; ++copy)
                QFile::copy(first, in + QString("s%1_%2.jpg").arg(k).arg(copy, 2, 10, QChar('0')));
        }
    }
};

void BM_exam_folder_run_300dpi(benchmark::State &state)
{
    static scan_folder folder;
    const QStringList names = QDir(folder.in).entryList(QDir::Files);
    double decode = 0, recognition = 0, total = 0;
    qint64 sheets = 0;
    for (auto _ : state) {
        QTemporaryDir out;
        timed_engine engine(make_recognition_engine());
        SilentProgress progress;
        const auto t0 = clock_type::now();
        const folder_run_outcome o = run_exam_folder(folder.in, folder.exam.exam, out.path() + "/", progress, &engine);
        total += std::chrono::duration<double>(clock_type::now() - t0).count();
        recognition += engine.seconds;
        sheets += o.i32_corrected_count;
        // The run decodes every scan once; the same decoding, timed alone.
        const auto d0 = clock_type::now();
        for (const QString &n : names)
            benchmark::DoNotOptimize(load_image_bgr(folder.in + n));
        decode += std::chrono::duration<double>(clock_type::now() - d0).count();
    }
    state.counters["sheets_per_second"] = benchmark::Counter(double(sheets) / total);
    state.counters["share_decode"] = decode / total;
    state.counters["share_recognition"] = recognition / total;
    state.counters["share_writing_and_rest"] = (total - decode - recognition) / total;
    state.counters["sheets"] = benchmark::Counter(double(sheets), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_exam_folder_run_300dpi)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
