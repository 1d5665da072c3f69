// A result file of 5000 sheets and 100 questions: read whole and parsed
// into the window's record, opened in the results window, and rewritten
// from its tree as after every edit.
#include "correction/result_file.h"
#include "results/correction_results.h"
#include "results/results_settings.h"
#include "results/sheet_rows.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {
constexpr int kSheets = 5000;
constexpr int kQuestions = 100;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

exam_parameters exam()
{
    exam_parameters e;
    e.QS_code_in = "1234";
    e.QS_num_questions = QString::number(kQuestions);
    e.QS_num_answers = "4";
    e.QS_use_ID = e.QS_use_code = e.QS_use_group = "1";
    e.QS_correct_file = "0";
    e.QS_test_kind = "1";
    e.QS_test_enunciado = "8";
    return e;
}

std::vector<permutations_answers> versions()
{
    return {{0, 1, 2, std::vector<char>(kQuestions, 'A')}, {0, 2, 5, std::vector<char>(kQuestions, 'B')}};
}

// The file a correction run of that size writes.
const QString &result_file()
{
    static const QString path = [] {
        const QString p = folder().filePath("1234_zorvik_result_global.xm");
        std::mt19937 random(7);
        std::vector<QByteArray> rows;
        for (int s = 0; s < kSheets; ++s) {
            QStringList answers;
            for (int q = 0; q < kQuestions; ++q) {
                const unsigned r = random() % 7;
                answers << (r < 4 ? QString(QChar('A' + int(r))) : r == 4 ? QString("?") : QString());
            }
            rows.push_back(result_row("8", QString("%1").arg(10000000 + s), QString("scan_%1.png").arg(s),
                                      s % 2 ? "1" : "2", s % 2 ? "02" : "05", answers));
        }
        results_settings settings;
        settings.discard = {{"1", "02", {}, {}}, {"2", "05", {}, {}}};
        for (int q = 1; q <= kQuestions; ++q)
            for (auto &d : settings.discard)
                d.QSL_evaluated << QString::number(q);
        std::vector<QString> lines = settings_header_lines(settings, "1234", QString::number(kQuestions), "4");
        lines.push_back(exam_title_line("DNI", "Q", 0, kQuestions));
        write_result_file(p, lines, rows);
        return p;
    }();
    return path;
}

void BM_read_and_parse(benchmark::State &state)
{
    const QString path = result_file();
    for (auto _ : state) {
        result_file_contents contents;
        read_result_file(path, contents);
        struct_correction record;
        reset_count_table(record);
        std::vector<QString> codes, groups;
        results_settings settings;
        apply_settings_lines(contents.header_lines, settings);
        const std::vector<permutations_answers> v = versions();
        for (const QStringList &cells : contents.rows)
            append_sheet_row(cells, folder().path() + "/", v, record, codes, groups);
        benchmark::DoNotOptimize(record.vec_answers.data());
    }
}
BENCHMARK(BM_read_and_parse)->Unit(benchmark::kMillisecond);

void BM_open_window(benchmark::State &state)
{
    const QString path = result_file();
    for (auto _ : state) {
        std::vector<permutations_answers> v = versions();
        correction_results w(v, path, exam(), {}, 1, nullptr);
        benchmark::DoNotOptimize(w.treeWidget->topLevelItemCount());
        state.PauseTiming();
        w.setAttribute(Qt::WA_DontShowOnScreen);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_open_window)->Unit(benchmark::kMillisecond);

void BM_rewrite_after_an_edit(benchmark::State &state)
{
    std::vector<permutations_answers> v = versions();
    correction_results w(v, result_file(), exam(), {}, 1, nullptr);
    if (w.treeWidget->topLevelItemCount() != kSheets) {
        state.SkipWithError("the file did not open whole");
        return;
    }
    for (auto _ : state)
        if (w.save_text_results() != 1)
            state.SkipWithError("the rewrite failed");
}
BENCHMARK(BM_rewrite_after_an_edit)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
