#pragma once
// The labels window: one table row per label (colour, name, Academic, four
// choice lists, four free texts, the hidden reference number), rows added,
// duplicated, removed and sorted, exported as CSV, the subjects and grades
// dialog, and Save, which hands the list back to the window that opened it
// and sends "LABELS:".
#include "app/core/records.h"
#include "ui_set_labels_DLG.h"
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <vector>

class ClientConnection;
class QMenu;
class VentanaPrincipal;

class set_labels : public QMainWindow, public Ui::set_labels_DLG {
    Q_OBJECT
public:
    // The table's columns.
    enum { col_color, col_name, col_academic, col_degree, col_matter, col_subject, col_grade,
           col_department, col_group, col_description, col_ref_number, column_count };
    static constexpr quint32 no_row = 10000;

    // `caller` is the editor that asked, or null when the main window did;
    // `main_window` receives the saved lists either way.
    set_labels(const QString &user, ClientConnection *connection, const std::vector<struct_labels> &labels,
               const QString &caption_1, const QString &caption_2, const QStringList &subjects,
               const QStringList &grades, QWidget *caller, VentanaPrincipal *main_window);

    bool get_row_values(quint32 ui32_row_index, struct_labels &label) const;
    void refresh_row_keys(int row, struct_labels &label);
    void refresh_all_row_keys();
    std::pair<int, int> row_search_signals() const;
    void new_reference_number(QString &ref) const;
    bool check_labels_and_build_payload(QString &payload);
    void push_labels_to_caller(const QString &payload);
    void add_label_row(const QColor &color, const QString &name, bool academic, const QString &degree,
                       const QString &matter, const QString &subject, const QString &grade,
                       const QString &department, const QString &group, const QString &description,
                       const QString &ref_number);
    // After the subjects and grades dialog stored new captions and lists here.
    void refresh_attribute_columns();
    // The subjects and grades dialog saved: the main window takes them too.
    void attributes_saved();

    // Written by the subjects and grades dialog.
    QStringList QS_list_subjects;
    QStringList QS_list_grades;
    QString QS_attribute_caption_1;
    QString QS_attribute_caption_2;

    const QStringList &degrees() const { return QS_list_degrees; }
    const QStringList &matters() const { return QS_list_matters; }
    quint32 current_row() const { return ui32_current_row; }
    bool is_modified() const { return b_modified; }
    bool is_sorting() const { return b_sorting; }
    // The table's context menu, "Edit Atributes".
    QMenu *table_menu();

public slots:
    void cancel_new_exam();
    void do_insertRow();
    void do_removeRow();
    void do_removeRow_all();
    void do_duplicate_perm();
    void change_current_row(int row);
    void change_current_row_cursor();
    void open_csv();
    void send_answers_to_bbdd();
    bool send_answers_to_bbdd2();
    void export_to_csv();
    void show_help();
    void display_message(int section);
    void change_sorting();
    void displayMenu(const QPoint &pos);
    void do_manage_attributes();
    void update_row_values();
    void modifications_true();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build_lists();
    void fill_tool_bar();
    void connect_signals();
    void set_rows_enabled(bool enabled);
    void resize_if_wanted();
    // Sorting is switched off while rows change and on again afterwards.
    void suspend_sorting();
    void restore_sorting();
    // Save's checks before anything is built: the connection.
    bool connection_ready();
    bool duplicates_accepted();
    bool save_labels();
    QWidget *row_widget(int row, int column) const;
    template <typename T> T *cell_control(int row, int column) const;

    QString QS_user;
    ClientConnection *client_connection = nullptr;
    QPointer<QWidget> caller;
    QPointer<VentanaPrincipal> main_window;
    QStringList QS_list_degrees;
    QStringList QS_list_matters;
    quint32 ui32_current_row = no_row;
    bool b_sorting = false;
    bool b_modified = false;
    bool b_resize_on_row_change = false;
    int i32_sort_suspended = 0;
    QMenu *menu_table = nullptr;
    QString QS_last_export_file;
};
