#pragma once
// The print dialog of the names window: which personal values the pages
// carry, one PDF file or one per person, answer sheets or statement pages.
// The choice reaches the window only when a print button is pressed.
#include "ui_print_personalized_tests_DLG.h"
#include <QPointer>
#include <QWidget>

class set_names;
struct struct_print_personal_fields;

class print_personalized_tests : public QWidget, public Ui::print_personalized_tests_DLG {
    Q_OBJECT
public:
    print_personalized_tests(bool mode, set_names *names_window);
    ~print_personalized_tests() override;
    // The window's print fields into the six Print boxes (their captions when not blank).
    void init_from_set_names();
    // The six Print boxes into the record's flags.
    void read_print_flags(struct_print_personal_fields &fields) const;

public slots:
    void cancel();
    void print_answers();
    void print_statements();

private slots:
    void closeEvent(QCloseEvent *event) override;

private:
    // The flags chosen, captions empty, into the window.
    void hand_flags_to_window();
    QPointer<set_names> _names_window;
};
