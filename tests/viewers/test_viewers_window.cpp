// The PDF preview window: settings, opening, page controls, history, zoom,
// search, printing, the toggle key and the source jump.
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "tests/support/test_files.h"
#include "tests/viewers/pdf_fixtures.h"
#include "viewers/page_item.h"
#include "viewers/pdf_viewer.h"
#include "viewers/viewer_dialogs.h"
#include "viewers/viewer_settings.h"
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <algorithm>

namespace {
// Builds one US Letter sheet (612 x 792 points) for each inner list, whose strings become that
// page's text lines. Sizes and lines are appended in pairs, so index i in both lists describes the
// same page: {{"One"}, {"Two"}} gives two pages with one line each.
HandPdf text_pdf(const QVector<QStringList> &pages)
{
    HandPdf pdf;
    for (const QStringList &lines : pages) {
        pdf.page_sizes.append(QSizeF(612, 792));
        pdf.page_lines.append(lines);
    }
    return pdf;
}
}  // namespace

// Qt Test runs init() before and cleanup() after each test slot, so a test starts with an empty
// folder, no recorded messages and cleared viewer settings. The tests drive real windows and read
// their state back through the viewer's accessors.
class TestViewersWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void settingsSizesAreCapped_data();
    void settingsSizesAreCapped();
    void closingWritesSettingsAndLayout();
    void newViewerShowsFirstPageFitted();
    void missingFileDisablesControls();
    void pageControlsAndHistory();
    void zoomControls();
    void fitWidthIsHeldAsFixedScale();
    void searchFindsEveryMatchAndWraps();
    void outlineClickJumps();
    void printsThroughDialogAndSurvivesClose();
    void toggleFocusKey();
    void sourceJumpThroughSyncTeX();
    void screenshotShowsTheTemplate();

private:
    // The window deletes itself when closed, so the list keeps QPointers, which turn null at that
    // moment. A test may therefore close its viewer or leave it open for cleanup().
    PdfViewer *open(const QString &path)
    {
        auto *v = new PdfViewer(path, "Tools/Pdf", "Tools/Ghostscript", "Tools/LP", QKeySequence("CTRL+SPACE"), "es",
                                1.0, &caller);
        v->setAttribute(Qt::WA_DeleteOnClose);
        viewers << v;
        return v;
    }
    // Needs the folder made by init(). A failed write yields an empty path instead of a name that
    // points to nothing.
    QString write(const QString &name, const HandPdf &pdf)
    {
        const QString path = dir->filePath(name);
        return write_hand_pdf(path, pdf) ? path : QString();
    }
    // Lives as long as the test object, because the redirected settings path must stay valid for
    // every test.
    QTemporaryDir settings_dir;
    // Replaced in init(), which removes the previous test's files along with the old folder.
    std::unique_ptr<QTemporaryDir> dir;
    // Only its geometry matters: windows are expected to be centred over it.
    QWidget caller;
    QList<QPointer<PdfViewer>> viewers;
    // One "title|text" entry per message request, in order of arrival, so tests can count and
    // filter them.
    QStringList messages;
};

void TestViewersWindow::initTestCase()
{
    // Must come before the first QSettings object of this format, since a new path does not affect
    // existing ones. From here on the tests read and write in the temporary folder, not in the
    // user's own settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_dir.path());
    caller.setGeometry(100, 100, 1200, 900);
}

void TestViewersWindow::init()
{
    dir = std::make_unique<QTemporaryDir>();
    messages.clear();
    // Answers each request with Ok at once, so no modal box can block the run. The hook captures
    // this and is therefore removed in cleanup().
    set_message_hook([this](const MessageRequest &s) {
        messages << s.title + "|" + s.text;
        return int(QMessageBox::Ok);
    });
}

