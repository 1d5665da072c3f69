#pragma once
// Correcting one scanned sheet of a run: align it, follow the printed squares,
// read the code, the identification digits and the answers, then either list
// it as skipped or write its row, its corrected image and its box file.
// Shows nothing; the run tells the user from the state afterwards.
//
// The work is in two halves, so that a run can recognise sheets on worker
// threads and account for them on its own thread in scan order:
// recognise_sheet touches only the work state and engine it is given;
// account_sheet, write_sheet_files and sheet_corrected or sheet_not_written
// do the bookkeeping and the writing. A sheet counts as corrected only once
// its corrected image, its box file and its row are all written.
#include "correction/correction_progress.h"
#include "correction/correction_state.h"
#include "correction/sheet_engine.h"
#include "app/core/file_replace.h"
#include <QByteArray>
#include <optional>

// What the recognition made of one sheet, before anything is written.
struct sheet_result {
    QString name;          // the scan's name, after any rename
    QString renamed_from;  // its name before the run renamed it, else empty
    bool loaded = false;   // false: the scan was passed over (not an image, too small)
    unread_file unread;    // why, when it was
    bool read = false;     // a sheet of this test, read
    bool marks_not_found = false;
    std::vector<cv::Point> points;
    int estimated_mark = -1;
    bool code_covered = false;   // not read: a punched hole hides what its code squares say
    QByteArray row;              // of a read sheet
    QByteArray corrected_image;  // of a read sheet, encoded
    QByteArray boxes;            // of a read sheet, its box file
};

// A loaded sheet whose marks were not found.
sheet_result unreadable_sheet(const QString &name);
// Aligns and reads the sheet on `work` and `engine`, the scan first brought
// to the reading's resolution (reading_resolution.h). `file_scale` is the
// file's pixels per pixel of `scan` (a reduced decode): the points are given
// in the file's pixels. `scan` is released once the sheet is aligned.
// `progress` (may be null) only takes events between the steps.
sheet_result recognise_sheet(correction_run_state &work, sheet_engine &engine, cv::Mat &scan, const QString &name,
                             bool survey, CorrectionProgress *progress, double file_scale = 1.0);
// The sheet's part of the outcome that waits for nothing: the counters and
// the progress value. True for a read sheet, which is corrected once its
// files and its row are written; the caller lists any other as skipped.
bool account_sheet(correction_run_state &state, const sheet_result &result, CorrectionProgress &progress);
// Writes the corrected image, then the box file, of a read sheet; the first
// that could not be written, when one could not. A name the result file cannot
// hold writes nothing: the row would not name those files.
std::optional<unwritten_sheet> write_sheet_files(const QString &path_output, const sheet_result &result);
// The same files written whole beside their places, put in place by committing
// `image` and `boxes`; nothing is replaced until then.
std::optional<unwritten_sheet> stage_sheet_files(const QString &path_output, const QString &name,
                                                 const QByteArray &corrected_image, const QByteArray &boxes,
                                                 staged_file &image, staged_file &box_file);
// A read sheet whose corrected image, box file and row were all written.
void sheet_corrected(correction_run_state &state, const QString &name);
// A read sheet of which something could not be written: skipped, with why.
void sheet_not_written(correction_run_state &state, const unwritten_sheet &why);

// Both release `image_scan` once the sheet is aligned (recognise_sheet).
void correct_exam_test(correction_run_state &state, sheet_engine &engine, cv::Mat &image_scan,
                       const QString &QS_image_name, CorrectionProgress &progress, std::vector<cv::Point> &vec_points,
                       double file_scale = 1.0);
void correct_encuesta_test(correction_run_state &state, sheet_engine &engine, cv::Mat &image_scan,
                           const QString &QS_image_name, CorrectionProgress &progress,
                           std::vector<cv::Point> &vec_points, double file_scale = 1.0);
