// What the document view does with its document: links, word counts, PNG
// export, the file browser, printing, the presentation and search results.
#include "app/file_chooser.h"
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "viewers/document_view.h"
#include "viewers/link_targets.h"
#include "viewers/page_item.h"
#include "viewers/page_render.h"
#include "viewers/presentation_view.h"
#include "viewers/word_count.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollBar>
#include <QUrl>
#include <algorithm>

namespace {
// The caption arrives already translated; the result reads like "Number of words in the page :
// 412".
void show_count(QWidget *parent, const QString &caption, int count)
{
    MessageRequest s;
    s.kind = MessageRequest::Information;
    s.title = QStringLiteral("Quiltrak");
    s.text = caption + QStringLiteral(" : ") + QString::number(count);
    show_message(parent, s);
}
}  // namespace

// Passes the target through bounded_link_target() with the page count, then only emits gotoDest:
// the scrolling is left to whoever is connected to that signal.
void DocumentView::on_pages_linkClicked(int page, qreal left, qreal top)
{
    if (page_items_.isEmpty())
        return;
    const LinkTarget t = bounded_link_target(page, left, top, number_of_pages_);
    emit gotoDest(t.page, t.left, t.top);
}

// The question shows the same parsed address that is opened afterwards, not the raw link text.
void DocumentView::on_pages_linkClicked(const QString &url)
{
    const QUrl u = url_from_link_text(url);
    // Only web and mail links open at once: a link in a file must not start
    // other programs without the user saying so.
    if (!url_opens_directly(u) &&
        !ask_yes_no(this, tr("This link opens \"%1\". Do you want to open it?").arg(u.toDisplayString())))
        return;
    QDesktopServices::openUrl(u);
}

void DocumentView::on_syncpage(int index, const QPointF &pagePos)
{
    // From item pixels back to PDF points, undoing zoom and resolution: at scale 1.5 and 96 dpi,
    // 200 pixels are 200 / 1.5 / 96 * 72 = 100 points.
    const qreal x = pagePos.x() / scale_factor_ / physicalDpiX() * 72.0;
    const qreal y = pagePos.y() / scale_factor_ / physicalDpiY() * 72.0;
    emit syncpage(index, QPointF(x, y));
}

// Callers must have checked document_. The page is declared after the locker, so it is destroyed
// while the mutex is still held. The empty rectangle asks Poppler for the text of the whole page.
QString DocumentView::pageText(int index)
{
    QMutexLocker lock(&lock_);
    std::unique_ptr<Poppler::Page> p = document_->page(index);
    return p ? p->text(QRectF(), Poppler::Page::PhysicalLayout) : QString();
}

void DocumentView::countPageWords(int page)
{
    if (!document_ || page < 0 || page >= document_->numPages())
        return;
    show_count(this, tr("Number of words in the page"), count_words(pageText(page)));
}

// pageText() takes and frees the lock for each page, so the mutex is not held by this loop while
// processEvents() runs other handlers that may want it. Cancelling shows no partial total.
void DocumentView::countWords()
{
    if (!document_)
        return;
    const int n = document_->numPages();
    QProgressDialog progress(QString(), tr("Cancel"), 0, n, this);
    progress.setWindowTitle(QStringLiteral("Quiltrak"));
    progress.setWindowModality(Qt::WindowModal);
    int total = 0;
    for (int i = 0; i < n; ++i) {
        progress.setValue(i);
        QCoreApplication::processEvents();
        if (progress.wasCanceled())
            return;
        total += count_words(pageText(i));
    }
    // Reaching the maximum makes the dialog hide itself before the result box appears.
    progress.setValue(n);
    show_count(this, tr("Number of words in the document"), total);
}

// Empty when no file was opened, or when it has since been moved or become unreadable;
// openFileBrowser() then falls back to a bare file address.
QString DocumentView::existingFileFolder() const
{
    const QFileInfo info(file_path_);
    if (!file_path_.isEmpty() && info.exists() && info.isReadable())
        return info.absolutePath();
    return QString();
}

// Exports at the current zoom but upright, whatever rotation the view has. Rendering comes before
// the file question, so a page that gives no image never asks for a name.
void DocumentView::pngExport(int page)
{
    if (!document_ || page < 0 || page >= document_->numPages())
        return;
    QImage image;
    {
        // Freed at the end of this block, so page items and presentations are not kept waiting
        // while the save dialog is open.
        QMutexLocker lock(&lock_);
        if (std::unique_ptr<Poppler::Page> p = document_->page(page))
            image = p->renderToImage(scale_factor_ * physicalDpiX(), scale_factor_ * physicalDpiY(), -1, -1, -1, -1,
                                     Poppler::Page::Rotate0);
    }
    if (image.isNull())
        return;
    // The index counts from 0 and the suggested name from 1: index 0 gives "page_1".
    const QString name = choose_save_as(this, saved_kind::page_image, tr("page") + QStringLiteral("_%1").arg(page + 1),
                                        tr("PNG image (*.png)"), tr("Save As"));
    if (name.isEmpty())
        return;
    QString error;
    if (!save_qimage_replacing(image, name, -1, "PNG", &error))
        show_warning(this, tr("The image could not be saved."), error);
}