void TestViewersWindow::cleanup()
{
    // Deleting is harmless for a viewer that closed itself, as its QPointer then yields null. The
    // windows go before the settings are cleared, so what they stored while alive cannot leak into
    // the next test.
    for (const QPointer<PdfViewer> &v : viewers)
        delete v.data();
    viewers.clear();
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Zorvik", "quiltrakpdfview").clear();
    set_message_hook(nullptr);
    set_print_dialog_hook(nullptr);
}

void TestViewersWindow::settingsSizesAreCapped_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("shown");
    // Stored sizes up to the screen's; without one, a whole page's height.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Exceeds the screen in both directions, so width and height must both be cut back.
    QTest::newRow("large") << QSize(screen.width() + 600, screen.height() + 300) << screen;
    QTest::newRow("small") << QSize(640, 300) << QSize(640, 300);
    // A default QSize is invalid and stands for "nothing stored"; the test then skips writing
    // settings and expects the computed page size.
    QTest::newRow("none") << QSize() << page_window_size(nullptr, 280);
}

void TestViewersWindow::settingsSizesAreCapped()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, shown);
    if (stored.isValid()) {
        // The inner scope destroys this object before the viewer opens and reads the same keys.
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "Zorvik", "quiltrakpdfview");
        s.setValue("pdfviewer/Geometries/MainwindowWidth", stored.width());
        s.setValue("pdfviewer/Geometries/MainwindowHeight", stored.height());
        s.setValue("pdfviewer/Geometries/MainwindowX", 3000);
    }
    PdfViewer *v = open(write("pdf_aux.pdf", text_pdf({{"One"}})));
    QCOMPARE(v->size(), shown);
    // Centred over the caller whatever position was stored, as far as the
    // screen allows: the frame stays on it (it grows by its decoration once shown).
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = v->frameGeometry();
    // Keeps a window of the given length inside low..high while staying as near the caller's
    // centre as possible. With 0..1919 and length 700 the centre may lie in 350..1569, so the
    // caller's 699 is kept. With length 1920 the upper limit would be 959, below the lower one of
    // 960; std::max lifts it, because std::clamp requires ordered bounds.
    const auto centred = [](int caller_centre, int low, int high, int length) {
        return std::clamp(caller_centre, low + length / 2, std::max(low + length / 2, high - length / 2));
    };
    QVERIFY(std::abs(frame.center().x() - centred(caller.geometry().center().x(), area.left(), area.right(),
                                                  frame.width())) <= 4);
    QVERIFY(std::abs(frame.center().y() - centred(caller.geometry().center().y(), area.top(), area.bottom(),
                                                  frame.height())) <= 40);
}

void TestViewersWindow::closingWritesSettingsAndLayout()
{
    const QString path = write("pdf_aux.pdf", text_pdf({{"One"}}));
    PdfViewer *v = open(path);
    v->resize(700, 400);
    v->dock()->hide();
    // Watches the deletion that close() sets off. It happens later, from the event loop, which is
    // why the check below retries.
    QPointer<PdfViewer> guard(v);
    QVERIFY(v->close());
    QTRY_VERIFY(!guard);
    // Both sizes passed in differ from 700 x 400, so a match can only come from the stored values.
    const ViewerSettings s = read_viewer_settings(QSize(1920, 1080), QSize(800, 900));
    QCOMPARE(s.size, QSize(700, 400));
    QVERIFY(!s.window_state.isEmpty());
    // A second window on the same file must pick up the size and the hidden dock that the first
    // one left in the settings.
    PdfViewer *again = open(path);
    QCOMPARE(again->size(), QSize(700, 400));
    QVERIFY(again->dock()->isHidden());
}

