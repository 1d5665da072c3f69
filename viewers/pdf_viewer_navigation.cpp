// The preview window's pages, history, zoom, view modes and search.
#include "viewers/outline_model.h"
#include "viewers/pdf_viewer.h"
#include "viewers/search_plan.h"
#include <QStatusBar>
#include "viewers/zoom_steps.h"
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeView>

// Brings the Previous and Next buttons and the page list in line with shownPage. Selecting the row
// from code emits neither itemClicked nor itemActivated, so it does not start another jump.
void PdfViewer::updateCurrentPage()
{
    if (!documentLoaded)
        return;
    previousAct->setEnabled(shownPage != 1);
    nextAct->setEnabled(shownPage != popplerDocument->numPages());
    const QString text = tr("Page") + QLatin1Char(' ') + QString::number(shownPage);
    for (int i = 0; i < pagesList->count(); ++i)
        if (pagesList->item(i)->text() == text) {
            pagesList->setCurrentRow(i);
            break;
        }
}

// Receives the page that the view reports, counted from 1, and only records it: no jump and no
// history entry follow.
void PdfViewer::checkPage(int value)
{
    if (!documentLoaded)
        return;
    shownPage = rememberedPage = value;
    updateCurrentPage();
}

// The common path of page jumps, outline clicks and links. A page outside 1 to numPages() is
// ignored, with the fields left as they were.
void PdfViewer::goToPlace(int page, qreal left, qreal top)
{
    if (!documentLoaded || page < 1 || page > popplerDocument->numPages())
        return;
    shownPage = rememberedPage = page;
    documentView->jumpToPage(page, left, top, false);
    disconnect(documentView, &DocumentView::currentPageChanged, this, &PdfViewer::checkPage);
    // Read after the jump, so the history holds the scroll position that was reached, not the one
    // left behind.
    updateHistory(documentView->verticalScrollBar()->value());
    updateCurrentPage();
    // The new handle replaces the one just broken; without appending it, disconnectActions() could
    // not cut it.
    documentConnections << connect(documentView, &DocumentView::currentPageChanged, this, &PdfViewer::checkPage);
}

void PdfViewer::gotoPage(int page) { goToPlace(page, 0, 0); }
void PdfViewer::jumpToDest(int page, qreal left, qreal top) { goToPlace(page, left, top); }

void PdfViewer::pageUp()
{
    if (!documentLoaded || shownPage <= 1)
        return;
    shownPage = rememberedPage = shownPage - 1;
    gotoPage(shownPage);
}

void PdfViewer::pageDown()
{
    if (!documentLoaded || shownPage >= popplerDocument->numPages())
        return;
    shownPage = rememberedPage = shownPage + 1;
    gotoPage(shownPage);
}

// Takes the number after the last space, so Page 12 gives 12 even if the translated word has
// spaces of its own. Without any space the whole text is tried.
void PdfViewer::slotItemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString text = item->text();
    bool ok = false;
    const int page = text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1).toInt(&ok, 10);
    if (!ok)
        return;
    shownPage = page;
    gotoPage(page);
}

void PdfViewer::ClickedOnStructure(const QModelIndex &index)
{
    if (!documentLoaded)
        return;
    // An outline entry without a page number fails the conversion, and the click is ignored.
    bool ok = false;
    const int page = index.data(outline_roles::page).toInt(&ok);
    if (!ok)
        return;
    const qreal left = index.data(outline_roles::left).toReal();
    const qreal top = index.data(outline_roles::top).toReal();
    // The entry carries two sets of coordinates: left and top go to the view, while this pair in
    // points goes to the sync lookup.
    const QPointF point(index.data(outline_roles::left_points).toReal(), index.data(outline_roles::top_points).toReal());
    jumpToDest(page, left, top);
    jumpToEditor(page - 1, point);
}

void PdfViewer::ShowListPages()
{
    pagesListShown = true;
    dockStack->setCurrentWidget(pagesList);
    structureDock->setWindowTitle(tr("Pages"));
}

void PdfViewer::ShowStructure()
{
    pagesListShown = false;
    dockStack->setCurrentWidget(structureTree);
    structureDock->setWindowTitle(tr("Structure"));
}

// Adds a scroll position unless it equals the last entry, so that jumping to the same place twice
// does not take two steps back.
void PdfViewer::updateHistory(int pos)
{
    if (!backStack.empty() && backStack.back() == pos)
        return;
    backStack.push_back(pos);
    emit backwardAvailable(backStack.size() > 1);
    emit forwardAvailable(!forwardStack.empty());
}

