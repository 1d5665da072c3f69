// CSV reports and image exports of the sheets. Filled by the scoring work.
#include "results/correction_results.h"

int correction_results::print_csv_results_one_file() { return 0; }
int correction_results::print_csv_results_per_test() { return 0; }
int correction_results::print_csv_results_selected() { return 0; }
int correction_results::print_csv_test_report(const QString &, QTreeWidgetItem *) { return 0; }
void correction_results::export_selected_sheet_image() {}
void correction_results::export_all_sheet_images() {}
