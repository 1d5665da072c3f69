/*
 * Creates manual marks editors for three callers and registers the ways to open them. The main
 * window's factory gets back an editor that is not yet shown, while the correction summary and the
 * reference-marks check call hooks that build one around a scan and show it at once. Both hooks
 * hand over the opener's lists and end in the same display step. install_marks_windows has to run
 * before any of these openings is asked for.
 */
#include "marks/marks_windows.h"
#include "app/window_helpers.h"
#include "correction/check_marks_log.h"
#include "correction/correction_hooks.h"
#include "correction/correction_log.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "marks/manual_marks_detector.h"

namespace {
// The opener's child, a top-level application-modal window deleted on close.
void show_for(manual_marks_detector *editor, QWidget *opener)
{
    // Qt::Window keeps the editor a separate window; with a plain setParent it would be drawn
    // inside the opener. setParent also hides the widget, so show has to come after it.
    editor->setParent(opener, Qt::Window);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::ApplicationModal);
    editor->show();
    editor->raise();
    editor->activateWindow();
}

void open_for_summary(correction_log *summary, const QString &scan_path)
{
    const busy_cursor waiting;  // reading the scan takes a moment
    manual_marks_detector *editor = nullptr;
    // Kind 1 is an exam and kind 2 a survey, which also needs the template texts. For another kind
    // the pointer stays null and nothing opens.
    if (summary->i32_test_kind == 1)
        editor = new manual_marks_detector(scan_path, summary->vec_permutations, summary->QS_path_result_file,
                                           summary->exam_params, summary->vec_first, summary->vec_skipped,
                                           summary->vec_image_marks, summary);
    else if (summary->i32_test_kind == 2)
        editor = new manual_marks_detector(scan_path, summary->vec_permutations, summary->QS_path_result_file,
                                           summary->encuesta_params, summary->vec_first, summary->vec_skipped,
                                           summary->vec_image_marks, summary->plantilla_texts, summary);
    if (editor)
        show_for(editor, summary);
}

void open_for_check(check_marks_log *check, const QString &scan_path)
{
    const busy_cursor waiting;  // reading the scan takes a moment
    show_for(new manual_marks_detector(scan_path, check->vec_first, check->vec_skipped, check->vec_image_marks, check),
             check);
}
}  // namespace

void install_marks_windows()
{
    register_window_builder(window_kind::manual_marks_editor,
                            [](const window_request &, VentanaPrincipal *main_window) -> QWidget * {
                                // The builder only creates and parents the editor; showing it is
                                // left to the caller.
                                auto *editor = new manual_marks_detector(main_window);
                                editor->setParent(main_window, Qt::Window);
                                return editor;
                            });
    correction_hooks().open_manual_marks_for_summary = open_for_summary;
    correction_hooks().open_manual_marks_for_check = open_for_check;
}
