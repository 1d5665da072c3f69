/*
 * Counts each sheet's answers against the version its code and group name, then turns the counts
 * into a mark, a text and a pass or fail. count_all_sheets finds the version and its discarded
 * questions and lets count_sheet_answers do the counting, which can also raise per-question
 * tallies. sheet_mark starts from such counts, puts forced values over them, applies the formula
 * and then picks the text. The tallies belong to the caller and must already have their size, as
 * nothing here enlarges them.
 */
#include "results/mark_computation.h"
#include "app/core/text_helpers.h"
#include "app/core/typed_number.h"
#include "results/sheet_identity.h"
#include <algorithm>
#include <cmath>

std::vector<bool> discarded_questions(const permutations_answers &version,
                                      const std::vector<struct_discard_questions> &records, int question_bound)
{
    std::vector<bool> out(size_t(std::max(0, question_bound)), false);
    for (const struct_discard_questions &d : records) {
        if (d.QS_code.toInt() != version.code || d.QS_group.toInt() != version.group)
            continue;
        for (const QString &number : d.QSL_discarded) {
            // Question numbers are stored from 1: "3" marks index 2. A text that is no number
            // reads as 0, becomes -1 and is ignored.
            const int q = number.toInt() - 1;
            if (q >= 0 && size_t(q) < out.size())
                out[size_t(q)] = true;
        }
    }
    return out;
}

namespace {
// A missing table, or a version or question outside it, is passed over silently, so callers may
// hand in only the tables they want.
void grow(std::vector<std::vector<int>> *table, int version, int question)
{
    if (!table || version < 0 || size_t(version) >= table->size())
        return;
    std::vector<int> &row = (*table)[size_t(version)];
    if (size_t(question) < row.size())
        ++row[size_t(question)];
}
}  // namespace

answer_counts count_sheet_answers(const std::vector<char> &answers, const std::vector<char> &solutions,
                                  int question_bound, const std::vector<bool> &discarded, alert_rule alerts,
                                  const question_tallies &tallies, int version_index)
{
    answer_counts c;
    // The answers limit the count too: with 20 solutions, a bound of 15 and 12 answers, 12
    // questions are looked at and the rest are not even blank.
    const int n = std::min({int(solutions.size()), question_bound, int(answers.size())});
    for (int q = 0; q < n; ++q) {
        if (size_t(q) < discarded.size() && discarded[size_t(q)])
            continue;
        const char a = answers[size_t(q)];
        std::vector<std::vector<int>> *table = nullptr;
        // The match is tested before the special characters, so a ' ' or '?' equal to the solution
        // counts as correct.
        if (a == solutions[size_t(q)]) {
            ++c.correct;
            table = tallies.correct;
        } else if (a == ' ') {
            ++c.blank;
            table = tallies.blank;
        } else if (a == '?') {
            // Under not_counted neither branch runs: the question enters no count and no tally,
            // and so drops out of the formula's divisor.
            if (alerts == alert_rule::as_wrong) {
                ++c.wrong;
                table = tallies.wrong;
            } else if (alerts == alert_rule::as_blank) {
                ++c.blank;
                table = tallies.blank;
            }
        } else {
            ++c.wrong;
            table = tallies.wrong;
        }
        if (table && version_index >= 0)
            grow(table, version_index, q);
    }
    return c;
}

void count_all_sheets(struct_correction &record, const std::vector<QString> &codes, const std::vector<QString> &groups,
                      const std::vector<permutations_answers> &versions, int question_bound,
                      const std::vector<struct_discard_questions> *discards, alert_rule alerts,
                      const question_tallies &tallies)
{
    const size_t sheets = record.vec_answers.size();
    // Sheets that match no version are skipped below and keep these zeros.
    record.vec_correct_answers.assign(sheets, 0.0);
    record.vec_wrong_answers.assign(sheets, 0.0);
    record.vec_blank_answers.assign(sheets, 0.0);
    for (std::vector<std::vector<int>> *table : {tallies.correct, tallies.blank, tallies.wrong}) {
        if (!table)
            continue;
        for (size_t v = 0; v < versions.size() && v < table->size(); ++v) {
            std::vector<int> &row = (*table)[v];
            // The smaller size keeps the fill inside the row; entries past the version's own
            // questions keep their old values.
            std::fill(row.begin(), row.begin() + std::min(row.size(), versions[v].vec_answers.size()), 0);
        }
    }
    // The discarded questions of each version, once.
    std::vector<std::vector<bool>> discarded(versions.size());
    if (discards)
        for (size_t v = 0; v < versions.size(); ++v)
            discarded[v] = discarded_questions(versions[v], *discards, question_bound);

    for (size_t t = 0; t < sheets && t < codes.size() && t < groups.size(); ++t) {
        const int v = find_sheet_version(read_sheet_identity(codes[t], groups[t]), versions);
        if (v < 0)
            continue;
        const answer_counts c = count_sheet_answers(record.vec_answers[t], versions[size_t(v)].vec_answers,
                                                    question_bound, discarded[size_t(v)], alerts, tallies, v);
        record.vec_correct_answers[t] = c.correct;
        record.vec_wrong_answers[t] = c.wrong;
        record.vec_blank_answers[t] = c.blank;
    }
}

