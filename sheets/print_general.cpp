/*
 * Wires the window's buttons to the main window: the slot of a print or redirect button emits one
 * signal, whose connected main-window slot does the work, and then closes this window. Closing by
 * any button ends in closeEvent, which brings the main window forward again.
 */
#include "sheets/print_general.h"
#include "app/window_helpers.h"
#include <QCloseEvent>

print_general::print_general(bool show_statements, QWidget *main_window_in)
    : QWidget(nullptr), main_window(main_window_in)
{
    setupUi(this);
    // close() deletes the object through this attribute, so it must be created with new. Qt defers
    // the deletion, so a slot that calls close() can still return normally.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(541, 495);
    if (main_window)
        center_child(main_window, this);
    apply_background_style(QStringLiteral("print_general"), this);
    if (!show_statements)
        pushButton_print_statements->hide();

    connect(pushButton_print_answers, &QPushButton::clicked, this, &print_general::print_answers);
    connect(pushButton_print_statements, &QPushButton::clicked, this,
            &print_general::print_statements);
    connect(pushButton_cancel, &QPushButton::clicked, this, &print_general::cancel);
    connect(pushButton_redirect_set_permutations, &QPushButton::clicked, this,
            &print_general::redirect_set_permutations);
    connect(pushButton_redirect_set_names, &QPushButton::clicked, this,
            &print_general::redirect_set_names);
    // By name: the main window is built after this library.
    if (main_window) {
        // Connections by name are checked only at run time: if save_mask() were renamed this would
        // still compile, and the button would merely close the window. Without a main window the
        // signals go nowhere.
        connect(this, SIGNAL(ventanaPrincipal_print_test_boxes()), main_window,
                SLOT(save_mask()));
        connect(this, SIGNAL(ventanaPrincipal_print_test_statements()), main_window,
                SLOT(save_mask_statement()));
        connect(this, SIGNAL(ventanaPrincipal_open_set_statement()), main_window,
                SLOT(show_set_permutations_form()));
        connect(this, SIGNAL(ventanaPrincipal_open_set_names()), main_window,
                SLOT(show_set_names_form()));
    }
}

void print_general::cancel()
{
    close();
}

void print_general::print_answers()
{
    // Emitted before close(), so a directly connected slot runs to its end while this window is
    // still open.
    emit ventanaPrincipal_print_test_boxes();
    close();
}

void print_general::print_statements()
{
    emit ventanaPrincipal_print_test_statements();
    close();
}

void print_general::redirect_set_permutations()
{
    emit ventanaPrincipal_open_set_statement();
    close();
}

void print_general::redirect_set_names()
{
    emit ventanaPrincipal_open_set_names();
    close();
}

void print_general::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (main_window)
        main_window->activateWindow();
}