// With 0 and 800 in backStack and the bar now at 950, this saves 950 for the way forward, drops
// 800 and scrolls to 0. The real bar value is saved, so scrolling done since the last jump is not
// lost.
void PdfViewer::historyBack()
{
    if (backStack.size() < 2)
        return;
    forwardStack.push_back(documentView->verticalScrollBar()->value());
    backStack.pop_back();
    documentView->verticalScrollBar()->setValue(backStack.back());
    emit backwardAvailable(backStack.size() > 1);
    emit forwardAvailable(true);
}

void PdfViewer::historyForward()
{
    if (forwardStack.empty())
        return;
    // The last entry is brought up to the present scroll position before the next one goes on top,
    // so a later step back returns to where the user really was.
    if (!backStack.empty())
        backStack.back() = documentView->verticalScrollBar()->value();
    const int pos = forwardStack.back();
    forwardStack.pop_back();
    backStack.push_back(pos);
    documentView->verticalScrollBar()->setValue(pos);
    emit backwardAvailable(true);
    emit forwardAvailable(!forwardStack.empty());
}

// Keeps only the latest position: 0, 400, 900 becomes 900. Called after a load or a zoom, when
// older scroll values no longer point to the same content. The size test also keeps end() - 1 from
// being formed on an empty vector.
void PdfViewer::clearHistory()
{
    forwardStack.clear();
    if (backStack.size() > 1)
        backStack.erase(backStack.begin(), backStack.end() - 1);
    emit forwardAvailable(false);
    emit backwardAvailable(false);
}

void PdfViewer::setHpos(int pos) { horizontalPosition = pos; }
void PdfViewer::jumptoHpos() { documentView->horizontalScrollBar()->setValue(horizontalPosition); }

// The point where every zoom by text, step or fit ends up. 150% is parsed to 150 and applied as
// 1.5; text that does not parse, or a value outside 1 to 400, changes nothing.
void PdfViewer::scaleDocumentZoom(const QString &zoom)
{
    if (!documentLoaded)
        return;
    bool ok = false;
    const int n = zoom_steps::parse_percent(zoom, &ok);
    if (!ok || n < 1 || n > 400)
        return;
    zoomScale = qBound(zoom_steps::min_scale, n / 100.0, zoom_steps::max_scale);
    // The requested scale itself, so that whole percents stay whole.
    documentView->setScaleMode(DocumentView::ByScaleFactor);
    documentView->setScaleFactor(zoomScale);
    // Reads the scale back from the view, so that the fields hold what is really in use.
    zoomScale = rememberedScale = scaleBeforeZoom = documentView->firstPageScale();
    clearHistory();
}

// Writes the next step into the zoom field and applies that text, so the percent shown and the
// scale in use come from the same value.
void PdfViewer::zoomIn()
{
    if (!documentLoaded)
        return;
    scaleBeforeZoom = zoomScale;
    zoomScale = zoom_steps::step_scale(zoomScale, +1);
    rememberedScale = zoomScale;
    zoomEdit->setText(zoom_steps::scale_text(zoomScale));
    scaleDocumentZoom(zoomEdit->text());
}

void PdfViewer::zoomOut()
{
    if (!documentLoaded)
        return;
    scaleBeforeZoom = zoomScale;
    zoomScale = zoom_steps::step_scale(zoomScale, -1);
    rememberedScale = zoomScale;
    zoomEdit->setText(zoom_steps::scale_text(zoomScale));
    scaleDocumentZoom(zoomEdit->text());
}

void PdfViewer::userZoom()
{
    scaleBeforeZoom = zoomScale;
    scaleDocumentZoom(zoomEdit->text());
}

// Lets the view work out the scale for mode, limits it and applies it again as a percent. The last
// step puts the view into ByScaleFactor mode, so the fit is a single act and mode does not stay
// set.
void PdfViewer::fitWith(DocumentView::ScaleMode mode)
{
    if (!documentLoaded)
        return;
    scaleBeforeZoom = zoomScale;
    documentView->setScaleMode(mode);
    zoomScale = documentView->firstPageScale();
    zoomEdit->setText(zoom_steps::scale_text(zoomScale));
    if (zoomScale < zoom_steps::min_scale || zoomScale > zoom_steps::max_scale) {
        zoomScale = qBound(zoom_steps::min_scale, zoomScale, zoom_steps::max_scale);
        zoomEdit->setText(zoom_steps::scale_text(zoomScale));
        scaleDocumentZoom(zoomEdit->text());
    }
    rememberedScale = zoomScale;
    zoomEdit->setText(zoom_steps::scale_text(zoomScale));
    scaleDocumentZoom(zoomEdit->text());
}

