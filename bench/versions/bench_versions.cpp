// The versions window of a large exam (128 questions, 5 answers, 30 versions):
// opening it (sheet, box map, tables), one typed letter (its check and the
// preview's redraw) and the answer sheets of every version into one PDF.
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "mainwindow/test_rows.h"
#include "versions/set_permutations.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kQuestions = 128;

QStringList entry()
{
    return QStringList{"users/t/", "1201", QString::number(kQuestions), "5", "1", "1", "1", "0", "Final", "1",
                       "ID", "CODE", "GROUP", "Final exam", "Use a dark pen.", " ", "Name", "Surname", "Date", "0"};
}

std::unique_ptr<set_permutations> big_window()
{
    std::vector<permutations_answers> versions;
    for (int v = 0; v < 30; ++v) {
        permutations_answers a;
        a.code = v % 10;
        a.group = v / 10;
        for (int q = 0; q < kQuestions; ++q)
            a.vec_answers.push_back(char('A' + (q + v) % 5));
        versions.push_back(a);
    }
    exam_parameters exam;
    exam_from_row(entry(), QStringLiteral("8"), default_captions(), exam);
    return std::make_unique<set_permutations>(QStringLiteral("teacher"), nullptr, versions, 1, 1, std::string("1201"),
                                              kQuestions, 5, exam, entry(), struct_exam_permutation_statements(),
                                              struct_statement_config(), struct_test_statements(),
                                              std::vector<struct_labels>(), std::vector<struct_statement>(), nullptr);
}
}  // namespace

static void BM_open_window(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(big_window());
}
BENCHMARK(BM_open_window)->Unit(benchmark::kMillisecond);

static void BM_typed_letter(benchmark::State &state)
{
    auto w = big_window();
    w->table_answers->setCurrentCell(0, 2);
    int n = 0;
    for (auto _ : state)
        w->table_answers->item(0, 2 + n++ % kQuestions)->setText(QStringLiteral("c"));
}
BENCHMARK(BM_typed_letter)->Unit(benchmark::kMillisecond);

static void BM_export_one_file(benchmark::State &state)
{
    QTemporaryDir dir;
    set_message_hook([](const MessageRequest &) { return int(QMessageBox::Ok); });
    const QString file = dir.filePath(QStringLiteral("versions.pdf"));
    set_chooser_hook([file](const ChooserRequest &) { return file; });
    auto w = big_window();
    w->_b_print_solutions = true;
    for (auto _ : state)
        w->export_answers_one_file();
    set_chooser_hook(nullptr);
    set_message_hook(nullptr);
}
BENCHMARK(BM_export_one_file)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    __QS_path_user = dir.path() + QLatin1Char('/');
    __QS_path_logos = dir.path() + QStringLiteral("/logos/");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
