#include "correction/folder_run.h"
#include "app/core/globals.h"
#include "app/image_helpers.h"
#include "correction/latin1_text.h"
#include "correction/narrowed_scan.h"
#include "correction/result_file.h"
#include "correction/result_file_change.h"
#include "correction/run_rows.h"
#include "correction/sheet_commit.h"
#include "correction/sheet_correction.h"
#include "correction/sheet_workers.h"
#include "correction/test_images.h"
#include "correction/worker_count.h"
#include "recognition/bilevel_scan.h"
#include "recognition/scan_jpeg.h"
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <optional>

namespace {
bool accepted_size(int w, int h)
{
    return w > h ? (w > 1123 && h > 794) : (w > 794 && h > 1123);
}

// The record's last field; "8" when it holds no number.
int id_columns_of(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 8;
}

folder_run_outcome run_folder(const QString &input_given, const QString &output_given, const run_kind &kind,
                              CorrectionProgress &progress, sheet_engine *given_engine, int workers,
                              const std::optional<QByteArray> &agreed)
{
    // File paths are the folder and the name joined.
    const QString input = as_folder(input_given), output = as_folder(output_given);
    folder_run_outcome out;
    correction_run_state state;
    state.path_output = output;
    state.File_zorvik = result_file_path(output, kind.code_text());
    out.QS_File_zorvik = state.File_zorvik;

    // The folder is checked and listed before the result file is emptied.
    if (!QDir(input).exists()) {
        out.end = run_end::input_missing;
        return out;
    }
    // A name no file can be opened by is renamed before the listing: every scan ends corrected, skipped or renamed.
    std::vector<QString> not_renamed;
    out.vec_renamed = rename_undecodable_scans(input, not_renamed);
    QStringList names = test_image_names(input);
    names.removeIf([&](const QString &n) { return !QFileInfo::exists(input + n); });
    out.vec_unread = files_not_listed(input);
    if (names.isEmpty() && not_renamed.empty()) {
        out.end = run_end::no_images;
        return out;
    }

    std::unique_ptr<sheet_engine> own_engine;
    sheet_engine *engine = given_engine;
    if (!engine) {
        own_engine = make_recognition_engine();
        engine = own_engine.get();
    }
    if (!engine || !prepare_run_state(kind, *engine, state)) {
        out.end = run_end::engine_missing;
        return out;
    }
    // A re-correction stopped half way is settled against the result file it
    // was stopped with, before the run rewrites it: else settling later would
    // put that sheet's old image back over this run's.
    settle_sheet_commits(state.File_zorvik);
    // Held to the run's end: a window opened on the file meanwhile says the
    // run goes on, and another run into the folder keeps this one's rows.
    result_run_mark running;
    result_start start{&running, agreed, QString()};
    if (!write_result_header(kind, state, &start)) {
        out.QS_held_by = start.held_by;
        out.end = start.record_changed ? run_end::record_changed : run_end::result_unwritable;
        return out;
    }

    progress.set_range(static_cast<int>(names.size()));
    progress.set_value(0);
    progress.process_events();
    state.reset_outcome();
    for (const QString &n : not_renamed)
        sheet_not_written(state, {n, unwritten_part::name, QString()});
    if (names.isEmpty()) {
        out.vec_skipped = state.vec_skipped;
        out.vec_unwritten = state.vec_unwritten;
        out.end = run_end::sheets_unwritten;
        return out;
    }

    // The first scan stands for the run's: one folder holds one scanner's.
    cv::Size first_jpeg;
    // A JPEG named as another format is written back, and so narrowed, as a whole image.
    const bool jpeg = jpeg_size(input + names.first(), first_jpeg) && jpeg_named(names.first());
    const qint64 per_worker = worker_memory_bytes(scan_size_of(input + names.first()), jpeg);
    const int at_once =
        worker_count(workers, QThread::idealThreadCount(), available_memory_bytes(), per_worker, names.size());
    const opencv_threads_off one_thread_per_sheet(at_once > 1);
    sheet_workers sheets(input, names, kind.survey, state, *engine, at_once, progress);
    // Each read sheet's own files are written beside the run; once they are,
    // its row goes with those of the sheets ready with it, in one rewrite of
    // the result file, and only then is the sheet corrected.
    QThreadPool writers;
    writers.setMaxThreadCount(sheets.worker_count());
    // Every sheet accounted for since the last rewrite, in scan order, so
    // that the lists are in scan order too.
    struct being_written {
        QString name;
        bool read = false;
        QByteArray row;
        std::optional<unwritten_sheet> failed;
    };
    std::vector<std::unique_ptr<being_written>> written;
    run_rows own_rows(state.File_zorvik, result_header(kind, state), running);
    auto write_rows = [&]() {
        writers.waitForDone();
        std::vector<QByteArray> rows;
        std::vector<QString> row_names;
        for (const std::unique_ptr<being_written> &w : written) {
            if (!w->read) {
                state.vec_skipped.push_back(w->name);
            } else if (w->failed) {
                sheet_not_written(state, *w->failed);
            } else {
                rows.push_back(w->row);
                row_names.push_back(w->name);
            }
        }
        written.clear();
        QString error, held_by;
        const bool rows_written = own_rows.write(rows, &error, &held_by);
        if (!held_by.isEmpty())
            out.QS_held_by = held_by;
        for (const QString &n : row_names) {
            if (rows_written)
                sheet_corrected(state, n);
            else
                sheet_not_written(state, {n, unwritten_part::row, error});
        }
    };
    // At most this many sheets wait for their row, so that few encoded images are held.
    const size_t kMostWaiting = 16;

    bool cancelled = false;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!sheets.ready(i) || written.size() >= kMostWaiting)
            write_rows();
        sheet_result sheet = sheets.take(i);
        names[i] = sheet.name;
        if (!sheet.renamed_from.isEmpty())
            out.vec_renamed.push_back({sheet.renamed_from, sheet.name});
        if (!sheet.loaded) {
            out.vec_unread.push_back(sheet.unread);
            continue;
        }
        out.vec_image_marks.push_back({sheet.name, sheet.points, sheet.estimated_mark, sheet.code_covered});
        written.push_back(std::make_unique<being_written>());
        being_written *w = written.back().get();
        w->name = sheet.name;
        w->read = account_sheet(state, sheet, progress);
        w->row = sheet.row;
        if (w->read)
            writers.start([output, w, sheet = std::move(sheet)] { w->failed = write_sheet_files(output, sheet); });
        if (progress.was_canceled()) {
            cancelled = true;
            break;
        }
    }
    sheets.stop();
    write_rows();
    own_rows.finish(state);

    out.i32_corrected_count = state.i32_corrected_count;
    out.vec_corrected = state.vec_corrected;
    out.vec_skipped = state.vec_skipped;
    out.vec_unwritten = state.vec_unwritten;
    out.b_detection_error = state.b_detection_error;
    if (cancelled) {
        out.end = run_end::cancelled;
        return out;
    }
    progress.set_value(static_cast<int>(names.size()));
    if (!state.vec_unwritten.empty())
        out.end = run_end::sheets_unwritten;
    else if (state.i32_corrected_count > 0)
        out.end = run_end::corrected;
    else if (std::any_of(out.vec_image_marks.begin(), out.vec_image_marks.end(),
                         [](const struct_image_marks &m) { return m.b_code_covered; }))
        // Those may well be this test's: saying the folder holds another
        // test's sheets would send her to pick another test.
        out.end = run_end::codes_covered;
    else if (state.b_detection_error)
        out.end = run_end::detection_error;
    else
        out.end = run_end::wrong_template;
    return out;
}
}  // namespace

