// Drawing a template image with its mask and grids, as a correction run and
// a preview do once each.
#include "sheets/encuesta_sheet.h"
#include "sheets/exam_sheet.h"
#include <QGuiApplication>
#include <benchmark/benchmark.h>

// Times the drawing of an exam template, with 20 and with 100 questions, and of a survey template
// with fixed texts. The image, mask, grids and boxes are made once before each loop and handed to
// every call again, so the first call alone gets them new. The application object made in main
// must exist before the drawing, since Qt needs it for fonts.
static void BM_exam_template(benchmark::State &state)
{
    const unsigned int questions = unsigned(state.range(0));
    QImage image;
    sheet_mask mask = new_sheet_mask();
    int columns = 0;
    box_grid g[6];
    BoxRect f[6];
    for (auto _ : state) {
        const int result = create_exam_mask_main(
            image, mask, questions, 5, 1, 1, 1, "ID", "CODE", "GROUP", "Final exam",
            "Use a dark pen.", "NamE", "SurnamE", "DatE", QString(), false, 42, 0, columns, g[0],
            g[1], g[2], g[3], g[4], g[5], f[0], f[1], f[2], f[3], f[4], f[5], 8);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_exam_template)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

static void BM_survey_template(benchmark::State &state)
{
    QImage image;
    sheet_mask mask = new_sheet_mask();
    int columns = 0;
    box_grid g[7];
    BoxRect f[6];
    struct_plantilla_texts texts;
    for (int i = 1; i <= 11; ++i)
        texts.question_texts.push_back("Question " + std::to_string(i));
    for (int i = 1; i <= 12; ++i)
        texts.subject_titles.push_back("Subject " + std::to_string(i));
    for (auto _ : state) {
        // Made anew for every call, unlike the other arguments, so each drawing starts with all
        // rows kept; the cost of filling it is part of the time.
        std::vector<bool> rows_kept(kEncuestaSlots, true);
        const int result = create_encuesta_mask_main(
            image, mask, 8, 6, 5, 0, 1, 1, "ID", "CODE", "GROUP", "Survey", "Rate.", "NamE",
            "SurnamE", "DatE", QString(), true, 7, 0, true, 0, columns, g[0], g[1], g[2], g[3],
            g[4], g[5], g[6], rows_kept, texts, f[0], f[1], f[2], f[3], f[4], f[5], 8);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_survey_template)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the application object is constructed, so this has to come
    // first. Offscreen lets the benchmark run without a display; a value already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argc and argv here, and the benchmark library then parses
    // what is left.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
