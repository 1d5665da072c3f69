/*
 * Runs the correction of a folder or of a single sheet and turns each end into a message box, a
 * return code and, for a folder, the summary window. A folder run first settles what may happen to
 * an existing result file; that agreement goes into the run as a digest, and the question comes
 * back if the record no longer matches it. The outcome then passes through saving the summary
 * file, the end message and the summary window, in that order. A single sheet skips the question
 * and the summary: its end code and notes alone decide the box and the number returned. Exams and
 * surveys take the same course and differ in the engine called, the template texts and some
 * wording.
 */
#include "correction/correction_runs.h"
#include "app/core/globals.h"
#include "app/core/lock_holder.h"
#include "app/message_box.h"
#include "correction/correction_log.h"
#include "correction/folder_run.h"
#include "correction/progress_dialog.h"
#include "correction/recorrection.h"
#include "correction/correction_info.h"
#include "correction/result_file.h"
#include "correction/result_file_change.h"
#include "correction/sheet_commit.h"
#include "correction/test_images.h"
#include <QDir>
#include <QFileInfo>
#include <QObject>

namespace {
const QString kRunLabel = QStringLiteral("Zorvik is now Correcting Tests!!!");

// The box has no parent and a single OK button; it is a warning unless the caller asks for the
// success kind, which here only a run that ended as corrected does.
void show_box(const QString &text, const QString &informative, bool success = false)
{
    MessageRequest s;
    s.kind = success ? MessageRequest::Success : MessageRequest::Warning;
    s.text = text;
    s.informative = informative;
    s.default_button = QMessageBox::Ok;
    show_message(nullptr, s);
}

// Shared by folder runs and single sheets, so that both tell of a held result file in the same
// words. The holder goes through holder_for_teacher before it is shown.
QString held_words(const QString &holder)
{
    return QObject::tr("Another writer kept the result file for more than %1 seconds: it is held by %2. Please, "
                       "try again once it has ended.")
        .arg(kHolderWaitSeconds)
        .arg(holder_for_teacher(holder));
}

// A live holder kept the result file locked: who, and how long it was waited for.
QString held_text(const folder_run_outcome &out)
{
    return held_words(out.QS_held_by) + QLatin1Char('\n') + out.QS_File_zorvik;
}

// Which run a box is about: two programs' end boxes may stand side by side.
QString run_named(const QString &test_name, const QString &code, const QString &input)
{
    // Both values go in through one arg() call, which replaces the places in a single pass. With
    // chained calls a test name such as "Quiz %2" would have the folder put inside it. A name of
    // blanks only counts as missing, and the test code stands in for it.
    return QObject::tr("Test %1, scans of %2.")
        .arg(test_name.trimmed().isEmpty() ? code : test_name, QDir::toNativeSeparators(input));
}

// Shows one box for each end of a folder run. The caller passes `run`, the line that names the
// test and its scans, and `survey`, which changes only the wording of some texts.
void show_end_message(const folder_run_outcome &out, bool survey, const QString &run)
{
    // Puts the line naming the run above the advice in every box. An end without advice, such as
    // engine_missing, passes an empty string and shows that line alone, with no empty line after
    // it.
    const auto say = [&run](const QString &text, const QString &informative, bool success = false) {
        show_box(text, informative.isEmpty() ? run : run + QLatin1Char('\n') + informative, success);
    };
    // Each case returns and there is no default, so an end added to run_end later would pass
    // through here without a box. Give it a case here and decide its place in ends_in_summary as
    // well.
    switch (out.end) {
    case run_end::input_missing:
        say(survey ? QObject::tr("Couldn't open the input directory!!!")
                   : QObject::tr("The input directory can't be openned!!!"),
            QObject::tr("Please, select a correct path!!!."));
        return;
    case run_end::no_images:
        // Files that are no scans (TIFFs, PDFs): the summary lists each with why.
        if (!out.vec_unread.empty())
            say(QObject::tr("None of the files in the folder is a scan this program reads. Files not read: %1.")
                    .arg(out.vec_unread.size()),
                QObject::tr("They are listed among the skipped images, each with the reason. Scans are read "
                            "from PNG, JPEG and BMP files."));
        else
            say(QObject::tr("No test images found in the folder."), QObject::tr("Please, select a correct path!!!"));
        return;
    // Both ends share the text. When QS_held_by names a holder, the advice tells who keeps the
    // file instead of sending the teacher to check the folder and the disc space.
    case run_end::record_changed:  // asked again before this (run_as_agreed)
    case run_end::result_unwritable:
        say(QObject::tr("The result file could not be written."),
            out.QS_held_by.isEmpty()
                ? QObject::tr("Please, check that the output folder can be written and that there is enough "
                              "space in the disc: ") +
                      out.QS_File_zorvik
                : held_text(out));
        return;
    // The number counts only the sheets read but not written; other sheets of the same run may
    // have been corrected. A holder's name again takes the place of the advice about folder and
    // disc, and without one the folder of the result file is shown.
    case run_end::sheets_unwritten:
        say(QObject::tr("Some sheets were read but could not be written, so they are not corrected: %1.")
                .arg(out.vec_unwritten.size()),
            out.QS_held_by.isEmpty()
                ? QObject::tr("They are listed among the skipped images, each with the reason. Please, check "
                              "that the output folder can be written and that there is enough space in the "
                              "disc: ") +
                      as_folder(QFileInfo(out.QS_File_zorvik).path())
                : held_text(out));
        return;
    case run_end::engine_missing:
        say(QObject::tr("The answer sheet of the test could not be prepared for the correction."), QString());
        return;
    // The sheets done before the cancel stay in the result file, so the box gives their number and
    // the file's path. No summary window follows this end.
    case run_end::cancelled:
        say(QObject::tr("The correction was cancelled. Sheets corrected before the cancel: %1.")
                .arg(out.vec_corrected.size()),
            QObject::tr("The result file holds only those sheets: ") + out.QS_File_zorvik);
        return;
    case run_end::detection_error:
        say(QObject::tr("Errors while detecting the test images."),
            survey ? QObject::tr("Maybe the images inside the input folder are not tests to correct, or there "
                                 "are some errors in the scanning process that produce miss detection of the "
                                 "circunference marks. But no tests corresponding to this folder have been "
                                 "found. Please, check that the folder contains test images. If so, check that "
                                 "the tests are correctly scanned and the circunference marks appear correctly "
                                 "in the corner of the images!!!")
                   : QObject::tr("Maybe the images inside the input folder are not tests to correct, or there "
                                 "are some errors in the scanning process that produce miss detection of the "
                                 "circumference marks. But no tests corresponding to this template have been "
                                 "found. Please, check that the folder contains test images. If so, check that "
                                 "the tests are correctly scanned and the circunference marks appear correctly "
                                 "in the corner of the images!!!"));
        return;
    case run_end::codes_covered:
        say(QObject::tr("No sheet is corrected: on some sheets a punched hole covers the code squares, so it "
                        "can not be told whether they are sheets of this test."),
            QObject::tr("They are listed among the skipped images, each with the reason. Please, check by hand "
                        "which test they belong to: on a white lid the hole would read as a white square."));
        return;
    case run_end::wrong_template:
        say(survey ? QObject::tr("Test images inside the folder don't correspond to the selected test template!!!")
                   : QObject::tr("The test images inside the folder don't correspond to the selected test "
                                 "template!!!"),
            QObject::tr("Please, select the correct test template to analyze, or a correct path for the exams!!!"));
        return;
    case run_end::corrected:
        say(QObject::tr("Tests corrected!!!"), QObject::tr("Press continue to see a summary of the results."),
            true);
        return;
    }
}

}  // namespace

