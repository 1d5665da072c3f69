#pragma once
// The folder runs without any window: every scan of the input folder is
// corrected against the test; the caller shows the progress, the end message
// and the summary from the outcome.
#include "app/core/records.h"
#include "correction/correction_progress.h"
#include "correction/image_marks.h"
#include "correction/run_notes.h"
#include "correction/sheet_engine.h"
#include <QString>
#include <optional>
#include <vector>

struct decode_buffers;
struct result_start;

enum class run_end {
    input_missing,       // no result file written
    no_images,           // the folder holds no scan; no result file written
    result_unwritable,   // the result file could not be created
    record_changed,      // the record she agreed to replace changed before the run began: nothing written
    engine_missing,      // the sheet could not be drawn
    cancelled,
    sheets_unwritten,    // some sheets read could not be written, so were not corrected
    codes_covered,       // nothing corrected, punched holes hide some sheets' code squares
    detection_error,     // nothing corrected, some marks not found
    wrong_template,      // nothing corrected otherwise
    corrected,
};

struct folder_run_outcome {
    run_end end = run_end::input_missing;
    qint32 i32_corrected_count = 0;
    std::vector<QString> vec_corrected;
    std::vector<QString> vec_skipped;
    std::vector<struct_image_marks> vec_image_marks;
    QString QS_File_zorvik;
    bool b_detection_error = false;
    std::vector<renamed_scan> vec_renamed;
    // Sheets read but not written (each also in vec_skipped), with why.
    std::vector<unwritten_sheet> vec_unwritten;
    // Every other file of the folder, in neither list, with why: those the
    // run does not list, then the scans it could not load, in scan order.
    std::vector<unread_file> vec_unread;
    // Who held the result file's lock when it could not be written ("process 4242 on laptop-aula2").
    QString QS_held_by;
};

// A folder path ending with "/", so that names join it directly.
QString as_folder(const QString &path);

// The result file of a test in an output folder: the code read as a number.
QString result_file_path(const QString &path_output, const QString &test_code);

// Sheets are loaded and recognised on `workers` threads (0: one a core; as
// many as the free memory holds, worker_count.h), and
// accounted for on the calling thread in scan order: the outcome and every
// file written are those of one worker. A given engine must clone itself for
// more than one worker. Cancel starts no further sheet; the rows written are
// those of the sheets accounted for before it. `agreed`: the earlier record
// the teacher agreed to replace (result_start); without it the result file
// starts afresh unless another run writes there.
folder_run_outcome run_exam_folder(const QString &QS_path_input, const exam_parameters &exam_params,
                                   const QString &path_output, CorrectionProgress &progress,
                                   sheet_engine *engine = nullptr, int workers = 0,
                                   const std::optional<QByteArray> &agreed = std::nullopt);
folder_run_outcome run_encuesta_folder(const QString &QS_path_input, const encuesta_parameters &encuesta_params,
                                       const QString &path_output, const struct_plantilla_texts &plantilla_texts,
                                       CorrectionProgress &progress, sheet_engine *engine = nullptr,
                                       int workers = 0, const std::optional<QByteArray> &agreed = std::nullopt);

// Loads a scan of the run, renaming it first when its name cannot be used
// (or when it does not load as it is); `name` follows the rename. Then the
// size rule, the turn to portrait and the width limit, each written over
// the file. Empty when the scan is passed over. Safe on several threads at
// once for different scans. With `file_scale`, a JPEG far above the
// reading's resolution may come decoded reduced (reading_resolution.h), and
// it receives the file's pixels per pixel of the scan (1 for a whole one).
// With `buffers` a JPEG is decoded into them (scan_jpeg.h). `reading`, when
// given, receives the reading luminance of a JPEG decoded reduced, else an
// empty image. `why`, when given, receives why a scan passed over was.
// `thresholded`, when given, receives whether the scan was a thresholded
// black-and-white one brought back to grey (bilevel_scan.h).
cv::Mat load_scan_for_correction(const QString &folder, QString &name, bool allow_rename,
                                 double *file_scale = nullptr, decode_buffers *buffers = nullptr,
                                 cv::Mat *reading = nullptr, unread_file *why = nullptr,
                                 bool *thresholded = nullptr);

// A scan of the folder decoded whole as it is, nothing written: empty, with
// why in `why`, when it is no scan's kind, past the decode limits, cannot be
// decoded or is smaller than a sheet (the marks check looks at scans so).
cv::Mat read_scan_as_is(const QString &folder, const QString &name, unread_file &why);

// The test of a run: an exam, or a survey with its texts.
struct run_kind {
    bool survey = false;
    const exam_parameters *exam = nullptr;
    const encuesta_parameters *encuesta = nullptr;
    const struct_plantilla_texts *texts = nullptr;
    QString code_text() const;
    QString questions_text() const;
    QString answers_text() const;
};

// Reads the record, draws the test's sheet and builds the survey cell grid;
// false when the engine could not draw it.
bool prepare_run_state(const run_kind &kind, sheet_engine &engine, correction_run_state &state);
// The header and column titles of the test's kind.
QByteArray result_header(const run_kind &kind, const correction_run_state &state);
// Creates (or empties) the result file with the header of the test's kind,
// as `start` says when given (result_file.h).
bool write_result_header(const run_kind &kind, const correction_run_state &state,
                         result_start *start = nullptr);

// Reads the record's numbers into the state.
void read_exam_record(const exam_parameters &p, correction_run_state &state);
void read_encuesta_record(const encuesta_parameters &p, correction_run_state &state);
