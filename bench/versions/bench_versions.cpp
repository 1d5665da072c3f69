// The versions window of a large exam (128 questions, 5 answers, 30 versions):
// opening it (sheet, box map, tables), one typed letter (its check and the
// preview's redraw) and the answer sheets of every version into one PDF.
// And the window as a teacher opens it on an exam of 20 statements with 4
// answers each and 4 versions: built, shown maximised and painted.
#include "app/core/globals.h"
#include "bench/window_opening.h"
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
    // Read by position, so the order is fixed. The test code, kQuestions and "5" must agree with
    // the arguments big_window() passes to the constructor.
    return QStringList{"users/t/", "1201", QString::number(kQuestions), "5", "1", "1", "1", "0", "Final", "1",
                       "ID", "CODE", "GROUP", "Final exam", "Use a dark pen.", " ", "Name", "Surname", "Date", "0"};
}

std::unique_ptr<set_permutations> big_window()
{
    std::vector<permutations_answers> versions;
    for (int v = 0; v < 30; ++v) {
        permutations_answers a;
        // The thirty versions get distinct pairs: version 23 has code 3 and group 2, with codes 0
        // to 9 inside groups 0 to 2.
        a.code = v % 10;
        a.group = v / 10;
        // Each version's key is the cycle A to E started one letter later: version 0 begins A B C,
        // version 1 begins B C D. Versions five apart share the same letters.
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
    // The window returned is a temporary that dies at the end of the statement, so its destruction
    // is timed too.
    for (auto _ : state)
        benchmark::DoNotOptimize(big_window());
}
BENCHMARK(BM_open_window)->Unit(benchmark::kMillisecond);

static void BM_typed_letter(benchmark::State &state)
{
    auto w = big_window();
    // Columns 0 and 1 are passed over; the letters start at column 2. Selecting the cell is done
    // once, before the timing.
    w->table_answers->setCurrentCell(0, 2);
    int n = 0;
    // The remainder binds tighter than the sum, so the columns run from 2 to 129 and return to 2
    // on the 129th round, never past the last question. Setting the item's text stands in for an
    // edit typed in the cell.
    for (auto _ : state)
        w->table_answers->item(0, 2 + n++ % kQuestions)->setText(QStringLiteral("c"));
}
BENCHMARK(BM_typed_letter)->Unit(benchmark::kMillisecond);

static void BM_export_one_file(benchmark::State &state)
{
    QTemporaryDir dir;
    // Both hooks answer at once, so the export needs nobody at the screen.
    set_message_hook([](const MessageRequest &) { return int(QMessageBox::Ok); });
    const QString file = dir.filePath(QStringLiteral("versions.pdf"));
    set_chooser_hook([file](const ChooserRequest &) { return file; });
    auto w = big_window();
    w->_b_print_solutions = true;
    for (auto _ : state)
        w->export_answers_one_file();
    // The hooks are global and would answer for later benchmarks too; the chooser's would name a
    // folder that is removed when this function returns.
    set_chooser_hook(nullptr);
    set_message_hook(nullptr);
}
BENCHMARK(BM_export_one_file)->Unit(benchmark::kMillisecond);

static void BM_open_twenty_statements(benchmark::State &state)
{
    constexpr int kStatements = 20;
    // Hides the function of the same name, which describes the large exam. Here the row says 20
    // questions and 4 answers, matching the constructor call below.
    const QStringList entry{"users/t/", "1201", QString::number(kStatements), "4", "1", "1", "1", "0", "Physics", "1",
                            "ID", "CODE", "GROUP", "Physics exam", "Use a dark pen.", " ", "Name", "Surname", "Date",
                            "0"};
    exam_parameters exam;
    exam_from_row(entry, QStringLiteral("8"), default_captions(), exam);
    std::vector<struct_statement> bank;
    struct_test_statements in_test;
    in_test.i32_test_code = 1201;
    // Sixty statements fill the bank, but only ids 1 to 20 enter the test, so the window has to
    // pick them out of a larger set.
    for (quint32 id = 1; id <= 60; ++id) {
        struct_statement s;
        s.ui32_statement_id = id;
        s.QS_name = QStringLiteral("Statement %1").arg(id);
        s.QS_statement = QStringLiteral("<p>A body of %1 kg falls from rest.</p><p>Air resistance is <b>neglected</b>."
                                        "</p><p>How far has it fallen after %1 s?</p>")
                             .arg(id);
        QStringList answers;
        // Multiples of half the distance fallen, 4.9 * t * t. For id 4 the answers are 39.2, 78.4,
        // 117.6 and 156.8 m, the second being the right one.
        for (int a = 1; a <= 4; ++a)
            answers << QStringLiteral("<p>%1 m</p>").arg(4.9 * id * id * a / 2.0);
        s.QS_answers = answers.join(QStringLiteral("++||----"));
        s.i32_number_answers_correct = 1;
        bank.push_back(s);
        if (id <= kStatements)
            in_test.QS_list_test_staments << QString::number(id);
    }
    std::vector<permutations_answers> versions;
    struct_exam_permutation_statements orders;
    orders.i32_test_id = 1201;
    // Each version appears in both lists, its letters in `versions` and its statement order in
    // `orders`, with the same code and group to match them by.
    for (int v = 0; v < 4; ++v) {
        permutations_answers a;
        a.code = v + 1;
        a.group = 1;
        struct_permutation_statements order;
        order.i32_code = a.code;
        order.i32_group = a.group;
        for (int q = 0; q < kStatements; ++q) {
            a.vec_answers.push_back(char('A' + (q + v) % 4));
            // A rotation by five places per version: version 0 starts at id 1, version 1 at id 6
            // and ends with 5, version 3 starts at 16. Each id from 1 to 20 occurs exactly once
            // per version.
            order.QS_list_statements_id << QString::number((q + 5 * v) % kStatements + 1);
        }
        versions.push_back(a);
        orders.vec_permutation_statements.push_back(order);
    }
    for (auto _ : state) {
        auto *w = new set_permutations(QStringLiteral("teacher"), nullptr, versions, 1, 1, std::string("1201"),
                                       kStatements, 4, exam, entry, orders, struct_statement_config(), in_test,
                                       std::vector<struct_labels>(), bank, nullptr);
        show_as_opened(w, true);
        // Unlike the large window above, closing is kept out of the time here.
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_open_twenty_statements)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Comes before the QApplication, which reads the platform variable at construction; being
    // declared first, its folder with the screen file outlives the application.
    const laptop_screen screen;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // QTemporaryDir gives its path without a closing slash, so one is added. The globals are set
    // before the benchmarks run because the windows are built inside them.
    __QS_path_user = dir.path() + QLatin1Char('/');
    __QS_path_logos = dir.path() + QStringLiteral("/logos/");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
