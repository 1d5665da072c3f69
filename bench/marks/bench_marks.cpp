// A 300-dpi A4 scan in the manual marks editor: the pixel work of loading
// and saving it (margin trim, white border, burning marks, the cut written
// back) apart from decoding and encoding the file, and the whole window
// opening on the scan and saving it. And the window as a teacher opens it:
// from the main window with no scan, and on a scan, shown and painted.
#include "app/image_helpers.h"
#include "bench/window_opening.h"
#include "marks/core/mark_shapes.h"
#include "marks/core/working_image.h"
#include "marks/manual_marks_detector.h"
#include "tests/correction/correction_fixture.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// One simulated sheet kept as PNG, as JPEG and decoded in memory, so the benchmarks all work on
// the same page. The folder is the first member: it exists before the paths are made and outlives
// them.
struct scan_files {
    QTemporaryDir dir;
    QString png, jpg;
    QImage scan;
    scan_files()
    {
        const test_fixture exam = make_exam_fixture("1234", 40, 5);
        student_sheet s;
        s.id = {1, 2, 3, 4, 5, 6, 7, 8};
        // Question q is marked at option q % 5, so 40 questions use each of the five options eight
        // times.
        for (int q = 0; q < 40; ++q)
            s.marks.push_back({q % 5});
        const cv::Mat image = exam.scan(s, 300, scan_sim::scan_options());
        png = dir.filePath("scan.png");
        jpg = dir.filePath("scan.jpg");
        write_scan(image, png);
        write_scan(image, jpg);
        // Read back from the lossless file, so the pixel benchmarks get the image as loading
        // delivers it, without JPEG losses.
        scan = QImage(png);
    }
};

scan_files &files()
{
    // Built on the first call and shared until the program ends, when the temporary folder goes
    // with it.
    static scan_files f;
    return f;
}

// The marks a teacher paints on one sheet: four corners and a column of answers.
std::vector<burnt_mark> painted_marks(const working_geometry &g)
{
    std::vector<burnt_mark> marks;
    const int s = g.size_mark;
    // The centres lie one offset in from each edge of the padded image. With a size of 20 and a
    // centre at (100, 100), the square runs from 80 to 120 both ways.
    for (const QPointF &c : {QPointF(g.offset_x, g.offset_y), QPointF(g.width - g.offset_x, g.offset_y),
                             QPointF(g.offset_x, g.height - g.offset_y), QPointF(g.width - g.offset_x, g.height - g.offset_y)})
        marks.push_back({true, QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s)});
    // Rows are 60 pixels apart, from y = 800 to 800 + 60 * 39 = 3140, which stays inside the 3508
    // pixels of an A4 page at 300 dpi. The flag is false here and true for the corners.
    for (int k = 0; k < 40; ++k)
        marks.push_back({false, QRectF(g.width / 2.0 - s, 800 + 60 * k - 0.5 * s, 2 * s, s)});
    return marks;
}

void BM_decode(benchmark::State &state)
{
    // Argument 0 takes the PNG and 1 the JPEG. Calling files() here also keeps the making of the
    // scans out of the loop.
    const QString path = state.range(0) ? files().jpg : files().png;
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage(path));
}
BENCHMARK(BM_decode)->Arg(0)->Arg(1)->ArgNames({"jpeg"})->Unit(benchmark::kMillisecond);

void BM_trim(benchmark::State &state)
{
    for (auto _ : state) {
        // The copy shares its pixels until written to, so the stored scan stays untrimmed and each
        // round starts from the same image.
        QImage image = files().scan;
        trim_white_margins(image);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_trim)->Unit(benchmark::kMillisecond);

void BM_border(benchmark::State &state)
{
    const working_geometry g = working_geometry_for(files().scan.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(padded_image(files().scan, g.offset_x, g.offset_y));
}
BENCHMARK(BM_border)->Unit(benchmark::kMillisecond);

void BM_burn(benchmark::State &state)
{
    const working_geometry g = working_geometry_for(files().scan.size());
    const QImage padded = padded_image(files().scan, g.offset_x, g.offset_y);
    const std::vector<burnt_mark> marks = painted_marks(g);
    for (auto _ : state) {
        state.PauseTiming();
        // Burning changes the image in place, so each round needs a fresh one. copy() duplicates
        // the pixels at once; a plain assignment would put that off until the first write, inside
        // the timed stretch.
        QImage working = padded.copy();
        state.ResumeTiming();
        burn_marks(working, marks);
        benchmark::DoNotOptimize(working);
    }
}
BENCHMARK(BM_burn)->Unit(benchmark::kMillisecond);

void BM_crop(benchmark::State &state)
{
    const working_geometry g = working_geometry_for(files().scan.size());
    QImage padded = padded_image(files().scan, g.offset_x, g.offset_y);
    // The marks are burnt once, before the loop, so only the cut back to the scan is measured.
    burn_marks(padded, painted_marks(g));
    for (auto _ : state) {
        // A new image each round, so no round can reuse the memory of the last.
        QImage out;
        crop_padded_image(files().scan, padded, out, g.offset_x, g.offset_y);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_crop)->Unit(benchmark::kMillisecond);

void BM_encode(benchmark::State &state)
{
    const QString path = state.range(0) ? files().dir.filePath("out.jpg") : files().dir.filePath("out.png");
    // The path stays the same, so from the second round on a file is already there to be replaced.
    for (auto _ : state)
        benchmark::DoNotOptimize(save_qimage_replacing(files().scan, path));
}
BENCHMARK(BM_encode)->Arg(0)->Arg(1)->ArgNames({"jpeg"})->Unit(benchmark::kMillisecond);

// The window opened on the scan (decoding included) and saved over it.
void BM_editor_open_and_save(benchmark::State &state)
{
    const QString path = files().dir.filePath(state.range(0) ? "editor.jpg" : "editor.png");
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy does not overwrite, so the old file has to go first. Starting from the
        // original each time matters because save_image() writes over it; otherwise a JPEG would
        // be encoded again and again from its own output.
        QFile::remove(path);
        QFile::copy(state.range(0) ? files().jpg : files().png, path);
        state.ResumeTiming();
        // This editor is a local, so its destruction falls inside the measured time, unlike in the
        // two window benchmarks below.
        manual_marks_detector editor(path, {}, {}, {}, nullptr);
        editor.save_image();
    }
}
BENCHMARK(BM_editor_open_and_save)->Arg(0)->Arg(1)->ArgNames({"jpeg"})->Unit(benchmark::kMillisecond);

void BM_open_from_main_window(benchmark::State &state)
{
    QWidget main_window;
    for (auto _ : state) {
        // Allocated so that the delete can sit between PauseTiming and ResumeTiming, which leaves
        // only building and showing on the clock.
        auto *editor = new manual_marks_detector(&main_window);
        show_as_opened(editor, true);
        state.PauseTiming();
        delete editor;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_open_from_main_window)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_open_on_scan(benchmark::State &state)
{
    const QString scan = state.range(0) ? files().jpg : files().png;
    for (auto _ : state) {
        // The file is decoded again in each round, so the PNG and JPEG results differ by their
        // decoding too.
        auto *editor = new manual_marks_detector(scan, {}, {}, {}, nullptr);
        show_as_opened(editor, false);
        state.PauseTiming();
        delete editor;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_open_on_scan)->Arg(0)->Arg(1)->ArgNames({"jpeg"})->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

int main(int argc, char **argv)
{
    // Must precede QApplication, whose platform and screens are settled during its construction.
    const laptop_screen screen;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
