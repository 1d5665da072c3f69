// A result file of any content as the results window reads it: the header's
// settings lines (PERMUTATION lines onto one record per version), the header
// written back, every row into the record of sheets, and the sheets counted
// and marked against the versions.
#include "correction/result_file.h"
#include "results/mark_computation.h"
#include "results/results_settings.h"
#include "results/sheet_rows.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {
// Two versions of four questions, as a test's permutations file gives them.
std::vector<permutations_answers> versions()
{
    return {{0, 1, 5, {'A', 'B', 'C', 'D'}}, {1, 2, 12, {'D', 'C', 'B', 'A'}}};
}

// One discard record per version, every question evaluated, as the window
// sets them up before it reads the file.
std::vector<struct_discard_questions> discard_records()
{
    return {{QStringLiteral("1"), QStringLiteral("05"), {}, {"1", "2", "3", "4"}},
            {QStringLiteral("2"), QStringLiteral("12"), {}, {"1", "2", "3", "4"}}};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = QDir::tempPath() + QStringLiteral("/zorvik_fuzz_results_%1.xm").arg(::getpid());
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!write_file_replacing(path, bytes))
        std::abort();
    result_file_contents contents;
    if (read_result_file(path, contents) != result_file_status::read)
        return 0;

    results_settings settings;
    settings.discard = discard_records();
    const settings_changes changes = apply_settings_lines(contents.header_lines, settings);
    (void)changes;
    (void)settings_header_lines(settings, QStringLiteral("1234"), QStringLiteral("4"), QStringLiteral("4"));

    const std::vector<permutations_answers> tests = versions();
    struct_correction record;
    reset_count_table(record);
    std::vector<QString> codes, groups;
    for (const QStringList &cells : contents.rows)
        append_sheet_row(cells, QStringLiteral("/tmp/results"), tests, record, codes, groups);
    size_sheet_results(record);

    std::vector<std::vector<int>> correct, blank, wrong;
    count_all_sheets(record, codes, groups, tests, 4, &settings.discard, alert_rule::as_wrong, {&correct, &blank, &wrong});
    mark_rules rules;
    rules.decimals = settings.decimals;
    rules.threshold = settings.threshold;
    rules.max_mark = settings.max_mark;
    for (size_t k = 0; k < record.vec_correct_answers.size(); ++k) {
        const answer_counts counts{int(record.vec_correct_answers[k]), int(record.vec_wrong_answers[k]),
                                   int(record.vec_blank_answers[k])};
        const struct_force_manual_marks *forced =
            settings.use_manual_marks && !settings.forced_marks.empty() ? &settings.forced_marks.front() : nullptr;
        (void)sheet_mark(counts, forced, rules);
    }
    return 0;
}
