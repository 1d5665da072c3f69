#pragma once
// Page 0 of the statistics, the overall marks, for exams and surveys alike:
// the tests analysed and those with a version, the approved share, the
// marks over ten bands (or the qualitative bands) for all tests and for each
// version, and the first lines of the statistics CSV. The builders gather
// the counts; this page only lays them out. Widget-free.
#include "results/results_records.h"
#include "results/statistics_pages.h"
#include <QString>
#include <QStringList>
#include <vector>

// How many sheets fall in each band of the mark m normalised to 10: band k
// holds k <= m < k + 1 (a negative m band 0), band 9 also m = 10; a mark
// within 1e-9 of a whole number counts as that number; above 10 none.
struct mark_band_counts {
    std::vector<quint32> bands = std::vector<quint32>(10, 0);
    quint32 mark_9 = 0;   // 9 <= m < 10
    quint32 mark_10 = 0;  // m = 10
};
void count_mark_band(mark_band_counts &counts, double normalised_mark);
// The mark on the scale of 10: numeric marks through the top mark.
double normalised_mark(double mark, const statistics_style &style);

// The captions and texts every page of one build shows. Captions as the
// test record stores them (the UTF-8 bytes of the text, one character each).
struct statistics_titles {
    QString QS_code_title;
    QString QS_group_title;
    QString QS_ref_number;
    QString QS_date_in;
};

// What page 0 reads besides the sheets' record (its marks, count table and
// sheets with a version).
struct overall_marks_counts {
    quint32 exams_big_five = 0;  // sheets of a version that pass
    mark_band_counts all;        // over the sheets of a version
    std::vector<mark_band_counts> per_version;
    // Per version: code, group, approved sheets, sheets.
    std::vector<std::vector<qint32>> vec_permutation_results;
};

// Builds page 0 into `out` with its CSV lines, from the cursor's state (the
// callers start at (200, 100), page number 1) and leaves the cursor as the
// next pages expect it. Without `marks` (test_is_marked) the page holds the
// two counts alone: no pass share, no bands, no version blocks.
void build_overall_marks_page(statistics_pages &out, statistics_cursor &cursor, const struct_correction &sheets,
                              const overall_marks_counts &counts, const QStringList &colors,
                              const statistics_titles &titles, const statistics_style &style, unsigned decimals,
                              bool marks = true);
