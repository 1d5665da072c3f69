#include "correction/sheet_correction.h"
#include "app/image_helpers.h"
#include "correction/box_file.h"
#include "correction/image_marks.h"
#include "correction/result_file.h"
#include <exception>
#include <opencv2/imgproc.hpp>

namespace {
enum class sheet_outcome { marks_not_found, other_test, read };

// Steps shared by both kinds up to the reading; a sheet the engine cannot
// process counts as one whose marks were not found.
sheet_outcome align_and_read(correction_run_state &state, sheet_engine &engine, cv::Mat &scan, bool survey,
                             CorrectionProgress &progress, std::vector<cv::Point> &points, sheet_readout &readout)
{
    sheet_outcome outcome = sheet_outcome::marks_not_found;
    try {
        if (!survey)
            progress.process_events();
        state.i32_estimated_mark = -1;
        state.i32_roi_status = engine.align(scan, state, points);
        if (state.i32_roi_status >= 0) {
            cv::resize(state.image_aligned, state.image_page, cv::Size(kSheetWidth, kSheetHeight), 0, 0,
                       cv::INTER_LINEAR);
            engine.correct_distortion(state, survey ? state.num_boxes : state.num_answers);
        }
        if (!survey)
            progress.process_events();
        if (state.i32_roi_status >= 0) {
            const int read = survey ? engine.read_encuesta(state, readout) : engine.read_exam(state, readout);
            outcome = read == 1 ? sheet_outcome::read : sheet_outcome::other_test;
        }
    } catch (const std::exception &) {
        state.i32_roi_status = -1;
        outcome = sheet_outcome::marks_not_found;
    }
    if (points.size() != 5)
        points = no_marks_found();
    if (outcome == sheet_outcome::marks_not_found)
        state.b_detection_error = true;
    state.grid_answers = state.grid_answers_template;
    ++state.i32_processed;
    progress.set_value(state.i32_processed);
    progress.process_events();
    return outcome;
}

void write_row(correction_run_state &state, const QByteArray &row)
{
    if (state.b_hold_row)
        state.held_row = row;
    else if (!append_line_replacing(state.File_zorvik, row))
        state.b_row_write_failed = true;
    ++state.i32_lines_written;
}

void correct_sheet(correction_run_state &state, sheet_engine &engine, cv::Mat &scan, const QString &name,
                   bool survey, CorrectionProgress &progress, std::vector<cv::Point> &points)
{
    sheet_readout r;
    const sheet_outcome outcome = align_and_read(state, engine, scan, survey, progress, points, r);
    if (outcome != sheet_outcome::read) {
        state.vec_skipped.push_back(name);
        return;
    }
    state.vec_corrected.push_back(name);
    ++state.i32_corrected_count;
    if (survey)
        write_row(state, encuesta_row(r.sheet_number, r.id_digits, r.group_digits, r.code_digits, r.answers, name,
                                      state.cells));
    else
        write_row(state, exam_row(0, r.id_digits, r.group_digits, r.code_digits, name, r.answers));
    // A corrected image or box file that cannot be written leaves the sheet corrected.
    const QString base = state.path_output + name;
    write_image_replacing(state.image_marked, base + QStringLiteral("_corrected.jpg"));
    if (survey)
        print_aio_encuesta(state.grid_answers_shifted, base + QStringLiteral("_corrected.aio"), state.cells);
    else
        print_aio_exam(state.grid_answers_shifted, base + QStringLiteral("_corrected.aio"));
}
}  // namespace

void correct_exam_test(correction_run_state &state, sheet_engine &engine, cv::Mat &image_scan,
                       const QString &QS_image_name, CorrectionProgress &progress, std::vector<cv::Point> &vec_points)
{
    correct_sheet(state, engine, image_scan, QS_image_name, false, progress, vec_points);
}

void correct_encuesta_test(correction_run_state &state, sheet_engine &engine, cv::Mat &image_scan,
                           const QString &QS_image_name, CorrectionProgress &progress,
                           std::vector<cv::Point> &vec_points)
{
    correct_sheet(state, engine, image_scan, QS_image_name, true, progress, vec_points);
}
