// The first tab's fields: the form filled from the record, the limits the
// fields put on each other, what shows and hides with them, the label boxes,
// the logo, the help box and the zoom with Ctrl and the wheel.
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/core/text_helpers.h"
#include "app/file_helpers.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "connection/logo_transfer.h"
#include "editors/exam_editor.h"
#include "editors/exam_field_rules.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "statements/statement_table.h"
#include <QGraphicsView>
#include <QLabel>
#include <QWheelEvent>

void myQtApp::fill_fields()
{
    const exam_parameters &p = exam_param;
    spinBox_code->setValue(p.QS_code_in.toInt(nullptr, 10));
    if (_b_duplicate)
        spinBox_code->setValue(exam_rules::propose_free_code(_vec_test_codes));
    lineEdit_name->setText(p.QS_test_name);
    spinBox1->setValue(p.QS_num_questions.toInt(nullptr, 10));
    spinBox2->setValue(p.QS_num_answers.toInt(nullptr, 10));
    // A flag that is not 1 leaves the box as the form has it.
    if (p.QS_use_ID.toInt() == 1)
        checkBox->setChecked(true);
    if (p.QS_use_code.toInt() == 1)
        checkBox_2->setChecked(true);
    if (p.QS_use_group.toInt() == 1)
        checkBox_group->setChecked(true);
    if (p.QS_correct_file.toInt() == 1)
        checkBox_4->setChecked(true);
    if (p.QS_big_letters.toInt() == 1) {
        _i32_big_letters = 1;
        checkBox_big_letters->setChecked(true);
    }
    lineEdit_DNI->setText(latin1_as_utf8(p.QS_ID_title));
    lineEdit_CODE->setText(latin1_as_utf8(p.QS_CODI_title));
    lineEdit_GROUP->setText(latin1_as_utf8(p.QS_group_title));
    lineEdit_test_title->setText(latin1_as_utf8(p.QS_test_title));
    lineEdit_test_logo->setText(p.QS_logo_file);
    textEdit_instructions->setText(latin1_as_utf8(p.QS_instructions));
    lineEdit_field_name->setText(latin1_as_utf8(p.QS_field_name));
    lineEdit_field_surname->setText(latin1_as_utf8(p.QS_field_surname));
    lineEdit_field_date->setText(latin1_as_utf8(p.QS_field_date));
}

void myQtApp::set_limit_questions(int state) { spinBox1->setMaximum(exam_rules::max_questions(state != 0)); }

void myQtApp::update_answers_max(int num_questions)
{
    spinBox2->setMaximum(exam_rules::max_answers_for_questions(num_questions));
}

void myQtApp::set_big_letters(int state) { _i32_big_letters = state != 0 ? 1 : 0; }