void TestViewersWindow::newViewerShowsFirstPageFitted()
{
    PdfViewer *v = open(write("pdf_aux.pdf", text_pdf({{"One"}})));
    QVERIFY(v->isDocumentLoaded());
    QCOMPARE(v->windowTitle(), QStringLiteral("Zorvik --- pdf viewer: pdf_aux.pdf"));
    QCOMPARE(v->currentShownPage(), 1);
    // With a single page there is nowhere to go in either direction.
    QVERIFY(!v->action("Previous")->isEnabled());
    QVERIFY(!v->action("Next")->isEnabled());
    QCOMPARE(v->pages()->count(), 1);
    QCOMPARE(v->pages()->item(0)->text(), QStringLiteral("Page 1"));
    // The fitted size is held as a plain scale factor, not as a fit mode, and the zoom box shows
    // that factor rounded to a whole percentage.
    QCOMPARE(v->view()->scaleMode(), DocumentView::ByScaleFactor);
    QCOMPARE(v->zoomText(), QString::number(qRound(v->view()->scaleFactor() * 100)) + "%");
    QVERIFY(v->action("Continuous")->isChecked());
    QVERIFY(v->view()->continuousMode());
    QCOMPARE(v->dock()->windowTitle(), QStringLiteral("Pages"));
    // Two previews give two windows.
    PdfViewer *w = open(write("pdf_aux2.pdf", text_pdf({{"One"}, {"Two"}})));
    QVERIFY(v != w && v->isVisible() && w->isVisible());
    QVERIFY(w->action("Next")->isEnabled());
}

void TestViewersWindow::missingFileDisablesControls()
{
    // The path lies in the fresh folder and is never created, so loading has to fail.
    PdfViewer *v = open(dir->filePath("gone.pdf"));
    QCOMPARE(messages, QStringList({"Zorvik|File not found"}));
    QVERIFY(!v->isDocumentLoaded());
    QVERIFY(!v->zoomComboBox()->isEnabled());
    QVERIFY(!v->searchLineEdit()->isEnabled());
    for (const char *name : {"Previous", "Next", "Fit Width", "Zoom In", "Continuous", "Presentation...", "Find"})
        QVERIFY2(!v->action(name)->isEnabled(), name);
    QVERIFY(v->action("Print")->isEnabled());
    QCOMPARE(v->windowTitle(), QStringLiteral("Zorvik --- pdf viewer"));
    // Calls the slots directly, since disabled controls would not pass anything on. Each must cope
    // with having no document.
    v->searchLineEdit()->setText("x");
    v->searchDocument();
    v->zoomIn();
    v->printPdf();  // nothing to print: no dialog
    QCOMPARE(v->view()->numberOfPages(), -1);
}

void TestViewersWindow::pageControlsAndHistory()
{
    PdfViewer *v = open(write("h.pdf", text_pdf({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}})));
    QAction *back = v->action("Previous Position");
    QAction *forward = v->action("Next Position");
    QScrollBar *bar = v->view()->verticalScrollBar();
    // The scroll positions of pages 2 and 3 are noted on the way, as the history is expected to
    // bring back exact positions and not just page numbers.
    v->gotoPage(2);
    const int p2 = bar->value();
    v->gotoPage(3);
    const int p3 = bar->value();
    v->gotoPage(4);
    QCOMPARE(v->currentShownPage(), 4);
    // List rows count from 0 and pages from 1, so page 4 is row 3.
    QCOMPARE(v->pages()->currentRow(), 3);
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());
    v->historyBack();
    QCOMPARE(bar->value(), p3);
    v->historyBack();
    QCOMPARE(bar->value(), p2);
    QVERIFY(forward->isEnabled());
    v->historyForward();
    QCOMPARE(bar->value(), p3);
    // Clicking a list item records one entry, although the slot runs twice.
    v->slotItemClicked(v->pages()->item(4));
    v->slotItemClicked(v->pages()->item(4));
    QCOMPARE(v->currentShownPage(), 5);
    QVERIFY(!v->action("Next")->isEnabled());
    // One step back must land on page 3 again. Had the double call above recorded two entries,
    // this step would have stayed on page 5.
    v->historyBack();
    QCOMPARE(bar->value(), p3);
    v->pageUp();
    QCOMPARE(v->currentShownPage(), 2);  // page 3 shown after going back, one up
    // Pages run from 1 to 5; requests on either side of that range are ignored, not clamped.
    v->gotoPage(0);
    v->gotoPage(6);
    QCOMPARE(v->currentShownPage(), 2);
    // Any zoom change empties the history.
    v->zoomIn();
    QVERIFY(!back->isEnabled() && !forward->isEnabled());
}

