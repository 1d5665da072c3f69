/*
 * Gives the bank a builder that turns a statement request into an editor window. The window goes
 * back as a plain QWidget, so the caller needs no editor type.
 */
#include "statements/statement_editor_windows.h"
#include "statements/statement_editor.h"
#include "statements/statement_editor_hook.h"

void install_statement_editor_windows()
{
    statements::set_statement_editor_builder([](const statements::statement_editor_request &r, QWidget *bank) {
        // The request's ids are copied element by element into the Qt list handed to the editor.
        const QList<int> ids(r.ids.begin(), r.ids.end());
        auto *editor = new statement_editor(r.user, r.connection, r.statement, r.labels, r.attribute_caption_1,
                                            r.attribute_caption_2, r.subjects, r.grades, r.folders, r.names, ids,
                                            r.edit(), bank);
        // A child of the bank, which shows it as a window of its own.
        if (bank)
            editor->setParent(bank, Qt::Window);
        return static_cast<QWidget *>(editor);
    });
}
