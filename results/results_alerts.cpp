// Alerts ("?" in a cell of the tests tree) coloured, counted and stepped
// through, and text search over the tree. Rows are known as marked by the
// blue of their first cell's background: 138 an alert row, 24 an alert
// cell, 220 the current alert.
#include "app/message_box.h"
#include "results/correction_results.h"
#include "results/results_layout.h"
#include <QSignalBlocker>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

namespace {
// These must agree with the blue of the brushes set below, because marked() knows a row by its
// colour alone. Changing a brush without its number here breaks the stepping.
constexpr int kRowBlue = 138, kCellBlue = 24, kCurrentBlue = 220;

int blue_of(const QTreeWidgetItem *item, int column) { return item->background(column).color().blue(); }

bool is_alert(const QTreeWidgetItem *item, int column) { return item->text(column).contains(QLatin1Char('?')); }

// Marked by the alerts shown: the first cell's blue is one of `blues`.
bool marked(const QTreeWidgetItem *item, std::initializer_list<int> blues)
{
    const int b = blue_of(item, 0);
    for (int v : blues)
        if (b == v)
            return true;
    return false;
}

// A flat list lets callers step backwards and resume from an index, which the tree iterator alone
// makes awkward.
QList<QTreeWidgetItem *> rows_in_tree_order(QTreeWidget *tree)
{
    QList<QTreeWidgetItem *> rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        rows << *it;
    return rows;
}

// Gives the topmost selected row and its index in the list, or null and -1 when no row is
// selected.
QTreeWidgetItem *first_selected_in_order(const QList<QTreeWidgetItem *> &rows, int &position)
{
    for (int k = 0; k < rows.size(); ++k)
        if (rows[k]->isSelected()) {
            position = k;
            return rows[k];
        }
    position = -1;
    return nullptr;
}
}  // namespace

void correction_results::show_hide_alerts()
{
    treeWidget->setEnabled(false);
    setCursor(Qt::WaitCursor);
    b_alerts_shown = !b_alerts_shown;
    frame_alerts->setEnabled(b_alerts_shown);
    frame_alerts->setVisible(b_alerts_shown);
    textEdit_alert->setEnabled(b_alerts_shown);
    textEdit_alert->setVisible(b_alerts_shown);
    if (b_alerts_shown) {
        // -1 stands for no alert visited yet; the stepping methods test for it.
        i32_current_alert_column = -1;
        button_alerts->setText(tr("Hide Alerts"));
    } else {
        button_alerts->setText(tr("Show Alerts"));
    }
    QTreeWidgetItem *current = treeWidget->currentItem();
    const int columns = treeWidget->columnCount();
    {
        // Colours are no edits: nothing may follow them.
        const QSignalBlocker quiet(treeWidget);
        if (!b_alerts_shown) {
            // Only cells that differ are repainted, which spares work on large trees.
            for (QTreeWidgetItem *row : rows_in_tree_order(treeWidget))
                for (int c = 0; c < columns; ++c)
                    if (row->background(c) != brush_row_background)
                        row->setBackground(c, brush_row_background);
        } else {
            int alerts = 0, tests = 0;
            for (QTreeWidgetItem *row : rows_in_tree_order(treeWidget)) {
                // Stops at the first "?" found; a row without one keeps its background and is not
                // counted.
                bool any = false;
                for (int c = 0; c < columns && !any; ++c)
                    any = is_alert(row, c);
                if (!any)
                    continue;
                ++tests;
                for (int c = 0; c < columns; ++c) {
                    const bool alert = is_alert(row, c);
                    // Cells and rows are counted apart: a row with "?" in two cells adds 2 to the
                    // alerts and 1 to the tests.
                    alerts += alert ? 1 : 0;
                    row->setBackground(c, alert ? __QB_alert_cell : __QB_alert_test);
                }
            }
            textEdit_alert->setText(alerts == 0
                                        ? tr("There are no alerts!")
                                        : tr("There are ") + QString::number(alerts) + tr(" alerts, distributed in ") +
                                              QString::number(tests) + tr(" tests."));
        }
    }
    treeWidget->setEnabled(true);
    if (current)
        treeWidget->setCurrentItem(current);
    setCursor(Qt::ArrowCursor);
}

