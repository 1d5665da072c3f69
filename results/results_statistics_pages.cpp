// The statistics pages of an exam. Filled by the exam statistics work.
#include "results/correction_results.h"

void correction_results::load_graphical_results_exam(struct_correction &, std::vector<std::vector<int>> &,
                                                     std::vector<std::vector<int>> &, std::vector<std::vector<int>> &,
                                                     std::vector<permutations_answers> &, exam_parameters &)
{
}
