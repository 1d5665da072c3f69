#include "statements/statement_editor_hook.h"
#include "app/window_helpers.h"
#include <QWidget>

namespace statements {
namespace {
statement_editor_builder &installed()
{
    static statement_editor_builder builder;
    return builder;
}
}  // namespace

void set_statement_editor_builder(statement_editor_builder builder) { installed() = std::move(builder); }

QWidget *open_statement_editor(const statement_editor_request &request, QWidget *bank)
{
    if (!installed())
        return nullptr;
    // The wait shows until the editor is up: built, polished and laid out by its show.
    const busy_cursor waiting;
    QWidget *editor = installed()(request, bank);
    if (!editor)
        return nullptr;
    if (editor->parentWidget() != bank)
        editor->setParent(bank);
    editor->setWindowFlag(Qt::Window, true);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::ApplicationModal);
    editor->show();
    editor->raise();
    editor->activateWindow();
    return editor;
}
}  // namespace statements
