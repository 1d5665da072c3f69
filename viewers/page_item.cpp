/*
 * Draws one PDF page and answers the mouse on it. paint() looks in the shared cache, then takes a
 * finished image waiting in pending_image_, and otherwise starts a background render, whose end
 * triggers the next paint. Prefetched images go straight to the cache. A change of resolution,
 * scale or rotation first discards the old picture through refresh() and then rebuilds the
 * transforms that painting, link lookup and the copy functions share. Clicks on links and choices
 * in the context menu leave as signals.
 */
#include "viewers/page_item.h"
#include "viewers/page_geometry.h"
#include "viewers/page_image_cache.h"
#include "viewers/page_render.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QPainter>
#include <QToolTip>
#include <cmath>

PageItem::PageItem(QMutex *mutex, Poppler::Page *page, int index, QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    setAcceptHoverEvents(true);
    setCursor(Qt::ArrowCursor);
    highlight_timer_.setSingleShot(true);
    connect(&highlight_timer_, &QTimer::timeout, this, &PageItem::clearHighlight);

    watcher_ = new QFutureWatcher<void>(this);
    connect(watcher_, &QFutureWatcher<void>::finished, this, &PageItem::on_render_finished);
    // The render job reports through this signal. An auto connection runs the slot in the item's
    // thread even if the signal comes from another, which keeps the cache and pending_image_ on
    // one thread.
    connect(this, &PageItem::imageReady, this, &PageItem::on_imageReady, Qt::AutoConnection);

    mutex_ = mutex;
    page_.reset(page);
    index_ = index;
    if (page_) {
        size_ = page_->pageSizeF();
        for (auto &link : page_->links()) {
            const auto type = link->linkType();
            const bool internal_goto =
                type == Poppler::Link::Goto && !static_cast<Poppler::LinkGoto *>(link.get())->isExternal();
            // Keeping just these two kinds lets mousePressEvent() cast a link that is not Goto to
            // LinkBrowse unchecked; another kind admitted here needs its own branch there.
            if (internal_goto || type == Poppler::Link::Browse)
                links_.push_back(std::move(link));
        }
    }
    rebuildGeometry();
}

PageItem::~PageItem()
{
    // The job holds raw pointers to this item and its page, and cancelling a future does not
    // interrupt code already running, so the wait must come before the members are destroyed.
    watcher_->cancel();
    watcher_->waitForFinished();
    // The cache key is this address; a later item allocated here would otherwise find this page's
    // picture.
    page_image_cache::remove(this);
}

QRectF PageItem::boundingRect() const { return bounding_rect_; }

void PageItem::rebuildGeometry()
{
    const PageGeometry g = page_geometry(size_, dpi_x_, dpi_y_, scale_, rotation_);
    page_transform_ = g.page_transform;
    link_transform_ = g.link_transform;
    bounding_rect_ = g.bounding_rect;
}

void PageItem::setResolution(int dpiX, int dpiY)
{
    if (dpiX == dpi_x_ && dpiY == dpi_y_)
        return;
    // The setters for scale and rotation keep this order too: drop the old picture, store the
    // value, then call prepareGeometryChange() before bounding_rect_ changes, because the scene's
    // index relies on that notice.
    refresh();
    dpi_x_ = dpiX;
    dpi_y_ = dpiY;
    prepareGeometryChange();
    rebuildGeometry();
}

void PageItem::setScaleFactor(qreal factor)
{
    if (factor == scale_)
        return;
    refresh();
    scale_ = factor;
    prepareGeometryChange();
    rebuildGeometry();
}

void PageItem::setPageRotation(Poppler::Page::Rotation rotation)
{
    if (rotation == rotation_)
        return;
    refresh();
    rotation_ = rotation;
    prepareGeometryChange();
    rebuildGeometry();
}

void PageItem::setHighlight(const QPainterPath &path)
{
    // Stopped first, so that the countdown of an earlier highlight cannot cut the new one short.
    highlight_timer_.stop();
    highlight_ = path;
    if (!path.isEmpty()) {
        update();
        highlight_timer_.start(2000);
    }
}

void PageItem::setSearchHighlight(const QPainterPath &path)
{
    search_highlight_ = path;
    if (!path.isEmpty())
        update();
}

void PageItem::clearAllHighlights()
{
    search_highlight_ = QPainterPath();
    highlight_ = QPainterPath();
    update();
}

void PageItem::clearHighlight()
{
    highlight_ = QPainterPath();
    update();
}

// Forgets what belongs to the old state: the running render, the waiting image, the cached picture
// and the failure mark, so the next paint may render again.
void PageItem::refresh()
{
    cancelRender();
    page_image_cache::remove(this);
    render_failed_ = false;
    update();
}

