/*
 * Fills the tests tree from the server's lists in steps: rebuild_tests_tree creates the items,
 * then dates and labels are written into their columns. Sorting is switched off while columns
 * change and switched on again afterwards, which sorts at once by the last column and order
 * chosen.
 */
#include "connection/tests_tree.h"
#include "app/core/text_helpers.h"
#include "app/core/name_order.h"
#include <algorithm>

void tests_tree::set_sorting_enabled(bool on)
{
    sorting = on;
    if (on)
        sort_items(sort_column, sort_order);
}

void tests_tree::sort_items(int column, Qt::SortOrder order)
{
    sort_column = column;
    sort_order = order;
    // In the language's order of names, as the tree shows them.
    const auto key = [column](const tests_tree_item &item) { return item.columns[size_t(column)]; };
    std::stable_sort(items.begin(), items.end(), [&](const tests_tree_item &a, const tests_tree_item &b) {
        // Descending swaps the arguments instead of negating the result, so equal names still
        // compare as equal and the stable sort keeps their order.
        return order == Qt::AscendingOrder ? name_less(key(a), key(b)) : name_less(key(b), key(a));
    });
}

int tests_tree::find_by_code(const QString &code) const
{
    // The index returned holds only until the items are next sorted or rebuilt.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].columns[4] == code)
            return int(i);
    return -1;
}

void rebuild_tests_tree(tests_tree &tree, const std::vector<std::vector<QString>> &records)
{
    // Sorting stays off on return, so the items keep the order of the records. Each record needs
    // at least nine fields, since index 8 is read.
    tree.set_sorting_enabled(false);
    tree.clear();
    for (const auto &record : records) {
        tests_tree_item item;
        // record[0] is the user's path; the test's fields follow.
        item.columns[3] = record[8];
        item.columns[4] = record[1];
        for (const QString &text : record)
            item.children << text;
        tree.items.push_back(std::move(item));
    }
}

void set_exams_date_from_bbdd(tests_tree &tree, const QString &payload)
{
    tree.set_sorting_enabled(false);
    // Dates are matched by position, so the items must still be in the order the dates were sent
    // in. With three items, "a---b" fills the first two and leaves the third as it was.
    const QStringList dates = payload.split(QStringLiteral("---"));
    for (size_t k = 0; k < tree.items.size() && k < size_t(dates.size()); ++k)
        tree.items[k].columns[5] = dates[qsizetype(k)];
    tree.set_sorting_enabled(true);
}

void paint_test_labels(tests_tree &tree, const std::vector<struct_test_labels> &test_labels,
                       const std::vector<struct_labels> &labels)
{
    tree.set_sorting_enabled(false);
    for (auto &item : tree.items) {
        const qint32 code = item.columns[4].toInt(nullptr, 10);
        for (const auto &entry : test_labels) {
            if (entry.i32_test_code != code)
                continue;
            // Labels go into columns 0 to 2. A test with two labels leaves column 2 untouched, and
            // a later entry for the same code overwrites an earlier one.
            for (int j = 0; j < 3 && j < entry.QSList_labels.size(); ++j) {
                QString name;
                QColor color;
                get_label_name(labels, entry.QSList_labels[j], name);
                QString unused;
                get_label_color_and_name(labels, entry.QSList_labels[j], color, unused);
                item.columns[size_t(j)] = name;
                item.label_colors[size_t(j)] = color;
            }
        }
    }
    tree.set_sorting_enabled(true);
}
