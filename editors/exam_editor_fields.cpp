// The first tab's fields: the form filled from the record, the limits the
// fields put on each other and what shows and hides with them.
#include "editors/exam_editor.h"
#include "editors/exam_field_rules.h"
#include "statements/statement_table.h"

void myQtApp::fill_fields()
{
    const exam_parameters &p = exam_param;
    fill_shared_fields(stored_of(p));
    spinBox1->setValue(p.QS_num_questions.toInt(nullptr, 10));
    spinBox2->setValue(p.QS_num_answers.toInt(nullptr, 10));
    if (p.QS_correct_file.toInt() == 1)
        checkBox_4->setChecked(true);
}

void myQtApp::set_limit_questions(int state)
{
    spinBox1->setMaximum(exam_rules::max_questions(state != 0));
    // The answers a sheet holds change with the correction file too.
    update_answers_max(spinBox1->value());
}

void myQtApp::update_answers_max(int num_questions)
{
    spinBox2->setMaximum(exam_rules::max_answers_for_questions(num_questions, checkBox_4->isChecked()));
}

void myQtApp::apply_sheet_limits()
{
    // A stored test the sheet cannot draw keeps its numbers in sight; the
    // limits come with the next change.
    if (exam_rules::sheet_holds(spinBox1->value(), spinBox2->value(), checkBox_4->isChecked()))
        set_limit_questions(checkBox_4->checkState());
}

void myQtApp::change_label_ID() { checkBox_st_ID->setText(lineEdit_DNI->text()); }
void myQtApp::change_label_code() { checkBox_st_code->setText(lineEdit_CODE->text()); }
void myQtApp::change_label_group() { checkBox_st_group->setText(lineEdit_GROUP->text()); }

void myQtApp::show_student_info_form()
{
    const bool on = checkBox_student_info->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{frame, checkBox_st_info_style, pushButton_format_st_info,
                                                       textEdit_st_info_style})
        w->setVisible(on);
}

void myQtApp::checkBox_answers_use_new_line_checked()
{
    const bool on = checkBox_answers_use_new_line->isChecked();
    spinBox_answers_lines_between->setVisible(on);
    label_27->setVisible(on);
}

void myQtApp::actionShow_all_labels_pressed()
{
    const bool show = actionShow_all_labels->isChecked();
    table_data->setColumnHidden(statements::col_label_2, !show);
    table_data->setColumnHidden(statements::col_label_3, !show);
}
