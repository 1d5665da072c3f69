/*
 * Fills the results settings form from the program's settings lines, wires its widgets and carries
 * the edited settings back. The form is the working copy: build_configuration_lines turns it into
 * vec_configuration_lines, and closeEvent compares that list with opened_as to find changes. The
 * switch slots act through a settings_controls bundle of this window's widgets. The constructor's
 * order matters: load, connect, finish the custom table, and only then take the snapshot. Both the
 * Save button and the closing question end in store, whose stored flag lets the window close
 * without asking again.
 */
#include "preferences/preference_results.h"
#include "app/field_guards.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "connection/user_session.h"
#include "mainwindow/ventana_principal.h"
#include "results/settings_controls.h"
#include "app/core/globals.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTableWidget>

// `lines` is bound by reference to results_configuration, so the caller's vector has to outlive
// the window.
preference_results::preference_results(std::vector<QString> &lines, VentanaPrincipal *main_window_in)
    : QWidget(nullptr), results_configuration(lines)
{
    setupUi(this);
    guard_field_limits(this);
    center_child(main_window_in, this);
    apply_background_style(QStringLiteral("preference_results"), this);
    main_window = main_window_in;
    // Called directly because spinBox_qualitative is not connected yet; the form starts from a
    // value of 1 before the lines are loaded.
    update_questions_form(1);
    // Before any connection: filling the form starts no slot by itself.
    load_configuration_lines(lines);
    if (lines.empty()) {
        radioButton_numeric->setChecked(true);
        // setChecked does not emit clicked, the signal connect_form listens to, so the slot is
        // called by hand with the state a click would report.
        radioButton_numeric_pressed(true);
        for (int mark = 0; mark <= 10; ++mark)
            listWidget_numeric_mark->addItem(QString::number(mark, 10));
    }
    // Has to follow the load: spinBox_qualitative's valueChanged also fires when code sets the
    // value, while the buttons' clicked does not.
    connect_form();
    // The check box reports only clicks, so the state it was loaded with is applied here once.
    checkBox_use_custom_marks_values_checked();
    b_sorting_enabled = true;
    QS_list_custom_marks_captions << tr("Mark") << tr("Value");
    set_up_custom_marks_table(custom_marks().w);
    build_configuration_lines();
    // The snapshot is built from the form and not copied from `lines`, so whatever the set-up
    // itself fills in is no change. Opened on an empty list, the form already has numeric marks
    // chosen, yet closing it untouched finds both lists equal. A new step that alters the form
    // belongs before this pair.
    opened_as = vec_configuration_lines;
}

preference_results::~preference_results() = default;

settings_controls preference_results::controls() const
{
    // The bundle is made anew on each call and returned by value; the two file buttons are added
    // after the common binding.
    settings_controls c = bind_settings_controls(*this, checkBox_display_marks, checkBox_display_correction_info);
    c.custom.import_file = pushButton_import_csv_custom_values;
    c.custom.export_file = pushButton_export_csv_custom_values;
    return c;
}