void TestViewersWindow::zoomControls()
{
    PdfViewer *v = open(write("z.pdf", text_pdf({{"1"}, {"2"}})));
    v->scaleDocumentZoom("100%");
    QCOMPARE(v->view()->scaleFactor(), 1.0);
    // A zoom step adds or takes ten percentage points: 100 becomes 110 here, and 125 becomes 115
    // below.
    v->zoomIn();
    QCOMPARE(v->zoomText(), QStringLiteral("110%"));
    QCOMPARE(v->view()->scaleFactor(), 1.1);
    v->scaleDocumentZoom("125%");
    v->zoomOut();
    QCOMPARE(v->zoomText(), QStringLiteral("115%"));
    QCOMPARE(v->view()->scaleFactor(), 1.15);
    // The percent sign is optional. One step up from 395 would be 405 and stops at the upper limit
    // of 400.
    v->scaleDocumentZoom("395");
    v->zoomIn();
    QCOMPARE(v->zoomText(), QStringLiteral("400%"));
    // One step down from 30 would be 20 and stops at the lower limit of 25.
    v->scaleDocumentZoom("30%");
    v->zoomOut();
    QCOMPARE(v->zoomText(), QStringLiteral("25%"));
    // Typed percentages.
    for (const auto &[typed, scale] : {std::pair{"150", 1.5}, std::pair{"0", 1.5}, std::pair{"500", 1.5},
                                       std::pair{"", 1.5}, std::pair{"10", 0.25}}) {
        v->zoomLineEdit()->setText(typed);
        QTest::keyClick(v->zoomLineEdit(), Qt::Key_Return);
        QCOMPARE(v->view()->scaleFactor(), scale);
        QCOMPARE(v->zoomText(), QString(typed));
    }
    // Presets, and Ctrl + wheel on the view.
    v->zoomComboBox()->setCurrentIndex(v->zoomComboBox()->findText("200%"));
    QCOMPARE(v->view()->scaleFactor(), 2.0);
    // Emitting the view's signal stands in for the wheel event and must take the same ten-point
    // step, from 2.0 to 2.1.
    emit v->view()->requestZoomIn();
    QCOMPARE(v->view()->scaleFactor(), 2.1);
}

void TestViewersWindow::fitWidthIsHeldAsFixedScale()
{
    PdfViewer *v = open(write("f.pdf", text_pdf({{"1"}, {"2"}})));
    v->resize(900, 500);
    // Lets the layout apply the new window size, so that the viewport width used below is the
    // final one.
    QCoreApplication::processEvents();
    v->fitWidth();
    // The expected scale is the viewport width less 16 pixels, divided by the page's width in
    // pixels at 100 %. At 96 dpi 612 points are 816 pixels, so a viewport of 828 gives 812 / 816,
    // or 0.995.
    const double fitted = (v->view()->viewport()->width() - 16.0) / (612 * v->view()->physicalDpiX() / 72.0);
    // Rounds down to a whole percentage so the page never ends up wider than the space: 0.995
    // becomes 99. The tiny addend stops floating-point error from turning an exact 99 into 98.
    const int percent = static_cast<int>(fitted * 100 + 1e-6);
    QCOMPARE(v->zoomText(), QString::number(percent) + "%");
    QCOMPARE(v->view()->scaleMode(), DocumentView::ByScaleFactor);
    QCOMPARE(v->view()->scaleFactor(), percent / 100.0);
    // Resizing afterwards must not fit again; the scale stays what fitWidth() computed.
    v->resize(1000, 500);
    QCoreApplication::processEvents();
    QCOMPARE(v->view()->scaleFactor(), percent / 100.0);
    // Fit page fits the height too.
    v->fitPage();
    const QRectF b = v->view()->pageItems().at(0)->boundingRect();
    // Allows 10 pixels of margin in the height and one pixel for rounding.
    QVERIFY(b.height() <= v->view()->viewport()->height() - 10 + 1);
}

