/*
 * Lays the pages out as a ring that starts at the shown page and wraps past the last one.
 */
#include "viewers/search_plan.h"
#include <QtGlobal>

QVector<SearchStep> search_plan(int shown_index, int page_count, bool continue_on_shown)
{
    QVector<SearchStep> plan;
    if (page_count <= 0)
        return plan;
    const int start = qBound(0, shown_index, page_count - 1);
    plan.append({start, !continue_on_shown});
    for (int i = start + 1; i < page_count; ++i)
        plan.append({i, true});
    for (int i = 0; i < start; ++i)
        plan.append({i, true});
    // Index 2 of 4, continued, gives 2 (remainder), 3, 0, 1, 2 (from top).
    if (continue_on_shown)
        plan.append({start, true});
    return plan;
}