void PageItem::startRender(bool prefetch)
{
    // One job at a time. A request during a running render is ignored; the repaint at its end asks
    // again if there is still no image.
    if (watcher_->isRunning() || !page_)
        return;
    double xres = 0, yres = 0;
    render_resolution(dpi_x_, dpi_y_, scale_, rotation_, xres, yres);
    // Captured by value, so the job does not read members that a setter may change meanwhile. The
    // page behind the pointer stays alive because the destructor waits.
    const Poppler::Page *page = page_.get();
    const int rotation = rotation_;
    watcher_->setFuture(start_render_job(
        mutex_, !prefetch,
        [page, xres, yres, rotation]() {
            if (rotation < 0 || rotation > 3)
                return QImage();
            return page->renderToImage(xres, yres, -1, -1, -1, -1, Poppler::Page::Rotation(rotation));
        },
        [this, prefetch](const QImage &image) { emit imageReady(image, prefetch); }));
}

void PageItem::cancelRender()
{
    watcher_->cancel();
    pending_image_ = QImage();
}

void PageItem::on_render_finished() { update(); }

void PageItem::on_imageReady(QImage image, bool prefetch)
{
    if (prefetch) {
        page_image_cache::insert(this, image);
        return;
    }
    // An image delivered after cancelRender() may show an older scale or rotation, so it is
    // dropped.
    if (watcher_->isCanceled())
        return;
    // A page poppler cannot render is not asked again until something changes.
    render_failed_ = image.isNull();
    pending_image_ = image;
}

void PageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QImage image = page_image_cache::find(this);
    if (image.isNull() && !pending_image_.isNull()) {
        image = pending_image_;
        pending_image_ = QImage();
        // The local copy is drawn below even if the cache declines the image for its size.
        page_image_cache::insert(this, image);
    } else if (image.isNull() && !render_failed_) {
        // Painting goes on without the image: a white sheet with a border shows until the render
        // ends.
        startRender(false);
    }

    const QRectF r = bounding_rect_;
    painter->fillRect(r, Qt::white);
    if (!image.isNull())
        painter->drawImage(r.topLeft(), image);
    painter->setPen(QPen(Qt::black));
    const int x = static_cast<int>(r.x()), y = static_cast<int>(r.y());
    const int x2 = static_cast<int>(r.x() + r.width()), y2 = static_cast<int>(r.y() + r.height());
    painter->drawLine(x, y, x2, y);
    painter->drawLine(x, y, x, y2);
    painter->drawLine(x2, y, x2, y2);
    painter->drawLine(x, y2, x2, y2);

    painter->save();
    painter->setTransform(page_transform_, true);
    for (const QPainterPath *path : {&search_highlight_, &highlight_}) {
        if (path->isEmpty())
            continue;
        const QRectF b = path->boundingRect();
        // Rounded and widened in page points: a highlight at (100.4, 50.6) of 30.2 x 10.2 becomes
        // a box at (97, 49) of 36 x 12.
        const QRectF box(qRound(b.x()) - 3, qRound(b.y()) - 2, qRound(b.width()) + 6, qRound(b.height()) + 2);
        QColor fill = QColor("#FF0000").darker(140);
        fill.setAlphaF(0.2f);
        painter->fillRect(box, fill);
        painter->setPen(QPen(QColor("#FF0000")));
        painter->drawRect(box);
    }
    painter->restore();

    if (!rubber_band_.isNull()) {
        painter->setPen(QPen(Qt::black, 0, Qt::DashLine));
        painter->drawRect(rubber_band_);
    }
}

// Link areas are fractions of the page and may have swapped edges, hence normalized() before the
// mapping to item coordinates. The first match wins; the result stays owned by links_ and is null
// where there is no link.
const Poppler::Link *PageItem::linkAt(const QPointF &pos) const
{
    for (const auto &link : links_)
        if (link_transform_.mapRect(link->linkArea().normalized()).contains(pos))
            return link.get();
    return nullptr;
}

void PageItem::hoverEnterEvent(QGraphicsSceneHoverEvent *) {}
void PageItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *) {}

void PageItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    QApplication::restoreOverrideCursor();
    if (event->modifiers() == Qt::NoModifier && linkAt(event->pos())) {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        return;
    }
    QToolTip::showText(QPoint(), QString());
}

void PageItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QApplication::restoreOverrideCursor();
    clearAllHighlights();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (event->button() == Qt::LeftButton && mods == Qt::NoModifier) {
        const Poppler::Link *link = linkAt(event->pos());
        if (!link) {
            // An ignored press passes on to what lies beneath, and this item gets no move or
            // release for it.
            event->ignore();
            return;
        }
        if (link->linkType() == Poppler::Link::Goto) {
            const Poppler::LinkDestination d = static_cast<const Poppler::LinkGoto *>(link)->destination();
            emit linkClicked(d.pageNumber(), d.isChangeLeft() ? d.left() : 0.0, d.isChangeTop() ? d.top() : 0.0);
        } else {
            emit linkClicked(static_cast<const Poppler::LinkBrowse *>(link)->url());
        }
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && mods == Qt::ShiftModifier) {
        QApplication::setOverrideCursor(Qt::CrossCursor);
        // The size of -1 x -1 makes the band non-null at once, which is how the move and release
        // handlers know that a drag is on.
        rubber_band_ = QRectF(event->pos(), QSizeF(-1, -1));
        update();
        event->accept();
        return;
    }
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        emit syncpage(index_, event->pos());
        event->ignore();
        return;
    }
    event->ignore();
}

void PageItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!rubber_band_.isNull() && bounding_rect_.contains(event->pos())) {
        rubber_band_.setBottomRight(event->pos());
        update();
    }
}

void PageItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QApplication::restoreOverrideCursor();
    if (rubber_band_.isNull()) {
        event->ignore();
        return;
    }
    // A drag up or to the left leaves negative sizes, and a Shift click without movement becomes a
    // 1 x 1 band. The menu blocks and reads rubber_band_, so the band is cleared after it closes.
    rubber_band_ = rubber_band_.normalized();
    if (event->modifiers() == Qt::ShiftModifier)
        showCopyMenu(event->screenPos());
    rubber_band_ = QRectF();
    update();
    event->accept();
}

QString PageItem::textInBand(const QRectF &band) const
{
    if (!page_)
        return QString();
    // Back from item coordinates to points: at 144 dpi, scale 1 and no rotation, a band at (20,
    // 40) of 100 x 60 becomes (10, 20) of 50 x 30.
    const QRectF points = page_transform_.inverted().mapRect(band.normalized());
    QMutexLocker lock(mutex_);
    return page_->text(points);
}

QImage PageItem::imageInBand(const QRectF &band) const
{
    if (!page_)
        return QImage();
    // Pixels of the rendered picture, whose top-left corner is the bounding
    // rectangle's (which lies at negative coordinates on a turned page).
    const QRectF b = band.normalized().translated(-bounding_rect_.topLeft());
    // With a bounding rectangle starting at (-800, 0), a band at (-700, 50) starts at pixel (100,
    // 50). Fractions are cut off, so a band under one pixel wide or high gives a null image.
    const QRect pixels(static_cast<int>(b.x()), static_cast<int>(b.y()), static_cast<int>(b.width()),
                       static_cast<int>(b.height()));
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return QImage();
    double xres = 0, yres = 0;
    render_resolution(dpi_x_, dpi_y_, scale_, rotation_, xres, yres);
    return render_locked(mutex_, page_.get(), xres, yres, rotation_, pixels);
}

void PageItem::showCopyMenu(const QPoint &screen_pos)
{
    QMenu menu;
    QAction *copy_text = menu.addAction(tr("Copy text"));
    QAction *copy_image = menu.addAction(tr("Copy image"));
    QAction *chosen = menu.exec(screen_pos);
    // A dismissed menu returns null, which matches neither action and leaves the clipboard alone.
    if (chosen == copy_text) {
        const QString text = textInBand(rubber_band_);
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text, QClipboard::Clipboard);
    } else if (chosen == copy_image) {
        const QImage image = imageInBand(rubber_band_);
        if (!image.isNull())
            QApplication::clipboard()->setImage(image, QClipboard::Clipboard);
    }
}

void PageItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    if (!page_)
        return;
    QMenu menu;
    // Stored in each action because triggered() carries no position; jumpToSourceFromPdf() reads
    // it back through sender().
    const QVariant pos = QVariant::fromValue(event->pos());
    const QList<QPair<QString, void (PageItem::*)()>> entries = {
        {tr("Click to jump to the line") + QStringLiteral(" (ctrl+click)"), &PageItem::jumpToSourceFromPdf},
        {tr("Number of words in the document"), &PageItem::requestNumWords},
        {tr("Number of words in the page"), &PageItem::requestPageWords},
        {tr("Convert page to png image"), &PageItem::requestPngExport},
        {tr("Open the file browser"), &PageItem::requestOpenLocation},
    };
    for (const auto &e : entries) {
        QAction *a = menu.addAction(e.first);
        a->setData(pos);
        connect(a, &QAction::triggered, this, e.second);
    }
    menu.exec(event->screenPos());
}

void PageItem::jumpToSourceFromPdf()
{
    // The position is rounded to whole units here, 10.6 to 11, while Ctrl + click sends it
    // unrounded. Without a sending action nothing is emitted.
    if (auto *a = qobject_cast<QAction *>(sender()))
        emit syncpage(index_, QPointF(a->data().toPointF().toPoint()));
}

void PageItem::requestNumWords() { emit wantNumWords(); }
void PageItem::requestPngExport() { emit wantPngExport(index_); }
void PageItem::requestPageWords() { emit wantNumPageWords(index_); }
void PageItem::requestOpenLocation() { emit wantOpenLocation(); }
