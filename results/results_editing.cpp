// Editing one sheet's answers and fields, and forced marks, each change
// rewritten to the result file and read back. Filled by the scoring work.
#include "results/correction_results.h"

void correction_results::edit_res() {}
void correction_results::reset_edit_results_form() {}
void correction_results::enable_modif_res() {}
void correction_results::enable_modif_id() {}
void correction_results::enable_modif_code() {}
void correction_results::enable_modif_group() {}
void correction_results::modify_result() {}
void correction_results::modify_result_manual_marks() {}
void correction_results::enable_modif_marks() {}
void correction_results::enable_modif_marks(bool) {}
void correction_results::refresh_edit_marks_form(QTreeWidgetItem *) {}
void correction_results::edit_clicked_box(bool &, unsigned &, int &, int &) {}
void correction_results::reload_results_from_file() {}
