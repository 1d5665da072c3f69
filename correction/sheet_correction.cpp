/*
 * Takes a scan through alignment, square following and reading, then turns the outcome into a row,
 * an encoded corrected image and a box file, or into an entry among the skipped sheets.
 * correct_sheet runs the whole path on one state; a caller may instead run recognise_sheet on a
 * work state of its own and do the accounting and writing later. Recognition reports failure in
 * the sheet_result, while writing reports it as an unwritten_sheet. In correct_sheet the row is
 * appended last, after both files are in place.
 */
#include "correction/sheet_correction.h"
#include "app/core/file_replace.h"
#include "app/image_helpers.h"
#include "correction/box_file.h"
#include "correction/image_marks.h"
#include "correction/latin1_text.h"
#include "correction/result_file.h"
#include "recognition/box_readers.h"
#include "recognition/reading_resolution.h"
#include "recognition/sheet_alignment.h"
#include <opencv2/imgproc.hpp>

namespace {
void take_events(CorrectionProgress *progress)
{
    if (progress)
        progress->process_events();
}

QString corrected_image_name(const QString &name) { return name + QStringLiteral("_corrected.jpg"); }
}  // namespace

// Also the starting value of recognise_sheet, so a sheet that fails at the first step already
// carries a complete failed result.
sheet_result unreadable_sheet(const QString &name)
{
    sheet_result result;
    result.name = name;
    result.loaded = true;
    result.marks_not_found = true;
    result.points = no_marks_found();
    return result;
}

sheet_result recognise_sheet(correction_run_state &work, sheet_engine &engine, cv::Mat &scan, const QString &name,
                             bool survey, CorrectionProgress *progress, double file_scale)
{
    sheet_result result = unreadable_sheet(name);
    sheet_readout r;
    // File pixels per pixel of the image being aligned. A file decoded at half size (2.0) and
    // reduced here by another 1.5 gives 3.0, so a mark found at (100, 200) is reported at (300,
    // 600).
    double scale = file_scale;
    // A sheet the engine cannot process counts as one whose marks were not found.
    try {
        if (!survey)
            take_events(progress);
        // The state is reused from sheet to sheet: without this reset the previous sheet's
        // estimated circle would pass for this one's.
        work.i32_estimated_mark = -1;
        if (!work.b_read_at_scan_size)
            scale *= bring_to_reading_size(scan, &work.image_reading);
        work.b_scan_reduced = scale != 1.0;
        // The engine's align takes image_reading beside the scan, so it is kept only when it
        // belongs to this reduced scan and has its size.
        if (!work.b_scan_reduced || work.image_reading.size() != scan.size())
            work.image_reading.release();
        work.i32_roi_status = engine.align(scan, work, result.points);
        scale_points_back(result.points, scale);
        // Aligned, the sheet needs its scan no more: let it go before the box
        // search, so that the two never hold memory at once.
        scan.release();
        work.image_reading.release();
        if (work.i32_roi_status >= 0) {
            cv::resize(work.image_aligned, work.image_page, cv::Size(kSheetWidth, kSheetHeight), 0, 0,
                       cv::INTER_LINEAR);
            // Noted before correct_distortion, which may itself settle on three circles. Going
            // from -1 to 2, say, means the squares rejected circle 2, and its reported point is
            // then derived from the others; an estimate align had already made leaves the points
            // alone.
            const int estimated = work.i32_estimated_mark;
            engine.correct_distortion(work, survey ? work.num_boxes : work.num_answers);
            // The squares had the sheet read without one of its four circles.
            if (estimated < 0 && work.i32_estimated_mark >= 0)
                take_corner_from_the_other_three(result.points, work.i32_estimated_mark);
        }
        if (!survey)
            take_events(progress);
        // Cleared even when alignment failed, since the block below is then passed over and would
        // leave the last sheet's value.
        work.b_code_covered = false;
        if (work.i32_roi_status >= 0) {
            const int read = survey ? engine.read_encuesta(work, r) : engine.read_exam(work, r);
            result.read = read == 1;
            work.b_code_covered = read == kCodeSquaresCovered;
            result.code_covered = work.b_code_covered;
            // Looked at after the reader has run: it turns the status negative for a sheet of this
            // test whose map was refused.
            result.marks_not_found = work.i32_roi_status < 0;
        }
    } catch (...) {
        // An exception may have come before the release above, so the reading image is let go here
        // too.
        work.image_reading.release();
        work.i32_roi_status = -1;
        result.read = false;
        result.marks_not_found = true;
    }
    // Callers get five points in every case, also when align threw or filled fewer.
    if (result.points.size() != 5)
        result.points = no_marks_found();
    result.estimated_mark = work.i32_estimated_mark;
    if (result.read) {
        result.row = survey ? encuesta_row(r.sheet_number, r.id_digits, r.group_digits, r.code_digits, r.answers,
                                           name, work.cells)
                            : exam_row(0, r.id_digits, r.group_digits, r.code_digits, name, r.answers);
        // An image left empty here is not dropped silently: stage_sheet_files reports it as the
        // part that could not be written.
        encode_image(work.image_marked, corrected_image_name(name), result.corrected_image);
        result.boxes = survey ? aio_encuesta_content(work.grid_answers_shifted, work.cells)
                              : aio_exam_content(work.grid_answers_shifted);
    }
    // correct_distortion moved the grid onto this sheet's squares. It goes back to the drawn
    // places for the next sheet, after a caught exception as well.
    work.grid_answers = work.grid_answers_template;
    return result;
}