void myQtApp::checkBox_use_ID_pressed()
{
    const bool on = checkBox->isChecked();
    label_num_ID_cols->setVisible(on);
    spinBox_num_id_cols->setVisible(on);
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

// ---- labels -------------------------------------------------------------------

void myQtApp::add_label()
{
    _b_modifications_done = true;
    if (comboBox_label2->isHidden()) {
        comboBox_label2->show();
        comboBox_label2->setEnabled(true);
        button_del_label->setEnabled(true);
    } else if (comboBox_label3->isHidden()) {
        comboBox_label3->show();
        comboBox_label3->setEnabled(true);
        button_add_label->setEnabled(false);
    }
}

void myQtApp::del_label()
{
    _b_modifications_done = true;
    if (!comboBox_label3->isHidden()) {
        comboBox_label3->hide();
        comboBox_label3->setEnabled(false);
        comboBox_label3->setCurrentIndex(0);
        button_add_label->setEnabled(true);
    } else if (!comboBox_label2->isHidden()) {
        comboBox_label2->hide();
        comboBox_label2->setEnabled(false);
        comboBox_label2->setCurrentIndex(0);
        button_del_label->setEnabled(false);
    }
}

void myQtApp::ShowContextMenu_comboLabel1(const QPoint &pos) { _menu_label1.exec(comboBox_label1->mapToGlobal(pos)); }
void myQtApp::ShowContextMenu_comboLabel2(const QPoint &pos) { _menu_label2.exec(comboBox_label2->mapToGlobal(pos)); }
void myQtApp::ShowContextMenu_comboLabel3(const QPoint &pos) { _menu_label3.exec(comboBox_label3->mapToGlobal(pos)); }

void myQtApp::open_set_labels()
{
    if (!_main_window)
        return;
    window_request r;
    r.kind = window_kind::labels;
    r.caller = this;
    _set_labels_window = _main_window->open_window(r, false);
}

void myQtApp::actionShow_all_labels_pressed()
{
    const bool show = actionShow_all_labels->isChecked();
    table_data->setColumnHidden(statements::col_label_2, !show);
    table_data->setColumnHidden(statements::col_label_3, !show);
}

// ---- logo -----------------------------------------------------------------------

void myQtApp::check_insert_logo(int state)
{
    if (state != 0) {
        lineEdit_test_logo->setEnabled(true);
        listWidget_logo->setEnabled(true);
        listWidget_logo->show();
        listWidget_logo->clear();
        QStringList logos;
        list_logo_files(logos);
        listWidget_logo->addItems(logos);
        scrollArea_logo->setEnabled(true);
        scrollArea_logo->show();
        button_add_logo->setEnabled(true);
        button_del_logo->setEnabled(true);
        preview_mask_label();
        return;
    }
    lineEdit_test_logo->setText(QStringLiteral(" "));
    lineEdit_test_logo->setEnabled(false);
    listWidget_logo->setEnabled(false);
    scrollArea_logo->setEnabled(false);
    _label_logo->clear();
    button_add_logo->setEnabled(false);
    button_del_logo->setEnabled(false);
}

void myQtApp::preview_logo()
{
    const auto selected = listWidget_logo->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text();
    lineEdit_test_logo->setText(name);
    // The name comes from a folder listing or from the server: only a plain
    // file name of the logos folder is read.
    if (!is_safe_path_component(name)) {
        _QS_logo_path.clear();
        _i32_logo_width = _i32_logo_height = 0;
        return;
    }
    _QS_logo_path = __QS_path_logos + name;
    const QImage image(_QS_logo_path);
    _i32_logo_width = image.isNull() ? 0 : image.width();
    _i32_logo_height = image.isNull() ? 0 : image.height();
    if (image.isNull())
        return;
    _label_logo->setPixmap(
        QPixmap::fromImage(image.scaled(scrollArea_logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void myQtApp::ShowContextMenu(const QPoint &pos) { _menu_logo.exec(listWidget_logo->mapToGlobal(pos)); }

void myQtApp::add_logo()
{
    if (!check_number_of_logos())
        return;
    add_logo_image(listWidget_logo, _connection, this);
}

void myQtApp::removeLogo() { remove_logo(listWidget_logo, _QS_user, _connection); }

// ---- help and zoom ------------------------------------------------------------------

void myQtApp::show_help()
{
    MessageRequest m;
    m.kind = MessageRequest::Plain;
    m.text = tr("This form is devoted to define the configuration of the test.\n") +
             tr("You can define here the number of questions, logo and other characteristics.\n");
    show_message(nullptr, m);
}

bool myQtApp::eventFilter(QObject *object, QEvent *event)
{
    if (!_view_zoom || object != _view_zoom->viewport() || event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (wheel->modifiers() != Qt::ControlModifier)
        return false;
    const int steps = exam_rules::wheel_steps(wheel->angleDelta().y());
    if (steps > 0)
        zoom_in_view(_view_zoom, _d_scale);
    else if (steps < 0)
        zoom_out_view(_view_zoom, _d_scale);
    return true;
}
