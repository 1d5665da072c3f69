// Opening a document in the view: the password, the page items, the outline.
#include "viewers/document_view.h"
#include "viewers/outline_model.h"
#include "viewers/page_item.h"
#include "viewers/viewer_dialogs.h"
#include <QFileInfo>
#include <QProgressDialog>

// Works on a local document until it is loaded and unlocked, so a bad file or a wrong password
// returns false with the previous document still shown. The signals come last, when pages, layout
// and position are already in place for their receivers.
bool DocumentView::open(const QString &filePath)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(filePath);
    if (!document)
        return false;
    if (document->isLocked()) {
        const QString password = ask_pdf_password(
            this, tr("Unlock %1").arg(QFileInfo(filePath).completeBaseName()), tr("Password:"));
        // PDF 2.0 passwords are UTF-8; older files take Latin-1.
        const QByteArray utf8 = password.toUtf8();
        // The same bytes are tried as owner and as user password, so either one opens the file.
        document->unlock(utf8, utf8);
        const QByteArray latin1 = password.toLatin1();
        // A plain ASCII password has the same bytes in both encodings and is not tried again; "é"
        // is C3 A9 in UTF-8 but E9 in Latin-1, so it is.
        if (document->isLocked() && latin1 != utf8)
            document->unlock(latin1, latin1);
        if (document->isLocked())
            return false;
    }
    file_path_ = filePath;
    // Has to be set before takeDocument(), because createPageItems() loops up to this count.
    number_of_pages_ = document->numPages();
    current_page_ = 1;
    return_page_ = -1;
    takeDocument(std::move(document));
    layoutPages();
    placeView(0, 0);
    emit filePathChanged(file_path_);
    emit numberOfPagesChanged(number_of_pages_);
    emit currentPageChanged(1);
    return true;
}

void DocumentView::takeDocument(std::unique_ptr<Poppler::Document> document)
{
    // Old items hold pages of the old document and presentations a bare pointer to it, so both go
    // before the assignment below destroys it.
    deletePageItems();
    closePresentations();
    document_ = std::move(document);
    document_->setRenderHint(Poppler::Document::Antialiasing, true);
    document_->setRenderHint(Poppler::Document::TextAntialiasing, true);
    document_->setRenderHint(Poppler::Document::TextHinting, false);
    createPageItems();
    buildOutline();
}

void DocumentView::createPageItems()
{
    page_items_.clear();
    page_items_.reserve(number_of_pages_);
    // The maximum is the last index, so ten pages run from 0 to 9 and the final step fills the
    // bar. There is no cancel button, as stopping midway would leave fewer items than
    // number_of_pages_.
    QProgressDialog progress(tr("Loading pdf..."), QString(), 0, number_of_pages_ - 1, this);
    progress.setCancelButton(nullptr);
    for (int i = 0; i < number_of_pages_; ++i) {
        progress.setValue(i);
        // release() hands the raw page to the item; the unique_ptr no longer frees it.
        auto *item = new PageItem(&lock_, document_->page(i).release(), i, nullptr);
        item->setResolution(physicalDpiX(), physicalDpiY());
        scene_->addItem(item);
        page_items_.append(item);
        // Both the signal and the slot are overloaded, so each connection has to name its
        // signature.
        connect(item, qOverload<int, qreal, qreal>(&PageItem::linkClicked), this,
                qOverload<int, qreal, qreal>(&DocumentView::on_pages_linkClicked));
        connect(item, qOverload<QString>(&PageItem::linkClicked), this,
                qOverload<const QString &>(&DocumentView::on_pages_linkClicked));
        connect(item, &PageItem::syncpage, this, &DocumentView::on_syncpage);
        connect(item, &PageItem::wantPngExport, this, &DocumentView::pngExport);
        connect(item, &PageItem::wantNumWords, this, &DocumentView::countWords);
        connect(item, &PageItem::wantNumPageWords, this, &DocumentView::countPageWords);
        connect(item, &PageItem::wantOpenLocation, this, &DocumentView::openFileBrowser);
    }
    progress.close();
    scene_->setBackgroundBrush(QBrush(Qt::darkGray));
}

void DocumentView::buildOutline() { build_outline_model(document_.get(), outline_model_); }
