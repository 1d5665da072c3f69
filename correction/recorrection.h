#pragma once
// Correcting one sheet again after it was repaired: the same steps as a
// folder run for a single scan, named by its path. The sheet's old row stays
// until its new row replaces it, so a failed or cancelled attempt loses nothing.
#include "app/core/records.h"
#include "correction/correction_progress.h"
#include "correction/run_notes.h"
#include "correction/sheet_engine.h"
#include <QString>
#include <vector>

struct recorrection_request {
    QString QS_image_path;  // "/" separators
    QString path_output;    // ends with "/"
    QString QS_File_zorvik;
    bool b_skip_header = true;
};

enum class recorrection_end {
    corrected,         // 1
    corrected_old_left, // 1, with a warning: an old file set aside stays until the next settling
    cancelled,         // -1
    marks_not_found,   // -2, the detection message
    not_this_test,     // -2, the template message (also unloadable or too small scans)
    code_covered,      // -2, the message that a punched hole covers its code squares
    result_unwritable, // -2, the result file could not be written
    files_unwritable,  // -2, the corrected image or the box file could not be written
};

// The run's corrected and skipped lists grow as a folder run's would. The
// sheet's row, corrected image and box file are written all three or none
// (sheet_commit.h);
// `unwritten` (may be null) gets the sheet's note when none was, with why;
// `left_behind` (may be null) the old file that stayed, with why.
recorrection_end recorrect_exam_sheet(const recorrection_request &request, const exam_parameters &exam_params,
                                      std::vector<QString> &vec_corrected, std::vector<QString> &vec_skipped,
                                      std::vector<cv::Point> &vec_points, CorrectionProgress &progress,
                                      sheet_engine *engine = nullptr,
                                      std::vector<unwritten_sheet> *unwritten = nullptr,
                                      QString *left_behind = nullptr);
recorrection_end recorrect_encuesta_sheet(const recorrection_request &request,
                                          const encuesta_parameters &encuesta_params,
                                          const struct_plantilla_texts &texts, std::vector<QString> &vec_corrected,
                                          std::vector<QString> &vec_skipped, std::vector<cv::Point> &vec_points,
                                          CorrectionProgress &progress, sheet_engine *engine = nullptr,
                                          std::vector<unwritten_sheet> *unwritten = nullptr,
                                          QString *left_behind = nullptr);
