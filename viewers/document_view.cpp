/*
 * Shows document pages as items of a graphics scene, with zoom, rotation, paired pages and
 * continuous or page-by-page scrolling. Changes of scale, rotation or pairing run layoutPages,
 * which sizes and positions the items, and then placeView, which shows the right ones and sets the
 * scroll bars from those positions, so the order matters. Scrolling in turn updates the current
 * page, and placeView therefore detaches the vertical handler while it moves the bar. Page numbers
 * count from 1, page_items_ from 0.
 */
#include "viewers/document_view.h"
#include "viewers/page_item.h"
#include "viewers/presentation_view.h"
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

using namespace page_layout;

DocumentView::DocumentView(QWidget *parent) : QGraphicsView(parent)
{
    scene_ = new QGraphicsScene(this);
    outline_model_ = new QStandardItemModel(this);
    setScene(scene_);
    setDragMode(QGraphicsView::ScrollHandDrag);
    // A bar that came and went would change the viewport width, on which the fitted scale depends.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setCursor(Qt::ArrowCursor);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setAcceptDrops(false);
    connectScrollBars();
}

// The items and presentations go while the document still exists; it is released last.
DocumentView::~DocumentView()
{
    deletePageItems();
    closePresentations();
    document_.reset();
}

void DocumentView::connectScrollBars()
{
    // With UniqueConnection a repeated connect does nothing, so placeView and clearView can both
    // reconnect without the slot running twice per change.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &DocumentView::on_verticalScrollBar_valueChanged,
            Qt::UniqueConnection);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &DocumentView::on_horizontalScrollBar_valueChanged, Qt::UniqueConnection);
}

void DocumentView::disconnectScrollBars()
{
    disconnect(verticalScrollBar(), &QScrollBar::valueChanged, this,
               &DocumentView::on_verticalScrollBar_valueChanged);
    disconnect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
               &DocumentView::on_horizontalScrollBar_valueChanged);
}

void DocumentView::deletePageItems()
{
    // A deleted graphics item takes itself out of its scene, so the scene will not delete it a
    // second time.
    qDeleteAll(page_items_);
    page_items_.clear();
}

// The QPointer is null for a presentation that is already gone, and deleting null does nothing.
void DocumentView::closePresentations()
{
    // A presentation shows this document: it goes, with its render, before the document does.
    for (const QPointer<PresentationView> &p : presentations_)
        delete p.data();
    presentations_.clear();
}

QList<PresentationView *> DocumentView::presentations() const
{
    QList<PresentationView *> list;
    for (const QPointer<PresentationView> &p : presentations_)
        if (p)
            list.append(p.data());
    return list;
}

// QWidget::show is not virtual, so a call through a base class pointer skips the placement.
void DocumentView::show()
{
    QGraphicsView::show();
    placeView(0, 0);
}

qreal DocumentView::firstPageScale() const { return page_items_.isEmpty() ? 1.0 : page_items_.first()->scaleFactor(); }

QRectF DocumentView::pageSceneRect(int index) const
{
    if (!validIndex(index))
        return QRectF();
    const PageItem *item = page_items_[index];
    return item->boundingRect().translated(item->pos());
}

void DocumentView::layoutPages()
{
    QVector<QRectF> bounds;
    bounds.reserve(page_items_.size());
    for (PageItem *item : page_items_) {
        qreal scale = scale_factor_;
        // In the fitted modes each page gets its own scale from its own size, so pages of
        // different sizes can differ in factor. The cast relies on both ScaleMode enums using the
        // same values.
        if (scale_mode_ != ByScaleFactor)
            scale = fit_scale(item->pageSize(), rotation_, physicalDpiX(), physicalDpiY(), viewport()->width(),
                              viewport()->height(), page_layout::ScaleMode(scale_mode_), two_pages_);
        // Scale and rotation have to be set before the bounds are read, or the layout would be
        // computed from the old sizes.
        item->setScaleFactor(scale);
        item->setPageRotation(rotation_);
        bounds.append(item->boundingRect());
    }
    const Layout l = layout_pages(bounds, two_pages_);
    for (int i = 0; i < page_items_.size(); ++i)
        page_items_[i]->setPos(l.positions[i]);
    // Kept for the scroll handler, which looks up the current page from these tops.
    page_tops_ = l.page_tops;
    scene_->setSceneRect(l.scene_rect);
}

