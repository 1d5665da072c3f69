// Writing a folder run's rows: each row replaces the whole result file
// (synced to disk, then renamed), so the cost grows with the rows before it.
#include "correction/result_file.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_append_result_rows(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const std::vector<std::vector<char>> answers(40, std::vector<char>{'A'});
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("1234_zorvik_result_global.xm"));
        print_header_csv_exam(path, 40, QStringLiteral("1234"), QStringLiteral("40"), QStringLiteral("4"));
        for (int r = 0; r < rows; ++r)
            if (!print_line_csv_exam(0, {1, 2, 3}, {0, 4}, {1}, QStringLiteral("scan%1.png").arg(r), answers, path))
                state.SkipWithError("a row could not be written");
    }
    state.counters["rows/s"] = benchmark::Counter(double(rows) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_append_result_rows)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