void TestViewersWindow::searchFindsEveryMatchAndWraps()
{
    PdfViewer *v = open(write("s.pdf", text_pdf({{"nothing here"}, {"first Gamma line", "second gamma line"},
                                                 {"no match"}, {"last gamma"}})));
    // Lower case on purpose: the first match in the document is spelled "Gamma", so the search has
    // to ignore case.
    v->searchLineEdit()->setText("gamma");
    QStringList found;
    // Four presses for three matches, so the last one has to wrap round. Each result is noted as
    // page@top, which tells two matches on the same page apart.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(v->searchLineEdit(), Qt::Key_Return);
        found << QString("%1@%2").arg(v->currentShownPage()).arg(qRound(v->lastMatchRect().top()));
    }
    // Page 2 twice (top line then the next), page 4, then back to page 2's first.
    QCOMPARE(found.size(), 4);
    QCOMPARE(found[0].section('@', 0, 0), QStringLiteral("2"));
    QCOMPARE(found[1].section('@', 0, 0), QStringLiteral("2"));
    // Tops grow downwards, so the second match must lie below the first.
    QVERIFY(found[1].section('@', 1).toInt() > found[0].section('@', 1).toInt());
    QCOMPARE(found[2].section('@', 0, 0), QStringLiteral("4"));
    QCOMPARE(found[3], found[0]);
    QCOMPARE(v->view()->currentPage(), 2);
    // Page items count from 0, so index 1 is page 2, where the wrapped search has ended.
    PageItem *item = v->view()->pageItems().at(1);
    QCOMPARE(item->searchHighlight().boundingRect(), v->lastMatchRect());
    // A text that does not occur: no message, the view stays, the highlight goes.
    v->searchLineEdit()->setText("absent");
    v->searchDocument();
    QVERIFY(messages.isEmpty());
    // No box, but the status bar says so.
    QCOMPARE(v->statusBar()->currentMessage(), QStringLiteral("\"absent\" was not found in the document."));
    QCOMPARE(v->currentShownPage(), 2);
    QVERIFY(item->searchHighlight().isEmpty());
}

void TestViewersWindow::outlineClickJumps()
{
    HandPdf pdf = text_pdf({{"1"}, {"2"}, {"3"}});
    // Destination pages count from 0, so "Third" leads to page 3. The -1 gives "Empty" no
    // destination.
    pdf.outline = {OutlineEntry{"Third", 2, false, -1, -1, {}}, OutlineEntry{"Empty", -1, false, -1, -1, {}}};
    PdfViewer *v = open(write("o.pdf", pdf));
    v->structure()->model();
    QCOMPARE(v->structure()->model()->rowCount(), 2);
    // The entry without a destination is clicked first, while page 1 is shown, so any unwanted
    // jump would be visible.
    v->ClickedOnStructure(v->structure()->model()->index(1, 0));
    QCOMPARE(v->currentShownPage(), 1);
    v->ClickedOnStructure(v->structure()->model()->index(0, 0));
    QCOMPARE(v->currentShownPage(), 3);
    QCOMPARE(v->view()->currentPage(), 3);
    v->action("Structure")->trigger();
    QCOMPARE(v->dock()->windowTitle(), QStringLiteral("Structure"));
}

