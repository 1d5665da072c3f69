// Alerts ("?" in the tests tree) and text search. Filled by the scoring work.
#include "results/correction_results.h"

void correction_results::show_hide_alerts() {}
void correction_results::goto_first_alert() {}
void correction_results::goto_last_alert() {}
void correction_results::goto_next_alert() {}
void correction_results::goto_previous_alert() {}
void correction_results::clean_previous_alerts_selection() {}
void correction_results::show_hide_search() {}
void correction_results::do_search_text() {}
void correction_results::goto_next_search() {}
void correction_results::goto_previous_search() {}
void correction_results::search_text_changed() {}
void correction_results::pushButton_test_alert_pressed() {}
