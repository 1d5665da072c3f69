// The statistics pages of a survey and their order: the window's side of the
// widget-free builder (survey_statistics.h).
#include "results/correction_results.h"
#include "results/survey_statistics.h"

// Builds the whole set of pages again from the counts passed in, stores it and repaints the page
// that was current. str_correction is also an output: the numbers counted are written back to it.
void correction_results::load_graphical_results_encuesta(struct_correction &str_correction,
                                                         std::vector<std::vector<int>> &answer_correct,
                                                         std::vector<std::vector<int>> &answer_blank,
                                                         std::vector<std::vector<int>> &answer_wrong,
                                                         std::vector<permutations_answers> &vec_permutations,
                                                         encuesta_parameters &encuesta_parameters_in)
{
    setCursor(Qt::WaitCursor);
    const statistics_style style = current_statistics_style();
    // Filled by position, so the values must keep the order of the struct's members.
    survey_statistics_input in{str_correction, answer_correct, answer_blank, answer_wrong, vec_permutations,
                               encuesta_parameters_in, style, statistics_date_text()};
    in.pie_legend_kind = i32_pie_legend_option;
    in.marked = b_marks_available;
    statistics_pages pages = build_survey_statistics(in);
    // Both counts are taken before pages is moved from below.
    str_correction.num_permutations_counted = pages.num_permutations_counted;
    str_correction.num_questions_counted = pages.num_questions_counted;
    take_statistics_pages(std::move(pages));
    // Paints from the stored pages, so it must follow their handover.
    paint_graphs_label(ui32_current_page);
    setCursor(Qt::ArrowCursor);
}

// The signal's state is ignored and the box is read instead. Checked means ordered by subject, so
// the flag is its negation. It must be set before the rebuild, which does not receive it as an
// argument.
void correction_results::change_results_order(int)
{
    setCursor(Qt::WaitCursor);
    b_order_by_question = !checkBox_results_order_subject->isChecked();
    load_graphical_results_encuesta(exam_params, answer_correct, answer_blank, answer_wrong, vec_permutations,
                                    encuesta_parameters_in);
    setCursor(Qt::ArrowCursor);
}

QString correction_results::print_header_csv_statistics_encuesta(encuesta_parameters &exam_parameters_in, quint32,
                                                                 quint32, bool b_order_by_question, bool b_use_NC)
{
    // The number of boxes is kept as text; toInt gives 0 when it is not a number.
    return survey_statistics_csv_header(exam_parameters_in.QS_num_boxes.toInt(), b_order_by_question, b_use_NC);
}
