/*
 * Places the widgets of two windows for a given frame size. Each of the two public functions
 * starts from lay_out_lists, adds the two counts, lets clear_first_count push the right-hand items
 * aside, and only then places the views, because their left edge is taken from label_8. Rectangles
 * a window does not use stay as QRect makes them.
 */
#include "correction/window_layouts.h"
#include <algorithm>

namespace {
// The part both windows share: the button, the two lists and their headings.
summary_layout lay_out_lists(const summary_layout_input &in)
{
    const int W = in.frame.width(), H = in.frame.height();
    summary_layout g;
    g.do_button = QRect(W - 40 - in.do_button.width(), H - 60 - in.do_button.height(), in.do_button.width(),
                        in.do_button.height());
    const int tree_w = std::min(static_cast<int>(0.23 * W), in.tree_max_width);
    // The 105 is the list's top at 95 plus a gap of 10. With H = 700 and a button 30 high, the
    // button is at y = 610 and the list is 505 high, ending at 600. In a low window the minimum
    // wins and the list can reach past the button.
    const int tree_h = std::max(g.do_button.y() - 105, in.tree_min_height);
    g.tree = QRect(12, 95, tree_w, tree_h);
    g.tree_skipped = QRect(g.tree.x() + g.tree.width() + 20, g.tree.y(), tree_w, tree_h);
    g.label_6 = QRect(QPoint(g.tree.x(), g.tree.y() - 16), in.label_6);
    g.label_6.setWidth(std::max(g.label_6.width(), in.label_6_text));
    g.label_7 = QRect(QPoint(g.tree_skipped.x(), g.label_6.y()), in.label_7);
    g.label_7.setWidth(std::max(g.label_7.width(), in.label_7_text));
    g.label_8 = QRect(QPoint(g.tree_skipped.x() + g.tree_skipped.width() + 20, g.label_6.y()), in.label_8);
    g.help = QRect(QPoint(W - 20 - in.help.width(), 5), in.help);
    g.manual = QRect(QPoint(40, 16), in.manual);
    return g;
}

// When the first count ends past the gap before the second list, the second
// list, its heading and count, and the view's heading move right to clear it.
void clear_first_count(summary_layout &g, const summary_layout_input &in)
{
    // With the first count at x = 190, its text 90 wide and the second list at 262, the shift is
    // 190 + 90 + 10 - 262 = 28.
    const int shift = g.label_corrected.x() + in.label_corrected_text + 10 - g.tree_skipped.x();
    if (shift <= 0)
        return;
    for (QRect *r : {&g.tree_skipped, &g.label_7, &g.label_skipped, &g.label_8})
        r->translate(shift, 0);
}

// Grows a rectangle from its fixed top left corner, so the result may pass the frame's edge. It
// also turns a negative width from a narrow frame into a usable one.
QRect bounded(QRect r, const QSize &min)
{
    r.setWidth(std::max(r.width(), min.width()));
    r.setHeight(std::max(r.height(), min.height()));
    return r;
}
}  // namespace

summary_layout lay_out_correction_log(const summary_layout_input &in)
{
    const int W = in.frame.width();
    summary_layout g = lay_out_lists(in);
    // Each count at its list's right edge, or past its heading's text when that is longer.
    g.label_corrected = QRect(QPoint(std::max(g.tree.x() + g.tree.width() - in.label_corrected.width(),
                                              g.label_6.x() + in.label_6_text + 6),
                                     g.label_6.y()),
                              in.label_corrected);
    g.label_skipped = QRect(QPoint(std::max(g.tree_skipped.x() + g.tree_skipped.width() - in.label_skipped.width(),
                                            g.label_7.x() + in.label_7_text + 6),
                                   g.label_6.y()),
                            in.label_skipped);
    clear_first_count(g, in);
    // With W = 1000 and label_8 at 512, half is 224: the views run from 512 to 736 and from 746 to
    // 970.
    const int half = (W - 40 - g.label_8.x()) / 2;
    g.scroll = bounded(QRect(g.label_8.x(), g.tree.y(), half, g.tree.height()), in.scroll_min);
    g.scroll_results = bounded(QRect(g.scroll.x() + g.scroll.width() + 10, g.tree.y(), half, g.tree.height()),
                               in.scroll_min);
    g.label_9 = QRect(QPoint(g.scroll_results.x(), g.label_8.y()), in.label_9);
    g.checkbox = QRect(QPoint(g.label_8.x(), g.manual.y()), in.checkbox);
    const int notes_x = g.manual.x() + g.manual.width() + 20;
    g.notes = QRect(notes_x, 5, std::max(0, g.checkbox.x() - 20 - notes_x), std::max(0, g.label_6.y() - 10));
    return g;
}

summary_layout lay_out_check_marks_log(const summary_layout_input &in)
{
    const int W = in.frame.width();
    summary_layout g = lay_out_lists(in);
    g.label_corrected = QRect(QPoint(g.label_6.x() + g.label_6.width() + 10, g.label_6.y()), in.label_corrected);
    g.label_skipped = QRect(QPoint(g.label_7.x() + g.label_7.width() + 10, g.label_6.y()), in.label_skipped);
    clear_first_count(g, in);
    const int x8 = g.label_8.x();
    g.scroll = bounded(QRect(x8, g.tree.y(), W - 30 - x8, g.tree.height()), in.scroll_min);
    const double h = g.scroll.height();
    // The minimum applied above keeps the divisor from zero as long as scroll_min has a positive
    // width. A view 805 high and 1046 wide gives 0.77, so it is narrowed to 805 / 1.21 = 665.
    if (h / g.scroll.width() < 1.21) {
        const int x = static_cast<int>(g.tree_skipped.x() + g.tree_skipped.width() + 20 + ((W - 30 - x8) / 2) -
                                       0.5 * h / 1.81);
        g.scroll = bounded(QRect(x, g.scroll.y(), static_cast<int>(h / 1.21), g.scroll.height()), in.scroll_min);
        // The heading follows the view, which has just moved.
        g.label_8.moveLeft(g.scroll.x());
    }
    g.checkbox = QRect(QPoint(g.tree_skipped.x() + g.tree_skipped.width() + 30, g.manual.y()), in.checkbox);
    return g;
}