// The two offsets are relative to the current page, in the form currentOffsets returns.
void DocumentView::placeView(qreal changeLeft, qreal changeTop)
{
    QVector<QRectF> rects;
    rects.reserve(page_items_.size());
    for (int i = 0; i < page_items_.size(); ++i)
        rects.append(pageSceneRect(i));
    const Placement p =
        place_view(rects, scene_->sceneRect(), current_page_, continuous_, two_pages_, changeLeft, changeTop);
    for (int i = 0; i < page_items_.size(); ++i) {
        page_items_[i]->setVisible(p.visible[i]);
        // A hidden page needs no picture, so its pending render is dropped.
        if (!p.visible[i])
            page_items_[i]->cancelRender();
    }
    // The page placed is the current one, even where the scroll bar cannot
    // bring its top to the top of the view (the last pages).
    disconnect(verticalScrollBar(), &QScrollBar::valueChanged, this,
               &DocumentView::on_verticalScrollBar_valueChanged);
    // Sets the scroll range, so it comes before the values; a scroll bar clamps a value to the
    // range it has at that moment.
    setSceneRect(p.area);
    // The horizontal handler stays connected, so a changed value can emit doHScroll from here.
    horizontalScrollBar()->setValue(p.h);
    verticalScrollBar()->setValue(p.v);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &DocumentView::on_verticalScrollBar_valueChanged,
            Qt::UniqueConnection);
    viewport()->update();
}

void DocumentView::relayoutKeepingPlace()
{
    qreal l, t;
    // Must be read before layoutPages moves the page they are measured against.
    currentOffsets(l, t);
    layoutPages();
    placeView(l, t);
}

void DocumentView::currentOffsets(qreal &left, qreal &top) const
{
    left = top = 0;
    if (page_items_.isEmpty() || current_page_ < 1 || current_page_ > page_items_.size())
        return;
    relative_offsets(pageSceneRect(current_page_ - 1), mapToScene(0, 0), left, top);
}

void DocumentView::jumpToPage(int page, qreal changeLeft, qreal changeTop, bool returnTo)
{
    if (page_items_.isEmpty() || page < 1 || page > number_of_pages_)
        return;
    qreal cl = 0, ct = 0;
    currentOffsets(cl, ct);
    // In two-page mode the current page is the odd one of its pair: a jump to 6 lands on 5.
    if (two_pages_ && page % 2 == 0)
        page -= 1;
    // A jump to the place already shown emits no signal and leaves the return place as it was.
    if (page == current_page_ && same_offset(cl, changeLeft) && same_offset(ct, changeTop))
        return;
    if (returnTo) {
        return_page_ = current_page_;
        return_left_ = cl;
        return_top_ = ct;
    }
    // Set first, because placeView places whatever page current_page_ names.
    current_page_ = page;
    placeView(changeLeft, changeTop);
    emit currentPageChanged(page);
}

// Steps beyond either end are ignored by the range check in jumpToPage: from page 1 of 2 in
// two-page mode, the target 3 does nothing.
void DocumentView::nextPage() { jumpToPage(current_page_ + (two_pages_ ? 2 : 1), 0, 0, false); }
void DocumentView::previousPage() { jumpToPage(current_page_ - (two_pages_ ? 2 : 1), 0, 0, false); }

void DocumentView::on_verticalScrollBar_valueChanged(int value)
{
    // Outside continuous mode the bar moves within the page or pair shown, so it must not change
    // the current page.
    if (page_items_.isEmpty() || !continuous_)
        return;
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    for (int i = 0; i < page_items_.size(); ++i)
        if (!pageSceneRect(i).intersects(visible))
            page_items_[i]->cancelRender();
    const int page = page_at_scroll(page_tops_, value);
    if (page > 0 && page != current_page_) {
        current_page_ = page;
        emit currentPageChanged(page);
    }
}

void DocumentView::on_horizontalScrollBar_valueChanged(int value)
{
    if (horizontalScrollBar()->maximum() != 0 && !page_items_.isEmpty())
        emit doHScroll(value);
}

void DocumentView::setContinuousMode(bool on)
{
    if (page_items_.isEmpty() || on == continuous_)
        return;
    // Page sizes and positions do not depend on this mode, so placing the view again is enough.
    continuous_ = on;
    qreal l, t;
    currentOffsets(l, t);
    placeView(l, t);
    emit continousModeChanged(on);
}

void DocumentView::setTwoPagesMode(bool on)
{
    if (page_items_.isEmpty() || on == two_pages_)
        return;
    two_pages_ = on;
    // A pair starts on an odd page, so page 4 becomes 3. The signal goes out before the new layout
    // is made.
    if (on && current_page_ % 2 == 0) {
        current_page_ -= 1;
        emit currentPageChanged(current_page_);
    }
    layoutPages();
    placeView(0, 0);
    emit twoPagesModeChanged(on);
}

void DocumentView::setScaleMode(ScaleMode mode)
{
    if (page_items_.isEmpty() || mode == scale_mode_)
        return;
    scale_mode_ = mode;
    relayoutKeepingPlace();
    emit scaleModeChanged(mode);
}

void DocumentView::setScaleFactor(qreal factor)
{
    if (page_items_.isEmpty() || factor == scale_factor_ || factor < min_scale_factor || factor > max_scale_factor)
        return;
    // Stored in a fitted mode too, where it takes effect once the mode returns to ByScaleFactor.
    // Values outside the limits are ignored, not clamped.
    scale_factor_ = factor;
    if (scale_mode_ == ByScaleFactor) {
        relayoutKeepingPlace();
    }
    emit scaleFactorChanged(factor);
}

