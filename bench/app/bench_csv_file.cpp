// Reading a class list of 2000 people back from its CSV text: plain lines,
// with a two-line notes cell holding the separator in every tenth row (as
// written here, and with LF line ends as a script writes it), and as a list
// typed by hand with a stray quote opening every line.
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

QString stray_quotes()
{
    QString text;
    for (int k = 0; k < kPeople; ++k)
        text += QStringLiteral("\"Name%1;Surname;%2;1;05;3 May;p@x.es\r\n").arg(k).arg(10000000 + k);
    return text;
}

void records(benchmark::State &state, const QString &text)
{
    for (auto _ : state) {
        const QStringList lines = csv_records(text);
        benchmark::DoNotOptimize(lines.size());
    }
}
}  // namespace

BENCHMARK_CAPTURE(records, plain, class_list(false))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(records, two_line_cells, class_list(true))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(records, two_line_cells_lf, class_list(true).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(records, stray_quotes, stray_quotes())->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
