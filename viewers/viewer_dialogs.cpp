#include "viewers/viewer_dialogs.h"
#include <QAbstractPrintDialog>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace {
PasswordHook &password_hook()
{
    static PasswordHook h;
    return h;
}
PrintDialogHook &print_hook()
{
    static PrintDialogHook h;
    return h;
}
}  // namespace

void set_password_hook(PasswordHook hook) { password_hook() = std::move(hook); }
void set_print_dialog_hook(PrintDialogHook hook) { print_hook() = std::move(hook); }

QString ask_pdf_password(QWidget *parent, const QString &title, const QString &label)
{
    if (password_hook())
        return password_hook()(title);
    return QInputDialog::getText(parent, title, label, QLineEdit::Password, QString());
}

bool run_print_dialog(QWidget *parent, QPrinter &printer, int page_count)
{
    printer.setFromTo(1, page_count);
    if (print_hook())
        return print_hook()(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, page_count);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies);
    dialog.setWindowTitle(QCoreApplication::translate("PdfViewer", "Print"));
    return dialog.exec() == QDialog::Accepted;
}