QString as_folder(const QString &path)
{
    return path.isEmpty() || path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString run_kind::code_text() const { return survey ? encuesta->QS_code_in : exam->QS_code_in; }
QString run_kind::questions_text() const { return survey ? encuesta->QS_num_questions : exam->QS_num_questions; }
QString run_kind::answers_text() const { return survey ? encuesta->QS_num_answers : exam->QS_num_answers; }

bool prepare_run_state(const run_kind &kind, sheet_engine &engine, correction_run_state &state)
{
    if (kind.survey)
        read_encuesta_record(*kind.encuesta, state);
    else
        read_exam_record(*kind.exam, state);
    const bool drawn = kind.survey ? engine.draw_encuesta_sheet(state, *kind.texts) : engine.draw_exam_sheet(state);
    if (!drawn)
        return false;
    state.grid_answers_template = state.grid_answers;
    if (kind.survey)
        build_encuesta_cell_grid(state.grid_answers, static_cast<quint32>(std::max(0, state.num_questions)),
                                 state.num_answers, state.cells);
    state.image_aligned = cv::Mat(kAlignedHeight, kAlignedWidth, CV_8UC3, cv::Scalar::all(255));
    state.image_marked = cv::Mat(kSheetHeight, kSheetWidth, CV_8UC3, cv::Scalar::all(255));
    return true;
}

QByteArray result_header(const run_kind &kind, const correction_run_state &state)
{
    if (kind.survey)
        return encuesta_header(state.cells, *kind.texts, kind.code_text(), kind.questions_text(),
                               kind.answers_text());
    return exam_header(state.num_questions, kind.code_text(), kind.questions_text(), kind.answers_text());
}

bool write_result_header(const run_kind &kind, const correction_run_state &state, result_start *start)
{
    return start_result_file(state.File_zorvik, result_header(kind, state), start);
}

QString result_file_path(const QString &path_output, const QString &test_code)
{
    return path_output + QString::number(record_int(test_code)) + QString::fromLatin1(kResultFileSuffix);
}

namespace {
// Both records carry these fields under the same names.
template <class Record>
void read_common_fields(const Record &p, correction_run_state &state)
{
    state.test_code = record_int(p.QS_code_in);
    state.num_questions = record_int(p.QS_num_questions);
    state.num_answers = record_int(p.QS_num_answers);
    state.use_id = record_int(p.QS_use_ID);
    state.use_code = record_int(p.QS_use_code);
    state.use_group = record_int(p.QS_use_group);
    state.b_correction_file = record_int(p.QS_correct_file) != 0;
    state.id_columns = id_columns_of(p.QS_test_enunciado);
}
}  // namespace

void read_exam_record(const exam_parameters &p, correction_run_state &state) { read_common_fields(p, state); }

void read_encuesta_record(const encuesta_parameters &p, correction_run_state &state)
{
    read_common_fields(p, state);
    state.num_boxes = record_int(p.QS_num_boxes);
}

namespace {
// A new name is drawn and checked free, then taken: one scan at a time.
QMutex renaming;
}  // namespace

namespace {
// The file whole, read into bytes of its size.
QByteArray read_whole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes;
    bytes.resize(file.size());
    const qint64 got = file.read(bytes.data(), bytes.size());
    bytes.resize(got < 0 ? 0 : got);
    // A file that grew since it was measured is read to its end.
    if (!file.atEnd())
        bytes += file.readAll();
    return bytes;
}

// A portrait JPEG within the width limit is decoded straight to the
// reading's size (scan_jpeg.h), at a fraction of a whole decode's time and
// memory, and one too wide near the narrowed width; any other scan whole,
// for the rules below to judge and write over. `file_scale`: the file's
// pixels per pixel of the scan. Nothing is decoded past the decode limits,
// nor of a kind scans are not read from: `why` says so.
cv::Mat decode_scan(const QString &path, bool may_reduce, double &file_scale, decode_buffers *buffers,
                    cv::Mat *reading, bool &unsure, unread_file &why)
{
    file_scale = 1.0;
    unsure = false;
    why.reason = unread_reason::unreadable;
    why.detail.clear();
    // The file is read once, for its judgement, its header and its decode.
    const QByteArray bytes = read_whole(path);
    const image_facts facts = inspect_image(bytes);
    jpeg_file jpeg;
    const cv::Size &size = jpeg.size;
    const bool reduced = may_reduce && facts.kind == image_kind::jpeg && jpeg_from_bytes(bytes, jpeg) &&
                         accepted_size(size.width, size.height);
    if (scan_refused(facts, !reduced, why))
        return cv::Mat();
    if (reduced) {
        const bool portrait = size.height >= size.width;
        const bool readable = portrait && size.width <= __i32_max_image_width;
        cv::Mat scan;
        decode_buffers own;
        decode_buffers &b = buffers ? *buffers : own;
        b.data_lost = false;
        if (readable)
            scan = decode_for_reading(jpeg, file_scale, b, reading);
        else if (portrait) {
            // Narrowed as it is decoded and brought to the reading's size
            // as the reading would bring it, on the kept reducer: the sheet
            // is read as a scan decoded reduced, beside its reading luminance.
            scan = decode_narrowed(jpeg, path, b, file_scale, reading);
        }
        if (scan.empty() && !readable && decode_allowed(facts, true))
            // Seen whole (turned, or narrowed and written back): on the
            // worker's kept bytes, so a wide scan maps no fresh pages.
            scan = decode_whole(jpeg, b);
        // Whether the decode that gave the scan had to fill in pixels.
        unsure = b.data_lost;
        if (!scan.empty())
            return scan;
        // A JPEG our decoder refuses (CMYK): OpenCV's reads it, but cannot
        // tell whether it read it whole.
        unsure = true;
    }
    file_scale = 1.0;
    if (scan_refused(facts, true, why))
        return cv::Mat();
    return decode_image_bgr(bytes);
}
}  // namespace

