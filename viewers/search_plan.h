#pragma once
// The order in which the preview window's search visits pages, free of widgets.
#include <QVector>

struct SearchStep {
    int page = 0;           // 0-based page index
    bool from_top = true;   // false: continue after the previous match on this page
};

// shown_index: the 0-based index of the shown page. continue_on_shown: the last
// match lies on the shown page and the same text is searched again. Every page
// but the one continued is searched from the top; the continued page is
// searched again from the top at the end, so the search wraps without skipping.
QVector<SearchStep> search_plan(int shown_index, int page_count, bool continue_on_shown);
