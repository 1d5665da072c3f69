// A result file of 5000 sheets and 100 questions: read whole and parsed
// into the window's record, opened in the results window, rewritten from
// its tree as after every edit; the marks counted and computed by the mark
// engine alone, and the whole recomputation cycle that every change of a
// mark setting and every click on an answer box runs.
#include "correction/result_file.h"
#include "results/correction_results.h"
#include "results/inspector_scene.h"
#include "results/mark_computation.h"
#include "results/results_settings.h"
#include "results/sheet_rows.h"
#include <QApplication>
#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {
// Times the life of a large result file: parsing it, opening it in the window, saving it again,
// and recomputing the marks with and without widgets. One generated file in a temporary folder
// feeds every benchmark, and it is written at the first request for its path. The window
// benchmarks build a real results window on it, while the others work on the parsed record alone.
// The question count, the versions and the rows' code and group cells are set in separate
// functions here and have to agree with one another.
constexpr int kSheets = 5000;
constexpr int kQuestions = 100;

// The folder and what it holds are deleted when this static is destroyed at program exit, so the
// generated file lasts for the whole run.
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

// The pairs 1, 2 and 2, 5 are the code and group that the generated rows carry ("1" with "02", "2"
// with "05"). Change them in both places, or the sheets no longer belong to a version.
std::vector<permutations_answers> versions()
{
    return {{0, 1, 2, std::vector<char>(kQuestions, 'A')}, {0, 2, 5, std::vector<char>(kQuestions, 'B')}};
}