// Returns true when the run may start and false when it must not. On false the value left in
// `agreed` means nothing, and run_as_agreed drops it.
bool ask_result_replacing(const QString &input, const QString &output, const QString &code,
                          std::optional<QByteArray> &agreed, bool changed_since)
{
    // The path follows from the output folder and the test code alone, so another test corrected
    // into the same folder raises no question here.
    const QString result = result_file_path(as_folder(output), code);
    // Asked again when the run a question was about ends meanwhile: the file it left is a record.
    for (;;) {
        // What she agrees to replace is the file as it is now, and only that:
        // settled first, as the run settles it before it starts the file.
        if (QFileInfo::exists(result))
            settle_sheet_commits(result);
        // The digest is taken before the box opens. If the file changes while the box stands, the
        // agreement still describes the old content, which is how the run can tell that the record
        // is no longer the one she was asked about.
        agreed = result_record_digest_of(result);
        // With no result file, no input folder or no test images there is nothing to ask, and the
        // run starts. It reports a missing folder or an empty one itself, through its own ends, so
        // no box is shown for them here.
        if (!QFileInfo::exists(result) || !QDir(input).exists() || test_image_names(as_folder(input)).isEmpty())
            return true;
        MessageRequest s;
        s.kind = MessageRequest::Question;
        s.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        // Cancel is the default button, so pressing Enter without reading does not give up the
        // earlier record.
        s.default_button = QMessageBox::Cancel;
        QString holder;
        // Asked only after the digest was taken; if a run is at work, that digest is not used,
        // since line by line the file is still growing. `holder` may come back empty, and the
        // sentence naming the writer is then left out.
        if (result_file_run_at_work(result, holder)) {
            // Not a record to replace: a correction at work keeps its rows.
            s.text = QObject::tr("A correction is still writing the result file of this test in the output folder: ") +
                     result;
            const QString by = holder.isEmpty() ? QString()
                                                : QObject::tr("It is written by %1.").arg(holder_for_teacher(holder)) +
                                                      QLatin1Char('\n');
            s.informative = by + QObject::tr("Press OK to add the sheets of this correction to it, or Cancel to "
                                             "choose another output folder.");
            // True only while that run writes: its end closes the question.
            s.holds_while = [result] {
                // `result` is captured by value, so the check does not depend on this function's
                // variables. The name written to `still` is not needed; only the answer counts.
                QString still;
                return result_file_run_at_work(result, still);
            };
            // An outdated box is no answer. The loop starts over, settles the file that the ended
            // run left, takes a new digest and then asks the other question, the one about
            // replacing a record.
            const int answer = show_message(nullptr, s);
            if (answer == kMessageOutdated)
                continue;
            // An empty array, not an empty optional: the digest from above is dropped, because OK
            // here means adding rows and not replacing the file. It is set before the answer is
            // looked at, which does no harm on Cancel, as false stops the run.
            agreed = QByteArray();
            return answer == QMessageBox::Ok;
        }
        s.text = QObject::tr("The output folder already holds a result file of this test: ") + result;
        s.informative =
            (changed_since ? QObject::tr("It changed since you were asked.") + QLatin1Char('\n') : QString()) +
            QObject::tr("It is the only record of the earlier correction. Press OK to replace it, or "
                        "Cancel to choose another output folder.");
        // On OK `agreed` still holds the digest taken at the start of this round, so the consent
        // covers that content and no later one.
        return show_message(nullptr, s) == QMessageBox::Ok;
    }
}

