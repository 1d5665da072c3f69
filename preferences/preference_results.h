#pragma once
// The results preferences: the teacher's defaults for how marks are computed
// and shown (scores, decimals, pass/fail, mark style and bands, custom
// values, alerts, displays), read from the results settings lines and, on
// Save, written back into them and into the user configuration file.
//
// preference_results.cpp builds the window and holds the switches and Save;
// preference_results_lines.cpp moves the lines in and out of the form,
// preference_results_bands.cpp the qualitative bands and
// preference_results_custom.cpp the custom mark values.
#include "ui_preference_results_DLG.h"
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class VentanaPrincipal;
struct custom_marks_table;
struct settings_controls;

class preference_results : public QWidget, public Ui::preference_results_DLG {
    Q_OBJECT
public:
    // `lines` is the program's results settings list: read here, replaced on Save.
    preference_results(std::vector<QString> &lines, VentanaPrincipal *main_window);
    ~preference_results() override;

protected:
    // Closing with settings changed and not saved asks first; Escape closes.
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

public:

    VentanaPrincipal *main_window = nullptr;
    std::vector<QString> vec_configuration_lines;
    bool b_sorting_enabled = false;
    QStringList QS_list_custom_marks_captions;
    QString QS_path_csv_import;
    QString QS_path_csv;
    std::vector<QStringList> vec_csv_rows;
    QString QS_path_csv_export;

    void load_configuration_lines(const std::vector<QString> &lines);
    void build_configuration_lines();
    // The file to import; empty when the teacher cancels.
    QString getPath_csv();

private slots:
    void do_removeRow_all_custom_marks();
    void do_removeRow_custom_marks();
    void do_insertRow_custom_marks();
    void checkBox_use_custom_marks_values_checked();
    void pushButton_import_csv_custom_values_checked();
    void pushButton_export_csv_custom_values_checked();

public slots:
    void update_questions_form(int value);
    void radioButton_letters_pressed(bool b_state);
    void radioButton_numeric_pressed(bool b_state);
    void save_and_close();
    void set0decimals(bool b_state);
    void set1decimals(bool b_state);
    void set2decimals(bool b_state);
    void set3decimals(bool b_state);
    void set_apto_no_apto();
    void open_help();
    void pushButton_add_mark_pressed();
    void pushButton_add_mark_pressed1();
    void pushButton_add_mark_pressed2();
    void pushButton_add_mark_pressed3();
    void pushButton_add_mark_pressed4();
    void pushButton_add_mark_pressed5();
    void pushButton_add_mark_pressed6();
    void pushButton_add_mark_pressed7();
    void pushButton_add_mark_pressed8();
    void pushButton_add_mark_pressed9();
    void pushButton_add_mark_pressed10();
    void pushButton_remove_mark_pressed();
    void pushButton_remove_mark_pressed1();
    void pushButton_remove_mark_pressed2();
    void pushButton_remove_mark_pressed3();
    void pushButton_remove_mark_pressed4();
    void pushButton_remove_mark_pressed5();
    void pushButton_remove_mark_pressed6();
    void pushButton_remove_mark_pressed7();
    void pushButton_remove_mark_pressed8();
    void pushButton_remove_mark_pressed9();
    void pushButton_remove_mark_pressed10();

private:
    settings_controls controls() const;
    custom_marks_table custom_marks();
    void connect_form();
    // The threshold's decimals of a decimals button that reports `b_state`.
    void apply_decimals(int decimals, bool b_state);

    // The list the window was opened on.
    std::vector<QString> &results_configuration;
    // Stores the form's settings as the program's (and in the user's file).
    void store();
    // The settings lines the form held when the window opened.
    std::vector<QString> opened_as;
    bool stored = false;
    // The band caption's resting width: its size hint and 40 pixels.
    int i32_label_8_width = 0;
};
