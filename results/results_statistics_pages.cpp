// The statistics pages of an exam: the window's side of the widget-free
// builders (exam_statistics.h, overall_marks_page.h, selected_box_pages.h).
#include "app/core/globals.h"
#include "results/correction_results.h"
#include "results/exam_statistics.h"
#include "results/overall_marks_page.h"
#include "results/selected_box_pages.h"
#include <algorithm>

// Collects the window's current choices in one value, so that the builders need no access to the
// window. The values are read at the time of the call, so a later change shows in the pages after
// they are built again.
statistics_style correction_results::current_statistics_style() const
{
    statistics_style s;
    s.numeric = radioButton_numeric->isChecked();
    s.threshold = fl64_threshold;
    s.max_mark = fl64_max_mark;
    s.mark_decimals = i32_decimals;
    s.bands = vec_band_marks;
    s.band_texts = vec_band_texts;
    s.decimal_point = __QS_decimal_point;
    s.order_by_question = b_order_by_question;
    return s;
}

// Takes over all the pages and their positions together. The navigation methods use these numbers
// as indices into vec_vec_str_graph_res, so replacing one without the others would lead them to
// wrong pages. `pages` is emptied by the moves and should not be read afterwards.
void correction_results::take_statistics_pages(statistics_pages &&pages)
{
    vec_vec_str_graph_res = std::move(pages.vec_vec_str_graph_res);
    vec_page_width = std::move(pages.vec_page_width);
    vec_page_height = std::move(pages.vec_page_height);
    QSList_export_statistics_csv = std::move(pages.QSList_export_statistics_csv);
    _num_pages = pages._num_pages;
    _num_pages_detected = pages._num_pages_detected;
    ui32_page_perm_first = pages.ui32_page_perm_first;
    ui32_page_perm_overall = pages.ui32_page_perm_overall;
    ui32_page_boxes_first = pages.ui32_page_boxes_first;
    ui32_page_boxes_overall = pages.ui32_page_boxes_overall;
    ui32_page_boxes_no_NA_first = pages.ui32_page_boxes_no_NA_first;
    ui32_page_boxes_no_NA_overall = pages.ui32_page_boxes_no_NA_overall;
    // A rebuild may make fewer pages than the range chosen before it.
    const quint32 last = vec_vec_str_graph_res.empty() ? 0 : quint32(vec_vec_str_graph_res.size() - 1);
    // The last page is limited first, then the first page against it, so the range cannot end up
    // reversed. A range of 4 to 6 on page 5, rebuilt to three pages, becomes page 2 for all three
    // numbers.
    ui32_last_page = std::min(ui32_last_page, last);
    ui32_first_page = std::min(ui32_first_page, ui32_last_page);
    ui32_current_page = std::min(ui32_current_page, last);
}

// Builds the pages from the corrected exam, hands them to the window and repaints.
// `str_correction` is also an output, as it receives the two counts found during the build.
void correction_results::load_graphical_results_exam(struct_correction &str_correction,
                                                     std::vector<std::vector<int>> &answer_correct,
                                                     std::vector<std::vector<int>> &answer_blank,
                                                     std::vector<std::vector<int>> &answer_wrong,
                                                     std::vector<permutations_answers> &vec_permutations,
                                                     exam_parameters &exam_parameters_in)
{
    setCursor(Qt::WaitCursor);
    const statistics_style style = current_statistics_style();
    statistics_pages pages = build_exam_statistics({str_correction, answer_correct, answer_blank, answer_wrong,
                                                    vec_permutations, exam_parameters_in, style,
                                                    statistics_date_text()});
    // Copied before `pages` is moved into the window.
    str_correction.num_permutations_counted = pages.num_permutations_counted;
    str_correction.num_questions_counted = pages.num_questions_counted;
    take_statistics_pages(std::move(pages));
    // take_statistics_pages has already limited the current page, so the view stays where it was
    // if that page still exists.
    paint_graphs_label(ui32_current_page);
    setCursor(Qt::ArrowCursor);
}