// The file a correction run of that size writes.
const QString &result_file()
{
    // The lambda runs once, at the first call; later calls return the stored path without writing
    // again. The generator's fixed seed gives the same answers on every run.
    static const QString path = [] {
        const QString p = folder().filePath("1234_zorvik_result_global.xm");
        std::mt19937 random(7);
        std::vector<QByteArray> rows;
        for (int s = 0; s < kSheets; ++s) {
            QStringList answers;
            for (int q = 0; q < kQuestions; ++q) {
                // Of the seven values, 0 to 3 become A to D, 4 becomes "?", and 5 and 6 an empty
                // cell, so about 4 answers in 7 are plain letters and 2 in 7 are blank.
                const unsigned r = random() % 7;
                answers << (r < 4 ? QString(QChar('A' + int(r))) : r == 4 ? QString("?") : QString());
            }
            rows.push_back(result_row("8", QString("%1").arg(10000000 + s), QString("scan_%1.png").arg(s),
                                      s % 2 ? "1" : "2", s % 2 ? "02" : "05", answers));
        }
        results_settings settings;
        settings.discard = {{"1", "02", {}, {}}, {"2", "05", {}, {}}};
        // Both versions list every question, 1 to 100, as evaluated.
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
    // Asking for the path here writes the file before the clock starts.
    const QString path = result_file();
    for (auto _ : state) {
        result_file_contents contents;
        read_result_file(path, contents);
        // A new record for each pass, as the rows are appended to it: a kept one would grow by
        // 5000 sheets each time.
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
        // The window is destroyed at the end of the pass with the clock running, so the time
        // covers closing as well as opening. The versions are declared before it and so outlive
        // it.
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
    // A window that opened only part of the file would save fewer rows and give a time that looks
    // better than it is.
    if (w.treeWidget->topLevelItemCount() != kSheets) {
        state.SkipWithError("the file did not open whole");
        return;
    }
    for (auto _ : state)
        if (w.save_text_results() != 1)
            state.SkipWithError("the rewrite failed");
}
BENCHMARK(BM_rewrite_after_an_edit)->Unit(benchmark::kMillisecond);

// The widget-free share of a recomputation: every sheet counted against its
// version and its mark text made.
void BM_count_and_marks(benchmark::State &state)
{
    result_file_contents contents;
    read_result_file(result_file(), contents);
    struct_correction record;
    reset_count_table(record);
    std::vector<QString> codes, groups;
    const std::vector<permutations_answers> v = versions();
    for (const QStringList &cells : contents.rows)
        append_sheet_row(cells, folder().path() + "/", v, record, codes, groups);
    // One row per version and one column per question; blank and wrong start as separate copies of
    // the zeroed table.
    std::vector<std::vector<int>> correct(v.size(), std::vector<int>(kQuestions)), blank = correct, wrong = correct;
    mark_rules rules;
    rules.scores = {1.0, 0.3333, 0.0};
    for (auto _ : state) {
        // Counting comes first, since the marks below are made from the record's counts per sheet.
        // Mind the two orders: the tables go in as correct, blank, wrong, the counts of a sheet as
        // correct, wrong, blank.
        count_all_sheets(record, codes, groups, v, kQuestions, nullptr, alert_rule::as_wrong,
                         {&correct, &blank, &wrong});
        for (size_t t = 0; t < record.vec_answers.size(); ++t)
            benchmark::DoNotOptimize(sheet_mark({int(record.vec_correct_answers[t]), int(record.vec_wrong_answers[t]),
                                                 int(record.vec_blank_answers[t])},
                                                nullptr, rules)
                                         .passes);
    }
}
BENCHMARK(BM_count_and_marks)->Unit(benchmark::kMillisecond);

// The inspected sheet's corrected image and box file, where its row says.
void give_current_sheet_its_files(correction_results &w)
{
    const QString image = w.treeWidget->currentItem()->text(kColumnTestPath);
    QImage page(795, 1124, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.save(image);
    QByteArray boxes;
    for (int q = 0; q < kQuestions; ++q)
        for (int a = 0; a < 4; ++a)
            boxes += QByteArray::number(300 + 30 * a) + "," + QByteArray::number(320 + 30 * a) + "," +
                     QByteArray::number(100 + 9 * q) + "," + QByteArray::number(107 + 9 * q) + "\r\n";
    // The dot is kept and the extension replaced: scan_0.png gives scan_0.aio beside the image.
    QFile f(image.left(image.lastIndexOf('.') + 1) + "aio");
    if (f.open(QIODevice::WriteOnly))
        f.write(boxes);
}

// Save, read back, count, rewrite every row and repaint the inspected sheet.
void BM_recompute_cycle(benchmark::State &state)
{
    std::vector<permutations_answers> v = versions();
    correction_results w(v, result_file(), exam(), {}, 1, nullptr);
    // The files are written before the sheet is shown, so that they exist when the window comes to
    // them.
    give_current_sheet_its_files(w);
    w.show_exam2();
    for (auto _ : state)
        w.recompute_marks_button();
    if (w.treeWidget->topLevelItemCount() != kSheets)
        state.SkipWithError("the tree lost rows");
}
BENCHMARK(BM_recompute_cycle)->Unit(benchmark::kMillisecond);

// A press on an answer box in edit mode: the answer, the corrected image, and the cycle.
void BM_click_on_an_answer_box(benchmark::State &state)
{
    std::vector<permutations_answers> v = versions();
    correction_results w(v, result_file(), exam(), {}, 1, nullptr);
    give_current_sheet_its_files(w);
    w.edit_res();
    const std::array<int, 4> &box = w.vec_box_rects[5];
    for (auto _ : state) {
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        // The middle of the box, with 45 added to its height on the page: the sixth box written,
        // 330,350,109,116, has its centre at 340, 112.5 and is pressed at 340, 157.5.
        press.setScenePos(QPointF((box[0] + box[1]) / 2.0, (box[2] + box[3]) / 2.0 + 45));
        // sendEvent returns after the event has been handled, so the whole reaction is timed; it
        // does not take ownership, so an event on the stack will do.
        QCoreApplication::sendEvent(w.scene_inspector, &press);
    }
}
BENCHMARK(BM_click_on_an_answer_box)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char **argv)
{
    // Set before the application is constructed, since Qt chooses its platform plugin there;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
