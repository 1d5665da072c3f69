#pragma once
// The records of the results window: the sheets of one result file, the
// discarded questions of a version, the forced values of a sheet, custom
// mark values, the three scores and the elements of a statistics page.
// Plain values, widget-free.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

// The sheets of one result file, one entry per sheet in every per-sheet list,
// in the order of the rows in the file.
struct struct_correction {
    std::vector<double> vec_marks;
    std::vector<double> vec_correct_answers;
    std::vector<double> vec_wrong_answers;
    std::vector<double> vec_blank_answers;
    // The characters of the sheet's ID, CODE and GROUP cells, one text each.
    std::vector<std::vector<QString>> vec_id_digits;
    std::vector<std::vector<QString>> vec_code_digits;
    std::vector<std::vector<QString>> vec_group_digits;
    // The corrected image of the sheet; empty when its row names no file.
    std::vector<QString> vec_QS_image_paths;
    // One character per answer cell: "A" to "N", '?' an alert, ' ' blank.
    std::vector<std::vector<char>> vec_answers;
    // Sheets per code (0 to 9, 10 unread) and group (0 to 99, 100 unread).
    std::vector<std::vector<qint32>> vec_count_exams_permutations;
    quint32 num_overall_exams_has_permutation = 0;
    quint32 num_overall_exams = 0;
    quint32 num_permutations_counted = 0;
    quint32 num_questions_counted = 0;
};

// Empties every list (the count table too) and zeroes the four counters.
struct_correction &clear_struct_correction(struct_correction &record);
// The count table as 11 lists of 101 zeros, before a file is read.
void reset_count_table(struct_correction &record);
// The marks and the three counts as long as the sheets read (new entries 0).
void size_sheet_results(struct_correction &record);

// The discarded questions of one version; question numbers count from 1.
struct struct_discard_questions {
    QString QS_code;   // "3"
    QString QS_group;  // two digits, "05"; a group above 9 as it is, "12"
    QStringList QSL_discarded;
    QStringList QSL_evaluated;
};

// The forced values of one sheet; -1 (and "-1") where nothing is forced.
struct struct_force_manual_marks {
    QString QS_test_path;  // the key: the sheet's Test Path
    qint32 i32_num_correct = -1;
    qint32 i32_num_blank = -1;
    qint32 i32_num_wrong = -1;
    QString QS_final_mark = QStringLiteral("-1");
};

struct struct_custom_mark_value {
    double value = 0.0;
    QString text;
};

// The scores of the mark formula.
struct str_punctuation {
    double correct = 0.0;
    double wrong = 0.0;
    double blank = 0.0;
};

// One element of a statistics page: a text, or a chart with its title. A
// text's baseline starts at (pos_x, pos_y); a chart is drawn 50 below it.
struct struct_graphical_results {
    qint32 pos_x = 0;
    qint32 pos_y = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 type_graph = 0;   // 0 bars, 1 pie
    qint32 type_legend = 0;  // 0 the list beside the chart
    QString QS_text;
    std::vector<QString> vec_piece_names;
    std::vector<float> vec_piece_percentages;
    std::vector<QColor> vec_piece_colors;
    bool b_graph = false;  // a chart under its title; else only the text
    QFont font;
};
