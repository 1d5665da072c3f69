// The statistics of 2000 survey sheets of 11 questions for 12 subjects (132
// answer cells, 5 boxes) with 3 versions and 6 code and group combinations:
// the whole build in each order, and the tallest page drawn.
#include "results/sheet_rows.h"
#include "results/survey_statistics.h"
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <random>

namespace {
// Times the build of the survey's statistics pages, by question and by subject, and the drawing of
// the tallest page. The sheets are generated once from a fixed seed and kept as a constant that
// both benchmarks read. Each generated row goes through the same row parser as a result file's,
// while the correct, blank and wrong tables are counted alongside from the raw draws. The two must
// therefore agree on what a cell means.
constexpr int kSheets = 2000, kQuestions = 11, kSubjects = 12, kBoxes = 5, kCells = kQuestions * kSubjects;

struct survey_results {
    struct_correction sheets;
    std::vector<permutations_answers> versions;
    std::vector<std::vector<int>> correct, blank, wrong;
    encuesta_parameters survey;
};

const survey_results &results()
{
    static const survey_results r = [] {
        survey_results out;
        // Version v has code v + 1, group 5 and the letter 'A' + v as the answer to all 132 cells.
        for (int v = 0; v < 3; ++v)
            out.versions.push_back({0, v + 1, 5, std::vector<char>(kCells, char('A' + v))});
        out.survey.QS_code_in = "77";
        out.survey.QS_num_boxes = QString::number(kBoxes);
        out.survey.QS_CODI_title = "Code";
        out.survey.QS_group_title = "Group";
        for (int q = 0; q < kQuestions; ++q)
            out.survey.vec_QS_questions.push_back(QStringLiteral("How much did you like part %1?").arg(q + 1));
        for (int s = 0; s < kSubjects; ++s)
            out.survey.vec_QS_subject_titles.push_back(QStringLiteral("Subject %1").arg(s + 1));
        out.correct.assign(3, std::vector<int>(kCells, 0));
        out.blank = out.wrong = out.correct;
        reset_count_table(out.sheets);
        std::vector<QString> codes, groups;
        std::mt19937 random(11);
        for (int t = 0; t < kSheets; ++t) {
            // Values 0 to 2 give codes 1 to 3, which have a version; 3 to 5 give codes 4 to 6,
            // which have none, so about half the sheets stay out of the three tables.
            const int v = int(random() % 6);  // three versions and three codes of none
            QStringList cells{"", QString::number(10000000 + t), QStringLiteral("s%1.png").arg(t), "",
                              QString::number(v + 1), "05"};
            for (int k = 0; k < kCells; ++k) {
                // 0 to 4 mark boxes 1 to 5, 5 writes "?" and 6 leaves the cell empty.
                const unsigned a = random() % (kBoxes + 2);
                cells << (a < kBoxes ? QString::number(a + 1) : a == kBoxes ? QStringLiteral("?") : QString());
                if (v < 3) {
                    // Both "?" and an empty cell count as blank. For v = 1, a draw of 1 (box 2,
                    // the version's B) is correct, 5 and 6 are blank, and 0, 2, 3 and 4 are wrong.
                    std::vector<std::vector<int>> &tally =
                        a == unsigned(v) ? out.correct : a > kBoxes - 1 ? out.blank : out.wrong;
                    ++tally[size_t(v)][size_t(k)];
                }
            }
            // The result 1 is taken as a sheet that found its version; the others are kept but not
            // counted here.
            if (append_sheet_row(cells, "/tmp/", out.versions, out.sheets, codes, groups) == 1)
                ++out.sheets.num_overall_exams_has_permutation;
            // One mark for each sheet, from 0.0 to 10.0, in the order of the rows.
            out.sheets.vec_marks.push_back(double(random() % 101) / 10.0);
        }
        return out;
    }();
    return r;
}

statistics_pages build(bool by_question)
{
    const survey_results &r = results();
    statistics_style style;
    style.order_by_question = by_question;
    return build_survey_statistics(
        {r.sheets, r.correct, r.blank, r.wrong, r.versions, r.survey, style, QStringLiteral("Mon Jan 1 10:00:00 2024")});
}

void BM_SurveyStatisticsBuild(benchmark::State &state)
{
    const bool by_question = state.range(0) != 0;
    // Generates the sheets before the clock starts; otherwise the first pass would pay for them.
    results();
    for (auto _ : state) {
        statistics_pages p = build(by_question);
        benchmark::DoNotOptimize(p.vec_vec_str_graph_res.data());
    }
    state.SetLabel(by_question ? "by question" : "by subject");
}
BENCHMARK(BM_SurveyStatisticsBuild)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_SurveyStatisticsTallestPage(benchmark::State &state)
{
    const statistics_pages p = build(state.range(0) != 0);
    size_t tallest = 0;
    // The strict comparison keeps the first of equally tall pages. The index is then used in all
    // three page vectors, which run in parallel.
    for (size_t i = 0; i < p.vec_page_height.size(); ++i)
        if (p.vec_page_height[i] > p.vec_page_height[tallest])
            tallest = i;
    for (auto _ : state) {
        QImage image = render_statistics_page(p.vec_vec_str_graph_res[tallest], p.vec_page_width[tallest],
                                              p.vec_page_height[tallest]);
        benchmark::DoNotOptimize(image.bits());
    }
    state.SetLabel(QStringLiteral("page %1: %2 x %3")
                       .arg(tallest)
                       .arg(p.vec_page_width[tallest])
                       .arg(p.vec_page_height[tallest])
                       .toStdString());
}
BENCHMARK(BM_SurveyStatisticsTallestPage)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
