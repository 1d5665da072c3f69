// The statistics pages of a survey and their order. Filled by the survey
// statistics work.
#include "results/correction_results.h"

void correction_results::load_graphical_results_encuesta(struct_correction &, std::vector<std::vector<int>> &,
                                                         std::vector<std::vector<int>> &,
                                                         std::vector<std::vector<int>> &,
                                                         std::vector<permutations_answers> &, encuesta_parameters &)
{
}
void correction_results::change_results_order(int) {}