std::optional<folder_run_outcome> run_as_agreed(const QString &input, const QString &output, const QString &code,
                                                const agreed_run &run)
{
    // `changed` lives across the rounds. The first question is asked without the remark that the
    // record changed; a later one can carry it. The number of rounds has no limit: it ends with a
    // Cancel or with a run that ends in any other way than record_changed.
    for (bool changed = false;;) {
        std::optional<QByteArray> agreed;
        if (!ask_result_replacing(input, output, code, agreed, changed))
            return std::nullopt;
        // Each round calls `run` anew with the fresh agreement. Whatever the callback creates,
        // such as its progress dialog, is made again for each round and is gone before the next
        // question.
        folder_run_outcome out = run(agreed);
        if (out.end != run_end::record_changed)
            return out;
        // She was asked about a record only when there was one.
        changed = agreed != result_record_digest(QByteArray());
    }
}

namespace {
// The summary file is written when the run ends, so that it is there
// whatever happens before the summary closes; closing rewrites it if it changed.
void save_run_info(const folder_run_outcome &out, const QString &output)
{
    // With no corrected sheet nothing is written here, even when scans were skipped; the summary
    // window still opens and lists them.
    if (out.vec_corrected.empty())
        return;
    // The count written is that of the joined list, not of the skipped scans alone: 2 skipped
    // scans and 1 unread file give 3 lines and the number 3. Writing out.vec_skipped.size()
    // instead would make number and list disagree.
    const std::vector<QString> skipped = correction_log::skipped_lines_of(out.vec_skipped, out.vec_unread);
    if (!write_correction_info(as_folder(output), QString::number(out.vec_corrected.size()), out.vec_corrected,
                               QString::number(skipped.size()), skipped))
        show_box(QObject::tr("Error saving correction_info!"),
                 QObject::tr("Could not save correction_info in the output folder. Please, check that you have "
                             "enough space in the disc!!!"));
}

// Whether the run reached its end, so that the summary window follows.
bool ends_in_summary(run_end end)
{
    // The ends left out are a missing input folder, a changed record, an unwritable result file, a
    // missing engine and a cancel. For these neither the summary file is saved here nor the window
    // opened. An end of no images is included, since files that could not be read are listed there
    // with their reasons.
    return end == run_end::no_images || end == run_end::detection_error || end == run_end::wrong_template ||
           end == run_end::codes_covered ||
           end == run_end::corrected || end == run_end::sheets_unwritten;
}

void show_summary(correction_log *window, const folder_run_outcome &out)
{
    // The notes go in before the window is shown, so it appears with them.
    window->set_run_notes(out.vec_renamed, out.vec_unwritten, out.vec_unread);
    // The window deletes itself when closed, so the callers create it with new and keep no pointer
    // to it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Qt::Window makes it a window of its own even if it has a parent. The flags are set before
    // show() because setWindowFlags() hides a widget that is already visible.
    window->setWindowFlags(window->windowFlags() | Qt::Window);
    // show() does not wait: the correcting function returns to its caller while the summary is
    // still open.
    window->show();
}

// The message of a re-correction's end; `why` the system's reason for a sheet
// not written; `left_behind` the old file that stayed, with why; `next_step`
// what the teacher can do when the marks were not found.
int recorrection_result(recorrection_end end, const std::vector<unwritten_sheet> &notes, const QString &left_behind,
                        const std::function<QString()> &next_step)
{
    // Only the last note counts, and the line break is part of the text, so that an empty reason
    // adds nothing to the box.
    const QString why = notes.empty() || notes.back().error.isEmpty() ? QString() : QLatin1Char('\n') + notes.back().error;
    // The number returned is 1 for a corrected sheet, -1 for a cancel and -2 for everything else.
    // Each -2 comes after a box that says why; a cancel shows none, since the teacher pressed it
    // herself.
    switch (end) {
    case recorrection_end::corrected: return 1;
    // Still a success: the sheet's own results are in place and only an old file stayed behind, so
    // a box is shown but 1 is returned.
    case recorrection_end::corrected_old_left:
        show_box(QObject::tr("The sheet is corrected, but an old file of it could not be removed from the output "
                             "folder."),
                 QObject::tr("It is removed the next time the results of the folder are opened or a sheet is "
                             "corrected there. Please, check that the output folder can be written and that there "
                             "is enough space in the disc.") +
                     QLatin1Char('\n') + left_behind);
        return 1;
    case recorrection_end::cancelled: return -1;
    case recorrection_end::marks_not_found: {
        // The callback is called only in this case, so its work is not done for other ends. An
        // empty function or an empty answer leaves out the extra line.
        const QString step = next_step ? next_step() : QString();
        show_box(QObject::tr("Errors while detecting the test image."),
                 QObject::tr("The marks can't be correctly detected. Please, try to correct it writing the "
                             "corresponding marks!!!") +
                     (step.isEmpty() ? QString() : QLatin1Char('\n') + step));
        return -2;
    }
    case recorrection_end::result_unwritable:
        // A holder's name found in the last note's error means that another writer kept the file.
        // That box leaves out the advice about the disc; without such a name the next one gives
        // the advice together with the system's reason.
        if (const QString holder = notes.empty() ? QString() : holder_named_in(notes.back().error); !holder.isEmpty()) {
            show_box(QObject::tr("The result file could not be written."), held_words(holder));
            return -2;
        }
        show_box(QObject::tr("The result file could not be written."),
                 QObject::tr("Please, check that the output folder can be written and that there is enough space "
                             "in the disc.") +
                     why);
        return -2;
    case recorrection_end::files_unwritable:
        // The sheet's lock kept by a live holder: not a fault of the disk.
        if (const QString holder = notes.empty() ? QString() : holder_named_in(notes.back().error); !holder.isEmpty()) {
            // held_words speaks of the result file, while here the sheet's own files are held, so
            // the text is written out with the same waiting time and holder.
            show_box(QObject::tr("The corrected image or the box file of the sheet could not be written, so it is "
                                 "not corrected."),
                     QObject::tr("Another writer kept the files of the sheet for more than %1 seconds: they are "
                                 "held by %2. Please, try again once it has ended.")
                         .arg(kHolderWaitSeconds)
                         .arg(holder_for_teacher(holder)));
            return -2;
        }
        show_box(QObject::tr("The corrected image or the box file of the sheet could not be written, so it is "
                             "not corrected."),
                 QObject::tr("Please, check that the output folder can be written and that there is enough space "
                             "in the disc.") +
                     why);
        return -2;
    case recorrection_end::code_covered:
        show_box(QObject::tr("The sheet is not corrected: a punched hole covers its code squares, so it can not be "
                             "told whether it is a sheet of this test."),
                 QObject::tr("Please, check by hand which test it belongs to: on a white lid the hole would read as a "
                             "white square."));
        return -2;
    case recorrection_end::not_this_test:
        // Leaves the switch for the box below it, which uses the folder run's words for a wrong
        // template although a single sheet was corrected.
        break;
    }
    show_box(QObject::tr("The test images inside the folder don't correspond to the selected test template!!!"),
             QObject::tr("Please, select the correct test template to analyze, or a correct path for the exams!!!"));
    return -2;
}
}  // namespace

