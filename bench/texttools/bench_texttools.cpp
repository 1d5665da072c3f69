// The image editor's filters and rotation on a 3000 x 3000 picture, which run
// in the GUI thread under the wait cursor, and one view of the symbol grid.
#include "texttools/character_widget.h"
#include "texttools/image_filters.h"
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {
const QImage &picture()
{
    static const QImage image = [] {
        QImage img(3000, 3000, QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
        }
        return img;
    }();
    return image;
}
}  // namespace

static void BM_grey_scale(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(grey_scale(picture()));
}
BENCHMARK(BM_grey_scale)->Unit(benchmark::kMillisecond);

static void BM_rgb_swapped(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rgb_swapped(picture()));
}
BENCHMARK(BM_rgb_swapped)->Unit(benchmark::kMillisecond);

static void BM_invert_pixels(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(invert_pixels(picture()));
}
BENCHMARK(BM_invert_pixels)->Unit(benchmark::kMillisecond);

static void BM_colorize_sepia(benchmark::State &state)
{
    const QColor sepia = named_filter_colour(QStringLiteral("sepia"));
    for (auto _ : state)
        benchmark::DoNotOptimize(colorize(picture(), sepia));
}
BENCHMARK(BM_colorize_sepia)->Unit(benchmark::kMillisecond);

static void BM_rotate_30(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rotated_square(picture(), 30));
}
BENCHMARK(BM_rotate_30)->Unit(benchmark::kMillisecond);

// What the scroll area exposes of the grid: one view of 640 x 560 pixels, at
// the top and in the middle of the repertoire.
static void BM_symbol_grid_view(benchmark::State &state)
{
    CharacterWidget grid;
    grid.resize(grid.sizeHint());
    QPixmap target(grid.size().width(), 560);
    const QRect view(0, static_cast<int>(state.range(0)), 640, 560);
    for (auto _ : state) {
        grid.render(&target, QPoint(), QRegion(view));
    }
}
BENCHMARK(BM_symbol_grid_view)->Arg(0)->Arg(4000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
