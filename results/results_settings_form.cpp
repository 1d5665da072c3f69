// The settings header on the window's controls: the model read from the
// controls, the lines applied to it, and the model written back with the
// follow-ups that the controls need.
#include "correction/result_file.h"
#include "results/correction_results.h"
#include "results/results_settings.h"
#include "results/settings_controls.h"

// Built anew on each call, so display_allowed follows the current b_permutations_available.
// Reading and writing both go through it and so work on the same controls.
settings_controls correction_results::menu_controls() const
{
    settings_controls c = bind_settings_controls(*this, pushButton_display_marks, pushButton_display_info);
    c.display_allowed = b_permutations_available;
    c.custom.import_file = pushButton_import_excel_custom_values;
    c.custom.export_file = pushButton_export_excel_custom_values;
    return c;
}

// Fills the model completely before any line is applied, because settings that the lines do not
// name have to keep the window's values. The manual marks and the discard lists come from members,
// not from controls.
void correction_results::read_settings_from_form(results_settings &s) const
{
    read_settings_controls(menu_controls(), s);
    s.use_manual_marks = b_use_manual_marks;
    s.forced_marks = vec_force_manual_marks;
    s.discard = vec_discard_questions;
}

// Takes over the manual marks and the discard lists just for the keys met, while the shared
// controls get the same `c` to decide for themselves.
void correction_results::write_settings_to_form(const results_settings &s, const settings_changes &c)
{
    write_settings_controls(menu_controls(), s, c, window_follow_ups(*this));
    if (c.has("USE_MANUAL_MARKS")) {
        b_use_manual_marks = s.use_manual_marks;
        checkBox_mod_marks->setChecked(s.use_manual_marks);
    }
    if (c.has("CUSTOM_MANUAL_MARKS"))
        vec_force_manual_marks = s.forced_marks;
    // Both keys change the same lists, so either one is enough to copy them back.
    if (c.has("PERMUTATION_ALL") || c.has("PERMUTATION"))
        vec_discard_questions = s.discard;
}

// The order is fixed: read the window, apply the lines, write back. Starting from a default model
// would put defaults into the records and flags that the lines leave out.
void correction_results::set_up_menu_configuration(const std::vector<QString> &vec_QS_config_file)
{
    results_settings settings;
    read_settings_from_form(settings);
    const settings_changes changes = apply_settings_lines(vec_QS_config_file, settings);
    write_settings_to_form(settings, changes);
    // The version chosen before the reading shows its lists again.
    if (vec_discard_questions.empty())
        return;
    // The combo box gives -1 when nothing is selected, and the index may also lie past the end of
    // the list; both fall back to the first version.
    if (i32_discard_permutation_index < 0 || size_t(i32_discard_permutation_index) >= vec_discard_questions.size())
        i32_discard_permutation_index = 0;
    const struct_discard_questions &d = vec_discard_questions[size_t(i32_discard_permutation_index)];
    update_discarded_questions_with_code(d.QS_code + QStringLiteral("|") + d.QS_group);
    comboBox_discard_permutation->setCurrentIndex(i32_discard_permutation_index);
}

qint32 correction_results::read_menu_configuration(const result_file_contents &contents, quint32 &ui32_num_file_header)
{
    // Saved before the lines are applied, since set_up_menu_configuration uses it to restore the
    // selection.
    i32_discard_permutation_index = comboBox_discard_permutation->currentIndex();
    // Added to the caller's count, not assigned, so the caller sets the starting value.
    ui32_num_file_header += quint32(contents.header_lines.size());
    set_up_menu_configuration(contents.header_lines);
    return 1;
}

// Appends the header to `lines` and leaves what is already there in place.
void correction_results::save_menu_configuration(std::vector<QString> &lines, const QString &QS_code_exam,
                                                 const QString &QS_num_quest, const QString &QS_num_answers)
{
    results_settings settings;
    read_settings_from_form(settings);
    const std::vector<QString> header = settings_header_lines(settings, QS_code_exam, QS_num_quest, QS_num_answers);
    lines.insert(lines.end(), header.begin(), header.end());
}
