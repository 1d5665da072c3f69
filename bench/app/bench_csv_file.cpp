// Reading a class list of 2000 people back from its CSV text: plain lines,
// and with a two-line notes cell holding the separator in every tenth row.
#include "app/core/csv_file.h"
#include <benchmark/benchmark.h>

namespace {
constexpr int kPeople = 2000;

QString class_list(bool notes)
{
    std::vector<QStringList> rows{{"Name", "Surname", "ID", "Code", "Group", "Date", "Mail"}};
    for (int k = 0; k < kPeople; ++k)
        rows.push_back({QStringLiteral("Name%1").arg(k), QStringLiteral("Núñez \"%1\"").arg(k),
                        QStringLiteral("%1").arg(10000000 + k, 8, 10, QLatin1Char('0')), QString::number(k % 10),
                        QString::number(k % 100),
                        notes && k % 10 == 0 ? QStringLiteral("3 May; 2nd call\nmorning") : QStringLiteral("3 May"),
                        QStringLiteral("p%1@x.es").arg(k)});
    return QString::fromUtf8(csv_content(rows).mid(3));
}

void records(benchmark::State &state, bool notes)
{
    const QString text = class_list(notes);
    for (auto _ : state) {
        const QStringList lines = csv_records(text);
        benchmark::DoNotOptimize(lines.size());
    }
}
}  // namespace

BENCHMARK_CAPTURE(records, plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(records, two_line_cells, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
