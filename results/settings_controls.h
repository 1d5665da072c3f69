#pragma once
// The marks settings' controls that the results window's menu and the
// results preferences share, under the same object names in both forms:
// reading them into the settings model, writing the model back after lines
// were applied, the band rows, the style switch and the threshold's decimals.
#include "results/custom_marks_table.h"
#include "results/results_settings.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <array>
#include <functional>

struct settings_controls {
    QRadioButton *alert = nullptr, *alert2 = nullptr;
    QAbstractButton *display_marks = nullptr, *display_info = nullptr;
    // Whether the display choices may be on (the results window: the test has versions).
    bool display_allowed = true;
    std::array<QRadioButton *, 4> decimals{};
    QDoubleSpinBox *correct = nullptr, *wrong = nullptr, *blank = nullptr;
    QCheckBox *apto = nullptr;
    QDoubleSpinBox *threshold = nullptr;
    QWidget *approved_label = nullptr, *failed_label = nullptr;
    QLineEdit *approved = nullptr, *failed = nullptr;
    QRadioButton *numeric = nullptr, *letters = nullptr;
    QWidget *max_mark_label = nullptr;
    QDoubleSpinBox *max_mark = nullptr;
    QWidget *qualitative_label = nullptr;
    QSpinBox *qualitative = nullptr;
    QWidget *bands_frame = nullptr;
    QListWidget *pool = nullptr;
    std::array<QListWidget *, kQualitativeBands> bands{};
    std::array<QLineEdit *, kQualitativeBands> texts{};
    std::array<QPushButton *, kQualitativeBands> adds{}, removes{};
    custom_marks_widgets custom;
};

// The controls of a form that names them as both forms do; the display
// buttons differ between the forms and are given.
template <class Form>
settings_controls bind_settings_controls(const Form &f, QAbstractButton *display_marks, QAbstractButton *display_info)
{
    settings_controls c;
    c.alert = f.radioButton_alert;
    c.alert2 = f.radioButton_alert2;
    c.display_marks = display_marks;
    c.display_info = display_info;
    c.decimals = {f.radioButton_0decimals, f.radioButton_1decimals, f.radioButton_2decimals, f.radioButton_3decimals};
    c.correct = f.spin_box_correct;
    c.wrong = f.spin_box_wrong;
    c.blank = f.spin_box_blank;
    c.apto = f.checkBox_apto;
    c.threshold = f.spin_box_threshold;
    c.approved_label = f.label_blank_punc_4;
    c.failed_label = f.label_blank_punc_5;
    c.approved = f.lineEdit_approved;
    c.failed = f.lineEdit_failed;
    c.numeric = f.radioButton_numeric;
    c.letters = f.radioButton_letters;
    c.max_mark_label = f.label_blank_punc_6;
    c.max_mark = f.doubleSpinBox_max_mark;
    c.qualitative_label = f.label_blank_punc_7;
    c.qualitative = f.spinBox_qualitative;
    c.bands_frame = f.frame_letters_mark;
    c.pool = f.listWidget_numeric_mark;
    c.bands = {f.listWidget_marks_added,   f.listWidget_marks_added_1, f.listWidget_marks_added_2,
               f.listWidget_marks_added_3, f.listWidget_marks_added_4, f.listWidget_marks_added_5,
               f.listWidget_marks_added_6, f.listWidget_marks_added_7, f.listWidget_marks_added_8,
               f.listWidget_marks_added_9, f.listWidget_marks_added_10};
    c.texts = {f.lineEdit_correspondence_to_mark,   f.lineEdit_correspondence_to_mark_1,
               f.lineEdit_correspondence_to_mark_2, f.lineEdit_correspondence_to_mark_3,
               f.lineEdit_correspondence_to_mark_4, f.lineEdit_correspondence_to_mark_5,
               f.lineEdit_correspondence_to_mark_6, f.lineEdit_correspondence_to_mark_7,
               f.lineEdit_correspondence_to_mark_8, f.lineEdit_correspondence_to_mark_9,
               f.lineEdit_correspondence_to_mark_10};
    c.adds = {f.pushButton_add_mark,  f.pushButton_add_mark1, f.pushButton_add_mark2, f.pushButton_add_mark3,
              f.pushButton_add_mark4, f.pushButton_add_mark5, f.pushButton_add_mark6, f.pushButton_add_mark7,
              f.pushButton_add_mark8, f.pushButton_add_mark9, f.pushButton_add_mark10};
    c.removes = {f.pushButton_remove_mark,  f.pushButton_remove_mark1, f.pushButton_remove_mark2,
                 f.pushButton_remove_mark3, f.pushButton_remove_mark4, f.pushButton_remove_mark5,
                 f.pushButton_remove_mark6, f.pushButton_remove_mark7, f.pushButton_remove_mark8,
                 f.pushButton_remove_mark9, f.pushButton_remove_mark10};
    c.custom.use = f.checkBox_use_custom_marks_values;
    c.custom.table = f.tableWidget_custom_mark_values;
    c.custom.add_row = f.pushButton_add_row_custom_value;
    c.custom.remove_row = f.pushButton_remove_row_custom_value;
    c.custom.remove_all = f.pushButton_remove_all_rows_custom_value;
    return c;
}

// The window's own slots that a written setting must run, as a click would.
struct settings_follow_ups {
    std::function<void(int)> decimals;  // 0 to 3: the decimals slot of that button with true
    std::function<void()> pass_fail;
    std::function<void(bool)> numeric, letters;
    std::function<void(int)> band_rows;
};

// The follow-ups of a window that has the slots both windows share.
template <class Window>
settings_follow_ups window_follow_ups(Window &w)
{
    settings_follow_ups f;
    f.decimals = [&w](int d) {
        switch (d) {
        case 0: w.set0decimals(true); break;
        case 1: w.set1decimals(true); break;
        case 2: w.set2decimals(true); break;
        default: w.set3decimals(true); break;
        }
    };
    f.pass_fail = [&w] { w.set_apto_no_apto(); };
    f.numeric = [&w](bool b) { w.radioButton_numeric_pressed(b); };
    f.letters = [&w](bool b) { w.radioButton_letters_pressed(b); };
    f.band_rows = [&w](int n) { w.update_questions_form(n); };
    return f;
}

// Everything the shared controls hold, into the model.
void read_settings_controls(const settings_controls &c, results_settings &s);
// The model into the controls whose keys `changes` met, in the order of the
// lines (the decimals before the threshold they round), with the follow-ups.
void write_settings_controls(const settings_controls &c, const results_settings &s, const settings_changes &changes,
                             const settings_follow_ups &follow);

// Shows and enables the first `rows` band rows (none for 0 or less, all eleven
// for 11 or more) and hides and disables the others; hidden rows keep their content.
void show_band_rows(const settings_controls &c, int rows);
// The numeric style's controls follow `numeric`, the qualitative ones the reverse.
void enable_style_controls(const settings_controls &c, bool numeric);
// The pass/fail texts and their labels follow the check box.
void enable_pass_fail_texts(const settings_controls &c);
// The threshold's decimals and step (1, 0.1, 0.01, 0.001).
void set_threshold_decimals(const settings_controls &c, int decimals);
// The selected marks of the pool into band `band`, or of the band back into the pool.
void move_band_marks(const settings_controls &c, int band, bool into_band);