void DocumentView::setRotation(Poppler::Page::Rotation rotation)
{
    if (page_items_.isEmpty() || rotation == rotation_)
        return;
    rotation_ = rotation;
    // The old offsets belong to the previous orientation, so the view returns to the start of the
    // current page.
    layoutPages();
    placeView(0, 0);
    emit rotationChanged(rotation);
}

void DocumentView::rotateRight() { setRotation(Poppler::Page::Rotation((rotation_ + 1) % 4)); }
// Adding 3 modulo 4 steps back by one without going negative: 0 becomes 3.
void DocumentView::rotateLeft() { setRotation(Poppler::Page::Rotation((rotation_ + 3) % 4)); }

void DocumentView::resizeEvent(QResizeEvent *event)
{
    // The base class goes first; the fitted scales then follow the new viewport size.
    QGraphicsView::resizeEvent(event);
    if (scale_mode_ != ByScaleFactor) {
        relayoutKeepingPlace();
    }
}

void DocumentView::wheelEvent(QWheelEvent *event)
{
    if (page_items_.isEmpty()) {
        event->accept();
        return;
    }
    const int delta = event->angleDelta().y();
    const Qt::KeyboardModifiers mods = event->modifiers();
    // The modifiers must match exactly, so Ctrl with Shift falls through to the base class.
    // Zooming is only requested by signal; the view does not change its own scale here.
    if (mods == Qt::ControlModifier) {
        if (delta > 0)
            emit requestZoomIn();
        else
            emit requestZoomOut();
        event->accept();
        return;
    }
    if (mods == Qt::ShiftModifier) {
        // Shift turns the wheel's motion sideways on some platforms.
        const int d = delta != 0 ? delta : event->angleDelta().x();
        if (d > 0)
            rotateLeft();
        else
            rotateRight();
        event->accept();
        return;
    }
    if (mods == Qt::NoModifier && !continuous_) {
        QScrollBar *bar = verticalScrollBar();
        // At the top edge the wheel turns to the previous page and then scrolls to its bottom, so
        // backward reading continues where it left off. The bar is set after previousPage, which
        // places the view at the page's start.
        if (delta > 0 && bar->value() == bar->minimum() && current_page_ > 1) {
            previousPage();
            bar->setValue(bar->maximum());
            event->accept();
            return;
        }
        if (delta < 0 && bar->value() == bar->maximum() && current_page_ < lastPage()) {
            nextPage();
            bar->setValue(bar->minimum());
            event->accept();
            return;
        }
    }
    QGraphicsView::wheelEvent(event);
}

void DocumentView::keyPressEvent(QKeyEvent *event)
{
    if (page_items_.isEmpty()) {
        event->accept();
        return;
    }
    if (event->modifiers() == Qt::NoModifier) {
        QScrollBar *bar = verticalScrollBar();
        if (event->key() == Qt::Key_Return) {
            // Passing true stores the present place as the next return place, so pressing Return
            // again goes back. After a jump from page 2 to 9 it alternates between them. A return
            // page of -1 is ignored.
            jumpToPage(return_page_, return_left_, return_top_, true);
            event->accept();
            return;
        }
        if (!continuous_ && event->key() == Qt::Key_PageUp && bar->value() == bar->minimum() && current_page_ > 1) {
            previousPage();
            bar->setValue(bar->maximum());
            event->accept();
            return;
        }
        if (!continuous_ && event->key() == Qt::Key_PageDown && bar->value() == bar->maximum() &&
            current_page_ < lastPage()) {
            nextPage();
            bar->setValue(bar->minimum());
            event->accept();
            return;
        }
    }
    const QKeySequence keys(event->keyCombination());
    // Handled before the base class, whose scroll area uses the arrow keys to scroll sideways.
    if (hasFocus() && keys == QKeySequence(Qt::CTRL | Qt::Key_Left)) {
        rotateLeft();
        event->accept();
        return;
    }
    if (hasFocus() && keys == QKeySequence(Qt::CTRL | Qt::Key_Right)) {
        rotateRight();
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void DocumentView::mousePressEvent(QMouseEvent *event) { QGraphicsView::mousePressEvent(event); }

void DocumentView::mouseReleaseEvent(QMouseEvent *event)
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QGraphicsView::mouseReleaseEvent(event);
}

// Empties the view but leaves document_, the presentations, the scale and the rotation as they
// are.
void DocumentView::clearView()
{
    disconnectScrollBars();
    // Only the pointers are dropped here; the items still belong to the old scene. Clearing first
    // keeps the list from holding deleted items.
    page_items_.clear();
    QGraphicsScene *old = scene_;
    scene_ = new QGraphicsScene(this);
    // The view gets the new scene before the old one is deleted.
    setScene(scene_);
    delete old;  // deletes every item of the old scene, the page items with it
    number_of_pages_ = -1;
    file_path_.clear();
    current_page_ = -1;
    return_page_ = -1;
    layoutPages();
    placeView(0, 0);
    // placeView has reconnected the vertical bar only; this restores the horizontal one.
    connectScrollBars();
}
