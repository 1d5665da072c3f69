/*
 * Registers a builder that opens the statement bank on one of two sources of data. A request for a
 * test takes the lists and label attributes from its caller, any other from the main window's
 * session. Without a main window, or without a suitable caller in test mode, it returns null.
 */
#include "statements/statements_windows.h"
#include "connection/user_session.h"
#include "editors/statements_caller.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "statements/set_statements.h"

void install_statements_windows()
{
    // Bank mode on the main window's lists; test mode on the exam editor's
    // copy of the bank, which it asked with itself as the caller.
    register_window_builder(window_kind::statements, [](const window_request &r, VentanaPrincipal *main_window) {
        QWidget *window = nullptr;
        if (!main_window)
            return window;
        const UserSession &s = *main_window->session();
        // The cast gives null both for a missing caller and for one of another type.
        auto *editor = r.for_test >= 1 ? dynamic_cast<statements_caller *>(r.caller) : nullptr;
        if (r.for_test >= 1 && !editor)
            return window;
        // Static, so that it outlives this call; bank mode windows all share it.
        static std::vector<struct_statement> nothing_handed_back;
        const struct_label_attributes &a = editor ? editor->caller_label_attributes() : s.label_attributes;
        window = new set_statements(s.QS_user_name, main_window->connection_ptr(),
                                    editor ? editor->caller_bank() : s.vec_statements,
                                    editor ? editor->caller_labels() : s.vec_labels, a.QS_attribute_1,
                                    a.QS_attribute_2, a.QSList_subjects, a.QSList_grades, QStringList(), r.for_test,
                                    editor ? editor->caller_test_statements() : nothing_handed_back,
                                    r.caller ? r.caller : main_window);
        return window;
    });
}
