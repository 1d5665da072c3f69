#pragma once
// Label helpers that work on widgets.
#include "app/core/records.h"
#include <QList>
#include <QPair>
#include <vector>

class QComboBox;
class QTableWidget;

void fill_comboboxes_with_labels(QComboBox *first, QComboBox *second, QComboBox *third,
                                 const std::vector<struct_labels> &labels);
void find_duplicate_cells(QTableWidget *table, QList<QPair<int, int>> &pairs, bool &found, int &column);
