/*
 * Fills an item model with the outline of a poppler document. build_outline_model() walks it one
 * list of siblings at a time, make_item() turns each entry into a tree item, and
 * set_outline_target() stores where it leads under outline_roles. An entry without a resolved page
 * gets no target data, so readers must check that the page role is set.
 */
#include "viewers/outline_model.h"
#include "viewers/link_targets.h"
#include <QStack>
#include <memory>

void set_outline_target(QStandardItem *item, int page, bool change_left, double left, bool change_top, double top,
                        const QSizeF &page_points, int number_of_pages)
{
    const int p = bounded_page(page, number_of_pages);
    // The points use the raw fraction, while the roles below store it bounded: 1.2 on a page 600
    // points wide gives 720 points but a left of 1.0.
    const double left_points = change_left ? left * page_points.width() : 0.0;
    const double top_points = change_top ? top * page_points.height() : 0.0;
    item->setData(p, outline_roles::page);
    item->setData(change_left ? bounded_fraction(left) : 0.0, outline_roles::left);
    item->setData(change_top ? bounded_fraction(top) : 0.0, outline_roles::top);
    item->setData(left_points, outline_roles::left_points);
    item->setData(top_points, outline_roles::top_points);
}

namespace {
QStandardItem *make_item(Poppler::Document *document, const Poppler::OutlineItem &entry)
{
    auto *item = new QStandardItem(entry.name());
    item->setFlags(Qt::ItemIsEnabled);
    item->setToolTip(entry.name());
    // Named destinations come back resolved; one poppler cannot resolve has no page.
    const QSharedPointer<const Poppler::LinkDestination> d = entry.destination();
    if (d && d->pageNumber() > 0) {
        const int n = document->numPages();
        const int page = bounded_page(d->pageNumber(), n);
        QSizeF size;
        // page() counts from 0, destinations count from 1.
        if (std::unique_ptr<Poppler::Page> p = document->page(page - 1))
            size = p->pageSizeF();
        set_outline_target(item, d->pageNumber(), d->isChangeLeft(), d->left(), d->isChangeTop(), d->top(), size, n);
    }
    return item;
}
}  // namespace

void build_outline_model(Poppler::Document *document, QStandardItemModel *model)
{
    model->clear();
    if (!document)
        return;
    // Walked with a stack of (entries, parent), so long or deep outlines need
    // no recursion.
    struct Level {
        QVector<Poppler::OutlineItem> entries;
        QStandardItem *parent;
    };
    QStack<Level> stack;
    stack.push({document->outline(), model->invisibleRootItem()});
    while (!stack.isEmpty()) {
        const Level level = stack.pop();
        for (const Poppler::OutlineItem &entry : level.entries) {
            QStandardItem *item = make_item(document, entry);
            level.parent->appendRow(item);
            // Siblings are appended in one pass, so the order in which the levels leave the stack
            // does not affect the row order.
            if (entry.hasChildren())
                stack.push({entry.children(), item});
        }
    }
}