void PdfViewer::fitWidth() { fitWith(DocumentView::FitToWidth); }
void PdfViewer::fitPage() { fitWith(DocumentView::FitToPage); }

void PdfViewer::on_continuousMode_triggered(bool checked)
{
    if (documentLoaded)
        documentView->setContinuousMode(checked);
}

void PdfViewer::on_twoPagesMode_triggered(bool checked)
{
    if (documentLoaded)
        documentView->setTwoPagesMode(checked);
}

void PdfViewer::on_rotateLeft_triggered()
{
    if (documentLoaded)
        documentView->rotateLeft();
}

void PdfViewer::on_rotateRight_triggered()
{
    if (documentLoaded)
        documentView->rotateRight();
}

void PdfViewer::on_presentation_triggered()
{
    if (documentLoaded)
        documentView->presentation();
}

void PdfViewer::on_currentTab_continuousModeChanged(bool continuousMode)
{
    // The action is connected through triggered, which setChecked() does not emit, so this update
    // does not call the view again.
    continuousAct->setChecked(continuousMode);
    continuousPreferred = continuousMode;
}

void PdfViewer::on_currentTab_twoPagesModeChanged(bool twoPagesMode) { twoPagesAct->setChecked(twoPagesMode); }

void PdfViewer::enableSearch() { searchEdit->setFocus(Qt::OtherFocusReason); }

void PdfViewer::searchDocument()
{
    if (!documentLoaded || searchEdit->text().isEmpty())
        return;
    // Cut while the search moves the view, so that pages reported on the way cannot replace the
    // shownPage that searchForwards() sets.
    disconnect(documentView, &DocumentView::currentPageChanged, this, &PdfViewer::checkPage);
    searchForwards(searchEdit->text());
    documentConnections << connect(documentView, &DocumentView::currentPageChanged, this, &PdfViewer::checkPage);
}

// Tries the steps of search_plan() in turn until one gives a match, then shows and highlights it.
// If none does, shownPage stays and the status bar says so.
void PdfViewer::searchForwards(const QString &text)
{
    if (!documentLoaded)
        return;
    const int count = popplerDocument->numPages();
    const int shown = shownPage - 1;
    // Go on after the last match only where it is: on the shown page, for the same text.
    const bool go_on = searchMatchPage == shown && text == searchedText && !searchMatchRect.isNull();
    searchedText = text;
    int found = -1;
    for (const SearchStep &step : search_plan(shown, count, go_on)) {
        documentView->clearPageHighlights(shown);
        searchMatchRect = QRectF();
        // A step that does not start from the top keeps the edges of the last match, from which
        // Poppler looks for the next one.
        if (step.from_top)
            searchPosition[0] = searchPosition[1] = searchPosition[2] = searchPosition[3] = 0;
        bool hit = false;
        {
            // Held for the Poppler calls only; the page is freed before the lock goes. It must be
            // released before the view is asked to show the match, as QMutex cannot be locked
            // twice by one thread.
            QMutexLocker lock(documentView->documentLock());
            if (std::unique_ptr<Poppler::Page> page = popplerDocument->page(step.page))
                hit = page->search(text, searchPosition[0], searchPosition[1], searchPosition[2], searchPosition[3],
                                   step.from_top ? Poppler::Page::FromTop : Poppler::Page::NextResult,
                                   Poppler::Page::IgnoreCase);
        }
        if (!hit)
            continue;
        // Turns edges into position and size: 10, 20, 60, 32 becomes a rectangle at 10, 20 that is
        // 50 wide and 12 high.
        searchMatchRect = QRectF(searchPosition[0], searchPosition[1], searchPosition[2] - searchPosition[0],
                                 searchPosition[3] - searchPosition[1]);
        // A hit without any extent could not be shown, so the search goes on to the next step.
        if (searchMatchRect.width() != 0 || searchMatchRect.height() != 0) {
            found = step.page;
            break;
        }
    }
    if (found < 0) {
        searchMatchRect = QRectF();
        searchMatchPage = -1;
        statusBar()->showMessage(tr("\"%1\" was not found in the document.").arg(text));
        return;
    }
    statusBar()->clearMessage();
    searchMatchPage = found;
    highlightPath = QPainterPath();
    highlightPath.addRect(searchMatchRect);
    // found is counted from 0 and shownPage from 1, so a match on index 4 is page 5. The view
    // calls below take the index.
    shownPage = rememberedPage = found + 1;
    documentView->showPageRect(found, highlightPath.boundingRect());
    highlightPath.setFillRule(Qt::WindingFill);
    documentView->setPageSearchHighlight(found, highlightPath);
    updateCurrentPage();
}
