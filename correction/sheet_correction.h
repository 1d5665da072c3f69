#pragma once
// Correcting one scanned sheet of a run: align it, follow the printed squares,
// read the code, the identification digits and the answers, then either list
// it as skipped or write its row, its corrected image and its box file.
// Shows nothing; the run tells the user from the state afterwards.
#include "correction/correction_progress.h"
#include "correction/correction_state.h"
#include "correction/sheet_engine.h"

void correct_exam_test(correction_run_state &state, sheet_engine &engine, cv::Mat &image_scan,
                       const QString &QS_image_name, CorrectionProgress &progress, std::vector<cv::Point> &vec_points);
void correct_encuesta_test(correction_run_state &state, sheet_engine &engine, cv::Mat &image_scan,
                           const QString &QS_image_name, CorrectionProgress &progress,
                           std::vector<cv::Point> &vec_points);