// Run before each step. It takes the highlight off the last visited cell and brings the colours in
// line with the present text, since a "?" may have been edited away after the alerts were
// coloured.
void correction_results::clean_previous_alerts_selection()
{
    const int columns = treeWidget->columnCount();
    const QSignalBlocker quiet(treeWidget);
    for (QTreeWidgetItem *row : rows_in_tree_order(treeWidget)) {
        if (!marked(row, {kRowBlue, kCellBlue, kCurrentBlue}))
            continue;
        bool any = false;
        for (int c = 0; c < columns; ++c) {
            const bool alert = is_alert(row, c);
            any = any || alert;
            // The visited cell returns to the alert colour if it still holds "?", otherwise to the
            // colour of its row.
            if (blue_of(row, c) == kCurrentBlue)
                row->setBackground(c, alert ? __QB_alert_cell : __QB_alert_test);
            // Catches cells coloured as alerts whose "?" is gone, although they were not the
            // visited one.
            if (blue_of(row, c) == kCellBlue && !alert)
                row->setBackground(c, __QB_alert_test);
        }
        // The row has no alert left, so it loses its marking altogether.
        if (!any)
            for (int c = 0; c < columns; ++c)
                row->setBackground(c, __QB_plain);
    }
}

void correction_results::go_to_alert_cell(QTreeWidgetItem *item, int column)
{
    // The change of current item is made before signals are blocked, so its slots still run; only
    // the repaint is kept quiet, as a colour is no edit.
    treeWidget->setCurrentItem(item, column);
    i32_current_alert_column = column;
    const QSignalBlocker quiet(treeWidget);
    item->setBackground(column, __QB_alert_current);
}

void correction_results::go_to_first_alert_of(QTreeWidgetItem *item)
{
    for (int c = 0; c < treeWidget->columnCount(); ++c)
        if (is_alert(item, c)) {
            go_to_alert_cell(item, c);
            return;
        }
    // Without an alert the first cell is still made current, unlike go_to_last_alert_of(), which
    // then leaves everything as it was.
    go_to_alert_cell(item, 0);
}

void correction_results::go_to_last_alert_of(QTreeWidgetItem *item)
{
    for (int c = treeWidget->columnCount() - 1; c >= 0; --c)
        if (is_alert(item, c)) {
            go_to_alert_cell(item, c);
            return;
        }
}

void correction_results::goto_first_alert()
{
    clean_previous_alerts_selection();
    // The cleaning has just removed the current colour, so the row and cell colours are enough
    // here. With no marked row the selection does not move.
    for (QTreeWidgetItem *row : rows_in_tree_order(treeWidget))
        if (marked(row, {kRowBlue, kCellBlue})) {
            go_to_first_alert_of(row);
            return;
        }
}

void correction_results::goto_last_alert()
{
    clean_previous_alerts_selection();
    const QList<QTreeWidgetItem *> rows = rows_in_tree_order(treeWidget);
    for (int k = int(rows.size()) - 1; k >= 0; --k)
        if (marked(rows[k], {kRowBlue, kCellBlue, kCurrentBlue})) {
            go_to_last_alert_of(rows[k]);
            return;
        }
}