// Skipped sheets count as processed too, so the progress value advances by one for each sheet
// whatever its outcome.
bool account_sheet(correction_run_state &state, const sheet_result &result, CorrectionProgress &progress)
{
    if (result.marks_not_found)
        state.b_detection_error = true;
    ++state.i32_processed;
    progress.set_value(state.i32_processed);
    progress.process_events();
    return result.read;
}

std::optional<unwritten_sheet> stage_sheet_files(const QString &path_output, const QString &name,
                                                 const QByteArray &corrected_image, const QByteArray &boxes,
                                                 staged_file &image, staged_file &box_file)
{
    if (name_breaks_rows(name))
        return unwritten_sheet{name, unwritten_part::name, QString()};
    QString error;
    // For an empty image the write is not tried, and the reason returned stays empty.
    if (corrected_image.isEmpty() || !image.write(path_output + corrected_image_name(name), corrected_image, &error))
        return unwritten_sheet{name, unwritten_part::corrected_image, error};
    if (!box_file.write(path_output + name + QStringLiteral("_corrected.aio"), boxes, &error))
        return unwritten_sheet{name, unwritten_part::box_file, error};
    return std::nullopt;
}

std::optional<unwritten_sheet> write_sheet_files(const QString &path_output, const sheet_result &result)
{
    // Both files are staged before either is committed: a box file that cannot be written leaves
    // the old image in place.
    staged_file image, boxes;
    if (std::optional<unwritten_sheet> failed =
            stage_sheet_files(path_output, result.name, result.corrected_image, result.boxes, image, boxes))
        return failed;
    QString error;
    if (!image.commit(&error))
        return unwritten_sheet{result.name, unwritten_part::corrected_image, error};
    if (!boxes.commit(&error))
        return unwritten_sheet{result.name, unwritten_part::box_file, error};
    return std::nullopt;
}

void sheet_corrected(correction_run_state &state, const QString &name)
{
    state.vec_corrected.push_back(name);
    ++state.i32_corrected_count;
    ++state.i32_lines_written;
}

void sheet_not_written(correction_run_state &state, const unwritten_sheet &why)
{
    state.vec_skipped.push_back(why.name);
    state.vec_unwritten.push_back(why);
}

namespace {
void correct_sheet(correction_run_state &state, sheet_engine &engine, cv::Mat &scan, const QString &name,
                   bool survey, CorrectionProgress &progress, std::vector<cv::Point> &points, double file_scale)
{
    const sheet_result result = recognise_sheet(state, engine, scan, name, survey, &progress, file_scale);
    // Handed over before the outcome is looked at, so the caller has the points of a skipped sheet
    // as well.
    points = result.points;
    if (!account_sheet(state, result, progress)) {
        // Listed as skipped only: vec_unwritten is for sheets that were read and then could not be
        // written.
        state.vec_skipped.push_back(result.name);
        return;
    }
    if (state.b_hold_row) {
        // Written with the row, by the caller.
        state.held_row = result.row;
        state.held_image = result.corrected_image;
        state.held_boxes = result.boxes;
        sheet_corrected(state, result.name);
        return;
    }
    // The files come before the row, so a failure here leaves the result file without a row for
    // this sheet.
    if (const std::optional<unwritten_sheet> failed = write_sheet_files(state.path_output, result)) {
        sheet_not_written(state, *failed);
        return;
    }
    QString error;
    if (!append_line_replacing(state.File_zorvik, result.row, &error)) {
        sheet_not_written(state, {result.name, unwritten_part::row, error});
        return;
    }
    sheet_corrected(state, result.name);
}
}  // namespace

void correct_exam_test(correction_run_state &state, sheet_engine &engine, cv::Mat &image_scan,
                       const QString &QS_image_name, CorrectionProgress &progress, std::vector<cv::Point> &vec_points,
                       double file_scale)
{
    correct_sheet(state, engine, image_scan, QS_image_name, false, progress, vec_points, file_scale);
}

void correct_encuesta_test(correction_run_state &state, sheet_engine &engine, cv::Mat &image_scan,
                           const QString &QS_image_name, CorrectionProgress &progress,
                           std::vector<cv::Point> &vec_points, double file_scale)
{
    correct_sheet(state, engine, image_scan, QS_image_name, true, progress, vec_points, file_scale);
}
