// The document view on real PDFs: opening (exam template, outline, password),
// layout and navigation, rendering into the cache, and its commands.
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "tests/viewers/pdf_fixtures.h"
#include "viewers/document_view.h"
#include "viewers/outline_model.h"
#include "viewers/page_image_cache.h"
#include "viewers/page_item.h"
#include "viewers/presentation_view.h"
#include "viewers/viewer_dialogs.h"
#include <QDesktopServices>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Builds the description of a PDF whose pages share one size and hold one line of text each.
// page_sizes and page_lines run in parallel, so both get an entry per page, and a test that wants
// another page replaces the entry at its zero-based index. The number in the text counts from 1:
// index 0 reads "Page 1 of the test".
HandPdf text_pdf(int pages, QSizeF size = QSizeF(612, 792))
{
    HandPdf pdf;
    for (int i = 0; i < pages; ++i) {
        pdf.page_sizes.append(size);
        pdf.page_lines.append({QStringLiteral("Page %1 of the test").arg(i + 1)});
    }
    return pdf;
}

// Reads a printed file back through poppler. A file that cannot be loaded gives -1, which differs
// from any real page count, so the caller's comparison fails with a telling value.
int pdf_pages(const QString &path)
{
    std::unique_ptr<Poppler::Document> d = Poppler::Document::load(path);
    return d ? d->numPages() : -1;
}
}  // namespace

// Takes the place of the desktop's browser. QDesktopServices calls its handler by slot name, so
// open has to stay a slot with one QUrl argument, and the class needs Q_OBJECT.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// Qt Test runs init and cleanup around each test function, and around each row of a data-driven
// one. Every test therefore starts with a new folder and a new view, and none may count on a
// document opened by another.
class TestViewersDocument : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensExamTemplate();
    void failedOpenChangesNothing();
    void outlineEntriesAndTargets();
    void passwordUnlock();
    void rendersIntoCache();
    void navigationAndReturn();
    void twoPagesMode();
    void scaleAndFitModes();
    void currentPageWhileScrolling();
    void wheelAsksForZoomAndTurns();
    void linksAreBoundedAndChecked();
    void wordCounts();
    void pngExport();
    void printsToPdf();
    void printsAtMostSixHundredDpi_data();
    void printsAtMostSixHundredDpi();
    void cancelledPrintReturnsFalse();
    void presentationKeysAndLifetime();
    void copyBandOfTurnedPage();

private:
    // Writes a fixture into the test's own folder and hands back its full path. An empty path
    // means that the writing failed.
    QString write(const QString &name, const HandPdf &pdf)
    {
        const QString path = dir->filePath(name);
        if (!write_hand_pdf(path, pdf))
            return QString();
        return path;
    }
    // Deleted, with the files in it, when init assigns the next folder. By then cleanup has
    // destroyed the view that had documents from it open.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DocumentView> view;
    // One "title|text" entry per message request, in order, filled by the hook that init installs.
    // The list stops growing once a test sets a hook of its own.
    QStringList messages;
};

// The view gets a fixed size and is shown because fitting, scrolling and painting depend on a real
// viewport. The message hook records a question and answers No, so no test waits for a user.
void TestViewersDocument::init()
{
    dir = std::make_unique<QTemporaryDir>();
    view = std::make_unique<DocumentView>();
    view->resize(800, 600);
    view->QGraphicsView::show();
    messages.clear();
    set_message_hook([this](const MessageRequest &s) {
        messages << s.title + "|" + s.text;
        return int(QMessageBox::No);
    });
}

// Runs after a failed check too, since QVERIFY and QCOMPARE leave the test function early. The
// hooks are global and some capture locals of the test that set them, so they must be gone before
// the next test starts. The view is destroyed first, while the hooks are still in place.
void TestViewersDocument::cleanup()
{
    view.reset();
    set_message_hook(nullptr);
    set_chooser_hook(nullptr);
    set_password_hook(nullptr);
    set_print_dialog_hook(nullptr);
}

void TestViewersDocument::opensExamTemplate()
{
    const QString path = dir->filePath("pdf_aux.pdf");
    QVERIFY(write_exam_template_pdf(path, 3));
    // The spies are attached before the open because the signals are emitted during it.
    QSignalSpy paths(view.get(), &DocumentView::filePathChanged);
    QSignalSpy counts(view.get(), &DocumentView::numberOfPagesChanged);
    QSignalSpy pages(view.get(), &DocumentView::currentPageChanged);
    QVERIFY(view->open(path));
    QCOMPARE(view->numberOfPages(), 3);
    QCOMPARE(view->pageItems().size(), 3);
    QCOMPARE(view->currentPage(), 1);
    QCOMPARE(paths.value(0).at(0).toString(), path);
    QCOMPARE(counts.value(0).at(0).toInt(), 3);
    QCOMPARE(pages.value(0).at(0).toInt(), 1);
    QCOMPARE(view->outlineModel()->rowCount(), 0);
    QCOMPARE(view->scene()->backgroundBrush().color(), QColor(Qt::darkGray));
    // The drawer's text is in the page.
    std::unique_ptr<Poppler::Page> p = view->document()->page(1);
    // poppler counts pages from 0, so page(1) is the second page, and an empty rectangle asks for
    // the text of the whole page.
    QVERIFY(p->text(QRectF()).contains("Exam 2"));
}

