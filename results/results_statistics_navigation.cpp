// Choosing a kind of statistics page and stepping through its range.
#include "results/correction_results.h"
#include <algorithm>

namespace {
// The range of a kind of page; Next is on when there is more than one page.
// A kind without pages of its own (no detected identity) is its first page;
// the range never leaves the pages built.
void set_range(correction_results &w, quint32 first, quint32 last)
{
    // The empty case is separate because size() - 1 would wrap around to a huge number.
    const quint32 top = w.vec_vec_str_graph_res.empty() ? 0 : quint32(w.vec_vec_str_graph_res.size() - 1);
    // `first` is limited before the clamp below, which needs its lower bound not to exceed its
    // upper one. With six pages, a range of 8 to 9 becomes page 5 alone, and Next is off.
    first = std::min(first, top);
    w.ui32_first_page = first;
    w.ui32_last_page = std::clamp(last, first, top);
    w.ui32_current_page = first;
    w.pushButton_next->setEnabled(w.ui32_first_page != w.ui32_last_page);
    w.pushButton_previous->setEnabled(false);
}
}  // namespace

void correction_results::show_overall_results()
{
    setCursor(Qt::WaitCursor);
    radioButton_ov_res->setChecked(true);
    set_range(*this, 0, 0);
    paint_graphs_label(ui32_current_page);
    setCursor(Qt::ArrowCursor);
    fit_to_width();
}

void correction_results::show_permutation_results()
{
    setCursor(Qt::WaitCursor);
    radioButton_perm_res->setChecked(true);
    // The range holds _num_pages pages: starting at 1 with three pages it is 1 to 3. Should the
    // count be 0, set_range keeps the range inside the built pages.
    set_range(*this, ui32_page_perm_first, ui32_page_perm_first + _num_pages - 1);
    paint_graphs_label(ui32_current_page);
    setCursor(Qt::ArrowCursor);
    fit_to_width();
}

void correction_results::show_overall_perm_results()
{
    setCursor(Qt::WaitCursor);
    radioButton_ov_perm_res->setChecked(true);
    set_range(*this, ui32_page_perm_overall, ui32_page_perm_overall);
    paint_graphs_label(ui32_current_page);
    setCursor(Qt::ArrowCursor);
    fit_to_width();
}

void correction_results::show_stat_perm_results()
{
    radioButton_perm_res_stat->setChecked(true);
    // The boxes pages exist in two sets, and the check box picks one. In both, the overall page
    // directly follows the pages of the versions, so the range ends one before it.
    if (checkBox_use_NC->isChecked())
        set_range(*this, ui32_page_boxes_first, ui32_page_boxes_overall - 1);
    else
        set_range(*this, ui32_page_boxes_no_NA_first, ui32_page_boxes_no_NA_overall - 1);
    paint_graphs_label(ui32_current_page);
    fit_to_width();
}

void correction_results::show_stat_overall_results()
{
    radioButton_ov_perm_res_stat->setChecked(true);
    // The same choice of set as in show_stat_perm_results, but for a single page, so both buttons
    // end up off.
    const quint32 page = checkBox_use_NC->isChecked() ? ui32_page_boxes_overall : ui32_page_boxes_no_NA_overall;
    set_range(*this, page, page);
    paint_graphs_label(ui32_current_page);
    fit_to_width();
}

void correction_results::change_NC_consideration(int)
{
    setCursor(Qt::WaitCursor);
    // The overall pages are tested first, because ui32_page_boxes_overall also passes the test
    // below and would be taken for a version's page. Pages before the boxes pages do not change.
    // The view restarts at the first page of the new range.
    if (ui32_current_page == ui32_page_boxes_overall || ui32_current_page == ui32_page_boxes_no_NA_overall)
        show_stat_overall_results();
    else if (ui32_current_page >= ui32_page_boxes_first)
        show_stat_perm_results();
    setCursor(Qt::ArrowCursor);
}

void correction_results::show_previous_statistic()
{
    // The check also keeps the unsigned page number from wrapping below 0.
    if (ui32_current_page > ui32_first_page)
        --ui32_current_page;
    // Stepping back leaves a page ahead, so Next can be switched on without a test.
    // show_next_statistic mirrors this for Previous.
    pushButton_next->setEnabled(true);
    pushButton_previous->setEnabled(ui32_current_page != ui32_first_page);
    paint_graphs_label(ui32_current_page);
}

void correction_results::show_next_statistic()
{
    // At the last page the number stays put, and the same page is painted again.
    if (ui32_current_page < ui32_last_page)
        ++ui32_current_page;
    pushButton_previous->setEnabled(true);
    pushButton_next->setEnabled(ui32_current_page != ui32_last_page);
    paint_graphs_label(ui32_current_page);
}
