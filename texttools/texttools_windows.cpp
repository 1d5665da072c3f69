/*
 * Teaches the window factory to build the formatted-text editor as an application-modal dialog
 * that edits the requested field; without a target field it yields no window.
 */
#include "texttools/texttools_windows.h"
#include "mainwindow/window_factory.h"
#include "texttools/text_editor.h"

void install_texttools_windows()
{
    register_window_builder(window_kind::text_editor, [](const window_request &request, VentanaPrincipal *) {
        QWidget *window = nullptr;
        if (!request.target)
            return window;
        auto *editor = new text_editor(request.target, request.mode == 1, request.caller);
        // A dialog over the caller, which cannot change the field meanwhile.
        if (request.caller)
            editor->setParent(request.caller);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        // Comes after setParent(), which resets the window flags; set earlier, the editor would
        // end up as a plain child inside the caller.
        editor->setWindowFlags(Qt::Dialog);
        editor->setWindowModality(Qt::ApplicationModal);
        window = editor;
        return window;
    });
}
