// The statement bank opened on 2,000 statements (rows, filters, the first
// preview), and the printed test of a shuffled 100-statement version.
#include "statements/set_statements.h"
#include "statements/statement_table.h"
#include "statements/test_sheet_writer.h"
#include <QApplication>
#include <QTableWidget>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
std::vector<struct_labels> labels()
{
    std::vector<struct_labels> out(12);
    for (int k = 0; k < 12; ++k) {
        out[size_t(k)].label_name = QStringLiteral("Label %1").arg(k);
        // Red climbs by 20 per label and reaches 220 for the last of the twelve; from a fifteenth
        // label on, 20 * 14 = 280 would leave the valid range of 0 to 255.
        out[size_t(k)].color = QColor(20 * k, 90, 160);
        // Reference numbers run from "1" to "12", the range that bank() draws its label ids from.
        out[size_t(k)].QS_ref_number = QString::number(k + 1);
    }
    return out;
}

std::vector<struct_statement> bank(int n)
{
    std::vector<struct_statement> out;
    for (int i = 1; i <= n; ++i) {
        struct_statement s;
        s.ui32_statement_id = quint32(i);
        // Two label ids five places apart on a circle of twelve, so they always differ: statement
        // 1 gets "2,7, " and statement 12 gets "1,6, ".
        s.QS_labels_id = QStringLiteral("%1,%2, ").arg(i % 12 + 1).arg((i + 5) % 12 + 1);
        s.QS_name = QStringLiteral("Statement %1").arg(i);
        // Seven subjects against four grades share no factor, so all 28 pairs turn up before the
        // pattern repeats.
        s.QS_subject = QStringLiteral("Subject %1").arg(i % 7);
        s.QS_grade = QStringLiteral("Grade %1").arg(i % 4);
        s.QS_description = QStringLiteral(" ");
        s.i32_difficulty = i % 10 + 1;
        s.QS_test_where_appears = QStringLiteral("0");
        s.QS_statement = QStringLiteral("<p>How much is <b>%1</b> + %1? Give the closest value.</p>").arg(i);
        // For i = 3 the answers are 6, 7, 3 and "none": the right sum comes first, then its
        // neighbour and the number itself.
        s.QS_answers = QStringLiteral("<p>%1</p>++||----<p>%2</p>++||----<p>%3</p>++||----<p>none</p>")
                           .arg(2 * i)
                           .arg(2 * i + 1)
                           .arg(i);
        s.QS_creation_date = QStringLiteral("2024-01-02");
        s.i32_number_answers_correct = 1;
        out.push_back(s);
    }
    return out;
}
}  // namespace

static void BM_open_bank(benchmark::State &state)
{
    // The bank and its labels are made once outside the loop, so only the window's work is timed.
    // The window is destroyed at the end of each round, and that is part of the time.
    const std::vector<struct_statement> statements = bank(int(state.range(0)));
    const std::vector<struct_labels> l = labels();
    std::vector<struct_statement> unused;
    for (auto _ : state) {
        auto w = std::make_unique<set_statements>(QStringLiteral("teacher"), nullptr, statements, l,
                                                  QStringLiteral("Subject"), QStringLiteral("Grade"),
                                                  QStringList{"Subject 1", "Subject 2"}, QStringList{"Grade 1"},
                                                  QStringList(), 0, unused, nullptr);
        benchmark::DoNotOptimize(w.get());
    }
}
BENCHMARK(BM_open_bank)->Arg(2000)->Unit(benchmark::kMillisecond);

static void BM_write_shuffled_version(benchmark::State &state)
{
    const std::vector<struct_statement> statements = bank(100);
    // The local vector called `statements` does not hide the namespace here: a name before `::` is
    // looked up only among namespaces and types.
    QTableWidget table(0, statements::kStatementTableColumns);
    for (const auto &s : statements) {
        // The count before the insertion is the index of the new last row, so statement 1 lands in
        // row 0 and the table keeps the bank's order.
        int row = table.rowCount();
        table.insertRow(row);
        statements::modify_row_values(&table, row, s, labels());
    }
    struct_statement_config options = statements::start_sheet_options(QStringLiteral("Final"), QStringLiteral("Mark one."));
    std::vector<int> targets;
    // One entry per table row, cycling 0, 1, 2, 3, which stays inside the four answers each
    // statement has.
    for (int r = 0; r < 100; ++r)
        targets.push_back(r % 4);
    statements::test_sheet_texts texts;
    texts.title_html = options.QS_title;
    texts.name_caption = QStringLiteral("Name");
    texts.id_title = QStringLiteral("ID");
    texts.code = QStringLiteral("3");
    texts.instructions_html = options.QS_title_instructions;
    texts.answer_letters_html = options.QS_title_answers;
    // One sheet serves all rounds, so creating the widget is not timed.
    QTextEdit sheet;
    for (auto _ : state)
        statements::write_test_sheet(texts, 100, 100, &table, options, targets, true, -1, &sheet);
}
BENCHMARK(BM_write_shuffled_version)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // A platform chosen by the caller is respected; otherwise no display is needed. It must be set
    // before the QApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
