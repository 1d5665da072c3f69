#pragma once
// Label helpers that work on widgets.
#include "app/core/records.h"
#include <QList>
#include <QPair>
#include <vector>

class QComboBox;
class QTableWidget;

// A blank item, then each label with its colour and its whole name as the item's tooltip.
void fill_comboboxes_with_labels(QComboBox *first, QComboBox *second, QComboBox *third,
                                 const std::vector<struct_labels> &labels);
void find_duplicate_cells(QTableWidget *table, QList<QPair<int, int>> &pairs, bool &found, int &column);