// The unnamed parameters, the score weights and the two flags around the student list, have no
// effect here. Passing other values for them changes nothing in the run.
int correct_exams(const QString &QS_path_input, const exam_parameters &exam_params, const QString &path_output,
                  qint32 &i32_corrected_count, const std::vector<permutations_answers> &vec_permutations,
                  const std::array<double, 3> &, const std::vector<struct_student> &vec_students, bool,
                  QWidget *main_window)
{
    // The lambda captures by reference, which holds because run_as_agreed calls it before it
    // returns.
    const std::optional<folder_run_outcome> run =
        run_as_agreed(QS_path_input, path_output, exam_params.QS_code_in, [&](const std::optional<QByteArray> &agreed) {
            // The dialog lives only as long as one call of the run, so it is gone before the end
            // message or a repeated question is shown.
            correction_progress_dialog progress(kRunLabel, 0);
            return run_exam_folder(QS_path_input, exam_params, path_output, progress, nullptr,
                                   int(__ui32_correction_workers), agreed);
        });
    // She chose another folder: nothing ran, and i32_corrected_count keeps the value the caller
    // gave it.
    if (!run)
        return -1;
    const folder_run_outcome &out = *run;
    // Set for every end of a run, a cancel included, before any box is shown.
    i32_corrected_count = out.i32_corrected_count;
    // Saved before the end message, because that box waits for the teacher; the file is already in
    // the output folder while it stands.
    if (ends_in_summary(out.end))
        save_run_info(out, path_output);
    show_end_message(out, false, run_named(exam_params.QS_test_name, exam_params.QS_code_in, QS_path_input));
    // Only a cancel gives -1 at this point. An unwritable result file or a missing engine returns
    // 0 just as a finished run does, so the caller can't tell them apart by this number; the box
    // has told the teacher.
    if (!ends_in_summary(out.end))
        return out.end == run_end::cancelled ? -1 : 0;
    // The window gets the result file path from the outcome and both folders through as_folder,
    // together with the lists and marks that the run collected.
    show_summary(new correction_log(vec_permutations, out.QS_File_zorvik, exam_params, vec_students, 0,
                                    out.vec_corrected, out.vec_skipped, as_folder(path_output), as_folder(QS_path_input),
                                    out.vec_image_marks, main_window),
                 out);
    return 0;
}

