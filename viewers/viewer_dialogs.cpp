/*
 * Asks for a password through the hook when one is set, otherwise through a masked input box.
 */
#include "viewers/viewer_dialogs.h"
#include <QInputDialog>
#include <QLineEdit>

namespace {
PasswordHook &password_hook()
{
    // Built on first use, so it is ready whenever a caller sets it.
    static PasswordHook h;
    return h;
}
}  // namespace

void set_password_hook(PasswordHook hook) { password_hook() = std::move(hook); }

QString ask_pdf_password(QWidget *parent, const QString &title, const QString &label)
{
    if (password_hook())
        return password_hook()(title);
    return QInputDialog::getText(parent, title, label, QLineEdit::Password, QString());
}
