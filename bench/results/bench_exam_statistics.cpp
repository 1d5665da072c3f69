// The statistics of a big exam: the whole build (every page and CSV line)
// of 5000 sheets of 100 questions in 4 versions, as each recomputation of
// the marks runs it, and the rendering of page 0 and of the tallest page.
#include "results/exam_statistics.h"
#include "results/results_records.h"
#include <QGuiApplication>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {
// Times the build of the statistics pages and the drawing of one of them. The sheets, the three
// count tables and the answer keys sit in one object, filled at first use and shared by both
// benchmarks. Its data come from fixed arithmetic, so every run measures the same exam. The count
// tables are tallied while the sheets are made, because the build takes them ready counted.
constexpr int kSheets = 5000, kQuestions = 100, kAnswers = 4;

struct big_exam {
    struct_correction sheets;
    std::vector<std::vector<int>> correct, blank, wrong;
    std::vector<permutations_answers> versions;
    exam_parameters test;
    statistics_style style;

    big_exam()
    {
        test.QS_code_in = "1234";
        test.QS_num_questions = QString::number(kQuestions);
        test.QS_num_answers = QString::number(kAnswers);
        test.QS_CODI_title = "Code";
        test.QS_group_title = "Group";
        // Version v has the letter 'A' + v as its answer to every question, so the loop below can
        // test pick == v instead of looking the key up.
        for (int v = 0; v < 4; ++v)
            versions.push_back({v + 1, v + 1, v + 1, std::vector<char>(kQuestions, char('A' + v))});
        correct.assign(4, std::vector<int>(kQuestions, 0));
        blank = wrong = correct;
        // Comes before the loop, which adds to cells of the count table by index without sizing
        // it.
        reset_count_table(sheets);
        for (int s = 0; s < kSheets; ++s) {
            // One sheet in a hundred has its code unread.
            const bool unread = s % 100 == 99;
            // 100 is a multiple of 4, so an unread sheet has v = 3 each time: the 50 of them leave
            // the last version 1200 tallied sheets, against 1250 for each of the others.
            const int v = s % 4;
            sheets.vec_code_digits.push_back({unread ? QString("?") : QString::number(v + 1)});
            sheets.vec_group_digits.push_back({QString::number(v + 1)});
            std::vector<char> answers(kQuestions);
            for (int q = 0; q < kQuestions; ++q) {
                // 0 to 3 pick a box, 4 leaves the question blank. Sheet 0 (v = 0) gets 0 for
                // question 0, a correct A, and 9 % 5 = 4 for question 3, a blank.
                const int pick = (s * 7 + q * 3) % (kAnswers + 1);
                answers[size_t(q)] = pick == kAnswers ? ' ' : char('A' + pick);
                if (!unread) {
                    int &cell = pick == kAnswers ? blank[size_t(v)][size_t(q)]
                                : pick == v      ? correct[size_t(v)][size_t(q)]
                                                 : wrong[size_t(v)][size_t(q)];
                    ++cell;
                }
            }
            sheets.vec_answers.push_back(std::move(answers));
            sheets.vec_marks.push_back((s % 101) / 10.0);
            // Row 10 takes the sheets with an unread code; their group still chooses the column.
            ++sheets.vec_count_exams_permutations[unread ? 10 : size_t(v + 1)][size_t(v + 1)];
            if (!unread)
                ++sheets.num_overall_exams_has_permutation;
        }
        sheets.num_overall_exams = kSheets;
    }

    statistics_pages build() const
    {
        return build_exam_statistics({sheets, correct, blank, wrong, versions, test, style, "date"});
    }
};

big_exam &exam()
{
    static big_exam e;
    return e;
}

void BM_build(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(exam().build());
}
BENCHMARK(BM_build)->Unit(benchmark::kMillisecond);

// 0: page 0; 1: the tallest page.
void BM_render(benchmark::State &state)
{
    const statistics_pages pages = exam().build();
    size_t index = 0;
    // Of several pages with the greatest height, max_element gives the first.
    if (state.range(0))
        index = size_t(std::max_element(pages.vec_page_height.begin(), pages.vec_page_height.end()) -
                       pages.vec_page_height.begin());
    state.SetLabel(QString("page %1, %2 x %3")
                       .arg(index)
                       .arg(pages.vec_page_width[index])
                       .arg(pages.vec_page_height[index])
                       .toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(render_statistics_page(pages.vec_vec_str_graph_res[index],
                                                        pages.vec_page_width[index], pages.vec_page_height[index]));
}
BENCHMARK(BM_render)->Arg(0)->Arg(1)->ArgNames({"tallest"})->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
