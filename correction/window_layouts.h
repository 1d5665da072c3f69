#pragma once
// Where the widgets of the correction summary and of the marks check go for
// a frame size. Pure arithmetic, so it is checked without a screen.
#include <QRect>
#include <QSize>

struct summary_layout_input {
    QSize frame;  // the window with its frame
    QSize do_button, label_6, label_7, label_corrected, label_skipped, label_8, label_9, help, manual, checkbox;
    // The widths the two list headings' texts need; a heading is never drawn narrower.
    int label_6_text = 0, label_7_text = 0;
    // The width the first count's text needs.
    int label_corrected_text = 0;
    int tree_max_width = 236;
    int tree_min_height = 150;
    QSize scroll_min{150, 150};
};

struct summary_layout {
    QRect do_button, tree, tree_skipped, label_6, label_corrected, label_7, label_skipped, label_8, scroll,
        scroll_results, label_9, help, manual, checkbox;
    QRect notes;  // the summary's notes on the run: between the manual button and the check box
};

// The correction summary: two views side by side.
summary_layout lay_out_correction_log(const summary_layout_input &in);
// The marks check: one view, narrowed to a sheet's proportions in a wide window.
summary_layout lay_out_check_marks_log(const summary_layout_input &in);