// The same steps in the same order as correct_exams, so a change to the order or to the return
// values belongs in both. The template texts go to the run and on to the summary window.
int correct_encuesta(const QString &QS_path_input, const encuesta_parameters &encuesta_params,
                     const QString &path_output, const struct_plantilla_texts &plantilla_texts, bool,
                     qint32 &i32_corrected_count, const std::vector<permutations_answers> &vec_permutations,
                     const std::array<double, 3> &, const std::vector<struct_student> &vec_students, bool,
                     QWidget *main_window)
{
    const std::optional<folder_run_outcome> run = run_as_agreed(
        QS_path_input, path_output, encuesta_params.QS_code_in, [&](const std::optional<QByteArray> &agreed) {
            correction_progress_dialog progress(kRunLabel, 0);
            return run_encuesta_folder(QS_path_input, encuesta_params, path_output, plantilla_texts, progress,
                                       nullptr, int(__ui32_correction_workers), agreed);
        });
    if (!run)
        return -1;
    const folder_run_outcome &out = *run;
    i32_corrected_count = out.i32_corrected_count;
    if (ends_in_summary(out.end))
        save_run_info(out, path_output);
    // `survey` is true here, which picks the survey wording for a missing folder, failed detection
    // and a wrong template.
    show_end_message(out, true,
                     run_named(encuesta_params.QS_test_name, encuesta_params.QS_code_in, QS_path_input));
    if (!ends_in_summary(out.end))
        return out.end == run_end::cancelled ? -1 : 0;
    show_summary(new correction_log(vec_permutations, out.QS_File_zorvik, encuesta_params, vec_students, 0,
                                    out.vec_corrected, out.vec_skipped, as_folder(path_output), as_folder(QS_path_input),
                                    out.vec_image_marks, plantilla_texts, main_window),
                 out);
    return 0;
}

