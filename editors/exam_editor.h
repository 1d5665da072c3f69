#pragma once
// The exam editor: creates, edits or duplicates an exam. The first tab holds
// the test record (code, name, questions, identification, titles, logo,
// instructions, labels) with a live preview of the answer sheet; the second
// the test's statements and the print options of its printed test, with a
// preview of that test. Saving sends the test to the server.
#include "app/core/records.h"
#include "app/core/statement_config.h"
#include "app/editor_scene.h"
#include "editors/labels_caller.h"
#include "editors/statements_caller.h"
#include "ui_create_edit_test_basic_DLG.h"
#include <QCursor>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTextEdit>
#include <vector>

class ClientConnection;
class QActionGroup;
class QGraphicsView;
class QHBoxLayout;
class QLabel;
class QPrinter;
class VentanaPrincipal;
namespace exam_wire {
struct exam_form;
}

class myQtApp : public QMainWindow,
                public Ui::create_edit_test_basic_DLG,
                public labels_caller,
                public statements_caller {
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
    int generate_test(bool print_pdf, bool save_to_server, bool quiet, const QString &pdf_path, QImage &image);
    void refresh_sheet_preview();
    // The statement ids of the table joined by the field separator.
    QString build_test_statements() const;
    // The 40 print options in wire form.
    QString build_statement_config() const;
    void update_statement_buttons();
    void open_text_editor(QTextEdit *target, int mode);

    // labels_caller
    void refresh_labels(const QString &payload) override;
    // statements_caller
    const std::vector<struct_statement> &caller_bank() const override { return _vec_statements; }
    const std::vector<struct_labels> &caller_labels() const override { return _vec_labels; }
    const struct_label_attributes &caller_label_attributes() const override { return _struct_label_attributes; }
    std::vector<struct_statement> &caller_test_statements() override { return _vec_test_statements; }
    void import_statements(const std::vector<struct_statement> &chosen,
                           const std::vector<struct_statement> &bank) override;

    bool modifications_done() const { return _b_modifications_done; }
    bool test_in_server() const { return _b_test_in_server; }
    const QImage &sheet_image() const { return _image_sheet; }
    QGraphicsView *sheet_view() const { return _view_zoom; }
    QTextEdit *printed_test() { return &_text_edit_test; }
    int current_row() const { return _i32_current_row; }
    double view_scale() const { return _d_scale; }

    // The names the shared sheet scene reads (app/editor_scene.h).
    QGraphicsView *&graphicsView = _view_zoom;
    double &d_scale = _d_scale;
    QCursor &cursor_view = _cursor_tool;
    qint32 &i32_tool_mode = _i32_tool_mode;
    bool &b_drag = _b_dragging;

public slots:
    void doSomething();
    void cancel_new_exam();
    void preview_mask_label();
    void show_mask();
    void fill_fields();
    void update_answers_max(int num_questions);
    void add_logo();
    void preview_logo();
    void ShowContextMenu(const QPoint &pos);
    void ShowContextMenu_comboLabel1(const QPoint &pos);
    void ShowContextMenu_comboLabel2(const QPoint &pos);
    void ShowContextMenu_comboLabel3(const QPoint &pos);
    void removeLogo();
    void check_insert_logo(int state);
    void set_big_letters(int state);
    void set_limit_questions(int state);

private slots:
    void add_label();
    void del_label();
    void actionGroupClicked(QAction *action);
    void set_modifications_true();
    void set_modifications_false();
    void show_help();
    void open_set_labels();
    void open_set_statements();
    void change_tab(int i_tab_index);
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
    void checkBox_use_ID_pressed();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The form, the window's look and the copies both constructors take first.
    void set_up_window(VentanaPrincipal *main_window, const QString &user_path, const QString &user,
                       ClientConnection *connection, const std::vector<int> &test_codes);
    void finish_construction(bool existing);
    void connect_first_tab();
    void setUp_labels();
    void set_test_labels(const QStringList &names);
    void setUp_statements();
    void setUp_zoom_view();
    void create_tool_actions();
    void create_logo_menu();
    void modify_edit_row(const struct_statement &statement);
    struct_statement_config::FormWidgets option_widgets() const;
    // The form's record fields as typed.
    exam_wire::exam_form form_values() const;
    // Save's checks beyond the form's (connection, Latin-1 fields, folder
    // name); false after telling the teacher why.
    bool save_allowed();
    // Draws the answer sheet as a PDF page into `path` (through a temporary
    // file); false after telling the teacher why.
    bool write_sheet_pdf(const QString &path, const QString &logo_path);
    int save_test();
    QString logo_path() const;
    QString label_text() const;
    void show_view_tools(bool show);

    VentanaPrincipal *_main_window = nullptr;
    QString _QS_user;
    QString _QS_user_path;
    ClientConnection *_connection = nullptr;
    exam_parameters exam_param;
    QLabel *_label_logo = nullptr;
    bool _b_test_in_server = false;
    bool _b_duplicate = false;
    std::vector<int> _vec_test_codes;
    int _i32_big_letters = 0;
    QAction *_action_add_logo = nullptr;
    QAction *_action_remove_logo = nullptr;
    QMenu _menu_logo;
    QMenu _menu_label1, _menu_label2, _menu_label3;
    QAction *_action_open_labels = nullptr;
    QGraphicsView *_view_zoom = nullptr;
    MyGraphicsScene_zoom<myQtApp> *_scene_zoom = nullptr;
    double _d_scale = 1.0;
    qint32 _i32_tool_mode = kToolNone;
    QCursor _cursor_tool;
    bool _b_dragging = false;
    QActionGroup *_action_group_tools = nullptr;
    bool _b_modifications_done = false;
    QImage _image_sheet;
    std::vector<struct_labels> _vec_labels;
    QPointer<QWidget> _set_labels_window;
    QStringList _QS_list_test_labels;
    QPointer<QWidget> _pdf_viewer;
    bool _b_test_created = false;
    std::vector<struct_statement> _vec_statements;
    struct_label_attributes _struct_label_attributes;
    std::vector<struct_statement> _vec_test_statements;
    QPointer<QWidget> _set_statements_window;
    QTextEdit _text_edit_test;
    QHBoxLayout *_layout_central = nullptr;
    int _i32_current_row = -1;
    QString _QS_logo_path;
    int _i32_logo_width = 0;
    int _i32_logo_height = 0;
    int _i32_current_tab = 0;
    struct_statement_config _struct_statement_config;
    struct_test_statements _struct_test_statements;
    bool _b_inside_setup = false;
    // The test name of the last successful save: the test's folder is made
    // from it when the window closes.
    QString _QS_saved_name;
};
