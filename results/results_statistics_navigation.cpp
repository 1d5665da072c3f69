// Choosing and stepping through the statistics pages. Filled by the exam
// statistics work.
#include "results/correction_results.h"

void correction_results::show_overall_results() {}
void correction_results::show_permutation_results() {}
void correction_results::show_overall_perm_results() {}
void correction_results::show_stat_perm_results() {}
void correction_results::show_stat_overall_results() {}
void correction_results::show_next_statistic() {}
void correction_results::show_previous_statistic() {}
void correction_results::change_NC_consideration(int) {}
