// Marks of the sheets: counting, the formula and its recomputation, the mark
// style, decimals, threshold and qualitative bands, custom mark values and
// discarded questions. Filled by the scoring work; empty until then.
#include "results/correction_results.h"

void correction_results::init_mark_vectors() {}
void correction_results::obtain_final_punctuation(str_punctuation &) {}
void correction_results::obtain_test_mark_text(const QString &, int &, int &, int &, QString &) {}
void correction_results::recompute_marks() {}
void correction_results::recompute_marks_button() {}
void correction_results::recompute_discard() {}
void correction_results::apply_new_style_threshold() {}
void correction_results::set0decimals(bool) {}
void correction_results::set1decimals(bool) {}
void correction_results::set2decimals(bool) {}
void correction_results::set3decimals(bool) {}
void correction_results::set_apto_no_apto() {}
void correction_results::radioButton_numeric_pressed(bool) {}
void correction_results::radioButton_letters_pressed(bool) {}
void correction_results::update_questions_form(int) {}
void correction_results::pushButton_add_mark_pressed() {}
void correction_results::pushButton_add_mark_pressed1() {}
void correction_results::pushButton_add_mark_pressed2() {}
void correction_results::pushButton_add_mark_pressed3() {}
void correction_results::pushButton_add_mark_pressed4() {}
void correction_results::pushButton_add_mark_pressed5() {}
void correction_results::pushButton_add_mark_pressed6() {}
void correction_results::pushButton_add_mark_pressed7() {}
void correction_results::pushButton_add_mark_pressed8() {}
void correction_results::pushButton_add_mark_pressed9() {}
void correction_results::pushButton_add_mark_pressed10() {}
void correction_results::pushButton_remove_mark_pressed() {}
void correction_results::pushButton_remove_mark_pressed1() {}
void correction_results::pushButton_remove_mark_pressed2() {}
void correction_results::pushButton_remove_mark_pressed3() {}
void correction_results::pushButton_remove_mark_pressed4() {}
void correction_results::pushButton_remove_mark_pressed5() {}
void correction_results::pushButton_remove_mark_pressed6() {}
void correction_results::pushButton_remove_mark_pressed7() {}
void correction_results::pushButton_remove_mark_pressed8() {}
void correction_results::pushButton_remove_mark_pressed9() {}
void correction_results::pushButton_remove_mark_pressed10() {}
void correction_results::checkBox_use_custom_marks_values_checked() {}
void correction_results::do_insertRow_custom_marks() {}
void correction_results::do_removeRow_custom_marks() {}
void correction_results::do_removeRow_all_custom_marks() {}
void correction_results::pushButton_import_excel_custom_values_checked() {}
void correction_results::pushButton_export_excel_custom_values_checked() {}
QString correction_results::choose_custom_marks_csv() { return QString(); }
void correction_results::update_discarded_questions_with_code(const QString &) {}
void correction_results::discard_button_pressed() {}
void correction_results::no_discard_button_pressed() {}
