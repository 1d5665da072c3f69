#pragma once
// The "Print test templates" window: four ways to print the selected test,
// each handed to the main window by a signal, and one way out.
#include "ui_print_general_DLG.h"
#include <QWidget>

class print_general : public QWidget, public Ui::print_general_DLG {
    Q_OBJECT
public:
    // Connects the four signals to the main window's slots save_mask(),
    // save_mask_statement(), show_set_permutations_form() and show_set_names_form().
    // Deletes itself when closed.
    print_general(bool show_statements, QWidget *main_window);

signals:
    void ventanaPrincipal_print_test_boxes();
    void ventanaPrincipal_print_test_statements();
    void ventanaPrincipal_open_set_statement();
    void ventanaPrincipal_open_set_names();

private slots:
    void cancel();
    void print_answers();
    void print_statements();
    void redirect_set_permutations();
    void redirect_set_names();
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *main_window;
};
