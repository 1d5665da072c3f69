#pragma once
// The statistics of a survey's results, built in one call from plain inputs:
// the marks, cells and answers of the sheets (one answer per answer cell, a
// question answered for one subject), the count table, the per-version
// tallies, the versions, the survey record and the mark style. The pages
// come in this order: the overall counts (page 0), one page per version when
// marked, all versions together, then the box pages per detected code and group and over
// all of them, with NA and without; the statistics CSV lines come with them.
// Laid out question by question or subject by subject. Widget-free.
#include "app/core/records.h"
#include "results/results_records.h"
#include "results/statistics_pages.h"
#include <QString>
#include <vector>

struct survey_statistics_input {
    const struct_correction &sheets;
    // [version][answer cell] counts, answer cell = question x subjects + subject.
    const std::vector<std::vector<int>> &answer_correct;
    const std::vector<std::vector<int>> &answer_blank;
    const std::vector<std::vector<int>> &answer_wrong;
    const std::vector<permutations_answers> &versions;
    const encuesta_parameters &survey;
    // The order of the cells is `style.order_by_question`.
    const statistics_style &style;
    QString date_text;
    // The window's legend kind: 2 gives the box pies legend type 0, else 1.
    qint32 pie_legend_kind = 2;
    // The window's test_is_marked. Unmarked, page 0 holds the counts alone,
    // no version is scored and the CSV names no mark, pass or fail.
    bool marked = false;
};

// The title row of a box table: the two cell titles in the build's order,
// then "A %;" per box and "NA %;" last when `use_NC`.
QString survey_statistics_csv_header(int boxes, bool order_by_question, bool use_NC);

statistics_pages build_survey_statistics(const survey_statistics_input &in);
