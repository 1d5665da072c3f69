// The window's connections, made once near the end of construction, in the
// order of the window's list. A survey window leaves out the two of the
// discard page that recompute.
#include "results/correction_results.h"
#include "results/inspector_scene.h"
#include "results/statistics_scene.h"

// Must run once, after the widgets and both scenes exist: Qt does not merge repeated connections,
// so a second call would run each slot twice per signal. ui32_test_kind is read here only, so it
// has to be set by then; changing it later adds or removes no connection.
void correction_results::wire_signals()
{
    using W = correction_results;
    // For slots without parameters; Qt drops the checked state that clicked carries. clicked
    // follows the user's action and not setChecked, so code that sets these controls does not
    // start their slots.
    const auto click = [this](QAbstractButton *b, void (W::*slot)()) {
        connect(b, &QAbstractButton::clicked, this, slot);
    };
    // For slots that want the checked state. The parameter type also picks the right overload of a
    // slot.
    const auto click_bool = [this](QAbstractButton *b, void (W::*slot)(bool)) {
        connect(b, &QAbstractButton::clicked, this, slot);
    };

    // Unlike clicks, both tree signals also fire when code changes the tree. Code that refills it
    // has to block them, as refresh_rows_from_file does with a QSignalBlocker.
    connect(treeWidget, &QTreeWidget::itemSelectionChanged, this, &W::show_exam2);
    connect(treeWidget, &QTreeWidget::itemChanged, this, &W::scroll_to_item);
    click(button_edit_res, &W::edit_res);

    click(pushButton_next, &W::show_next_statistic);
    click(pushButton_previous, &W::show_previous_statistic);
    click(pushButton_export_this, &W::save_result);
    click(pushButton_export_all, &W::save_overall_result);
    // A radio button emits clicked even when it is already the selected one, so these slots can
    // run again with nothing changed.
    click(radioButton_ov_res, &W::show_overall_results);
    click(radioButton_perm_res, &W::show_permutation_results);
    click(radioButton_ov_perm_res, &W::show_overall_perm_results);
    click(radioButton_perm_res_stat, &W::show_stat_perm_results);
    click(radioButton_ov_perm_res_stat, &W::show_stat_overall_results);
    // stateChanged also follows setChecked when the state really changes, so setting this box from
    // code runs the slot too.
    connect(checkBox_use_NC, &QCheckBox::stateChanged, this, &W::change_NC_consideration);
    connect(tabWidget, &QTabWidget::currentChanged, this, &W::enable_disable_buttons);
    // Only a survey's statistics have an order to switch.
    if (ui32_test_kind == 2)
        connect(checkBox_results_order_subject, &QCheckBox::stateChanged, this, &W::change_results_order);

    // This slot serves four buttons: this one, button_apply_threshold, button_recompute_style and
    // button_apply_custom_marks. It is not told which was pressed, so a change to it affects all
    // four.
    click(button_recompute, &W::apply_new_style_threshold);
    click(button_edit_res_apply, &W::modify_result);
    click(button_edit_marks_apply, &W::modify_result_manual_marks);
    click(checkBox_mod_res, &W::enable_modif_res);
    click(checkBox_mod_id, &W::enable_modif_id);
    click(checkBox_mod_code, &W::enable_modif_code);
    click(checkBox_mod_group, &W::enable_modif_group);
    // Names the overload without parameters, so the slot does not receive the checked state.
    click(checkBox_mod_marks, qOverload<>(&W::enable_modif_marks));

    click(button_alerts, &W::show_hide_alerts);
    click(button_search, &W::show_hide_search);
    click(button_first_alert, &W::goto_first_alert);
    click(button_last_alert, &W::goto_last_alert);
    click(button_next_alert, &W::goto_next_alert);
    click(button_previous_alert, &W::goto_previous_alert);
    click(button_search_text, &W::do_search_text);
    click(button_next_search, &W::goto_next_search);
    click(button_previous_search, &W::goto_previous_search);
    // textEdited reports the user's typing and not setText, so filling the field from code does
    // not count as a new search text.
    connect(lineEdit_search, &QLineEdit::textEdited, this, &W::search_text_changed);

    click(pushButton_display_solutions, &W::pushButton_display_solutions_clicked);
    click(button_apply_threshold, &W::apply_new_style_threshold);
    // With clicked, only the radio button pressed calls its slot; the one that loses its check
    // stays silent. toggled would call both.
    click_bool(radioButton_0decimals, &W::set0decimals);
    click_bool(radioButton_1decimals, &W::set1decimals);
    click_bool(radioButton_2decimals, &W::set2decimals);
    click_bool(radioButton_3decimals, &W::set3decimals);

    click(pushButton_discard, &W::discard_button_pressed);
    click(pushButton_no_discard, &W::no_discard_button_pressed);
    // The two discard buttons above are wired for a survey too; only the code selector and the
    // recompute button are left out.
    if (ui32_test_kind != 2) {
        // Also fires when code changes the current text, for instance while the list is being
        // filled.
        connect(comboBox_discard_permutation, &QComboBox::currentTextChanged, this,
                &W::update_discarded_questions_with_code);
        click(pushButton_recompute_discard, &W::recompute_discard);
    }

    // The buttons and slots are paired by position across four arrays. Entry 0 is the name without
    // a number and entry k the one ending in k, so k = 3 joins pushButton_add_mark3 to
    // pushButton_add_mark_pressed3. A further row needs an entry in all four arrays, their sizes
    // raised and both loop limits raised with them.
    QAbstractButton *const add[11] = {pushButton_add_mark,  pushButton_add_mark1, pushButton_add_mark2,
                                      pushButton_add_mark3, pushButton_add_mark4, pushButton_add_mark5,
                                      pushButton_add_mark6, pushButton_add_mark7, pushButton_add_mark8,
                                      pushButton_add_mark9, pushButton_add_mark10};
    QAbstractButton *const remove[11] = {pushButton_remove_mark,  pushButton_remove_mark1, pushButton_remove_mark2,
                                         pushButton_remove_mark3, pushButton_remove_mark4, pushButton_remove_mark5,
                                         pushButton_remove_mark6, pushButton_remove_mark7, pushButton_remove_mark8,
                                         pushButton_remove_mark9, pushButton_remove_mark10};
    // The slots take no argument, so the function that runs is what tells one row from another. An
    // entry out of place would compile and act on the wrong row.
    void (W::*const add_slots[11])() = {
        &W::pushButton_add_mark_pressed,  &W::pushButton_add_mark_pressed1, &W::pushButton_add_mark_pressed2,
        &W::pushButton_add_mark_pressed3, &W::pushButton_add_mark_pressed4, &W::pushButton_add_mark_pressed5,
        &W::pushButton_add_mark_pressed6, &W::pushButton_add_mark_pressed7, &W::pushButton_add_mark_pressed8,
        &W::pushButton_add_mark_pressed9, &W::pushButton_add_mark_pressed10};
    void (W::*const remove_slots[11])() = {
        &W::pushButton_remove_mark_pressed,  &W::pushButton_remove_mark_pressed1, &W::pushButton_remove_mark_pressed2,
        &W::pushButton_remove_mark_pressed3, &W::pushButton_remove_mark_pressed4, &W::pushButton_remove_mark_pressed5,
        &W::pushButton_remove_mark_pressed6, &W::pushButton_remove_mark_pressed7, &W::pushButton_remove_mark_pressed8,
        &W::pushButton_remove_mark_pressed9, &W::pushButton_remove_mark_pressed10};
    for (int k = 0; k < 11; ++k)
        click(add[k], add_slots[k]);
    for (int k = 0; k < 11; ++k)
        click(remove[k], remove_slots[k]);

    click(button_recompute_style, &W::apply_new_style_threshold);
    // valueChanged also follows setValue when the value differs, so loading this number from code
    // updates the form as well.
    connect(spinBox_qualitative, &QSpinBox::valueChanged, this, &W::update_questions_form);
    click(checkBox_apto, &W::set_apto_no_apto);
    click_bool(radioButton_numeric, &W::radioButton_numeric_pressed);
    click_bool(radioButton_letters, &W::radioButton_letters_pressed);
    click(pushButton_export_statistics_csv, &W::export_statistics_csv);
    // Both alert choices share one slot without parameters, so it has to read the buttons to learn
    // which is selected.
    click(radioButton_alert, &W::recompute_marks_button);
    click(radioButton_alert2, &W::recompute_marks_button);

    // The slot takes its page from ui32_current_page, not from the signal, so the viewer opens
    // whichever page is current at that moment.
    connect(scene_statistics, &MyGraphicsScene::show_image_viewer, this, &W::show_image_viewer_slot);
    connect(scene_inspector, &MyGraphicsScene_inspector::image_viewer_inspector_signal, this,
            &W::image_viewer_inspector);
    // The inspector has its own pair of zoom slots; zoomIn and zoomOut act on the statistics view
    // and its scale.
    connect(scene_inspector, &MyGraphicsScene_inspector::zoom_in_inspector_signal, this, &W::zoomIn_inspector);
    connect(scene_inspector, &MyGraphicsScene_inspector::zoom_out_inspector_signal, this, &W::zoomOut_inspector);

    click(pushButton_remove_all_rows_custom_value, &W::do_removeRow_all_custom_marks);
    click(pushButton_remove_row_custom_value, &W::do_removeRow_custom_marks);
    click(pushButton_add_row_custom_value, &W::do_insertRow_custom_marks);
    click(pushButton_import_excel_custom_values, &W::pushButton_import_excel_custom_values_checked);
    click(pushButton_export_excel_custom_values, &W::pushButton_export_excel_custom_values_checked);
    // The state is not passed on, so the slot must read the box itself.
    click(checkBox_use_custom_marks_values, &W::checkBox_use_custom_marks_values_checked);
    click(button_apply_custom_marks, &W::apply_new_style_threshold);
    click(pushButton_test_alert, &W::pushButton_test_alert_pressed);
}