// Looks first to the right in the selected row, then in the rows below, and finally settles on the
// last alert; it does not wrap round to the top.
void correction_results::goto_next_alert()
{
    clean_previous_alerts_selection();
    const QList<QTreeWidgetItem *> rows = rows_in_tree_order(treeWidget);
    int k = -1;
    QTreeWidgetItem *selected = first_selected_in_order(rows, k);
    if (!selected) {
        goto_last_alert();
        return;
    }
    // The top row is selected and no alert has been visited, so the stepping begins at the first
    // one.
    if (k == 0 && i32_current_alert_column < 0) {
        goto_first_alert();
        return;
    }
    // Starts one past the visited column: after column 4 it looks from 5 on. With -1 it starts at
    // column 0.
    for (int c = i32_current_alert_column + 1; c < treeWidget->columnCount(); ++c)
        if (is_alert(selected, c)) {
            go_to_alert_cell(selected, c);
            return;
        }
    for (int r = k + 1; r < rows.size(); ++r)
        if (marked(rows[r], {kRowBlue, kCellBlue})) {
            go_to_first_alert_of(rows[r]);
            return;
        }
    goto_last_alert();
}

// Mirrors goto_next_alert(): leftwards in the row, then the rows above from their last alert, and
// at the top it stays on the first alert.
void correction_results::goto_previous_alert()
{
    clean_previous_alerts_selection();
    const QList<QTreeWidgetItem *> rows = rows_in_tree_order(treeWidget);
    int k = -1;
    QTreeWidgetItem *selected = first_selected_in_order(rows, k);
    if (!selected || (k == 0 && i32_current_alert_column < 0)) {
        goto_first_alert();
        return;
    }
    // With -1 the loop does not run, and the search moves straight to the rows above.
    for (int c = i32_current_alert_column - 1; c >= 0; --c)
        if (is_alert(selected, c)) {
            go_to_alert_cell(selected, c);
            return;
        }
    for (int r = k - 1; r >= 0; --r)
        if (marked(rows[r], {kRowBlue, kCellBlue})) {
            go_to_last_alert_of(rows[r]);
            return;
        }
    goto_first_alert();
}

void correction_results::show_hide_search()
{
    const bool on = button_search->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{lineEdit_search, button_previous_search, button_next_search,
                                                       button_search_text})
        w->setVisible(on);
    if (on) {
        lineEdit_search->clear();
        button_previous_search->setEnabled(false);
        button_next_search->setEnabled(false);
    } else {
        label_text_not_found->hide();
    }
}

void correction_results::do_search_text()
{
    list_search_results.clear();
    i32_search_index = 0;
    label_text_not_found->hide();
    const QString text = lineEdit_search->text();
    // Hits are gathered column by column, so their order is not that of the tree, and a row that
    // matches in two columns is listed twice. Without the recursive flag findItems() looks at
    // top-level rows only, and without the case flag it ignores case.
    for (int c = 0; c < treeWidget->columnCount(); ++c)
        list_search_results << treeWidget->findItems(text, Qt::MatchContains, c);
    button_previous_search->setEnabled(false);
    // The first hit is selected below, so there is a next one only from two hits on.
    button_next_search->setEnabled(list_search_results.size() >= 2);
    if (list_search_results.isEmpty())
        label_text_not_found->show();
    else
        treeWidget->setCurrentItem(list_search_results.first());
}

void correction_results::goto_next_search()
{
    // Also covers an empty list, where 0 is not below -1. With three hits, stepping from index 1
    // to 2 reaches the end and disables the button.
    if (i32_search_index >= int(list_search_results.size()) - 1)
        return;
    treeWidget->setCurrentItem(list_search_results[++i32_search_index]);
    button_previous_search->setEnabled(true);
    if (i32_search_index == int(list_search_results.size()) - 1)
        button_next_search->setEnabled(false);
}

void correction_results::goto_previous_search()
{
    if (i32_search_index <= 0)
        return;
    treeWidget->setCurrentItem(list_search_results[--i32_search_index]);
    button_next_search->setEnabled(true);
    if (i32_search_index == 0)
        button_previous_search->setEnabled(false);
}

void correction_results::search_text_changed() { label_text_not_found->hide(); }

void correction_results::pushButton_test_alert_pressed()
{
    MessageRequest m;
    m.kind = MessageRequest::Information;
    m.title = QStringLiteral("Test Alert!!!");
    m.text = QS_alert_text;
    show_message(this, m);
}
