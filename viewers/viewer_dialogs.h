#pragma once
// The password prompt of the PDF viewer; its print dialog is the program's
// own (app/print_dialog.h). Tests set hooks that answer them without a screen.
#include "app/print_dialog.h"
#include <QString>
#include <functional>

class QWidget;

// Returns the typed password; empty when cancelled.
QString ask_pdf_password(QWidget *parent, const QString &title, const QString &label);

using PasswordHook = std::function<QString(const QString &title)>;
void set_password_hook(PasswordHook hook);
