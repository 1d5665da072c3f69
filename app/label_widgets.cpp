/*
 * Fills three combo boxes with the same labels and looks for repeated texts in a table column; the
 * two functions share no state.
 */
#include "app/label_widgets.h"
#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QTableWidget>

void fill_comboboxes_with_labels(QComboBox *first, QComboBox *second, QComboBox *third,
                                 const std::vector<struct_labels> &labels)
{
    for (QComboBox *box : {first, second, third}) {
        box->clear();
        // The blank item comes first, so labels[0] is item 1.
        box->addItem(QString());
        for (const auto &l : labels) {
            QPixmap pm(100, 100);
            pm.fill(l.color);
            box->addItem(QIcon(pm), l.label_name);
            // The list shows each whole name where the box cuts one.
            box->setItemData(box->count() - 1, l.label_name, Qt::ToolTipRole);
        }
    }
}

// Compares each row with the rows below it. `pairs` and `found` are only added to, so the caller
// clears them for a fresh search. Texts A, B, A, A in rows 0 to 3 give (0,2), (0,3) and (2,3).
void find_duplicate_cells(QTableWidget *table, QList<QPair<int, int>> &pairs, bool &found, int &column)
{
    auto cell = [&](int row) {
        const QTableWidgetItem *it = table->item(row, column);
        return it ? it->text() : QString();
    };
    const int rows = table->rowCount();
    for (int r = 0; r < rows; ++r) {
        const QString a = cell(r);
        if (a.isEmpty() || a == QLatin1String(" "))
            continue;
        for (int s = r + 1; s < rows; ++s) {
            const QString b = cell(s);
            if (b.isEmpty() || a != b)
                continue;
            if (!pairs.contains(qMakePair(r, s)) && !pairs.contains(qMakePair(s, r)))
                pairs.append(qMakePair(r, s));
            found = true;
        }
    }
}
