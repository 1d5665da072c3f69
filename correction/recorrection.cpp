/*
 * Corrects a single scan as an exam or a survey and reports how it ended. The two public functions
 * only fill a run_kind; recorrect then prepares the engine and state, loads and corrects the scan
 * with its output held in the state, commits that output, and maps the outcome to one
 * recorrection_end. The caller's lists are copied into the state and back out, so an early return
 * leaves them as they were.
 */
#include "correction/recorrection.h"
#include "correction/folder_run.h"
#include "correction/image_marks.h"
#include "correction/result_file.h"
#include "correction/sheet_commit.h"
#include "correction/sheet_correction.h"

namespace {
recorrection_end recorrect(const recorrection_request &request, const run_kind &kind,
                           std::vector<QString> &vec_corrected, std::vector<QString> &vec_skipped,
                           std::vector<cv::Point> &vec_points, CorrectionProgress &progress,
                           sheet_engine *given_engine, std::vector<unwritten_sheet> *unwritten,
                           QString *left_behind)
{
    const QStringList parts = request.QS_image_path.split(QLatin1Char('/'));
    QString name = parts.last();
    // Keeps its trailing slash: "/a/b/s.jpg" gives the name "s.jpg" and the folder "/a/b/".
    const QString folder = request.QS_image_path.left(request.QS_image_path.size() - name.size());

    // Declared outside the `if` because `engine` is only a plain pointer to it and is used until
    // the end of the function. An engine given by the caller stays the caller's.
    std::unique_ptr<sheet_engine> own_engine;
    sheet_engine *engine = given_engine;
    if (!engine) {
        own_engine = make_recognition_engine();
        engine = own_engine.get();
    }
    correction_run_state state;
    if (!engine || !prepare_run_state(kind, *engine, state))
        return recorrection_end::not_this_test;
    state.path_output = request.path_output;
    state.File_zorvik = request.QS_File_zorvik;

    progress.set_range(1);
    progress.set_value(0);
    progress.process_events();
    if (!request.b_skip_header && !write_result_header(kind, state))
        return recorrection_end::result_unwritable;

    // The reset comes before the lists and the hold flag are set, so that it cannot undo them.
    // With the row held, the new row waits in the state until the commit below.
    state.reset_outcome();
    state.vec_corrected = vec_corrected;
    state.vec_skipped = vec_skipped;
    state.b_hold_row = true;

    double file_scale = 1.0;
    cv::Mat scan = load_scan_for_correction(folder, name, false, &file_scale, nullptr, &state.image_reading, nullptr,
                                            &state.b_thresholded);
    // Set before the scan is known to be usable, so that a scan that does not load gives the
    // caller five absent marks and not those of an earlier sheet.
    vec_points = no_marks_found();
    const bool loaded = !scan.empty();
    if (loaded) {
        state.image_page = cv::Mat(kSheetHeight, kSheetWidth, CV_8UC3, cv::Scalar::all(255));
        if (kind.survey)
            correct_encuesta_test(state, *engine, scan, name, progress, vec_points, file_scale);
        else
            correct_exam_test(state, *engine, scan, name, progress, vec_points, file_scale);
    }
    // The old row, corrected image and box file give way only to the new
    // three, in the one order that a stop at any point leaves settled.
    std::optional<unwritten_sheet> failed;
    QString old_left;
    // A count of 0 means there is nothing new to put in place, so the commit is not called and the
    // old files are not touched.
    if (state.i32_corrected_count > 0) {
        failed = commit_sheet_files(state.path_output, state.File_zorvik, name, state.held_image, state.held_boxes,
                                    state.held_row, &old_left);
        if (failed) {
            // The correction has already listed and counted the sheet, as the last entry, so a
            // failed commit takes both back. The count drops from 1 to 0, and the checks at the
            // end then report a failure and not `corrected`.
            state.vec_corrected.pop_back();
            --state.i32_corrected_count;
            sheet_not_written(state, *failed);
        }
    }
    // Handed back ahead of the returns below, so that a cancelled or failed attempt delivers its
    // notes and lists too.
    if (unwritten)
        *unwritten = state.vec_unwritten;
    if (left_behind)
        *left_behind = old_left;
    vec_corrected = state.vec_corrected;
    vec_skipped = state.vec_skipped;
    // Asked only for a loaded scan: one that could not be loaded goes on to the checks below even
    // if cancel was pressed.
    if (loaded && progress.was_canceled())
        return recorrection_end::cancelled;
    progress.set_value(1);
    if (state.i32_corrected_count > 0)
        return old_left.isEmpty() ? recorrection_end::corrected : recorrection_end::corrected_old_left;
    // The order of these checks picks the reason reported. A failed row comes before the general
    // test for notes, which could otherwise report it as files_unwritable; a scan that set none of
    // the flags ends as not_this_test.
    if (failed && failed->part == unwritten_part::row)
        return recorrection_end::result_unwritable;
    if (!state.vec_unwritten.empty())
        return recorrection_end::files_unwritable;
    if (state.b_detection_error)
        return recorrection_end::marks_not_found;
    return state.b_code_covered ? recorrection_end::code_covered : recorrection_end::not_this_test;
}
}  // namespace

recorrection_end recorrect_exam_sheet(const recorrection_request &request, const exam_parameters &exam_params,
                                      std::vector<QString> &vec_corrected, std::vector<QString> &vec_skipped,
                                      std::vector<cv::Point> &vec_points, CorrectionProgress &progress,
                                      sheet_engine *engine, std::vector<unwritten_sheet> *unwritten,
                                      QString *left_behind)
{
    // Holds the address of the caller's parameters, not a copy, so they must stay alive until
    // recorrect returns. `survey` is left at its default, which leads to the exam branch.
    run_kind kind;
    kind.exam = &exam_params;
    return recorrect(request, kind, vec_corrected, vec_skipped, vec_points, progress, engine, unwritten, left_behind);
}

recorrection_end recorrect_encuesta_sheet(const recorrection_request &request,
                                          const encuesta_parameters &encuesta_params,
                                          const struct_plantilla_texts &texts, std::vector<QString> &vec_corrected,
                                          std::vector<QString> &vec_skipped, std::vector<cv::Point> &vec_points,
                                          CorrectionProgress &progress, sheet_engine *engine,
                                          std::vector<unwritten_sheet> *unwritten, QString *left_behind)
{
    run_kind kind;
    // recorrect chooses the survey branch by this flag alone; setting the two pointers would not
    // be enough.
    kind.survey = true;
    kind.encuesta = &encuesta_params;
    kind.texts = &texts;
    return recorrect(request, kind, vec_corrected, vec_skipped, vec_points, progress, engine, unwritten, left_behind);
}
