#pragma once
// The selected-box statistics of an exam: per detected version identity
// (every code and group pair found among the sheets, unread ones included)
// and per question, how many sheets marked each answer letter and how many
// none (NA); the pages that show them with NA and without, and their CSV
// lines. Widget-free.
#include "app/core/records.h"
#include "results/results_records.h"
#include "results/statistics_pages.h"
#include <QString>
#include <QStringList>
#include <vector>

struct statistical_results {
    // [identity][question][answer index]; index `answers` counts NA.
    std::vector<std::vector<std::vector<quint32>>> vec_count_selected_boxes;
    std::vector<quint32> vec_count_exams_detected;
    // Code and group of each identity; -1 where it was not read.
    std::vector<permutations_answers> vec_permutations_detected;
    quint32 ui32_num_permutations_detected = 0;
    quint32 ui32_num_questions = 0;
};

// The identities of the count table in its order (code 0-9 then unread,
// within it group 0-99 then unread) with the answers of their sheets.
statistical_results gather_selected_boxes(const struct_correction &sheets, quint32 questions, quint32 answers);

// The title row of a selected-box table: "Question ;A %;B %;...", with
// "NA %;" last when `use_NC`.
QString selected_boxes_csv_header(int answers, bool use_NC);
// The caption that names an identity on its page.
QString selected_box_caption(const permutations_answers &identity, const QString &code_caption,
                             const QString &group_caption, bool with_NA);

// An identity's line of the CSV: its label, code, group and `count` after `count_label`.
QString selected_box_csv_line(const permutations_answers &identity, const QString &code_caption,
                              const QString &group_caption, quint32 count, const QString &count_label);

// How a selected-box pie is filled: its letters and their colours, the
// shares' decimals and CSV point, and the NA piece (none when `na_name` is
// empty) as the rest of 100 after the unrounded shares, summed in float or
// in double.
struct selected_box_pieces {
    int answers = 0;
    const QStringList &colors;
    unsigned decimals = 1;
    QString decimal_point;
    QString na_name;
    bool float_sum = true;
};
// The pieces of one pie over `divisor` sheets, into the element; its CSV
// values: each letter's share followed by ";", then the NA share.
QString add_selected_box_pieces(struct_graphical_results &e, const std::vector<quint32> &letters, double divisor,
                                const selected_box_pieces &how);

// What the selected-box pages read besides the counts. Captions decoded.
struct selected_box_context {
    const statistical_results &boxes;
    int answers = 0;
    QString code_caption, group_caption;
    QString ref_number, date_text;
    const QStringList &colors;
    const statistics_style &style;
    unsigned decimals = 1;
};
// The pages per identity and over all identities counting NA, then those
// without NA, with their CSV lines, continuing the cursor's layout.
void build_selected_box_pages(statistics_pages &out, statistics_cursor &cursor, const selected_box_context &in);
