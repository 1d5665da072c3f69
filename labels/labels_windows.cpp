#include "labels/labels_windows.h"
#include "connection/user_session.h"
#include "labels/set_labels.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"

void install_labels_windows()
{
    // From the main window (no caller) or from an editor (the caller), on
    // the main window's lists; the main window shows it modal.
    register_window_builder(window_kind::labels, [](const window_request &r, VentanaPrincipal *main_window) {
        QWidget *window = nullptr;
        if (!main_window)
            return window;
        const UserSession &s = *main_window->session();
        const struct_label_attributes &a = s.label_attributes;
        window = new set_labels(s.QS_user_name, main_window->connection_ptr(), s.vec_labels, a.QS_attribute_1,
                                a.QS_attribute_2, a.QSList_subjects, a.QSList_grades, r.caller, main_window);
        return window;
    });
}
