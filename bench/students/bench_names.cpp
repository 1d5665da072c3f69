// The personalised answer sheets of 200 people (a 60-question exam with ID,
// code and group): into one PDF and into one file each, and the drawing of
// one sheet alone.
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "mainwindow/test_rows.h"
#include "students/set_names.h"
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kPeople = 200;

QStringList entry()
{
    // The row is read by position, so the order and the twenty entries must stay. "1201", "60" and
    // "5" repeat the test code, questions and answers that class_window() also passes directly;
    // change both together.
    return QStringList{"users/t/", "1201", "60", "5", "1", "1", "1", "0", "Final", "1",
                       "ID", "CODE", "GROUP", "Final exam", "Use a dark pen.", " ", "Name", "Surname", "Date", "0"};
}

std::unique_ptr<set_names> class_window()
{
    std::vector<struct_student> people;
    for (int k = 0; k < kPeople; ++k) {
        struct_student s;
        s.QS_name = QStringLiteral("Name%1").arg(k);
        s.QS_surname = QStringLiteral("Surname%1").arg(k);
        // Ids are 37 apart and so all different: 10000000 for the first person, 10007363 for the
        // last. They already have eight digits, so the zero padding adds nothing.
        s.QS_id = QStringLiteral("%1").arg(10000000 + k * 37, 8, 10, QLatin1Char('0'));
        // Person 123 gets code 3 and group 23. Both repeat after a hundred people, so persons 0
        // and 100 share the pair and only name, surname and id tell them apart.
        s.i32_code = k % 10;
        s.i32_group = k % 100;
        s.QS_date = QStringLiteral("3 May 2026");
        s.QS_mail = QStringLiteral(" ");
        people.push_back(s);
    }
    exam_parameters exam;
    // Fills `exam` from the same row that is handed to the window, so it has to come before the
    // construction.
    exam_from_row(entry(), QStringLiteral("8"), default_captions(), exam);
    return std::make_unique<set_names>(QStringLiteral("teacher"), nullptr, people, 1, 1, 1, std::string("1201"), 60,
                                       5, exam, entry(), struct_exam_permutation_statements(),
                                       struct_statement_config(), struct_test_statements(),
                                       std::vector<struct_labels>(), std::vector<struct_statement>(),
                                       std::vector<permutations_answers>(), nullptr);
}

// Answers message boxes and file choosers while it lives, so an export does not stop for a click.
// The hooks are global; hence at most one such object at a time, as its destructor clears them
// whoever set them.
struct answered {
    explicit answered(const QString &file)
    {
        set_message_hook([](const MessageRequest &) { return int(QMessageBox::Ok); });
        // The path is captured by value because the hook is called long after the constructor's
        // argument may be gone.
        set_chooser_hook([file](const ChooserRequest &) { return file; });
    }
    ~answered()
    {
        set_chooser_hook(nullptr);
        set_message_hook(nullptr);
    }
};
}  // namespace

static void BM_export_one_file(benchmark::State &state)
{
    QTemporaryDir dir;
    // Declared after the folder and before the window: the window goes first with the hooks still
    // set, then the hooks, then the folder with the files.
    answered a(dir.filePath(QStringLiteral("class.pdf")));
    auto w = class_window();
    for (auto _ : state)
        w->export_personalized_tests_one_pdf_file();
    // The inverted rate is elapsed seconds divided by thousands of sheets, which is milliseconds
    // per sheet. Ten rounds in 4 s: 10 * 200 * 1e-3 = 2, and 4 / 2 = 2 ms.
    state.counters["ms_per_sheet"] = benchmark::Counter(double(state.iterations()) * kPeople * 1e-3,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_export_one_file)->Unit(benchmark::kMillisecond);

static void BM_export_several_files(benchmark::State &state)
{
    QTemporaryDir dir;
    answered a(dir.filePath(QStringLiteral("class.pdf")));
    auto w = class_window();
    for (auto _ : state)
        w->export_personalized_tests_several_pdfs();
    // The same sum as for the single file, so the two exports compare sheet by sheet.
    state.counters["ms_per_sheet"] = benchmark::Counter(double(state.iterations()) * kPeople * 1e-3,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_export_several_files)->Unit(benchmark::kMillisecond);

// One personalised sheet drawn on an image page, without the file.
static void BM_draw_one_sheet(benchmark::State &state)
{
    auto w = class_window();
    // The sides have the A4 ratio, 1404 / 993 = 1.414. The image is allocated once, outside the
    // timing.
    QImage page(993, 1404, QImage::Format_RGB32);
    int k = 0;
    for (auto _ : state) {
        // The drawing call takes no person, so this one has to choose the person first. After
        // person 199 the count wraps to 0, however many rounds run.
        w->fill_struct_student_data(k++ % kPeople);
        page.fill(Qt::white);
        // The painter ends with the round, before the next fill touches the page.
        QPainter painter(&page);
        benchmark::DoNotOptimize(w->save_mask_image_label_pdf_all_one_file(painter));
    }
}
BENCHMARK(BM_draw_one_sheet)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Creates "user" and "user/logos" in one go; the globals below name them with a closing slash,
    // as file names are appended directly.
    QDir().mkpath(dir.filePath(QStringLiteral("user/logos")));
    __QS_path_user = dir.filePath(QStringLiteral("user/"));
    __QS_path_logos = dir.filePath(QStringLiteral("user/logos/"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
