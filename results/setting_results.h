#pragma once
// The display settings of a results window: which items the inspector's top
// legend shows, and whether forced manual marks are in use. Every change is
// written into the window at once and its sheet repainted.
#include "ui_setting_results_DLG.h"
#include <QWidget>

class correction_results;

class setting_results : public QWidget, public Ui::setting_results_DLG {
    Q_OBJECT
public:
    explicit setting_results(correction_results *owner);
    ~setting_results() override;

signals:
    void signal_refresh_test_display();
    void signal_force_manual_marks(bool b_force_manual_marks);

public slots:
    void cancel();

private slots:
    void checkBox_show_wrong_questions_pressed();
    void checkBox_show_blank_questions_pressed();
    void checkBox_show_correct_questions_pressed();
    void checkBox_show_marks_pressed();
    void checkBox_show_pass_fail_pressed();
    void checkBox_mod_marks_pressed();
    void closeEvent(QCloseEvent *event) override;

private:
    correction_results *w_parent;
};
