#include "results/results_records.h"

struct_correction &clear_struct_correction(struct_correction &record)
{
    record = struct_correction();
    return record;
}

void reset_count_table(struct_correction &record)
{
    record.vec_count_exams_permutations.assign(11, std::vector<qint32>(101, 0));
}
