#pragma once
// Correcting one scanned sheet of a run: align it, follow the printed squares,
// read the code, the identification digits and the answers, then either list
// it as skipped or write its row, its corrected image and its box file.
// Shows nothing; the run tells the user from the state afterwards.
//
// The work is in two halves, so that a run can recognise sheets on worker
// threads and account for them on its own thread in scan order:
// recognise_sheet touches only the work state and engine it is given;
// account_sheet and write_sheet_files do the bookkeeping and the writing.
#include "correction/correction_progress.h"
#include "correction/correction_state.h"
#include "correction/sheet_engine.h"
#include <QByteArray>

// What the recognition made of one sheet, before anything is written.
struct sheet_result {
    QString name;          // the scan's name, after any rename
    bool loaded = false;   // false: the scan was passed over (not an image, too small)
    bool read = false;     // a sheet of this test, read
    bool marks_not_found = false;
    std::vector<cv::Point> points;
    int estimated_mark = -1;
    QByteArray row;              // of a read sheet
    QByteArray corrected_image;  // of a read sheet, encoded
    QByteArray boxes;            // of a read sheet, its box file
};

// A loaded sheet whose marks were not found.
sheet_result unreadable_sheet(const QString &name);
// Aligns and reads the sheet on `work` and `engine`. `progress` (may be null)
// only takes events between the steps.
sheet_result recognise_sheet(correction_run_state &work, sheet_engine &engine, cv::Mat &scan, const QString &name,
                             bool survey, CorrectionProgress *progress);
// The sheet's part of the outcome: lists, counters, the progress value and
// its row (held for a re-correction, else appended, or added to `rows` when given).
void account_sheet(correction_run_state &state, const sheet_result &result, CorrectionProgress &progress,
                   std::vector<QByteArray> *rows = nullptr);
// The corrected image and box file of a read sheet; one that cannot be
// written leaves the sheet corrected.
void write_sheet_files(const QString &path_output, const sheet_result &result);

void correct_exam_test(correction_run_state &state, sheet_engine &engine, cv::Mat &image_scan,
                       const QString &QS_image_name, CorrectionProgress &progress, std::vector<cv::Point> &vec_points);
void correct_encuesta_test(correction_run_state &state, sheet_engine &engine, cv::Mat &image_scan,
                           const QString &QS_image_name, CorrectionProgress &progress,
                           std::vector<cv::Point> &vec_points);
