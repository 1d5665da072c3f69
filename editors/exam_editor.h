#pragma once
// The exam editor: creates, edits or duplicates an exam. The first tab holds
// the test record (code, name, questions, identification, titles, logo,
// instructions, labels) with a live preview of the answer sheet; the second
// the test's statements and the print options of its printed test, with a
// preview of that test. Saving sends the test to the server.
#include "app/core/records.h"
#include "app/core/statement_config.h"
#include "app/printed_page_view.h"
#include "editors/sheet_editor_window.h"
#include "editors/statements_caller.h"
#include "ui_create_edit_test_basic_DLG.h"
#include <QPointer>
#include <QStringList>
#include <QTextEdit>
#include <vector>

class ClientConnection;
class QPrinter;
class VentanaPrincipal;
namespace exam_wire {
struct exam_form;
}

class myQtApp : public sheet_editor_window, public Ui::create_edit_test_basic_DLG, public statements_caller {
    Q_OBJECT
public:
    // An existing test: Edit, or Duplicate (saved as a new test).
    myQtApp(const QString &user_path, const QString &user, ClientConnection *connection,
            const exam_parameters &exam, const std::vector<int> &test_codes,
            const std::vector<struct_labels> &labels, const std::vector<struct_statement> &bank,
            const struct_label_attributes &label_attributes, const QStringList &test_label_names,
            const struct_statement_config &options, const struct_test_statements &test_statements,
            bool duplicate, VentanaPrincipal *main_window);
    // A new test, from the new-test chooser.
    myQtApp(const QString &user_path, const QString &user, ClientConnection *connection,
            const std::vector<int> &test_codes, bool correction_file, const std::vector<struct_labels> &labels,
            const std::vector<struct_statement> &bank, const struct_label_attributes &label_attributes,
            VentanaPrincipal *main_window);
    ~myQtApp() override;

    // Draws the sheet (as a PDF page into `pdf_path`, or into `image`) and,
    // with `save_to_server`, sends the test. 1 when drawn (and sent), 0 when
    // refused; `quiet` keeps back the "fill all the fields" warning only.
    int generate_test(bool print_pdf, bool save_to_server, bool quiet, const QString &pdf_path,
                      QImage &image) override;
    // The statement ids of the table joined by the field separator.
    QString build_test_statements() const;
    // The 40 print options in wire form.
    QString build_statement_config() const;
    void update_statement_buttons();
    void open_text_editor(QTextEdit *target, int mode);

    // statements_caller
    const std::vector<struct_statement> &caller_bank() const override { return _vec_statements; }
    const std::vector<struct_labels> &caller_labels() const override { return vec_labels; }
    const struct_label_attributes &caller_label_attributes() const override { return _struct_label_attributes; }
    std::vector<struct_statement> &caller_test_statements() override { return _vec_test_statements; }
    void import_statements(const std::vector<struct_statement> &chosen,
                           const std::vector<struct_statement> &bank) override;

    QTextEdit *printed_test() { return &_text_edit_test; }
    int current_row() const { return _i32_current_row; }

public slots:
    void cancel_new_exam() { close_widget(); }
    void fill_fields();
    void update_answers_max(int num_questions);
    void set_limit_questions(int state);

private slots:
    void open_set_statements();
    void change_tab(int i_tab_index);
    void give_preview_a_readable_line();
    void move_up_statement();
    void move_down_statement();
    void change_current_row_cursor();
    void open_text_editor_title();
    void open_text_editor_title_statements();
    void open_text_editor_instructions();
    void open_text_editor_answers_letters();
    void open_text_editor_st_info_style();
    void open_text_editor_statement_style();
    void open_text_editor_answers_style();
    void show_student_info_form();
    void filePrintPreview();
    void printPreview(QPrinter *printer);
    void draw_text_edit();
    void changed_done();
    void change_questions_style();
    void checkBox_questions_title_style_checked();
    void checkBox_answers_letters_style_checked();
    void checkBox_st_info_style_checked();
    void checkBox_answers_style_checked();
    void checkBox_statements_style_checked();
    void checkBox_show_logo_checked();
    void checkBox_logo_inline_checked();
    void checkBox_answers_use_position_checked();
    void do_removeRow();
    void do_removeRow_all();
    void checkBox_answers_use_new_line_checked();
    void change_label_ID();
    void change_label_code();
    void change_label_group();
    void procesarMensaje(ClientConnection *con, QString comando, QString mensaje);
    void actionShow_all_labels_pressed();

private:
    // The form, the window's look and the copies both constructors take first.
    void set_up_window(VentanaPrincipal *main_window, const QString &user_path, const QString &user,
                       ClientConnection *connection, const std::vector<int> &test_codes);
    void finish_construction(bool existing);
    // The limits of both counts, once the form holds the test.
    void apply_sheet_limits();
    void connect_first_tab();
    void setUp_statements();
    void setUp_zoom_view();
    void modify_edit_row(const struct_statement &statement);
    struct_statement_config::FormWidgets option_widgets() const;
    // The form's record fields as typed.
    exam_wire::exam_form form_values() const;
    void show_view_tools(bool show);

    QString _QS_user_path;
    exam_parameters exam_param;
    std::vector<struct_statement> _vec_statements;
    struct_label_attributes _struct_label_attributes;
    std::vector<struct_statement> _vec_test_statements;
    QPointer<QWidget> _set_statements_window;
    printed_page_view _text_edit_test;
    int _i32_current_row = -1;
    int _i32_current_tab = 0;
    // The list gave the preview its line once: later the teacher's widths stay.
    bool _b_preview_line_given = false;
    struct_statement_config _struct_statement_config;
    struct_test_statements _struct_test_statements;
    bool _b_inside_setup = false;
    // What the statements tab sends when the test is saved, as it was at the
    // last save or at opening: a redraw of the printed test (its preview, a
    // print) that leaves it so is no change to save.
    QString statements_tab_state() const;
    QString _saved_statements_state;
};