void TestViewersWindow::printsThroughDialogAndSurvivesClose()
{
    PdfViewer *v = open(write("pdf_aux.pdf", text_pdf({{"1"}, {"2"}, {"3"}})));
    const QString out = dir->filePath("printed.pdf");
    QString name;
    // Takes the place of the print dialog: it fills in the printer as a user would, and returning
    // true accepts.
    set_print_dialog_hook([&](QPrinter &printer) {
        name = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        printer.setResolution(72);
        printer.setFromTo(2, 3);
        return true;
    });
    v->printPdf();
    // The job is named after the file, without its extension.
    QCOMPARE(name, QStringLiteral("pdf_aux"));
    std::unique_ptr<Poppler::Document> d = Poppler::Document::load(out);
    QVERIFY(d);
    QCOMPARE(d->numPages(), 2);
    QCOMPARE(messages.filter(QStringLiteral("printed to the file")).size(), 1);

    // Every page to a PDF file: the file is the document itself, not pictures of its pages.
    const QString whole = dir->filePath("whole.pdf");
    // No page range is set this time, which makes it a print of the whole document; the comparison
    // below expects identical bytes.
    set_print_dialog_hook([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(whole);
        return true;
    });
    v->printPdf();
    QCOMPARE(test_files::read_all(whole), test_files::read_all(dir->filePath("pdf_aux.pdf")));
    QCOMPARE(messages.filter(QStringLiteral("printed to the file")).size(), 2);
    // No hidden work file named after the target may stay behind once the output is complete.
    // Hidden files must be asked for explicitly, as the name starts with a dot.
    QVERIFY(QDir(dir->path()).entryList({".whole.pdf.*"}, QDir::Files | QDir::Hidden).isEmpty());

    // Closing the window while it prints stops the print and closes it afterwards.
    QPointer<PdfViewer> guard(v);
    set_print_dialog_hook([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        printer.setResolution(72);
        printer.setFromTo(2, 3);
        // A zero timer fires only when events are processed, so the close arrives while printPdf()
        // is running, not before it starts.
        QTimer::singleShot(0, v, [v] { v->close(); });
        return true;
    });
    v->printPdf();
    // When printPdf() returns, the window may already be deleted or merely hidden, so the guard is
    // tested before it is used. The deletion itself is awaited on the next line.
    QVERIFY(!guard || !guard->isVisible());
    QTRY_VERIFY(!guard);
    // The stopped print said so.
    QCOMPARE(messages.filter(QStringLiteral("cancelled")).size(), 1);
}

void TestViewersWindow::toggleFocusKey()
{
    PdfViewer *v = open(write("k.pdf", text_pdf({{"1"}})));
    QSignalSpy focus(v, &PdfViewer::sendFocusToEditor);
    // Shift+Space uses the key of the shortcut given in open() but the wrong modifier, so it must
    // not send the focus away.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_Space, Qt::ShiftModifier);
    QCoreApplication::sendEvent(v, &other);
    QCOMPARE(focus.count(), 0);
    QKeyEvent toggle(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier);
    QCoreApplication::sendEvent(v, &toggle);
    QCOMPARE(focus.count(), 1);
    // An accepted event is not passed on to parent widgets, so the shortcut does nothing else
    // besides.
    QVERIFY(toggle.isAccepted());
}