void preference_results::connect_form()
{
    // From here on a value set by code runs update_questions_form too, not only one the user
    // enters.
    connect(spinBox_qualitative, &QSpinBox::valueChanged, this, &preference_results::update_questions_form);
    connect(radioButton_letters, &QRadioButton::clicked, this, &preference_results::radioButton_letters_pressed);
    connect(radioButton_numeric, &QRadioButton::clicked, this, &preference_results::radioButton_numeric_pressed);
    connect(pushButton_do, &QPushButton::clicked, this, &preference_results::save_and_close);
    connect(pushButton_help, &QPushButton::clicked, this, &preference_results::open_help);
    connect(checkBox_apto, &QCheckBox::clicked, this, &preference_results::set_apto_no_apto);
    connect(radioButton_0decimals, &QRadioButton::clicked, this, &preference_results::set0decimals);
    connect(radioButton_1decimals, &QRadioButton::clicked, this, &preference_results::set1decimals);
    connect(radioButton_2decimals, &QRadioButton::clicked, this, &preference_results::set2decimals);
    connect(radioButton_3decimals, &QRadioButton::clicked, this, &preference_results::set3decimals);
    using slot = void (preference_results::*)();
    // The position in this table is the band row: entry 3 is pushButton_add_mark_pressed3, which
    // passes row 3. The order must therefore match that of c.adds.
    const slot adds[] = {
        &preference_results::pushButton_add_mark_pressed,   &preference_results::pushButton_add_mark_pressed1,
        &preference_results::pushButton_add_mark_pressed2,  &preference_results::pushButton_add_mark_pressed3,
        &preference_results::pushButton_add_mark_pressed4,  &preference_results::pushButton_add_mark_pressed5,
        &preference_results::pushButton_add_mark_pressed6,  &preference_results::pushButton_add_mark_pressed7,
        &preference_results::pushButton_add_mark_pressed8,  &preference_results::pushButton_add_mark_pressed9,
        &preference_results::pushButton_add_mark_pressed10};
    // Same order as the table above, matched to c.removes.
    const slot removes[] = {
        &preference_results::pushButton_remove_mark_pressed,  &preference_results::pushButton_remove_mark_pressed1,
        &preference_results::pushButton_remove_mark_pressed2, &preference_results::pushButton_remove_mark_pressed3,
        &preference_results::pushButton_remove_mark_pressed4, &preference_results::pushButton_remove_mark_pressed5,
        &preference_results::pushButton_remove_mark_pressed6, &preference_results::pushButton_remove_mark_pressed7,
        &preference_results::pushButton_remove_mark_pressed8, &preference_results::pushButton_remove_mark_pressed9,
        &preference_results::pushButton_remove_mark_pressed10};
    const settings_controls c = controls();
    // Nothing checks k against the slot table, which has eleven entries, so c.adds may not grow
    // beyond that without a new slot here and in the header.
    for (size_t k = 0; k < c.adds.size(); ++k)
        connect(c.adds[k], &QPushButton::clicked, this, adds[k]);
    for (size_t k = 0; k < c.removes.size(); ++k)
        connect(c.removes[k], &QPushButton::clicked, this, removes[k]);
    connect(pushButton_remove_all_rows_custom_value, &QPushButton::clicked, this,
            &preference_results::do_removeRow_all_custom_marks);
    connect(pushButton_remove_row_custom_value, &QPushButton::clicked, this,
            &preference_results::do_removeRow_custom_marks);
    connect(pushButton_add_row_custom_value, &QPushButton::clicked, this,
            &preference_results::do_insertRow_custom_marks);
    connect(pushButton_import_csv_custom_values, &QPushButton::clicked, this,
            &preference_results::pushButton_import_csv_custom_values_checked);
    connect(pushButton_export_csv_custom_values, &QPushButton::clicked, this,
            &preference_results::pushButton_export_csv_custom_values_checked);
    connect(checkBox_use_custom_marks_values, &QCheckBox::clicked, this,
            &preference_results::checkBox_use_custom_marks_values_checked);
}

void preference_results::radioButton_numeric_pressed(bool b_state) { enable_style_controls(controls(), b_state); }

// The state is inverted because both style buttons share one switch: letters clicked on passes
// false, just as numeric clicked on passes true.
void preference_results::radioButton_letters_pressed(bool b_state) { enable_style_controls(controls(), !b_state); }

void preference_results::set_apto_no_apto() { enable_pass_fail_texts(controls()); }

void preference_results::apply_decimals(int decimals, bool b_state)
{
    // Only a button reporting itself checked sets the decimals, so set2decimals(true) applies 2
    // and set2decimals(false) leaves the threshold alone.
    if (b_state)
        set_threshold_decimals(controls(), decimals);
}

void preference_results::set0decimals(bool b_state) { apply_decimals(0, b_state); }
void preference_results::set1decimals(bool b_state) { apply_decimals(1, b_state); }
void preference_results::set2decimals(bool b_state) { apply_decimals(2, b_state); }
void preference_results::set3decimals(bool b_state) { apply_decimals(3, b_state); }

void preference_results::open_help()
{
    MessageRequest m;
    m.kind = MessageRequest::Information;
    m.text = tr("Define here your default menu options for results inspector.");
    m.default_button = QMessageBox::Ok;
    show_message(nullptr, m);
}

void preference_results::store()
{
    build_configuration_lines();
    // Without a logged-in user there is no file to keep the settings in.
    if (!main_window->session()->QS_user_name.isEmpty()) {
        // Assigning through the reference replaces the caller's own list, and it is done before
        // the user's configuration is written.
        results_configuration = vec_configuration_lines;
        main_window->write_user_config();
    }
    // Set without a logged-in user as well, so the close that follows does not ask again.
    stored = true;
}

void preference_results::save_and_close()
{
    store();
    close();
}

void preference_results::closeEvent(QCloseEvent *event)
{
    // Saved settings and a forced close both skip the question.
    if (!stored && !__b_forced_closed) {
        // vec_configuration_lines may date from the opening, so it is rebuilt from the form before
        // the comparison.
        build_configuration_lines();
        if (vec_configuration_lines != opened_as &&
            !ask_save_before_closing(tr("There are changes that have not been saved."),
                                     tr("Do you want to save them before closing?"), [this] {
                                         store();
                                         return true;
                                     })) {
            // A false answer from the question keeps the window open with its edits.
            event->ignore();
            return;
        }
    }
    event->accept();
}

void preference_results::keyPressEvent(QKeyEvent *event)
{
    // As a dialog's Escape: the window's own close, which asks about changes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        // The handled key stops here; Escape with a modifier, such as Shift, goes on to QWidget.
        return;
    }
    QWidget::keyPressEvent(event);
}
