// The dialogs of the menu buttons: display settings, CSV reports, image
// exports. Filled by the scoring work.
#include "results/correction_results.h"

void correction_results::open_settings_form() {}
void correction_results::export_results_excel() {}
void correction_results::open_export_images_form() {}