// Two kinds of failure, a path with no file and a file without PDF content, must both leave the
// open document, its path and its page count as they were.
void TestViewersDocument::failedOpenChangesNothing()
{
    const QString path = write("a.pdf", text_pdf(2));
    QVERIFY(view->open(path));
    QSignalSpy pages(view.get(), &DocumentView::currentPageChanged);
    QSignalSpy paths(view.get(), &DocumentView::filePathChanged);
    QVERIFY(!view->open(dir->filePath("missing.pdf")));
    QFile junk(dir->filePath("junk.pdf"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a pdf at all");
    junk.close();
    QVERIFY(!view->open(junk.fileName()));
    QCOMPARE(pages.count() + paths.count(), 0);
    QCOMPARE(view->filePath(), path);
    QCOMPARE(view->numberOfPages(), 2);
    // The window clears the view after a failed open; the document itself stays.
    view->clearView();
    // Without page items the view reports -1 for both the count and the current page, while
    // document() still returns the open document. A non-null document is therefore no proof that a
    // page can be shown.
    QCOMPARE(view->numberOfPages(), -1);
    QCOMPARE(view->currentPage(), -1);
    QVERIFY(view->pageItems().isEmpty());
    QVERIFY(view->document());
    // With no page items left, the jumps, the two-page switch and the turn have nothing to act on.
    // They must return without a signal, and the rotation is not even stored.
    QSignalSpy any(view.get(), &DocumentView::currentPageChanged);
    view->jumpToPage(1);
    view->nextPage();
    view->setTwoPagesMode(true);
    view->rotateRight();
    QCOMPARE(any.count(), 0);
    QCOMPARE(view->rotation(), Poppler::Page::Rotate0);
}

void TestViewersDocument::outlineEntriesAndTargets()
{
    HandPdf pdf = text_pdf(3, QSizeF(600, 800));
    // Fixture pages count from 0 and positions are in points, with -1 for a missing page or
    // coordinate. The left of 720 lies beyond the page's 600 points, and 720 / 600 = 1.2 has to be
    // bounded. "Chapter 2" points to index 99 in a document of three pages.
    OutlineEntry chapter1{"Chapter 1", 0, false, 720, 400, {}};
    chapter1.children = {OutlineEntry{"Section 1.1", 1, false, -1, 200, {}}, OutlineEntry{"Notes", -1, false, -1, -1, {}}};
    pdf.outline = {chapter1, OutlineEntry{"Chapter 2", 99, true, -1, -1, {}}};
    QVERIFY(view->open(write("outline.pdf", pdf)));
    QStandardItemModel *m = view->outlineModel();
    QCOMPARE(m->rowCount(), 2);
    QStandardItem *c1 = m->item(0);
    QCOMPARE(c1->text(), QStringLiteral("Chapter 1"));
    QCOMPARE(c1->toolTip(), QStringLiteral("Chapter 1"));
    // Enabled is the one flag set, so the entries can be neither selected nor edited in place.
    QCOMPARE(c1->flags(), Qt::ItemIsEnabled);
    QCOMPARE(c1->data(outline_roles::page).toInt(), 1);
    // A left of 1.2 on a page 600 points wide: bounded to 1, 720 points kept for the source jump.
    QCOMPARE(c1->data(outline_roles::left).toReal(), 1.0);
    QVERIFY(qFuzzyCompare(c1->data(outline_roles::left_points).toReal(), 720.0));
    QVERIFY(qFuzzyCompare(c1->data(outline_roles::top).toReal(), 0.5));
    QVERIFY(qFuzzyCompare(c1->data(outline_roles::top_points).toReal(), 400.0));
    QCOMPARE(c1->rowCount(), 2);
    QCOMPARE(c1->child(0)->text(), QStringLiteral("Section 1.1"));
    QCOMPARE(c1->child(0)->data(outline_roles::page).toInt(), 2);
    QCOMPARE(c1->child(0)->data(outline_roles::left).toReal(), 0.0);
    // PDF heights count from the bottom of the page, the model's from the top: 200 of 800 points
    // leaves 600 above the target, and 600 / 800 = 0.75. Chapter 1 aims at the middle, where both
    // directions give the same number.
    QVERIFY(qFuzzyCompare(c1->child(0)->data(outline_roles::top).toReal(), 0.75));
    QCOMPARE(c1->child(1)->text(), QStringLiteral("Notes"));
    // An entry without a target holds no page value at all. Readers must ask isValid() first,
    // because toInt() on the missing value would give 0.
    QVERIFY(!c1->child(1)->data(outline_roles::page).isValid());
    // poppler gives no page for a target beyond the document: the entry stays without one.
    QCOMPARE(m->item(1)->text(), QStringLiteral("Chapter 2"));
    QVERIFY(!m->item(1)->data(outline_roles::page).isValid());
    // Targets are bounded to the document's pages.
    QStandardItem low, high;
    // A flag in front of each coordinate says whether the target gives it. Page 0 rises to 1 and
    // page 12 falls to 3, the ends of a three-page document.
    set_outline_target(&low, 0, false, 0, false, 0, QSizeF(600, 800), 3);
    set_outline_target(&high, 12, true, -0.5, true, 1.5, QSizeF(600, 800), 3);
    QCOMPARE(low.data(outline_roles::page).toInt(), 1);
    QCOMPARE(high.data(outline_roles::page).toInt(), 3);
    QCOMPARE(high.data(outline_roles::left).toReal(), 0.0);
    QCOMPARE(high.data(outline_roles::top).toReal(), 1.0);
    // The fractions are bounded but the points are not: -0.5 * 600 = -300 and 1.5 * 800 = 1200
    // stay as computed.
    QCOMPARE(high.data(outline_roles::left_points).toReal(), -300.0);
    QCOMPARE(high.data(outline_roles::top_points).toReal(), 1200.0);

    // Reopening rebuilds the outline.
    QVERIFY(view->open(write("plain.pdf", text_pdf(1))));
    // m was fetched before this second open, so the view has to refill the same model object. A
    // tree attached to it would otherwise go on showing the old entries.
    QCOMPARE(m->rowCount(), 0);
}

void TestViewersDocument::passwordUnlock()
{
    // Latin-1 has the accented e but not the euro sign, so this password cannot be matched by a
    // Latin-1 encoding of the typed text.
    const QString secret = QStringLiteral("cl\u00e9\u20ac");
    HandPdf pdf = text_pdf(2);
    pdf.outline = {OutlineEntry{"Secret chapter", 1, false, -1, -1, {}}};
    pdf.user_password = secret.toUtf8();
    const QString path = write("report.final.pdf", pdf);
    QStringList titles;
    QString answer;
    // answer is captured by reference, so an open gets whatever was assigned last before it.
    set_password_hook([&](const QString &title) {
        titles << title;
        return answer;
    });
    QVERIFY(!view->open(path));  // cancelled
    answer = "wrong";
    QVERIFY(!view->open(path));
    // The title drops the last suffix alone: "report.final.pdf" becomes "report.final", not
    // "report".
    QCOMPARE(titles.value(0), QStringLiteral("Unlock report.final"));
    QCOMPARE(view->numberOfPages(), -1);
    answer = secret;
    QVERIFY(view->open(path));
    QCOMPARE(view->numberOfPages(), 2);
    // Outline and page text are encrypted content, so reading them back shows that the document
    // was unlocked and not merely loaded.
    QCOMPARE(view->outlineModel()->item(0)->text(), QStringLiteral("Secret chapter"));
    QCOMPARE(view->outlineModel()->item(0)->data(outline_roles::page).toInt(), 2);
    std::unique_ptr<Poppler::Page> p = view->document()->page(0);
    QVERIFY(p->text(QRectF()).contains("Page 1 of the test"));

    // A file whose password was written in Latin-1 opens with the same typed text.
    HandPdf old = text_pdf(1);
    // The accented e is the byte E9 in Latin-1 and the bytes C3 A9 in UTF-8, so one fixed encoding
    // of the typed text could not open both this file and the one above.
    old.user_password = QStringLiteral("cl\u00e9").toLatin1();
    answer = QStringLiteral("cl\u00e9");
    QVERIFY(view->open(write("old.pdf", old)));
}

// startRender works in the background. With true the picture goes to the cache; with false it
// arrives as the item's pending picture first. The checks use QTRY_VERIFY, which keeps processing
// events while it waits, because a plain check could run before the result is delivered.
void TestViewersDocument::rendersIntoCache()
{
    QVERIFY(view->open(write("r.pdf", text_pdf(2))));
    PageItem *item = view->pageItems().at(0);
    // The view is on screen and may already have painted and cached this page, so the entry is
    // dropped to start from a known state.
    item->refresh();
    QVERIFY(!page_image_cache::contains(item));
    item->startRender(true);
    QTRY_VERIFY(page_image_cache::contains(item));
    const QImage image = page_image_cache::find(item);
    QCOMPARE(image.size(), item->boundingRect().size().toSize());
    // An unchanged scale keeps the picture; a new one drops it.
    item->setScaleFactor(item->scaleFactor());
    QVERIFY(page_image_cache::contains(item));
    // A cached picture has the pixel size of the old scale and cannot serve the new one.
    item->setScaleFactor(item->scaleFactor() * 2);
    QVERIFY(!page_image_cache::contains(item));
    // A render asked for by painting arrives as the pending picture, then the cache.
    QTRY_VERIFY(!item->isRendering());
    // The wait above matters: an item that is still rendering drops a further request, and the
    // test would then be watching the earlier job.
    item->startRender(false);
    item->startRender(false);  // dropped: one job per item
    // Which of the two holds depends on whether a paint event came in between, so either is
    // accepted.
    QTRY_VERIFY(item->hasPendingImage() || page_image_cache::contains(item));
    // Cancelled before it ends, a displayed render delivers nothing. The view
    // is hidden so that no paint event asks for the page again meanwhile.
    QTRY_VERIFY(!item->isRendering());
    view->hide();
    QCoreApplication::processEvents();
    item->refresh();
    item->startRender(false);
    item->cancelRender();
    // Cancelling does not end the job at once. Its end has to be awaited before the test can say
    // that nothing was delivered.
    QTRY_VERIFY(!item->isRendering());
    // The job posts its picture before it ends; anything it posted is here now.
    QCoreApplication::processEvents();
    QVERIFY(!item->hasPendingImage());
    view->QGraphicsView::show();
    // Destroying the view while pages render waits for them.
    for (PageItem *p : view->pageItems()) {
        p->refresh();
        p->startRender(true);
    }
    view.reset();
    // The items die with the view, so no entry may stay behind under this address. A later item
    // could be allocated there and would find a foreign picture.
    QCOMPARE(page_image_cache::contains(item), false);
    view = std::make_unique<DocumentView>();
}

// jumpToPage and currentPage count from 1, while showPageRect, pageItems and the highlight calls
// take an index from 0.
void TestViewersDocument::navigationAndReturn()
{
    QVERIFY(view->open(write("n.pdf", text_pdf(10))));
    view->setContinuousMode(true);
    QSignalSpy pages(view.get(), &DocumentView::currentPageChanged);
    // Pages 0 and 11 lie outside 1 to 10 and page 1 is already current, so none of the three jumps
    // may emit the signal.
    view->jumpToPage(0);
    view->jumpToPage(11);
    view->jumpToPage(1, 0, 0, true);  // already there
    QCOMPARE(pages.count(), 0);
    // Index 4 is page 5. Going to a match also stores the place it left, page 1, as the return
    // page.
    view->showPageRect(4, QRectF(72, 72, 100, 20));
    QCOMPARE(view->currentPage(), 5);
    QCOMPARE(view->returnPage(), 1);
    // The match is centred; the current page stays 5.
    const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
    const PageItem *item = view->pageItems().at(4);
    // The match rectangle is in page points. pageTransform takes it to item pixels and the item's
    // position takes it on to scene coordinates, the system that visible uses.
    QVERIFY(visible.contains(item->pageTransform().mapRect(QRectF(72, 72, 100, 20)).translated(item->pos()).center()));
    QCOMPARE(view->currentPage(), 5);
    // Return toggles between the two places.
    QTest::keyClick(view.get(), Qt::Key_Return);
    // Return goes back and stores the place it came from, so a second press ends on page 5 again.
    QCOMPARE(view->currentPage(), 1);
    QTest::keyClick(view.get(), Qt::Key_Return);
    QCOMPARE(view->currentPage(), 5);
    // Next and Previous record no return position.
    view->nextPage();
    view->previousPage();
    QCOMPARE(view->returnPage(), 1);
    // The indexes of ten pages run from 0 to 9, so -1 and 10 have no item. The calls have to take
    // them without a crash.
    view->clearPageHighlights(-1);
    view->setPageSearchHighlight(10, QPainterPath());
    QPainterPath path;
    path.addRect(QRectF(10, 10, 50, 10));
    view->setPageSearchHighlight(4, path);
    QCOMPARE(item->searchHighlight(), path);
    view->clearPageHighlights(4);
    QVERIFY(item->searchHighlight().isEmpty());
}

// Pages stand in rows 1-2, 3-4 and 5 alone, and the current page is the left one of its row.
void TestViewersDocument::twoPagesMode()
{
    QVERIFY(view->open(write("t.pdf", text_pdf(5))));
    view->setContinuousMode(false);
    view->jumpToPage(4);
    QCOMPARE(view->currentPage(), 4);
    // Both signals write to one list, so the comparison checks their order as well: the move from
    // page 4 to its left neighbour 3 is announced before the new mode.
    QStringList order;
    connect(view.get(), &DocumentView::currentPageChanged, this, [&](int p) { order << QString("page %1").arg(p); });
    connect(view.get(), &DocumentView::twoPagesModeChanged, this, [&](bool on) { order << QString("two %1").arg(on); });
    view->setTwoPagesMode(true);
    QCOMPARE(order, QStringList({"page 3", "two 1"}));
    QVERIFY(view->pageItems().at(2)->isVisible() && view->pageItems().at(3)->isVisible());
    QVERIFY(!view->pageItems().at(0)->isVisible() && !view->pageItems().at(4)->isVisible());
    view->jumpToPage(1);
    // Next steps by a whole row here, from 1 to 3 and not to 2.
    view->nextPage();
    QCOMPARE(view->currentPage(), 3);
    view->jumpToPage(4);
    QCOMPARE(view->currentPage(), 3);
    // Page 5 sits alone on the left of the last row; Page Down at its bottom stays.
    view->jumpToPage(5);
    QScrollBar *bar = view->verticalScrollBar();
    // Page Down turns the page only when the bar is already at its end; before that it scrolls.
    // The bar is therefore moved to its maximum first.
    bar->setValue(bar->maximum());
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    QCOMPARE(view->currentPage(), 5);
    const QRectF p5 = view->pageSceneRect(4);
    // The two columns are 5 pixels apart around x = 0, so a left page ends at -2.5 or further
    // left. The 1e-9 absorbs rounding.
    QVERIFY(p5.right() <= -2.5 + 1e-9);
    QVERIFY(view->scene()->sceneRect().bottom() >= p5.bottom() + 5 - 1e-9);
    // Page Up at the top goes back a pair.
    bar->setValue(bar->minimum());
    QTest::keyClick(view.get(), Qt::Key_PageUp);
    QCOMPARE(view->currentPage(), 3);
}

void TestViewersDocument::scaleAndFitModes()
{
    HandPdf pdf = text_pdf(2);
    pdf.page_sizes[1] = QSizeF(300, 400);
    QVERIFY(view->open(write("s.pdf", pdf)));
    QSignalSpy factors(view.get(), &DocumentView::scaleFactorChanged);
    // Factors from 0.1 to 10 are accepted, both ends included. Values outside are ignored, not
    // bounded: after 10.01 the factor is still 0.1 and no signal follows, so the spy counts two
    // changes.
    view->setScaleFactor(10.0);
    QCOMPARE(view->scaleFactor(), 10.0);
    view->setScaleFactor(0.1);
    QCOMPARE(view->scaleFactor(), 0.1);
    view->setScaleFactor(10.01);
    view->setScaleFactor(0.09);
    QCOMPARE(view->scaleFactor(), 0.1);
    QCOMPARE(factors.count(), 2);
    QCOMPARE(view->firstPageScale(), 0.1);
    // Fitting to the width: pages of two sizes end up equally wide.
    view->setScaleMode(DocumentView::FitToWidth);
    // The pages are 612 and 300 points wide, so equal widths on screen mean that each page gets a
    // scale of its own.
    const double w0 = view->pageItems().at(0)->boundingRect().width();
    const double w1 = view->pageItems().at(1)->boundingRect().width();
    QVERIFY(qFuzzyCompare(w0, w1));
    // 16 pixels are kept free in all: a viewport 800 pixels wide would leave 784 for the page.
    QVERIFY(qFuzzyCompare(w0, view->viewport()->width() - 6 - 10.0));
    // A factor set while fitting is stored and changes nothing on screen.
    view->setScaleFactor(2.0);
    // The signal goes out for the stored factor too, as the third after the two accepted above,
    // although the fitted pages keep their width.
    QCOMPARE(factors.count(), 3);
    QVERIFY(qFuzzyCompare(view->pageItems().at(0)->boundingRect().width(), w0));
    // Fitting the page, turned a quarter: the page's height goes across.
    view->setRotation(Poppler::Page::Rotate90);
    view->setScaleMode(DocumentView::FitToPage);
    // Fitting has to work with the turned size. With the unturned 612 x 792 points the wrong side
    // would be compared with the viewport.
    const QRectF b = view->pageItems().at(0)->boundingRect();
    QVERIFY(b.width() > b.height());
    QVERIFY(b.width() <= view->viewport()->width() - 16 + 1e-6);
    QVERIFY(b.height() <= view->viewport()->height() - 10 + 1e-6);
}

void TestViewersDocument::currentPageWhileScrolling()
{
    QVERIFY(view->open(write("c.pdf", text_pdf(3))));
    view->setContinuousMode(true);
    const double h = view->pageSceneRect(0).height();
    QScrollBar *bar = view->verticalScrollBar();
    // Page 2 becomes current before it reaches the top. It starts at 5 + h + 5, and the switch
    // comes 5 + 0.3 * h earlier, which is 5 + 0.7 * h; with h = 800 that is 565. The bar holds
    // whole numbers, so the bound is rounded up.
    const int boundary = static_cast<int>(std::ceil(5 + 0.7 * h));
    bar->setValue(boundary - 1);
    QCOMPARE(view->currentPage(), 1);
    bar->setValue(boundary);
    QCOMPARE(view->currentPage(), 2);
    bar->setValue(0);
    QCOMPARE(view->currentPage(), 1);
}

void TestViewersDocument::wheelAsksForZoomAndTurns()
{
    QVERIFY(view->open(write("w.pdf", text_pdf(2))));
    QSignalSpy in(view.get(), &DocumentView::requestZoomIn);
    QSignalSpy out(view.get(), &DocumentView::requestZoomOut);
    const qreal scale = view->scaleFactor();
    // An angle delta of 120 is one notch of a common wheel. The event is sent to the viewport,
    // since that is where a scroll area takes its wheel input.
    auto wheel = [&](int delta, Qt::KeyboardModifiers mods) {
        QWheelEvent e(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      mods, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &e);
    };
    wheel(120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    QCOMPARE(in.count(), 1);
    QCOMPARE(out.count(), 1);
    // With Control held the view just asks by signal, and whoever owns it has to apply the zoom.
    // No one is connected here, so the scale stays.
    QCOMPARE(view->scaleFactor(), scale);
    wheel(120, Qt::ShiftModifier);
    // One quarter turn back from 0 wraps round to 270 instead of going negative.
    QCOMPARE(view->rotation(), Poppler::Page::Rotate270);
    wheel(-120, Qt::ShiftModifier);
    QCOMPARE(view->rotation(), Poppler::Page::Rotate0);
    // Outside continuous mode the wheel at the bottom turns the page.
    view->setContinuousMode(false);
    // As with Page Down, the page turns only from the end of the bar, so the wheel event needs it
    // there.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    wheel(-120, Qt::NoModifier);
    QCOMPARE(view->currentPage(), 2);
}

void TestViewersDocument::linksAreBoundedAndChecked()
{
    QVERIFY(view->open(write("l.pdf", text_pdf(10))));
    QSignalSpy dest(view.get(), &DocumentView::gotoDest);
    view->on_pages_linkClicked(0, -0.5, 1.5);
    view->on_pages_linkClicked(12, 0.5, 0.5);
    // Page 0 becomes 1 and page 12 becomes 10, the ends of the document. The fractions -0.5 and
    // 1.5 become 0 and 1, while values within the range pass unchanged.
    QCOMPARE(dest.at(0), QVariantList({1, 0.0, 1.0}));
    QCOMPARE(dest.at(1), QVariantList({10, 0.5, 0.5}));

    UrlCatcher catcher;
    // With these handlers the links end in the catcher, and no browser or file manager opens
    // during the test.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("smb", &catcher, "open");
    view->on_pages_linkClicked(QStringLiteral("https://example.org/x"));
    QCOMPARE(catcher.urls.size(), 1);
    QVERIFY(messages.isEmpty());
    // Any other scheme asks first; the hook answers No.
    view->on_pages_linkClicked(QStringLiteral("smb://server/share"));
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(messages.size(), 1);
    // The same link goes through once the answer is Yes, which shows that it was the answer that
    // held it back.
    set_message_hook([](const MessageRequest &) { return int(QMessageBox::Yes); });
    view->on_pages_linkClicked(QStringLiteral("smb://server/share"));
    QCOMPARE(catcher.urls.size(), 2);
    // URL handlers apply to the whole process, so they are taken back before later tests run.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("smb");

    // The source-jump position arrives in points.
    QSignalSpy sync(view.get(), &DocumentView::syncpage);
    view->setScaleFactor(2.0);
    // Pixels are divided by the resolution and the scale, then multiplied by 72: 2 / 2 * 72 = 72
    // across and 4 / 2 * 72 = 144 down. The page number passes through as it is.
    view->on_syncpage(3, QPointF(2.0 * view->physicalDpiX(), 4.0 * view->physicalDpiY()));
    QCOMPARE(sync.at(0).at(0).toInt(), 3);
    QCOMPARE(sync.at(0).at(1).toPointF(), QPointF(72, 144));
}

void TestViewersDocument::wordCounts()
{
    HandPdf pdf = text_pdf(3);
    // Three words, in spite of the wide gap and the line break. With the empty second page and
    // four words on the third, the document has 3 + 0 + 4 = 7.
    pdf.page_lines[0] = {"Alpha   beta", "gamma"};
    pdf.page_lines[1] = {};
    pdf.page_lines[2] = {"one two three four"};
    QVERIFY(view->open(write("words.pdf", pdf)));
    view->countPageWords(0);
    view->countPageWords(1);
    view->countWords();
    QCOMPARE(messages, QStringList({"Quiltrak|Number of words in the page : 3", "Quiltrak|Number of words in the page : 0",
                                    "Quiltrak|Number of words in the document : 7"}));
}

void TestViewersDocument::pngExport()
{
    const QString path = write("png.pdf", text_pdf(2));
    QVERIFY(view->open(path));
    view->setScaleFactor(2.0);
    view->setRotation(Poppler::Page::Rotate90);
    QStringList starts;
    const QString out = dir->filePath("page2.png");
    // The output path is returned for the exact PNG filter alone, so a changed filter text makes
    // the size check below fail.
    set_chooser_hook([&](const ChooserRequest &r) {
        starts << r.start;
        return r.filter == "PNG image (*.png)" ? out : QString();
    });
    view->pngExport(1);
    QImage image(out);
    // Unturned, at the scale factor and the screen's resolution.
    QCOMPARE(image.size(), QSize(qRound(612 * 2.0 * view->physicalDpiX() / 72.0), qRound(792 * 2.0 * view->physicalDpiY() / 72.0)));
    // The argument is an index from 0, the suggested name counts from 1: index 1 is offered as
    // page_2.png.
    QCOMPARE(QFileInfo(starts.value(0)).fileName(), QStringLiteral("page_2.png"));
    // The next one starts in the folder the last page went to.
    view->pngExport(0);
    QCOMPARE(starts.value(1), dir->filePath("page_1.png"));
}

void TestViewersDocument::printsToPdf()
{
    QVERIFY(view->open(write("p.pdf", text_pdf(4))));
    // The range 2 to 3 gives two pages. In QPrinter 0 to 0 means that no range is set, so all four
    // are printed.
    for (const auto &[from, to, pages] : {std::tuple{2, 3, 2}, std::tuple{0, 0, 4}}) {
        const QString out = dir->filePath(QString("printed_%1.pdf").arg(from));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        printer.setResolution(72);
        printer.setFromTo(from, to);
        QVERIFY(view->print(&printer));
        QCOMPARE(pdf_pages(out), pages);
        // The first printed page is page `from` (or 1), as an image of its text.
        std::unique_ptr<Poppler::Document> d = Poppler::Document::load(out);
        QImage first = d->page(0)->renderToImage(36, 36);
        QVERIFY(!first.isNull());
        // A quarter in from the left and the top lies blank paper, below the line of text, so a
        // page painted solid black fails here.
        QVERIFY(first.pixelColor(first.width() / 4, first.height() / 4) != QColor(Qt::black));
    }
}

// Each page prints as a picture at the printer's resolution, at most 600 dpi,
// every page of a long document: the pictures the PDF holds say which.
void TestViewersDocument::printsAtMostSixHundredDpi_data()
{
    // page_dpi is the smaller of the printer's resolution and 600. The 300 dpi row shows that a
    // low resolution is not raised, and the 60 pages show that the limit holds through a long job.
    QTest::addColumn<int>("printer_dpi");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("page_dpi");
    QTest::newRow("1200 dpi printer, 60 pages") << 1200 << 60 << 600;
    QTest::newRow("600 dpi printer") << 600 << 2 << 600;
    QTest::newRow("300 dpi printer") << 300 << 2 << 300;
}

void TestViewersDocument::printsAtMostSixHundredDpi()
{
    QFETCH(int, printer_dpi);
    QFETCH(int, pages);
    QFETCH(int, page_dpi);
    const QSizeF size(144, 216);  // 2 x 3 inches: small pictures, the same rule
    QVERIFY(view->open(write("long.pdf", text_pdf(pages, size))));
    const QString out = dir->filePath("printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    printer.setResolution(printer_dpi);
    QVERIFY(view->print(&printer));
    QCOMPARE(view->lastPrintedPages(), pages);
    QCOMPARE(pdf_pages(out), pages);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Searches the raw bytes of the PDF, which works as long as Qt writes the image dictionaries
    // as plain text with the width ahead of the height. Latin-1 turns each byte into one
    // character, so the binary streams in between do not upset the search.
    static const QRegularExpression image(QStringLiteral("/Subtype /Image\\s*/Width (\\d+)\\s*/Height (\\d+)"));
    QList<QSize> sizes;
    for (auto it = image.globalMatch(QString::fromLatin1(bytes)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    // One picture per page: a page cut into several pictures, or one with a separate mask picture,
    // would raise the count.
    QCOMPARE(sizes.size(), pages);
    // 144 x 216 points give 144 * 600 / 72 = 1200 by 1800 pixels at 600 dpi, and 600 by 900 at 300
    // dpi.
    const QSize expected(qRound(size.width() * page_dpi / 72.0), qRound(size.height() * page_dpi / 72.0));
    for (const QSize &s : sizes)
        QCOMPARE(s, expected);
}

void TestViewersDocument::cancelledPrintReturnsFalse()
{
    QVERIFY(view->open(write("cp.pdf", text_pdf(3))));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir->filePath("cancelled.pdf"));
    printer.setResolution(72);
    // print blocks this function, so the timer can fire only from inside it, when it processes
    // events. By then the progress dialog has to exist as a child of the view, or there is nothing
    // to cancel and print would return true.
    QTimer::singleShot(0, view.get(), [this] {
        if (auto *p = view->findChild<QProgressDialog *>())
            p->cancel();
    });
    QVERIFY(!view->print(&printer));
}

void TestViewersDocument::presentationKeysAndLifetime()
{
    QVERIFY(view->open(write("show.pdf", text_pdf(10))));
    view->jumpToPage(3);
    view->presentation();
    QCOMPARE(view->presentations().size(), 1);
    // A QPointer turns null when its object is deleted, so the checks further down can see the end
    // of the presentation without touching freed memory.
    QPointer<PresentationView> show = view->presentations().first();
    QCOMPARE(show->currentPage(), 3);
    QCOMPARE(show->returnPage(), 1);
    show->resize(400, 300);
    QTest::keyClick(show.data(), Qt::Key_End);
    QCOMPARE(show->currentPage(), 10);
    QTest::keyClick(show.data(), Qt::Key_Space);  // last page: stays
    // Space with Shift held leaves the last page in place as well; it is not a step back.
    QTest::keyClick(show.data(), Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(show->currentPage(), 10);
    // End stored page 3 as the place to return to, so Return swaps between 3 and 10.
    QTest::keyClick(show.data(), Qt::Key_Return);
    QCOMPARE(show->currentPage(), 3);
    QTest::keyClick(show.data(), Qt::Key_Return);
    QCOMPARE(show->currentPage(), 10);
    QTest::keyClick(show.data(), Qt::Key_Left);
    // A single step stores no place: the return page is still 3, not 10.
    QCOMPARE(show->currentPage(), 9);
    QCOMPARE(show->returnPage(), 3);
    // The page fills the screen's height at its proportions, and renders.
    QVERIFY(qFuzzyCompare(show->pageRect().height(), 300.0));
    // Painting asks for the picture, which is made in the background, hence the wait. In a window
    // of 400 x 300 a page of 612 x 792 points is 300 high and 300 * 612 / 792, about 232, wide.
    show->repaint();
    QTRY_VERIFY(!show->image().isNull());
    QCOMPARE(show->image().size(), show->pageRect().size().toSize());
    // A second presentation, then a new document: both go before the old document.
    view->presentation();
    QPointer<PresentationView> second = view->presentations().last();
    // Leaves a paint request pending while the document is replaced.
    second->update();
    QVERIFY(view->open(write("next.pdf", text_pdf(1))));
    // Checked at once, with no wait: open itself has to delete the presentations before it
    // returns, because they show pages of the document it replaces.
    QVERIFY(!show && !second);
    // Escape closes and deletes.
    view->presentation();
    QPointer<PresentationView> third = view->presentations().first();
    QTest::keyClick(third.data(), Qt::Key_Escape);
    // After Escape the deletion may come later, through the event loop, so this check waits.
    QTRY_VERIFY(!third);
}

void TestViewersDocument::copyBandOfTurnedPage()
{
    HandPdf pdf = text_pdf(1);
    pdf.page_lines[0] = {"Copy me please"};
    QVERIFY(view->open(write("copy.pdf", pdf)));
    view->setRotation(Poppler::Page::Rotate90);
    PageItem *item = view->pageItems().at(0);
    // The text line, 72 points from the left and about 72 from the top, in turned item coordinates.
    const QRectF band_points(60, 50, 300, 40);
    // Turned a quarter, a page point (x, y) lands at (-y, x) times the scale. At 96 dpi and scale
    // 1 the band starts at left -120 and top 80 and measures about 53.3 by 400 pixels.
    const QRectF band = item->pageTransform().mapRect(band_points);
    QVERIFY(band.left() < 0);
    QVERIFY(item->textInBand(band).contains("Copy me"));
    const QImage image = item->imageInBand(band);
    // int() cuts the fraction off, so a band 53.3 pixels wide gives a picture 53 wide; rounding up
    // would break the comparison.
    QCOMPARE(image.size(), QSize(int(band.width()), int(band.height())));
    // The band holds dark text pixels, not an empty corner of the page.
    bool dark = false;
    // Both loop conditions look at dark, so the search ends at the first hit. Black text is near 0
    // and white paper is 255, which puts 100 well between them.
    for (int y = 0; y < image.height() && !dark; ++y)
        for (int x = 0; x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 100;
    QVERIFY(dark);
}

// QTEST_MAIN creates the application object that widgets need. The moc file is included below
// because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(TestViewersDocument)
#include "test_viewers_document.moc"
