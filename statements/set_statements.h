#pragma once
// The statement bank: every statement of the teacher's bank as a row of the
// statement table, the preview of the current one as it prints, its print
// preview and PDF, deleting (sent to the server), a local copy, the filters,
// sorting, and in test mode the list of statements chosen for a test, which
// "Export to test and close" hands back to the exam editor.
#include "app/core/records.h"
#include "ui_set_statements_DLG.h"
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <vector>

class CheckComboBox;
class ClientConnection;
class QPrinter;
class QTextEdit;

class set_statements : public QMainWindow, public Ui::set_statements_DLG {
    Q_OBJECT
public:
    static constexpr int no_row = -10000;

    // `for_test` below 1 opens the bank mode, 1 or more the test mode, in
    // which `caller_statements` is emptied.
    set_statements(const QString &user, ClientConnection *connection, const std::vector<struct_statement> &statements,
                   const std::vector<struct_labels> &labels, const QString &caption_1, const QString &caption_2,
                   const QStringList &subjects, const QStringList &grades, const QStringList &folders,
                   int for_test, std::vector<struct_statement> &caller_statements, QWidget *caller);

    int current_row() const { return i32_current_row; }
    int current_test_row() const { return i32_current_row_test; }
    bool sorting() const { return b_sorting; }
    QTextEdit *preview() const { return textEdit_statement; }
    CheckComboBox *filter_labels() const { return comboBox_labels; }
    CheckComboBox *filter_num_answers() const { return comboBox_num_answers; }
    CheckComboBox *filter_difficulties() const { return comboBox_difficulties; }
    CheckComboBox *filter_subjects() const { return comboBox_subjects; }
    CheckComboBox *filter_grades() const { return comboBox_grades; }

public slots:
    void cancel_new_exam();
    void do_insert_statement();
    void do_edit_statement();
    void do_edit_statement_dbl_click();
    void do_duplicate_statement();
    void do_removeRow();
    void do_removeRow_all();
    void do_duplicate_perm();
    void change_current_row(int row);
    void change_current_row_cursor();
    void change_current_row_test_statements();
    void procesarMensaje(ClientConnection *connection, const QString &command, const QString &payload);
    void show_help();
    void display_message(int section);
    void change_sorting();
    void change_filterings();
    void modifications_true();
    void filePrintPdf();
    void filePrintPreview();
    void printPreview(QPrinter *printer);
    void filter_table();
    void on_pushButton_add_to_list_clicked();
    void on_pushButton_remove_from_test_list_clicked();
    void export_statements_to_test();
    void actionShow_all_labels_pressed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void create_new_row(const struct_statement &statement);
    void modify_edit_row(const struct_statement &statement);
    void get_statement_names(QStringList &names) const;
    void get_statement_ids(std::vector<int> &ids) const;
    int row_of_id(quint32 id) const;
    // Makes the row current with its preview, and selects it.
    void select_current_row(int row);
    void enable_row_widgets(bool on);
    void open_editor(const struct_statement &statement, int mode);
    // Edit or duplicate: nothing without a current row.
    void open_editor_on_current(int mode);
    void set_sorting_paused(bool paused);

    // Filters and the test list.
    void build_filters();
    void fill_label_filter();
    void set_filter_panel(bool on);
    void filter_hide_row(const QStringList &values, int column, std::vector<int> &rows) const;
    void filter_table_column(const QStringList &values, int column);
    void remove_test_list_row(int row);
    bool add_row_to_test_list(int row);

    QString QS_user;
    ClientConnection *client_connection = nullptr;
    std::vector<struct_labels> vec_labels;
    QString QS_attribute_caption_1, QS_attribute_caption_2;
    QStringList QS_list_subjects, QS_list_grades, QS_list_folders;
    QPointer<QWidget> caller;
    QTextEdit *textEdit_statement = nullptr;
    CheckComboBox *comboBox_labels = nullptr;
    CheckComboBox *comboBox_num_answers = nullptr;
    CheckComboBox *comboBox_difficulties = nullptr;
    CheckComboBox *comboBox_subjects = nullptr;
    CheckComboBox *comboBox_grades = nullptr;
    int i32_current_row = no_row;
    int i32_current_row_test = no_row;
    bool b_sorting = false;
    bool b_window_ready = false;
    bool b_modified = false;
    std::vector<struct_statement> vec_statements_export;
};