cv::Mat load_scan_for_correction(const QString &folder, QString &name, bool allow_rename, double *file_scale,
                                 decode_buffers *buffers, cv::Mat *reading, unread_file *why,
                                 bool *thresholded)
{
    unread_file own_why;
    unread_file &refusal = why ? *why : own_why;
    if (reading)
        reading->release();
    if (thresholded)
        *thresholded = false;
    if (allow_rename && name_breaks_rows(name)) {
        const QMutexLocker lock(&renaming);
        QString renamed;
        if (sanitize_image_name(folder, name, renamed) == 1 && QFile::exists(folder + renamed))
            name = renamed;
    }
    double scale = 1.0;
    bool unsure = false;
    cv::Mat scan = decode_scan(folder + name, file_scale != nullptr, scale, buffers, reading, unsure, refusal);
    // A scan that did not load is tried again renamed; one refused for its
    // kind or the decode limits is not: its name is not what failed.
    const bool judged = refusal.reason != unread_reason::unreadable && refusal.reason != unread_reason::not_image;
    if (scan.empty() && allow_rename && !judged) {
        const QMutexLocker lock(&renaming);
        QString renamed;
        if (sanitize_image_name(folder, name, renamed) == 1) {
            name = renamed;
            scan = decode_scan(folder + name, file_scale != nullptr, scale, buffers, reading, unsure, refusal);
        }
    }
    refusal.name = name;
    if (file_scale)
        *file_scale = scale;
    if (scan.empty())
        return cv::Mat();
    if (scale != 1.0)
        return scan;
    if (!accepted_size(scan.cols, scan.rows)) {
        refusal.reason = unread_reason::too_small;
        refusal.detail = QStringLiteral("%1 x %2").arg(scan.cols).arg(scan.rows);
        return cv::Mat();
    }
    // Told before the file is turned (and so written over as it is), and
    // brought to grey after: a turned file keeps its black and white. A
    // dithered one too wide is grey before it is narrowed, as narrowing
    // leaves greys: the file written over then holds what is read, and is
    // read alike again.
    bool bilevel = one_bit_image_file(folder + name) || holds_only_black_and_white(scan);
    // A file the decoder had to fill in (cut short or corrupt), or could not
    // vouch for, is turned and narrowed for the reading only, never written over.
    if (scan.rows < scan.cols)
        scan = unsure ? rotate_90_clockwise(scan) : computeImageRotation90(scan, folder + name);
    // A thresholded one is narrowed pixel by pixel, still a threshold (its
    // file too, judged alike again: copiers scan black and white at 400 and
    // 600 dpi); a dithered one is grey from then on, and judged as grey.
    const bool threshold = bilevel && thresholded_not_dithered(scan);
    if (scan.cols > __i32_max_image_width) {
        const int kept = threshold ? cv::INTER_NEAREST : cv::INTER_LINEAR;
        if (bilevel && !threshold)
            black_and_white_to_grey(scan);
        bilevel = threshold;
        scan = unsure ? narrowed_image(scan, scan.size(), cv::Mat(), kept)
                      : reduce_image_width(scan, folder + name, nullptr, kept);
    }
    if (thresholded)
        *thresholded = threshold;
    if (bilevel)
        black_and_white_to_grey(scan);
    return scan;
}

