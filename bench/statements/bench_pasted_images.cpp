// What a paste of images costs in the statement editor: HTML holding one
// small "data:" image of 5600 x 5600 pixels (stored scaled once the question
// is answered), the pictures a teacher has (a 300-dpi page scan of 1.6 MB, a
// camera's 6000 x 6000 photo, a transparent drawing past 500 KB: each stored
// within the statement's bytes at the most pixels that fit), and HTML
// holding 1000, 2000 and 4000 images of which five are kept. Each reports the peak memory of its pastes alone (the process's
// peak, reset before each paste).
#include "app/core/globals.h"
#include "tests/support/image_data_source.h"
#include "tests/support/teacher_pictures.h"
#include "app/message_box.h"
#include "bench/window_opening.h"
#include "statements/my_text_edit.h"
#include "statements/statement_editor.h"
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <benchmark/benchmark.h>
#include <QFile>

namespace {
// The process's peak resident memory since the last reset (Linux).
double peak_mib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

void reset_peak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Pastes `html` into a new statement's text, `state.iterations()` times.
void paste_runs(benchmark::State &state, const QString &html)
{
    QTemporaryDir dir;
    __QS_path_user_statement_images = dir.path() + QStringLiteral("/");
    set_message_hook([](const MessageRequest &) { return int(QMessageBox::Ok); });
    auto editor = std::make_unique<statement_editor>(QStringLiteral("ana"), nullptr, struct_statement{},
                                                     std::vector<struct_labels>{}, QString(), QString(),
                                                     QStringList{}, QStringList{}, QStringList{}, QStringList{},
                                                     QList<int>{}, false, nullptr);
    show_as_opened(editor.get(), false);
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor->textEdit->setTextCursor(QTextCursor(editor->textEdit->document()->findBlockByNumber(1)));
        auto *data = new QMimeData;
        data->setHtml(html);
        QApplication::clipboard()->setMimeData(data);
        reset_peak();
        const double before = peak_mib();
        state.ResumeTiming();
        editor->textEdit->paste();
        // Laid out and painted as the teacher sees it.
        editor->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        peak = std::max(peak, peak_mib() - before);
        editor->textEdit->document()->undo();
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
        state.ResumeTiming();
    }
    state.counters["paste_peak_MiB"] = peak;
    editor.reset();
    set_message_hook(nullptr);
}
}  // namespace

static void BM_paste_huge_pixels(benchmark::State &state)
{
    QImage huge(5600, 5600, QImage::Format_RGB32);
    huge.fill(QColor(200, 220, 240));
    for (int y = 0; y < huge.height(); y += 400)
        for (int x = 0; x < huge.width(); ++x)
            huge.setPixel(x, y, qRgb(20, 60, 120));
    const QString html = QStringLiteral("<p>See <img src=\"%1\" /></p>").arg(image_data_source(huge));
    huge = QImage();
    state.counters["html_KiB"] = html.size() / 1024.0;
    paste_runs(state, html);
}
BENCHMARK(BM_paste_huge_pixels)->Unit(benchmark::kMillisecond)->UseRealTime();

// 0: the page scan, 1: the photo, 2: the drawing.
static void BM_paste_teacher_picture(benchmark::State &state)
{
    const int which = int(state.range(0));
    const QImage picture = which == 0 ? page_scan(11) : which == 1 ? photo(6000, 6000, 40) : transparent_drawing(1800, 1300);
    const QString html = QStringLiteral("<p>See <img src=\"%1\" /></p>")
                             .arg(which == 2 ? image_data_source(picture) : image_data_source(picture, "JPG", which == 0 ? 92 : 90));
    state.counters["html_KiB"] = html.size() / 1024.0;
    paste_runs(state, html);
}
BENCHMARK(BM_paste_teacher_picture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_paste_many_images(benchmark::State &state)
{
    QImage dot(32, 32, QImage::Format_RGB32);
    dot.fill(Qt::red);
    const QString source = image_data_source(dot);
    QString html = QStringLiteral("<p>Many:");
    for (int i = 0; i < state.range(0); ++i)
        html += QStringLiteral("<img src=\"%1\" />").arg(source);
    html += QStringLiteral("</p>");
    paste_runs(state, html);
}
BENCHMARK(BM_paste_many_images)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    const laptop_screen screen;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
