#pragma once
// The results settings as KEY:value lines: the header of a result file (and
// the results preferences of the user configuration). The model holds the
// values the window's controls show; applying lines changes only what the
// lines name, so a caller starts from its current values. Widget-free.
#include "results/results_records.h"
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// One row of the custom mark values table: the mark as its cell shows it
// (empty when the cell holds no number) and its text.
struct custom_mark_row {
    QString mark;
    QString text;
};

inline constexpr int kQualitativeBands = 11;

struct results_settings {
    bool alerts_as_error = true;
    bool display_marks = true;
    bool display_info = true;
    int decimals = 2;  // 0 to 3
    double correct_score = 1.0;
    double wrong_score = 0.3333;
    double blank_score = 0.0;
    bool use_threshold = true;
    double threshold = 5.0;
    QString text_approved = QStringLiteral("Pass");
    QString text_failed = QStringLiteral("Failed");
    bool numeric = true;
    bool qualitative = false;
    double max_mark = 10.0;
    int num_qualitative = 1;
    QStringList mark_qualitative;
    std::array<QStringList, kQualitativeBands> band_marks;
    std::array<QString, kQualitativeBands> band_texts;
    bool use_custom_values = false;
    std::vector<custom_mark_row> custom_rows;
    bool use_manual_marks = false;
    std::vector<struct_force_manual_marks> forced_marks;
    // One record per version; the lines replace their lists, never add records.
    std::vector<struct_discard_questions> discard;
};

// What a list of lines touched, for the follow-ups the window runs.
struct settings_changes {
    QSet<QString> keys;  // every key met
    // The style line met last: 1 "NUMERIC", 2 "QUALITATIVE", 0 neither.
    int last_style_key = 0;
    bool has(const char *key) const { return keys.contains(QLatin1String(key)); }
};

// Applies the lines in order. Each line is trimmed and split at ":"; the
// first part is the key, the value the second part, except for
// "TEXT_APPROVED", "TEXT_FAILED", "CORRESPONDENCE_TEXT" and
// "CUSTOM_MANUAL_MARKS", which take the rest of the line. The texts of those
// and of "CUSTOM_MARK_VALUES" keep the blanks they end with; under a key
// marked as escaped (setting_values.h) they read back exactly. Unknown keys and
// lines without a colon are skipped.
settings_changes apply_settings_lines(const std::vector<QString> &lines, results_settings &settings);

// The results preferences of the user configuration: the 19 lines from
// "ALERTS_AS_ERROR" to "CUSTOM_MARK_VALUES". The pass and fail texts, the
// band texts and the custom values are written as typed, or escaped where a
// line break or a separator of their line (";" in a band text; ";", "|" and
// ":" in a custom value's cells) would not read back (setting_values.h).
std::vector<QString> settings_preference_lines(const results_settings &settings);

// The header of a result file, the preference lines among its own, from "%YAML:1.0" to "TEST RESULTS:": 34 lines
// and one "PERMUTATION" line per discard record.
std::vector<QString> settings_header_lines(const results_settings &settings, const QString &test_code,
                                           const QString &num_questions, const QString &num_answers);

// A real as the header writes it: six significant digits at most.
QString settings_real(double value);