// Corrects one sheet into an existing result file's path given by the caller; there is no question
// about replacing a record and no summary window.
int recorrect_exam_test(const QString &QS_image_path, const exam_parameters &exam_params, const QString &path_output,
                        qint32 &i32_corrected_count, const QString &QS_File_zorvik, bool b_skip_header,
                        std::vector<QString> &vec_corrected, std::vector<QString> &vec_skipped,
                        std::vector<cv::Point> &vec_points, std::vector<unwritten_sheet> *unwritten,
                        const std::function<QString()> &next_step)
{
    correction_progress_dialog progress(kRunLabel, 1);
    const recorrection_request request{QS_image_path, path_output, QS_File_zorvik, b_skip_header};
    // Collected here even when the caller passes no `unwritten`, because the box needs the reason
    // of a failed write.
    std::vector<unwritten_sheet> notes;
    QString left_behind;
    const recorrection_end end = recorrect_exam_sheet(request, exam_params, vec_corrected, vec_skipped, vec_points,
                                                      progress, nullptr, &notes, &left_behind);
    // Replaces what the caller's list held, so a sheet that leaves no notes empties it. Notes of
    // several sheets must be gathered by the caller.
    if (unwritten)
        *unwritten = notes;
    const int result = recorrection_result(end, notes, left_behind, next_step);
    // The count is 1 or 0 for this one sheet, not a running total: a result of 1 gives 1, while -1
    // and -2 give 0.
    i32_corrected_count = result > 0 ? 1 : 0;
    return result;
}

// The survey counterpart of recorrect_exam_test, with the template texts added for the engine;
// notes, box, count and return value are handled alike, so keep the two in step.
int recorrect_encuesta_test(const QString &QS_image_path, const encuesta_parameters &encuesta_params,
                            const struct_plantilla_texts &plantilla_texts, const QString &path_output,
                            qint32 &i32_corrected_count, const QString &QS_File_zorvik, bool b_skip_header,
                            std::vector<QString> &vec_corrected, std::vector<QString> &vec_skipped,
                            std::vector<cv::Point> &vec_points, std::vector<unwritten_sheet> *unwritten,
                            const std::function<QString()> &next_step)
{
    correction_progress_dialog progress(kRunLabel, 1);
    const recorrection_request request{QS_image_path, path_output, QS_File_zorvik, b_skip_header};
    std::vector<unwritten_sheet> notes;
    QString left_behind;
    const recorrection_end end =
        recorrect_encuesta_sheet(request, encuesta_params, plantilla_texts, vec_corrected, vec_skipped, vec_points,
                                 progress, nullptr, &notes, &left_behind);
    if (unwritten)
        *unwritten = notes;
    const int result = recorrection_result(end, notes, left_behind, next_step);
    i32_corrected_count = result > 0 ? 1 : 0;
    return result;
}
