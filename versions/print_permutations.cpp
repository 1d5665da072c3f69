/*
 * Runs the print dialog of the versions window, which has no print code of its own. The
 * constructor notes the window's solutions flag, a print slot overwrites that flag from the check
 * box and calls one of the window's four exports, and cancelling or closing puts the noted value
 * back. The window is held by a pointer that turns null when it is destroyed, so each slot tests
 * it before use.
 */
#include "versions/print_permutations.h"
#include "app/core/globals.h"
#include "app/window_helpers.h"
#include "versions/set_permutations.h"
#include <QCloseEvent>

print_permutations::print_permutations(bool show_statements, set_permutations *window)
    : QWidget(nullptr), _window(window)
{
    setupUi(this);
    if (window)
        center_child(window, this);
    apply_background_style(QStringLiteral("print_permutations"), this);
    // The global count only picks the starting choice: 0 selects one file, anything else several.
    const bool several = __ui32_num_files_pdf != 0;
    checkBox_export_several_files->setChecked(several);
    checkBox_export_one_file->setChecked(!several);
    // Read before the print slots are connected, so it is the value from before the dialog;
    // without a window it is false.
    _b_print_solutions_saved = window && window->_b_print_solutions;
    checkBox_print_solutions->setChecked(false);
    if (!show_statements)
        pushButton_print_statements->hide();
    connect(pushButton_print_answers, &QPushButton::clicked, this, &print_permutations::print_answers);
    connect(pushButton_print_statements, &QPushButton::clicked, this, &print_permutations::print_statements);
    connect(pushButton_cancel, &QPushButton::clicked, this, &print_permutations::cancel);
    // The dialog belongs to its window and goes with it.
    if (window)
        connect(window, &QObject::destroyed, this, &QObject::deleteLater);
}

print_permutations::~print_permutations() = default;

void print_permutations::cancel()
{
    // Restored here as well, because closeEvent skips the restore when __b_forced_closed is set.
    if (_window)
        _window->_b_print_solutions = _b_print_solutions_saved;
    close();
}

void print_permutations::print_answers()
{
    if (!_window)
        return;
    // The export takes no arguments, so the flag is set before the call. It stays set until the
    // dialog closes, and a second print simply sets it again.
    _window->_b_print_solutions = checkBox_print_solutions->isChecked();
    if (checkBox_export_one_file->isChecked())
        _window->export_answers_one_file();
    else
        _window->export_answer_sheets_several_files();
}

void print_permutations::print_statements()
{
    if (!_window)
        return;
    _window->_b_print_solutions = checkBox_print_solutions->isChecked();
    if (checkBox_export_one_file->isChecked())
        _window->export_statements_one_file();
    else
        _window->export_statement_sheets_several_files();
}

void print_permutations::closeEvent(QCloseEvent *event)
{
    if (!__b_forced_closed && _window) {
        _window->_b_print_solutions = _b_print_solutions_saved;
        _window->activateWindow();
    }
    event->accept();
}
