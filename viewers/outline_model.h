#pragma once
// The document's outline as a model for the preview window's structure tree.
#include <QStandardItemModel>
#include <poppler-qt6.h>

namespace outline_roles {
constexpr int page = Qt::UserRole + 1;        // int, 1 .. number of pages
constexpr int left = Qt::UserRole + 2;        // qreal, fraction of the page width, 0..1
constexpr int top = Qt::UserRole + 3;         // qreal, fraction of the page height, 0..1
constexpr int left_points = Qt::UserRole + 4; // qreal, unbounded left x page width in points
constexpr int top_points = Qt::UserRole + 5;  // qreal, unbounded top x page height in points
}  // namespace outline_roles

// Stores a destination's five values in item, bounded to the document.
void set_outline_target(QStandardItem *item, int page, bool change_left, double left, bool change_top, double top,
                        const QSizeF &page_points, int number_of_pages);
// Clears model and fills it with the document's outline, in order and nested.
void build_outline_model(Poppler::Document *document, QStandardItemModel *model);