// Fits the caller's separate vectors and counters to the structures that build_overall_marks_page
// takes, then copies the results back through the references. The parameter
// QSList_export_statistics_csv hides the window's member of the same name, so the CSV lines
// handled here are the caller's, while the pages and their sizes are the window's.
void correction_results::load_graphical_results_overall_graphs(
    struct_graphical_results &str_graph_res_aux, std::vector<struct_graphical_results> &vec_str_graph_res_aux,
    QStringList &QSList_export_statistics_csv, struct_correction &exam_params, quint32 &pos_x_max, quint32 &pos_x,
    quint32 &pos_y, quint32 &exams_big_five, quint32 &num_decimals, std::vector<quint32> &percentage_marks,
    quint32 &percentage_mark_9, quint32 &percentage_mark_10,
    std::vector<std::vector<quint32>> &vec_perm_percentage_marks, std::vector<quint32> &vec_perm_percentage_mark_9,
    std::vector<quint32> &vec_perm_percentage_mark_10, QStringList &vec_colors,
    std::vector<std::vector<qint32>> &vec_permutation_results, QString &QS_code_title, QString &QS_group_title,
    QString &QS_ref_number, QString &QS_date_in, quint32 &ui32_num_page)
{
    overall_marks_counts counts;
    counts.exams_big_five = exams_big_five;
    counts.all = {percentage_marks, percentage_mark_9, percentage_mark_10};
    // Brought to exactly ten bands, the missing ones 0, so that the builder can rely on the
    // length.
    counts.all.bands.resize(10, 0);
    // The number of versions comes from vec_permutation_results. The other vectors may be shorter:
    // with three versions and two entries in vec_perm_percentage_mark_9, the third version gets 0.
    for (size_t v = 0; v < vec_permutation_results.size(); ++v) {
        mark_band_counts c;
        if (v < vec_perm_percentage_marks.size())
            c.bands = vec_perm_percentage_marks[v];
        c.bands.resize(10, 0);
        c.mark_9 = v < vec_perm_percentage_mark_9.size() ? vec_perm_percentage_mark_9[v] : 0;
        c.mark_10 = v < vec_perm_percentage_mark_10.size() ? vec_perm_percentage_mark_10[v] : 0;
        counts.per_version.push_back(std::move(c));
    }
    counts.vec_permutation_results = vec_permutation_results;
    // Filled up with zeros or cut to four results per version. This changes the copy in `counts`,
    // not the caller's vector.
    for (std::vector<qint32> &r : counts.vec_permutation_results)
        r.resize(4, 0);

    // The page goes to the window's pages; the cursor is the caller's.
    statistics_pages pages;
    // Moved, not copied, so until the moves back below the window has no pages of its own. An
    // early return in between would lose them.
    pages.vec_vec_str_graph_res = std::move(vec_vec_str_graph_res);
    pages.vec_page_width = std::move(vec_page_width);
    pages.vec_page_height = std::move(vec_page_height);
    pages.QSList_export_statistics_csv = std::move(QSList_export_statistics_csv);
    // Just these two counts go in, and they are not read back. The page positions in `pages` are
    // not filled from the window, so the builder does not see them.
    pages._num_pages = _num_pages;
    pages._num_pages_detected = _num_pages_detected;
    statistics_cursor cursor;
    // The cursor carries the drawing position and the unfinished page, so the page being built
    // continues where the caller stopped.
    cursor.str_graph_res_aux = std::move(str_graph_res_aux);
    cursor.vec_str_graph_res_aux = std::move(vec_str_graph_res_aux);
    cursor.pos_x_max = pos_x_max;
    cursor.pos_x = pos_x;
    cursor.pos_y = pos_y;
    cursor.ui32_num_page = ui32_num_page;

    build_overall_marks_page(pages, cursor, exam_params, counts, vec_colors,
                             {QS_code_title, QS_group_title, QS_ref_number, QS_date_in}, current_statistics_style(),
                             num_decimals);

    // Undoes the moves made before the call. A member added to that block has to be given back
    // here as well.
    vec_vec_str_graph_res = std::move(pages.vec_vec_str_graph_res);
    vec_page_width = std::move(pages.vec_page_width);
    vec_page_height = std::move(pages.vec_page_height);
    QSList_export_statistics_csv = std::move(pages.QSList_export_statistics_csv);
    str_graph_res_aux = std::move(cursor.str_graph_res_aux);
    vec_str_graph_res_aux = std::move(cursor.vec_str_graph_res_aux);
    // The position and the page number go back to the caller, who can go on drawing from there.
    pos_x_max = cursor.pos_x_max;
    pos_x = cursor.pos_x;
    pos_y = cursor.pos_y;
    ui32_num_page = cursor.ui32_num_page;
}

// The "::" in the body is needed: without it the name would find this member and not the free
// function that draws. What this method adds is the total number of pages, so _num_pages 2 and
// _num_pages_detected 3 give 2 + 6 + 4 = 12.
void correction_results::draw_statistics_header(std::vector<struct_graphical_results> &vec_str_graph_res_aux,
                                                quint32 pos_x, quint32 pos_y, QString &QS_ref_number,
                                                QString &QS_date_in, quint32 ui32_num_page)
{
    ::draw_statistics_header(vec_str_graph_res_aux, pos_x, pos_y, QS_ref_number, QS_date_in, ui32_num_page,
                             _num_pages + 2 * _num_pages_detected + 4);
}

QString correction_results::print_header_csv_statistics_exam(exam_parameters &exam_parameters_in, bool b_use_NC)
{
    // The number of answers is kept as text; if it is no integer, toInt gives 0 and the header is
    // built for no answers.
    return selected_boxes_csv_header(exam_parameters_in.QS_num_answers.toInt(), b_use_NC);
}
