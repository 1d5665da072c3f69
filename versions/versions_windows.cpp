/*
 * Builds the versions window from the main window's session and the request, and registers the
 * builder with the window factory. Without a main window or a selected test it returns null.
 */
#include "versions/versions_windows.h"
#include "connection/user_session.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "versions/set_permutations.h"

namespace {
// The selected test's versions on copies of the main window's lists.
QWidget *build_versions_window(const window_request &r, VentanaPrincipal *main)
{
    if (!main)
        return nullptr;
    const UserSession &s = *main->session();
    const QStringList *current = s.current_test_entry();
    if (!current)
        return nullptr;
    const QStringList &entry = *current;
    const std::string code = r.test_code.toStdString();
    // value() gives an empty string when the entry is too short, and that reads as 0, so a missing
    // flag counts as unused.
    const int use_code = entry.value(5).toInt(), use_group = entry.value(6).toInt();
    // Kind 1 takes the longer constructor with statements, options and labels; every other kind
    // takes the shorter one, fed from current_encuesta().
    if (r.test_kind == 1)
        return new set_permutations(s.QS_user_name, main->connection_ptr(), s.vec_permutations, use_code, use_group,
                                    code, r.num_questions, main->current_exam().QS_num_answers.toInt(),
                                    main->current_exam(), entry, s.exam_permutation_statements, r.test_options,
                                    r.test_statements, s.vec_labels, s.vec_statements, main);
    return new set_permutations(s.QS_user_name, main->connection_ptr(), s.vec_permutations, use_code, use_group, code,
                                r.num_questions, main->current_encuesta().QS_num_answers.toInt(),
                                main->current_encuesta(), entry, main);
}
}  // namespace

void install_versions_windows() { register_window_builder(window_kind::permutations, build_versions_window); }
