/*
 * Connects three window-opening functions to the registries that call them, so their callers need
 * not include these window classes. One function builds a names window from the main window's
 * session. The other two open CSV preview dialogs that work on tables and buttons belonging to the
 * window that asked. The registration at the end has to run before the functions can be reached.
 */
#include "students/students_windows.h"
#include "app/core/csv_file.h"
#include "app/window_helpers.h"
#include "connection/user_session.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "results/custom_marks_import.h"
#include "students/csv_import_dialogs.h"
#include "students/set_names.h"
#include "versions/set_permutations.h"
#include "versions/versions_import_preview.h"

namespace {
// The selected test's names on copies of the main window's lists.
QWidget *build_names_window(const window_request &r, VentanaPrincipal *main)
{
    if (!main)
        return nullptr;
    const UserSession &s = *main->session();
    // A pointer, null when the session has no current test; the caller then gets no window, as
    // with a null main.
    const QStringList *current = s.current_test_entry();
    if (!current)
        return nullptr;
    const QStringList &entry = *current;
    const std::string code = r.test_code.toStdString();
    // value() gives an empty string past the end of a short entry, and toInt() turns that into 0.
    const int use_id = entry.value(4).toInt(), use_code = entry.value(5).toInt(), use_group = entry.value(6).toInt();
    // Kind 1 takes the current exam with its permutations, labels and statements; every other kind
    // is handled as an encuesta.
    if (r.test_kind == 1)
        return new set_names(s.QS_user_name, main->connection_ptr(), s.vec_students, use_id, use_code, use_group,
                             code, r.num_questions, main->current_exam().QS_num_answers.toInt(),
                             main->current_exam(), entry, s.exam_permutation_statements, r.test_options,
                             r.test_statements, s.vec_labels, s.vec_statements, s.vec_permutations, main);
    return new set_names(s.QS_user_name, main->connection_ptr(), s.vec_students, use_id, use_code, use_group, code,
                         r.num_questions, main->current_encuesta(), entry, main);
}

void preview_custom_marks(const custom_marks_import_request &r)
{
    // Static, so the fallback flag outlives this call. Both arms of the conditional below are
    // lvalues, so a reference can bind to the caller's own flag.
    static bool no_flag = false;
    auto *dialog = new open_csv_delimiters_custom_marks(r.lines, r.delimiter, r.table, r.remove_row, r.export_table,
                                                        r.remove_all, r.captions,
                                                        r.restore_sorting ? *r.restore_sorting : no_flag);
    if (r.rows) {
        // Emptied before the dialog opens, so no rows of an earlier import remain if this one adds
        // none.
        r.rows->clear();
        dialog->_rows_out = r.rows;
    }
    dialog->setParent(r.owner);
    show_modal_window(dialog, false);
}

void preview_versions(const QStringList &lines, set_permutations *w)
{
    auto *dialog = new open_csv_delimiters_permutations(
        lines, csv_delimiter_guess(lines, 9), &w->_table_import, w->pushButton_rem_row, w->button_export_to_csv,
        w->button_permutation_tests, w->pushButton_duplicate, w->pushButton_rem_all_rows, w->_b_tables_ready,
        w->_header_labels, w->_b_unsaved_changes, w);
    dialog->setParent(w);
    show_modal_window(dialog, false);
}
}  // namespace

void install_students_windows()
{
    register_window_builder(window_kind::names, build_names_window);
    set_custom_marks_import_preview(preview_custom_marks);
    set_versions_import_preview(preview_versions);
}