double formula_mark(const answer_counts &c, const str_punctuation &scores)
{
    const int counted = c.correct + c.wrong + c.blank;
    if (counted <= 0)
        return 0.0;
    // With 10 correct, 5 wrong and 5 blank, s is 0.5; scores of 1, 0.25 and 0 then give 5 - 0.625
    // - 0 = 4.375. The result can be negative, as nothing clamps it.
    const double s = 10.0 / counted;
    return s * scores.correct * c.correct - s * scores.wrong * c.wrong - s * scores.blank * c.blank;
}

double sheet_mark_value(const answer_counts &counts, const mark_rules &rules)
{
    const double mark = formula_mark(counts, rules.scores);
    // With a top mark of 20, a formula mark of 7.5 becomes 15.
    return rules.numeric ? mark * rules.max_mark / 10.0 : mark;
}

int mark_whole_part(double mark)
{
    // 6.9999999999 is within the tolerance and gives 7, while 6.99 gives 6.
    const double nearest = std::round(mark);
    if (std::fabs(mark - nearest) <= 1e-9)
        return int(nearest);
    return int(std::trunc(mark));
}

QString nearest_custom_text(double mark, const std::vector<struct_custom_mark_value> &values, const QString &otherwise)
{
    const struct_custom_mark_value *best = nullptr;
    double best_distance = 99999999999.0;
    for (const struct_custom_mark_value &v : values) {
        const double d = std::fabs(mark - v.value);
        // The strict comparison keeps the first of two equally near values.
        if (d < best_distance) {
            best_distance = d;
            best = &v;
        }
    }
    return best ? best->text : otherwise;
}

QString band_text(double mark, const std::vector<std::vector<int>> &bands, const std::vector<QString> &texts,
                  const QString &otherwise)
{
    const int whole = mark_whole_part(mark);
    for (size_t b = 0; b < bands.size() && b < texts.size(); ++b)
        if (std::find(bands[b].begin(), bands[b].end(), whole) != bands[b].end())
            return texts[b];
    return otherwise;
}

bool mark_passes(double mark, int decimals, double threshold)
{
    return double_to_text(mark, decimals).toDouble() >= threshold;
}

mark_outcome sheet_mark(const answer_counts &counts, const struct_force_manual_marks *forced, const mark_rules &rules)
{
    mark_outcome out;
    out.counts = counts;
    if (forced) {
        // A negative forced count means not forced, so 0 is a real forced value. Each count is
        // replaced on its own, and the total may then differ from the sheet's number of questions.
        if (forced->i32_num_correct >= 0)
            out.counts.correct = forced->i32_num_correct;
        if (forced->i32_num_blank >= 0)
            out.counts.blank = forced->i32_num_blank;
        if (forced->i32_num_wrong >= 0)
            out.counts.wrong = forced->i32_num_wrong;
        out.forced_final = forced->QS_final_mark != QLatin1String("-1");
        out.forces_something = out.forced_final || forced->i32_num_correct >= 0 || forced->i32_num_blank >= 0 ||
                               forced->i32_num_wrong >= 0;
    }
    // Computed after the counts are forced, and kept as the formula's result even when a forced
    // final mark replaces the text.
    out.mark = sheet_mark_value(out.counts, rules);
    out.number_text = double_to_text(out.mark, rules.decimals);
    out.text = out.number_text;
    // Custom values win over bands when both are on; either one falls back to the plain number.
    if (rules.use_custom)
        out.text = nearest_custom_text(out.mark, rules.custom, out.text);
    else if (rules.letters)
        out.text = band_text(out.mark, rules.bands, rules.band_texts, out.text);
    if (out.forced_final) {
        out.text = forced->QS_final_mark;
        // A forced mark is typed: "7,5" counts as 7.5; a text that is no number as 0.
        out.passes = parse_typed_number(out.text).value_or(0.0) >= rules.threshold;
    } else {
        // Judged on the number, not on a custom or band text.
        out.passes = mark_passes(out.mark, rules.decimals, rules.threshold);
    }
    return out;
}
