#pragma once
// The password prompt and the print dialog of the PDF viewer. Tests set hooks
// that answer them without a screen.
#include <QString>
#include <functional>

class QWidget;
class QPrinter;

// Returns the typed password; empty when cancelled.
QString ask_pdf_password(QWidget *parent, const QString &title, const QString &label);
// Runs the print dialog on printer; true when the user accepted it.
bool run_print_dialog(QWidget *parent, QPrinter &printer, int page_count);

using PasswordHook = std::function<QString(const QString &title)>;
void set_password_hook(PasswordHook hook);
using PrintDialogHook = std::function<bool(QPrinter &printer)>;
void set_print_dialog_hook(PrintDialogHook hook);
