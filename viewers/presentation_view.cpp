/*
 * Shows one page at a time as an image rendered in the background. Every page change or resize
 * goes through layoutPage, which gathers the links, fits the page to the window, drops the old
 * image and asks for a repaint. paintEvent finds no image and starts a render; its result comes
 * back through on_imageReady, and the finished signal repaints with it. links_, link_transform_
 * and page_rect_ belong to the current layout, and document access is guarded by the mutex passed
 * in.
 */
#include "viewers/presentation_view.h"
#include "viewers/page_render.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

PresentationView::PresentationView(QMutex *mutex, Poppler::Document *document) : QWidget(nullptr)
{
    setMouseTracking(true);
    // Must exist before layoutPage runs, because that ends in cancelRender, which uses the
    // watcher.
    watcher_ = new QFutureWatcher<void>(this);
    connect(watcher_, &QFutureWatcher<void>::finished, this, &PresentationView::on_render_finished);
    connect(this, &PresentationView::imageReady, this, &PresentationView::on_imageReady, Qt::AutoConnection);
    mutex_ = mutex;
    document_ = document;
    number_of_pages_ = document_ ? document_->numPages() : 0;
    current_page_ = 1;
    return_page_ = -1;
    layoutPage();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowState(windowState() | Qt::WindowFullScreen);
}

// The render job's callback captures this, so the job has to end before the members go.
PresentationView::~PresentationView() { waitForRender(); }

void PresentationView::waitForRender()
{
    watcher_->cancel();
    watcher_->waitForFinished();
}

void PresentationView::jumpToPage(int page, bool returnTo)
{
    // This also rejects the initial return_page_ of -1, so Return does nothing before a first
    // jump.
    if (page == current_page_ || page < 1 || page > number_of_pages_)
        return;
    if (returnTo)
        return_page_ = current_page_;
    current_page_ = page;
    layoutPage();
}

// Single steps pass false and leave return_page_ alone, so paging on after a link still lets
// Return go back to where the link was.
void PresentationView::nextPage() { jumpToPage(current_page_ + 1, false); }
void PresentationView::previousPage() { jumpToPage(current_page_ - 1, false); }
void PresentationView::firstPage() { jumpToPage(1, true); }
void PresentationView::lastPage() { jumpToPage(number_of_pages_, true); }

void PresentationView::layoutPage()
{
    QSizeF size;
    {
        // The lock covers only the reads from the document and is released at the end of this
        // block.
        QMutexLocker lock(mutex_);
        links_.clear();
        std::unique_ptr<Poppler::Page> page =
            document_ && current_page_ >= 1 ? document_->page(current_page_ - 1) : nullptr;
        if (page) {
            // Only internal Goto links are kept; the cast to LinkGoto in mousePressEvent relies on
            // it.
            for (auto &link : page->links())
                if (link->linkType() == Poppler::Link::Goto &&
                    !static_cast<Poppler::LinkGoto *>(link.get())->isExternal())
                    links_.push_back(std::move(link));
            size = page->pageSizeF();
        }
    }
    // The smaller ratio fits the whole page: 400 x 300 points on 1920 x 1080 gives min(4.8, 3.6) =
    // 3.6, so page_rect_ is 1440 x 1080 with its left edge at 240.
    if (size.width() > 0 && size.height() > 0)
        scale_ = std::min(width() / size.width(), height() / size.height());
    page_rect_ = QRectF((width() - scale_ * size.width()) / 2, (height() - scale_ * size.height()) / 2,
                        scale_ * size.width(), scale_ * size.height());
    link_transform_.reset();
    // Link areas are fractions of the page. A point is scaled first and translated second,
    // although the calls stand the other way round.
    link_transform_.translate(page_rect_.left(), page_rect_.top());
    link_transform_.scale(page_rect_.width(), page_rect_.height());
    // Cleared so that paintEvent may start a render again after a page that gave no image.
    render_failed_ = false;
    cancelRender();
    update();
}

void PresentationView::startRender()
{
    // One render at a time. A request made while a cancelled job still runs is not lost: its
    // finish repaints, and paintEvent calls here again for the page then current.
    if (watcher_->isRunning() || !document_)
        return;
    // Copied by value, so the job does not read members that a page change may alter meanwhile.
    Poppler::Document *document = document_;
    const int index = current_page_ - 1;
    const qreal scale = scale_;
    watcher_->setFuture(start_render_job(
        mutex_, true,
        [document, index, scale]() {
            std::unique_ptr<Poppler::Page> page = document->page(index);
            // Page sizes are in points, 72 to the inch, so scale * 72 dpi makes the image as large
            // as page_rect_.
            return page ? page->renderToImage(scale * 72, scale * 72, -1, -1, -1, -1, Poppler::Page::Rotate0)
                        : QImage();
        },
        [this](const QImage &image) { emit imageReady(image); }));
}

void PresentationView::cancelRender()
{
    watcher_->cancel();
    image_ = QImage();
}

void PresentationView::on_imageReady(QImage image)
{
    // A cancelled job's image belongs to an earlier page or size.
    if (watcher_->isCanceled())
        return;
    // A page that renders to nothing stays black until the next layout.
    render_failed_ = image.isNull();
    image_ = image;
}

void PresentationView::on_render_finished() { update(); }

void PresentationView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (image_.isNull()) {
        // Without this check a page that yields no image would be rendered, finished and repainted
        // endlessly.
        if (!render_failed_)
            startRender();
    } else {
        painter.drawImage(page_rect_.topLeft(), image_);
    }
}

void PresentationView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPage();
}

void PresentationView::mouseMoveEvent(QMouseEvent *event)
{
    // Takes off the cursor pushed by the previous move, so that moves over a link don't stack up
    // overrides.
    QApplication::restoreOverrideCursor();
    for (const auto &link : links_)
        if (link_transform_.mapRect(link->linkArea().normalized()).contains(event->position())) {
            QApplication::setOverrideCursor(Qt::PointingHandCursor);
            return;
        }
    QToolTip::showText(QPoint(), QString());
}

void PresentationView::mousePressEvent(QMouseEvent *event)
{
    for (const auto &link : links_)
        if (link_transform_.mapRect(link->linkArea().normalized()).contains(event->position())) {
            const int page = static_cast<Poppler::LinkGoto *>(link.get())->destination().pageNumber();
            // The inner max keeps the upper bound from falling below the lower one, which
            // std::clamp requires.
            jumpToPage(std::clamp(page, 1, std::max(1, number_of_pages_)), true);
            return;
        }
}

void PresentationView::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space: case Qt::Key_Right: case Qt::Key_Down: case Qt::Key_PageDown: nextPage(); break;
    case Qt::Key_Backspace: case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_PageUp: previousPage(); break;
    case Qt::Key_Home: firstPage(); break;
    case Qt::Key_End: lastPage(); break;
    // Passing true stores the page being left, so pressing Return again switches back and forth
    // between the two.
    case Qt::Key_Return: jumpToPage(return_page_, true); break;
    case Qt::Key_Escape: case Qt::Key_F12: close(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}
