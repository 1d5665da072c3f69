// The print options of the printed test (second tab): their forty widgets,
// what shows and hides with them, and the formatted-text editor of each of
// the seven rich texts.
#include "editors/exam_editor.h"
#include "mainwindow/window_factory.h"

// Pairs the widgets with the members of FormWidgets by position, so the order is the contract: two
// checkboxes swapped here would still compile, and each option would be read from the other's box.
// draw_text_edit and build_statement_config both go through this list, which keeps the preview and
// the saved options on the same widgets.
struct_statement_config::FormWidgets myQtApp::option_widgets() const
{
    return {comboBox_header_template,
            checkBox_show_logo,
            spinBox_size,
            checkBox_logo_inline,
            spinBox_logo_alignment,
            textEdit_title,
            checkBox_student_info,
            checkBox_st_name,
            checkBox_st_surname,
            checkBox_st_date,
            checkBox_st_ID,
            checkBox_st_code,
            checkBox_st_group,
            checkBox_st_info_style,
            textEdit_st_info_style,
            textEdit_title_instructions,
            textEdit_title_statements,
            checkBox_questions_title_style,
            checkBox_questions_title_inline,
            spinBox_statements_lines_between,
            checkBox_statements_style,
            textEdit_statements_style,
            checkBox_use_statements_size,
            checkBox_use_statements_color,
            checkBox_use_statements_type,
            checkBox_use_statements_alignment,
            checkBox_use_statements_bold,
            checkBox_answers_letters_style,
            textEdit_title_answers,
            spinBox_answers_lines_after_statement,
            checkBox_answers_use_position,
            checkBox_answers_use_inline,
            checkBox_answers_use_new_line,
            spinBox_answers_lines_between,
            checkBox_answers_style,
            textEdit_answers_style,
            checkBox_use_answers_size,
            checkBox_use_answers_color,
            checkBox_use_answers_type,
            checkBox_use_answers_bold};
}

// The formatted-text editor comes back through its own save button only.
void myQtApp::open_text_editor(QTextEdit *target, int mode)
{
    window_request r;
    r.kind = window_kind::text_editor;
    r.target = target;
    r.mode = mode;
    r.caller = this;
    QWidget *editor = window_factory()->create_window(r, main_window);
    if (!editor)
        return;
    // Passing the flags along with the parent keeps the editor a window of its own instead of a
    // widget drawn inside this one. setParent also hides the widget, so show has to come after it.
    editor->setParent(this, Qt::Dialog);
    // No pointer is kept here: the window deletes itself on closing, and as a child it also goes
    // if this editor is destroyed first.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // Has to be set before show to take effect. It blocks the other windows but not this function,
    // which returns while the text is still unedited.
    editor->setWindowModality(Qt::ApplicationModal);
    editor->show();
    editor->raise();
    editor->activateWindow();
}

// Mode 0 goes with the title, the instructions and the statements title, mode 1 with the other
// four texts. A new rich text needs a slot like these, with its own target and mode.
void myQtApp::open_text_editor_title() { open_text_editor(textEdit_title, 0); }
void myQtApp::open_text_editor_instructions() { open_text_editor(textEdit_title_instructions, 0); }
void myQtApp::open_text_editor_title_statements() { open_text_editor(textEdit_title_statements, 0); }
void myQtApp::open_text_editor_st_info_style() { open_text_editor(textEdit_st_info_style, 1); }
void myQtApp::open_text_editor_statement_style() { open_text_editor(textEdit_statements_style, 1); }
void myQtApp::open_text_editor_answers_letters() { open_text_editor(textEdit_title_answers, 1); }
void myQtApp::open_text_editor_answers_style() { open_text_editor(textEdit_answers_style, 1); }

namespace {
void show_and_enable(std::initializer_list<QWidget *> widgets, bool on)
{
    for (QWidget *w : widgets) {
        w->setVisible(on);
        w->setEnabled(on);
    }
}
}  // namespace

// Reads the box itself rather than a signal argument, so it can also be called directly to bring
// the widgets in line. The redraw at the end does nothing while _b_inside_setup is set.
void myQtApp::checkBox_st_info_style_checked()
{
    show_and_enable({textEdit_st_info_style, pushButton_format_st_info}, checkBox_st_info_style->isChecked());
    draw_text_edit();
}

void myQtApp::checkBox_show_logo_checked()
{
    const bool on = checkBox_show_logo->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{spinBox_size, label_13, checkBox_logo_inline,
                                                       spinBox_logo_alignment, label_24})
        w->setVisible(on);
    draw_text_edit();
}

// Checked hides the alignment box and label_24, unchecked brings them back; the chosen alignment
// value is kept either way.
void myQtApp::checkBox_logo_inline_checked()
{
    const bool inline_logo = checkBox_logo_inline->isChecked();
    spinBox_logo_alignment->setVisible(!inline_logo);
    label_24->setVisible(!inline_logo);
    draw_text_edit();
}

// "Use same style as statement" leaves the statements title nothing to format.
void myQtApp::checkBox_questions_title_style_checked()
{
    pushButton_format_2->setEnabled(!checkBox_questions_title_style->isChecked());
    draw_text_edit();
}

void myQtApp::change_questions_style() { draw_text_edit(); }

void myQtApp::checkBox_statements_style_checked()
{
    const bool on = checkBox_statements_style->isChecked();
    show_and_enable({textEdit_statements_style, pushButton_format_statements}, on);
    // Hiding the frame takes its contents out of view without changing their values, so earlier
    // choices are back when the box is checked again.
    frame_2->setVisible(on);
    draw_text_edit();
}

void myQtApp::checkBox_answers_letters_style_checked()
{
    show_and_enable({textEdit_title_answers, pushButton_format_4}, checkBox_answers_letters_style->isChecked());
    draw_text_edit();
}

void myQtApp::checkBox_answers_use_position_checked()
{
    frame_5->setVisible(checkBox_answers_use_position->isChecked());
    draw_text_edit();
}

void myQtApp::checkBox_answers_style_checked()
{
    const bool on = checkBox_answers_style->isChecked();
    show_and_enable({textEdit_answers_style, pushButton_format_answers}, on);
    frame_3->setVisible(on);
    draw_text_edit();
}
