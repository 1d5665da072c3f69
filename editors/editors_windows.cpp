#include "editors/editors_windows.h"
#include "connection/user_session.h"
#include "editors/exam_editor.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"

namespace {
// Edit and Duplicate of the selected exam, on copies of the main window's records.
QWidget *build_exam_editor(const window_request &r, VentanaPrincipal *main_window)
{
    if (!main_window)
        return nullptr;
    const UserSession &s = *main_window->session();
    return new myQtApp(s.user_path, s.QS_user_name, main_window->connection_ptr(), main_window->current_exam(),
                       s.vec_test_codes, s.vec_labels, s.vec_statements, s.label_attributes, r.test_label_names,
                       r.test_options, r.test_statements, r.duplicate, main_window);
}
}  // namespace

void install_editors_windows() { register_window_builder(window_kind::exam_editor, build_exam_editor); }
