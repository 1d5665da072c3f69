#pragma once
// What a correction run owns from its first sheet to its last: the work
// images, the sheet mask and box grids of the test, the counters and the
// lists of corrected and skipped scans.
#include "correction/encuesta_cell_grid.h"
#include "correction/run_notes.h"
#include "sheets/sheet_boxes.h"
#include <QString>
#include <opencv2/core.hpp>
#include <vector>

inline constexpr int kAlignedWidth = 1488;
inline constexpr int kAlignedHeight = 2105;

// What the box reader read on one sheet. Digits are row indices 0..9 or -1.
struct sheet_readout {
    std::vector<qint32> id_digits;
    std::vector<qint32> group_digits;
    std::vector<qint32> code_digits;
    std::vector<std::vector<char>> answers;
    qint32 sheet_number = 0;
};

struct correction_run_state {
    // The test, read from its record; texts that are no number read as 0.
    int test_code = 0;
    int num_questions = 0;
    int num_answers = 0;  // exam: answers a question; survey: subjects a question
    int num_boxes = 0;    // survey: rating boxes a question
    int use_id = 0;
    int use_code = 0;
    int use_group = 0;
    bool b_correction_file = false;
    int id_columns = 8;

    // Drawn once per run.
    sheet_mask mask;
    box_grid grid_code_squares, grid_id, grid_code, grid_group, grid_answers, grid_aux, grid_sheet_number;
    box_grid grid_answers_template;
    box_grid grid_answers_shifted;
    // The code squares and digit grids where this sheet shows them.
    struct located_grids {
        box_grid code_squares, id, code, group, sheet_number;
    } grids_shifted;
    int i32_rows_per_column = 32;
    int i32_answer_columns = 0;
    encuesta_cell_grid cells;

    // Reused for every sheet.
    cv::Mat image_aligned;
    cv::Mat image_page;
    cv::Mat image_marked;

    // Where the outcome goes.
    QString path_output;  // ends with "/"
    QString File_zorvik;

    // The outcome so far.
    std::vector<QString> vec_corrected;
    std::vector<QString> vec_skipped;
    qint32 i32_corrected_count = 0;
    qint32 i32_lines_written = 0;
    qint32 i32_processed = 0;
    qint32 i32_roi_status = 0;
    // The corner mark of the last sheet taken from the other three (0..3), or -1.
    int i32_estimated_mark = -1;
    // The last sheet was not read: its code squares are covered (a punched hole).
    bool b_code_covered = false;
    // The sheet's scan was reduced once on its way to the reading's resolution.
    bool b_scan_reduced = false;
    // Set only to measure the reduction: the scan is read at its own size.
    bool b_read_at_scan_size = false;
    // The sheet's reading luminance when its scan was brought to the
    // reading's size (row_reducer::reading), from its decode or its
    // reduction; let go once the sheet is aligned.
    cv::Mat image_reading;
    // The sheet's scan was a thresholded black-and-white one brought back to
    // grey: its boxes are judged by the share of them left black (box_ink.h).
    bool b_thresholded = false;
    bool b_detection_error = false;
    // Sheets read but not written, each also in vec_skipped.
    std::vector<unwritten_sheet> vec_unwritten;

    // A re-correction keeps the sheet's new row, corrected image and box file
    // here instead of writing them, to write the three together.
    bool b_hold_row = false;
    QByteArray held_row;
    QByteArray held_image;
    QByteArray held_boxes;

    void reset_outcome();
};

// Fields 0..6 (and the survey's field 9) of a record as decimal integers.
int record_int(const QString &text);