void DocumentView::openFileBrowser()
{
    const QString folder = existingFileFolder();
    QDesktopServices::openUrl(folder.isEmpty() ? QUrl(QStringLiteral("file://")) : QUrl::fromLocalFile(folder));
}

bool DocumentView::print(QPrinter *printer)
{
    last_printed_pages_ = 0;
    last_print_cancelled_ = false;
    if (!document_ || !printer)
        return false;
    // QPrinter reports 0 when no range was chosen, which here means the whole document. A chosen
    // end is cut to the page count: 5 to 20 of 12 pages prints 5 to 12.
    const int first = printer->fromPage() == 0 ? 1 : printer->fromPage();
    const int last = printer->toPage() == 0 ? number_of_pages_ : std::min(printer->toPage(), number_of_pages_);
    QProgressDialog progress(tr("Printing '%1'...").arg(file_path_), tr("Cancel"), first - 1, last, this);
    progress.setWindowModality(Qt::WindowModal);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    // Pages print as pictures at the printer's resolution, but at most
    // 600 dpi: Qt's print engines here report 1200 dpi, an A4 page of 557 MB
    // and a print job of megabytes a page, where 600 dpi is as sharp as
    // paper shows and a quarter of that. One page is drawn at a time, its
    // picture let go before the next one's.
    constexpr int kMaxPrintDpi = 600;
    const int dpi_x = std::min(printer->resolution(), kMaxPrintDpi), dpi_y = dpi_x;
    for (int index = first - 1; index <= last - 1; ++index) {
        progress.setValue(index);
        QCoreApplication::processEvents();
        QImage image;
        QSizeF size;
        {
            // Covers only the rendering; the slower drawing and the event processing run with the
            // mutex free.
            QMutexLocker lock(&lock_);
            if (std::unique_ptr<Poppler::Page> p = document_->page(index)) {
                image = p->renderToImage(dpi_x, dpi_y, -1, -1, -1, -1, Poppler::Page::Rotate0);
                size = p->pageSizeF();
            }
        }
        const double w = size.width() * dpi_x / 72.0, h = size.height() * dpi_y / 72.0;
        // A page that could not be loaded leaves size at its invalid default of -1 by -1, so this
        // test also keeps the division below away from it.
        if (w > 0 && h > 0) {
            // The smaller ratio fits the whole page and keeps its shape. A page of 600 by 800
            // points at 600 dpi is 5000 by 6667 pixels; on a printer area of 9500 by 13500 the
            // ratios are 1.9 and 2.025, so 1.9 is used. setTransform() replaces the previous
            // page's scale instead of multiplying it.
            const double scale = std::min(printer->width() / w, printer->height() / h);
            painter.setTransform(QTransform::fromScale(scale, scale));
            painter.drawImage(QPointF(0, 0), image);
        }
        ++last_printed_pages_;
        // Only between pages, or the job would end with an empty sheet.
        if (index < last - 1)
            printer->newPage();
        QCoreApplication::processEvents();
        if (progress.wasCanceled()) {
            painter.end();
            last_print_cancelled_ = true;
            return false;
        }
    }
    progress.setValue(last);
    return painter.end();
}

void DocumentView::presentation()
{
    if (page_items_.isEmpty())
        return;
    // The window borrows the mutex and the document, so it must be gone before the document is
    // replaced; takeDocument() calls closePresentations() for that.
    auto *view = new PresentationView(&lock_, document_.get());
    view->jumpToPage(current_page_, true);
    view->show();
    view->setAttribute(Qt::WA_DeleteOnClose);
    presentations_.append(view);
}

void DocumentView::showPageRect(int pageIndex, const QRectF &rect)
{
    // Jumps first, so that the page is the current one before the view is centred on a spot within
    // it.
    jumpToPage(pageIndex + 1, 0, 0, true);
    if (!validIndex(pageIndex))
        return;
    const PageItem *item = page_items_[pageIndex];
    // Page coordinates go through the item's transform and then its position to reach the scene.
    // normalized() handles a rectangle drawn backwards: y 50 with height -20 becomes y 30 with
    // height 20.
    const QRectF scene_rect = item->pageTransform().mapRect(rect.normalized()).translated(item->pos());
    // Cut off while centerOn() moves the bar, so that this scroll is not handled like one made by
    // the user.
    disconnect(verticalScrollBar(), &QScrollBar::valueChanged, this,
               &DocumentView::on_verticalScrollBar_valueChanged);
    centerOn(scene_rect.center());
    // With UniqueConnection the handler cannot end up connected twice and run twice for one
    // change.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &DocumentView::on_verticalScrollBar_valueChanged,
            Qt::UniqueConnection);
}

// An index outside the present items is ignored, here and in the two methods below, so a result
// left over from a longer document changes nothing.
void DocumentView::setPageSearchHighlight(int pageIndex, const QPainterPath &path)
{
    if (validIndex(pageIndex))
        page_items_[pageIndex]->setSearchHighlight(path);
}

void DocumentView::setPageHighlight(int pageIndex, const QPainterPath &path)
{
    if (validIndex(pageIndex))
        page_items_[pageIndex]->setHighlight(path);
}

void DocumentView::clearPageHighlights(int pageIndex)
{
    if (validIndex(pageIndex))
        page_items_[pageIndex]->clearAllHighlights();
}
