#pragma once
// The mark engine: the answers of every sheet counted against its version,
// the mark formula, and the mark text a sheet shows with its pass/fail. The
// tests tree, the inspector's legends, the reports and the statistics all take
// their counts and marks from here. Widget-free.
#include "app/core/records.h"
#include "results/results_records.h"
#include <QString>
#include <QStringList>
#include <vector>

// Whether a kind of test is marked: an exam is, a survey never. A survey's
// versions order its statements and name its code and group; no rating a
// respondent gives is right or wrong, so nothing of a survey (window,
// statistics, their CSV, reports) shows a mark, a pass or a fail.
inline bool test_kind_is_marked(quint32 test_kind) { return test_kind == 1; }
// Whether a test's sheets get marks: a marked kind with versions to mark against.
inline bool test_is_marked(quint32 test_kind, bool has_versions)
{
    return test_kind_is_marked(test_kind) && has_versions;
}

// How an alert ("?") counts.
enum class alert_rule { as_wrong, as_blank, not_counted };

struct answer_counts {
    int correct = 0;
    int wrong = 0;
    int blank = 0;
};

// The per-question tallies of the versions: [version][question].
struct question_tallies {
    std::vector<std::vector<int>> *correct = nullptr;
    std::vector<std::vector<int>> *blank = nullptr;
    std::vector<std::vector<int>> *wrong = nullptr;
};

// Per question of `version` (by index), whether it is discarded: every record
// whose code and group read as numbers equal the version's counts.
std::vector<bool> discarded_questions(const permutations_answers &version,
                                      const std::vector<struct_discard_questions> &records, int question_bound);

// One sheet's answers against the solutions, up to the smaller of the number
// of solutions and `question_bound`, discarded questions left out. With
// `version_index` >= 0 the tallies of that version grow too.
answer_counts count_sheet_answers(const std::vector<char> &answers, const std::vector<char> &solutions,
                                  int question_bound, const std::vector<bool> &discarded, alert_rule alerts,
                                  const question_tallies &tallies = {}, int version_index = -1);

// Counts every sheet of the record into its correct, wrong and blank lists
// (resized to the sheets) and the tallies, which are zeroed first for every
// question a version has. A sheet counts when its Code and Group cells (codes
// and groups, one per sheet) name one of the versions (sheet_identity.h).
// `discards` null: nothing is discarded.
void count_all_sheets(struct_correction &record, const std::vector<QString> &codes, const std::vector<QString> &groups,
                      const std::vector<permutations_answers> &versions, int question_bound,
                      const std::vector<struct_discard_questions> *discards, alert_rule alerts,
                      const question_tallies &tallies);

// What turns counts into a mark and the mark into its text.
struct mark_rules {
    str_punctuation scores;
    bool numeric = true;  // scaled to the top mark
    double max_mark = 10.0;
    bool letters = false;  // qualitative bands
    std::vector<std::vector<int>> bands;
    std::vector<QString> band_texts;
    bool use_custom = false;  // custom values
    std::vector<struct_custom_mark_value> custom;
    int decimals = 2;
    double threshold = 5.0;
};

// 10 / S spread over the counted answers, S = correct + wrong + blank: each
// correct answer adds its score, each wrong or blank one takes its own off.
// With nothing counted (S = 0) the mark is 0.
double formula_mark(const answer_counts &counts, const str_punctuation &scores);
// The formula, scaled by top mark / 10 in the numeric style.
double sheet_mark_value(const answer_counts &counts, const mark_rules &rules);
// The whole part of a mark: truncated toward zero, except that a mark within
// 1e-9 of a whole number is that number (rounding errors of the formula).
int mark_whole_part(double mark);
// The text of the custom value nearest to the mark (the first one on a tie);
// empty `values` give `otherwise`.
QString nearest_custom_text(double mark, const std::vector<struct_custom_mark_value> &values, const QString &otherwise);
// The text of the first band that lists the mark's whole part, or `otherwise`.
QString band_text(double mark, const std::vector<std::vector<int>> &bands, const std::vector<QString> &texts,
                  const QString &otherwise);
// Pass when the mark, as its text with `decimals` shows it, reaches the threshold.
bool mark_passes(double mark, int decimals, double threshold);

struct mark_outcome {
    answer_counts counts;  // the counts shown: forced ones where they are forced
    double mark = 0.0;     // computed from those counts
    QString number_text;   // the mark with its decimals
    QString text;          // what the sheet shows
    bool forces_something = false;
    bool forced_final = false;
    bool passes = false;
};

// One sheet's mark. `forced`: the sheet's forced values while forced marks are
// in use, else null. A forced final mark replaces the text and is judged as
// its text read as a number (0 when it is none).
mark_outcome sheet_mark(const answer_counts &counts, const struct_force_manual_marks *forced, const mark_rules &rules);
