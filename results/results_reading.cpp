// Reading the result file into the window: the settings header onto the
// controls, every row into the window's record of sheets.
#include "app/message_box.h"
#include "correction/result_file.h"
#include "correction/sheet_commit.h"
#include "results/correction_results.h"
#include "results/sheet_rows.h"

int correction_results::read_file_results(const QString &file_in)
{
    vec_QS_test_codes.clear();
    vec_QS_test_groups.clear();
    exam_params.num_overall_exams_has_permutation = 0;
    exam_params.num_overall_exams = 0;
    b_file_read_whole = false;
    if (exam_params.vec_count_exams_permutations.size() != 11)
        reset_count_table(exam_params);

    // A correction stopped half way is finished or undone first, so each row
    // is shown with its own image and box file.
    settle_sheet_commits(file_in);
    result_file_contents contents;
    const result_file_status status = read_result_file(file_in, contents);
    if (status != result_file_status::read) {
        setCursor(Qt::ArrowCursor);
        show_warning(nullptr,
                     (status == result_file_status::empty
                          ? tr("Could not find the file type. Please, select a correct one!!\n Error in file: ")
                          : tr("Could not open the input file. Please, select a correct one!!\n Error in file: ")) +
                         file_in);
        return 0;
    }
    if (contents.kind == 1) {
        quint32 header_lines = 0;
        read_menu_configuration(contents, header_lines);
    }
    QBA_file_digest = contents.digest;
    // A header cut short before "TEST RESULTS:" may have lost rows: such a
    // file is shown but never written back.
    b_file_read_whole = contents.kind == 0 || contents.has_results_line;
    quint32 rows = 0, matching = 0;
    for (const QStringList &cells : contents.rows) {
        const int result = process_line(cells);
        if (result < 0)
            continue;
        ++rows;
        matching += quint32(result);
    }
    exam_params.num_overall_exams = rows;
    exam_params.num_overall_exams_has_permutation = matching;
    vec_QS_header_read = header_lines();
    return 1;
}

int correction_results::process_line(const QStringList &cells)
{
    return append_sheet_row(cells, QS_path_results_folder, vec_permutations, exam_params, vec_QS_test_codes,
                            vec_QS_test_groups);
}
