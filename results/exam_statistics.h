#pragma once
// The statistics of an exam's results, built in one call from plain inputs:
// the marks and cells of the sheets, the per-version question tallies, the
// versions, the test record and the mark style. The pages come in this
// order: the overall marks (page 0), one page per version, all versions
// together, then the selected-box pages per detected identity and over all
// of them, with NA and without; the statistics CSV lines come with them.
// Widget-free.
#include "app/core/records.h"
#include "results/overall_marks_page.h"
#include "results/results_records.h"
#include "results/statistics_pages.h"
#include <vector>

struct exam_statistics_input {
    const struct_correction &sheets;
    // [version][question] counts.
    const std::vector<std::vector<int>> &answer_correct;
    const std::vector<std::vector<int>> &answer_blank;
    const std::vector<std::vector<int>> &answer_wrong;
    const std::vector<permutations_answers> &versions;
    const exam_parameters &test;
    const statistics_style &style;
    QString date_text;
};

// The sheets of each version (by the sheet-identity rule) with their mark
// bands and approved counts, over all versions and per version.
overall_marks_counts gather_exam_marks(const struct_correction &sheets, const std::vector<permutations_answers> &versions,
                                       const statistics_style &style);

// The correct, wrong and blank pieces of one pie over `divisor` sheets, into
// the element; its CSV values, each after a ";".
QString add_answer_pieces(struct_graphical_results &e, double correct, double wrong, double blank, double divisor,
                          const statistics_style &style, unsigned decimals);

statistics_pages build_exam_statistics(const exam_statistics_input &in);