void TestViewersWindow::sourceJumpThroughSyncTeX()
{
    const QString pdf = write("paper.pdf", text_pdf({{"Hello"}}));
    QFile tex(dir->filePath("paper.tex"));
    QVERIFY(tex.open(QIODevice::WriteOnly));
    tex.write("Hello\n");
    tex.close();
    // One page with one line box of line 7 of paper.tex, 1 inch in and down (4736286 sp).
    QFile sync(dir->filePath("paper.synctex"));
    QVERIFY(sync.open(QIODevice::WriteOnly));
    sync.write("SyncTeX Version:1\n"
               "Input:1:./paper.tex\n"
               "Output:pdf\n"
               "Magnification:1000\n"
               "Unit:1\n"
               "X Offset:0\n"
               "Y Offset:0\n"
               "Content:\n"
               "!10\n"
               "{1\n"
               "[1,7:4736286,9472572:30000000,4000000,0\n"
               "(1,7:4736286,6000000:30000000,655360,0\n"
               "h1,7:4736286,6000000:30000000,655360,0\n"
               ")\n"
               "]\n"
               "}1\n"
               "Postamble:\n"
               "Count:3\n"
               "!20\n"
               "Post scriptum:\n");
    sync.close();
    PdfViewer *v = open(pdf);
    QSignalSpy lines(v, &PdfViewer::openDocAtLine);
    // Page index 0, in points from the top left. At about 65782 sp to a point, the line box runs
    // from x 72 to 528 and from y 81 to 91, so (100, 88) falls inside it.
    v->jumpToEditor(0, QPointF(100, 88));
    QCOMPARE(lines.count(), 1);
    // The record names the source as ./paper.tex, yet the signal must carry its full canonical
    // path.
    QCOMPARE(lines.at(0).at(0).toString(), QFileInfo(tex.fileName()).canonicalFilePath());
    QCOMPARE(lines.at(0).at(1).toInt(), 7);
    QCOMPARE(lines.at(0).at(2).toBool(), false);
    // A PDF without a SyncTeX file: the jump does nothing.
    PdfViewer *w = open(write("plain.pdf", text_pdf({{"x"}})));
    QSignalSpy none(w, &PdfViewer::openDocAtLine);
    w->jumpToEditor(0, QPointF(100, 88));
    QCOMPARE(none.count(), 0);
}

void TestViewersWindow::screenshotShowsTheTemplate()
{
    const QString path = dir->filePath("pdf_aux.pdf");
    QVERIFY(write_exam_template_pdf(path, 2));
    PdfViewer *v = open(path);
    v->resize(1000, 500);
    QVERIFY(QTest::qWaitForWindowExposed(v));
    QTRY_COMPARE(v->size(), QSize(1000, 500));
    v->fitWidth();
    PageItem *first = v->view()->pageItems().at(0);
    // Pages are rendered in the background; this waits until a picture is ready or no rendering is
    // under way.
    QTRY_VERIFY(first->hasPendingImage() || !first->isRendering());
    QImage shot;
    // Painting the page moves its render into the cache; wait for the picture to show.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            shot = v->grab().toImage();
            // Inside the first page, off its frame: the sheet's marks, boxes and texts.
            DocumentView *view = v->view();
            // Goes from scene to viewport coordinates, then trims the page's frame, cuts to the
            // visible part and shifts to window coordinates, because the grabbed picture covers
            // the whole window.
            const QRect page = view->mapFromScene(view->pageSceneRect(0)).boundingRect();
            const QRect area = page.adjusted(4, 4, -4, -4)
                                   .intersected(view->viewport()->rect().adjusted(0, 0, -4, -4))
                                   .translated(view->viewport()->mapTo(v, QPoint(0, 0)));
            int dark = 0;
            // Testing every third pixel in both directions is enough to tell a drawn sheet from a
            // blank one, and cheap enough to repeat until the timeout.
            for (int y = area.top(); y < area.bottom(); y += 3)
                for (int x = area.left(); x < area.right(); x += 3)
                    dark += qGray(shot.pixel(x, y)) < 60;
            return dark > 50;
        }(),
        10000);
    // Files are written only when this variable names a folder; an ordinary run leaves nothing
    // behind.
    const QString out = qEnvironmentVariable("ZORVIK_SCREENSHOT_DIR");
    if (!out.isEmpty()) {
        shot.save(out + "/pdf_viewer.png");
        QFile::copy(path, out + "/pdf_viewer_template.pdf");
    }
}

QTEST_MAIN(TestViewersWindow)
#include "test_viewers_window.moc"
