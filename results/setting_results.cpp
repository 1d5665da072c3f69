/*
 * Keeps a settings window in step with the results window that owns it. The constructor copies the
 * owner's flags into the check boxes and then connects them; from there a change in a box is
 * stored in the owner and followed by a refresh signal, except for manual marks, where the new
 * state travels in the signal itself. Nothing is held back for confirmation.
 */
#include "results/setting_results.h"
#include "app/core/globals.h"
#include "app/window_helpers.h"
#include "results/correction_results.h"
#include <QCloseEvent>

setting_results::setting_results(correction_results *owner) : QWidget(nullptr), w_parent(owner)
{
    // Creates the check boxes and the button, so it has to run before they are used.
    setupUi(this);
    center_child(owner, this);
    apply_background_style(QStringLiteral("setting_results"), this);
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    // A dialog never outlives its results window.
    connect(owner, &QObject::destroyed, this, &QObject::deleteLater);
    checkBox_show_wrong_questions->setChecked(owner->b_show_wrong_questions);
    checkBox_show_blank_questions->setChecked(owner->b_show_blank_questions);
    checkBox_show_correct_questions->setChecked(owner->b_show_correct_questions);
    checkBox_show_marks->setChecked(owner->b_show_marks);
    checkBox_show_pass_fail->setChecked(owner->b_show_pass_fail);
    checkBox_mod_marks->setChecked(owner->b_use_manual_marks);
    // Connected only now, so that opening the dialog changes nothing.
    using S = setting_results;
    connect(checkBox_show_wrong_questions, &QCheckBox::stateChanged, this, &S::checkBox_show_wrong_questions_pressed);
    connect(checkBox_show_blank_questions, &QCheckBox::stateChanged, this, &S::checkBox_show_blank_questions_pressed);
    connect(checkBox_show_correct_questions, &QCheckBox::stateChanged, this,
            &S::checkBox_show_correct_questions_pressed);
    connect(checkBox_show_marks, &QCheckBox::stateChanged, this, &S::checkBox_show_marks_pressed);
    connect(checkBox_show_pass_fail, &QCheckBox::stateChanged, this, &S::checkBox_show_pass_fail_pressed);
    connect(this, &S::signal_refresh_test_display, owner, &correction_results::show_exam2);
    connect(pushButton_cancel, &QPushButton::clicked, this, &S::cancel);
    connect(checkBox_mod_marks, &QCheckBox::stateChanged, this, &S::checkBox_mod_marks_pressed);
    // qOverload names the bool version of enable_modif_marks, since a bare pointer to an
    // overloaded method would be ambiguous.
    connect(this, &S::signal_force_manual_marks, owner, qOverload<bool>(&correction_results::enable_modif_marks));
}

setting_results::~setting_results() = default;

void setting_results::checkBox_show_wrong_questions_pressed()
{
    // Stored before the signal is emitted: a direct connection runs the owner's slot inside emit,
    // so the new flag must already be in place. The slots below keep the same order.
    w_parent->b_show_wrong_questions = checkBox_show_wrong_questions->isChecked();
    emit signal_refresh_test_display();
}

void setting_results::checkBox_show_blank_questions_pressed()
{
    w_parent->b_show_blank_questions = checkBox_show_blank_questions->isChecked();
    emit signal_refresh_test_display();
}

void setting_results::checkBox_show_correct_questions_pressed()
{
    w_parent->b_show_correct_questions = checkBox_show_correct_questions->isChecked();
    emit signal_refresh_test_display();
}

void setting_results::checkBox_show_marks_pressed()
{
    w_parent->b_show_marks = checkBox_show_marks->isChecked();
    emit signal_refresh_test_display();
}

void setting_results::checkBox_show_pass_fail_pressed()
{
    w_parent->b_show_pass_fail = checkBox_show_pass_fail->isChecked();
    emit signal_refresh_test_display();
}

// Leaves the owner's b_use_manual_marks alone and sends no refresh of its own; enable_modif_marks
// receives the new state.
void setting_results::checkBox_mod_marks_pressed() { emit signal_force_manual_marks(checkBox_mod_marks->isChecked()); }

// Only closes the window; changes already made stay in force.
void setting_results::cancel() { close(); }

void setting_results::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Focus goes back to the results window only on an ordinary close, not while __b_forced_closed
    // is set.
    if (!__b_forced_closed && w_parent)
        w_parent->activateWindow();
}