cv::Mat read_scan_as_is(const QString &folder, const QString &name, unread_file &why)
{
    double scale = 1.0;
    bool unsure = false;
    cv::Mat scan = decode_scan(folder + name, false, scale, nullptr, nullptr, unsure, why);
    why.name = name;
    if (!scan.empty() && !accepted_size(scan.cols, scan.rows)) {
        why.reason = unread_reason::too_small;
        why.detail = QStringLiteral("%1 x %2").arg(scan.cols).arg(scan.rows);
        return cv::Mat();
    }
    return scan;
}

folder_run_outcome run_exam_folder(const QString &QS_path_input, const exam_parameters &exam_params,
                                   const QString &path_output, CorrectionProgress &progress, sheet_engine *engine,
                                   int workers, const std::optional<QByteArray> &agreed)
{
    run_kind kind;
    kind.exam = &exam_params;
    return run_folder(QS_path_input, path_output, kind, progress, engine, workers, agreed);
}

folder_run_outcome run_encuesta_folder(const QString &QS_path_input, const encuesta_parameters &encuesta_params,
                                       const QString &path_output, const struct_plantilla_texts &plantilla_texts,
                                       CorrectionProgress &progress, sheet_engine *engine, int workers,
                                       const std::optional<QByteArray> &agreed)
{
    run_kind kind;
    kind.survey = true;
    kind.encuesta = &encuesta_params;
    kind.texts = &plantilla_texts;
    return run_folder(QS_path_input, path_output, kind, progress, engine, workers, agreed);
}
