/*
 * Resets a sheet record whole or its count table alone, and brings the marks and answer counts to
 * one entry per sheet, taking the number of sheets from the code digits.
 */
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

void size_sheet_results(struct_correction &record)
{
    const size_t sheets = record.vec_code_digits.size();
    // Entries already there are kept; a list longer than the sheets is cut.
    for (std::vector<double> *v : {&record.vec_marks, &record.vec_correct_answers, &record.vec_wrong_answers,
                                   &record.vec_blank_answers})
        v->resize(sheets, 0.0);
}
