#pragma once
// The print dialog of the versions window: answer sheets or statement
// sheets, with or without the solutions, in one PDF file or one per version.
// The window's solutions flag holds only while the dialog is open.
#include "ui_print_permutations_DLG.h"
#include <QPointer>
#include <QWidget>

class set_permutations;

class print_permutations : public QWidget, public Ui::print_permutations_DLG {
    Q_OBJECT
public:
    print_permutations(bool show_statements, set_permutations *window);
    ~print_permutations() override;

public slots:
    void cancel();
    void print_answers();
    void print_statements();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<set_permutations> _window;
    bool _b_print_solutions_saved = false;
};
