#pragma once
// The user's tests as the main window's tests tree shows them, kept without
// widgets: one item per test (columns 0-2 labels, 3 name, 4 reference code,
// 5 date) holding its record as child texts (child 0 the user's path, child
// k field k - 1). The main window draws it and reports clicks by index.
#include "app/core/records.h"
#include "connection/user_lists.h"
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct tests_tree_item {
    std::array<QString, 6> columns;
    std::array<QColor, 3> label_colors{};
    QStringList children;
};

class tests_tree {
public:
    std::vector<tests_tree_item> items;
    int sort_column = 3;
    Qt::SortOrder sort_order = Qt::AscendingOrder;

    void clear() { items.clear(); }
    bool sorting_enabled() const { return sorting; }
    // Switching sorting on sorts by the sort column, as the tree widget does.
    void set_sorting_enabled(bool on);
    void sort_items(int column, Qt::SortOrder order);
    // First item whose reference code is `code`; -1 when none.
    int find_by_code(const QString &code) const;

private:
    bool sorting = false;
};

// Replaces the items by one per record, in record order; sorting stays off.
void rebuild_tests_tree(tests_tree &tree, const std::vector<std::vector<QString>> &records);
// Dates by position, "---" separated; then sorting is switched on.
void set_exams_date_from_bbdd(tests_tree &tree, const QString &payload);
// Up to three label names and colours per test, by the test's code.
void paint_test_labels(tests_tree &tree, const std::vector<struct_test_labels> &test_labels,
                       const std::vector<struct_labels> &labels);
