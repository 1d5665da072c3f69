// The statistics pages saved as images and the statistics CSV. Filled by the
// exam statistics work.
#include "results/correction_results.h"

void correction_results::save_result() {}
void correction_results::save_overall_result() {}
void correction_results::export_statistics_csv() {}
