/*
 * Turns one scan and a set of box grids into a reading with a single call. The caller's
 * sheet_grids is only read; the result is a fresh sheet_read, whose fields keep their starting
 * values when a step is not reached.
 */
#pragma once
// One scanned sheet through the recognition steps, in the order the
// correction runs take them: align, page copy, re-centre the answer boxes,
// read.
#include "recognition/box_readers.h"
#include "recognition/sheet_alignment.h"
#include "recognition/squares_process.h"
#include <opencv2/imgproc.hpp>

struct sheet_grids {
    sheet_mask mask = new_sheet_mask();
    box_grid reference, id, code, group, answers, right, page_squares;
    int columns = 0;
    std::vector<bool> rows_kept = std::vector<bool>(128, true);
};

struct sheet_read {
    // -99 means the step has not run: after a failed alignment roi is negative and read is still
    // -99.
    int roi = -99;
    std::vector<cv::Point> marks;
    int read = -99;
    int page_id = -1;
    std::vector<int> id, group, code;
    answer_list answers;
};

// `survey` reads with the survey reader and the kept-slot layout.
inline sheet_read read_scanned_sheet(cv::Mat scan, const sheet_grids &g, int reference, int boxes_per_row,
                                     bool survey, bool correct_option = false, int id_digits = 8)
{
    sheet_read r;
    cv::Mat aligned(2105, 1488, CV_8UC3);
    r.roi = create_roi(scan, aligned, r.marks);
    if (r.roi < 0)
        return r;
    cv::Mat page;
    cv::resize(aligned, page, cv::Size(kSheetWidth, kSheetHeight), 0, 0, cv::INTER_LINEAR);
    box_grid answers = g.answers, corrected;
    // Copying a cv::Mat shares its pixels, so the clone keeps the caller's mask unchanged for the
    // next sheet.
    sheet_mask mask = g.mask.clone();
    cv::Mat work;
    contour_storage storage;
    square_finder_buffers buffers(aligned.cols, aligned.rows);
    // rows_kept counts only for surveys; an exam takes all 128 rows as kept.
    const row_slot_layout layout = survey ? survey_row_slots(g.rows_kept) : exam_row_slots(std::vector<bool>(128, true));
    squares_process(aligned, work, mask, answers, corrected, g.answers, storage, buffers, boxes_per_row, 32,
                    g.columns, layout);
    // Receives the reader's drawing and is dropped on return.
    cv::Mat image(kSheetHeight, kSheetWidth, CV_8UC3);
    // Only the survey reader is handed page_id, so an exam leaves it at -1.
    if (survey)
        r.read = read_encuesta_boxes(page, mask, 1, 1, 1, reference, correct_option, g.reference, g.id, g.code,
                                     g.group, answers, g.page_squares, image, r.page_id, r.id, r.group, r.code,
                                     r.answers, id_digits);
    else
        r.read = read_exam_boxes(page, mask, 1, 1, 1, reference, correct_option, g.reference, g.id, g.code,
                                 g.group, answers, image, r.id, r.group, r.code, r.answers, id_digits);
    return r;
}
