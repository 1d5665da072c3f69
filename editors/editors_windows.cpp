/*
 * Connects three window kinds to the functions that build their windows. Once
 * install_editors_windows has registered them, a builder gets the request and the main window,
 * takes the user's data from the session, and returns a new window that is also given the main
 * window. The exam and survey builders add the selected record and what the request carries, while
 * the chooser ignores the request.
 */
#include "editors/editors_windows.h"
#include "connection/user_session.h"
#include "editors/exam_editor.h"
#include "editors/new_test_chooser.h"
#include "editors/survey_editor.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"

namespace {
// Edit and Duplicate of the selected exam, on copies of the main window's records.
QWidget *build_exam_editor(const window_request &r, VentanaPrincipal *main_window)
{
    // Session, connection and selected exam all come from the main window, so without one there is
    // nothing to build and the caller gets a null pointer.
    if (!main_window)
        return nullptr;
    const UserSession &s = *main_window->session();
    return new myQtApp(s.user_path, s.QS_user_name, main_window->connection_ptr(), main_window->current_exam(),
                       s.vec_test_codes, s.vec_labels, s.vec_statements, s.label_attributes, r.test_label_names,
                       r.test_options, r.test_statements, r.duplicate, main_window);
}

// Edit (mode 0) and Duplicate (mode 1) of the selected survey.
QWidget *build_survey_editor(const window_request &r, VentanaPrincipal *main_window)
{
    if (!main_window)
        return nullptr;
    const UserSession &s = *main_window->session();
    return new temp_enc_zel(s.QS_user_name, main_window->connection_ptr(), main_window->current_encuesta(),
                            s.vec_test_codes, r.test_label_names, r.duplicate ? 1 : 0, main_window);
}

// New: the chooser of the new test's model.
QWidget *build_new_test_chooser(const window_request &, VentanaPrincipal *main_window)
{
    if (!main_window)
        return nullptr;
    const UserSession &s = *main_window->session();
    return new myQtApp_encuesta(s.user_path, s.QS_user_name, s.vec_test_codes, main_window->connection_ptr(),
                                s.vec_labels, s.vec_statements, s.label_attributes, main_window);
}
}  // namespace

void install_editors_windows()
{
    // A new kind of editor needs its own line here as well as a builder of the same signature.
    register_window_builder(window_kind::exam_editor, build_exam_editor);
    register_window_builder(window_kind::survey_editor, build_survey_editor);
    register_window_builder(window_kind::new_test_chooser, build_new_test_chooser);
}
