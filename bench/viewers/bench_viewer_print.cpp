// Printing answer sheets from the PDF viewer to a PDF printer that reports
// 1200 dpi, as Qt's printers do here: time, the print job's size, the
// process's peak memory and how much the peak grew while printing. Ten
// pages are printed first, then sixty: a bounded print grows by nothing
// the second time.
#include "tests/viewers/pdf_fixtures.h"
#include "viewers/document_view.h"
#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {
double peak_mb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

void print_sheets(benchmark::State &state)
{
    const int pages = int(state.range(0));
    QTemporaryDir dir;
    const QString sheets = dir.filePath(QStringLiteral("sheets.pdf"));
    if (!write_exam_template_pdf(sheets, pages)) {
        state.SkipWithError("no sheets");
        return;
    }
    DocumentView view;
    if (!view.open(sheets)) {
        state.SkipWithError("not opened");
        return;
    }
    const double before = peak_mb();
    qint64 job = 0;
    for (auto _ : state) {
        const QString out = dir.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        if (!view.print(&printer))
            state.SkipWithError("not printed");
        job = QFileInfo(out).size();
    }
    state.counters["job_MB"] = double(job) / (1024 * 1024);
    state.counters["peak_MB"] = peak_mb();
    state.counters["peak_grew_MB"] = peak_mb() - before;
}
}  // namespace

BENCHMARK(print_sheets)->Arg(10)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
