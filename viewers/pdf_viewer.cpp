/*
 * Builds the preview window, opens a PDF in it, prints it and stores its window settings on close.
 * The constructor makes the dock, the page view and the actions before openFile() loads the
 * document, because loading fills those widgets and switches those actions. Each load first cuts
 * the signal connections that belong to a document and makes them again once the outline, page
 * list and scale are in place, so a failed load leaves them cut. Printing and closing share two
 * flags: a close asked for during a print waits until the print returns.
 */
#include "viewers/pdf_viewer.h"
#include "app/message_box.h"
#include "app/print_dialog.h"
#include "app/screen_fit.h"
#include "app/window_helpers.h"
#include "viewers/sync_scanner.h"
#include "viewers/viewer_dialogs.h"
#include "viewers/viewer_settings.h"
#include "viewers/zoom_steps.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <algorithm>

namespace {
// Falls back from near's screen to the primary one and then to 1024 by 768, so a null widget or a
// session without a screen still yields a size.
QSize available_screen_size(const QWidget *near)
{
    const QScreen *screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

// Beside the page: the pages list, the tool bar's ends and the frame.
constexpr int kViewerChromeWidth = 280;

// Whether a print asks for every page of a document of `pages` pages.
bool prints_every_page(const QPrinter &printer, int pages)
{
    // Ruled out first, since from and to may still be 0 for these ranges and would then read as
    // every page.
    if (printer.printRange() == QPrinter::Selection || printer.printRange() == QPrinter::CurrentPage)
        return false;
    // QPrinter gives 0 for an end that was not set. With 10 pages, 0 to 0 becomes 1 to 10 and
    // counts as the whole document; 1 to 15 is cut to 1 to 10 and counts too; 2 to 10 does not.
    const int first = printer.fromPage() == 0 ? 1 : printer.fromPage();
    const int last = printer.toPage() == 0 ? pages : std::min(printer.toPage(), pages);
    return first == 1 && last == pages;
}

// A whole PDF printed to a PDF file is the document itself: its bytes, with
// their vector pages, into the printer's file (print_with_dialog writes that
// beside the target and renames it only once whole).
int copy_into_printer_file(const QString &source, const QPrinter &printer, int pages)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return kPrintFailed;
    const QByteArray bytes = in.readAll();
    // readAll() has no failure result of its own, so the error state and the byte count are both
    // checked; a short read must not pass as a whole document.
    if (in.error() != QFileDevice::NoError || bytes.size() != in.size())
        return kPrintFailed;
    QFile out(printer.outputFileName());
    // flush() belongs to the test because write() may only fill QFile's buffer, and a full disk
    // would then show up only when the buffer is written out.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush())
        return kPrintFailed;
    return pages;
}

QIcon resource_icon(const QString &name) { return QIcon(QStringLiteral(":/myresources/") + name); }
}  // namespace

// The order of the steps matters. createDock() runs before createActions(), which uses dockToolBar
// and structureDock, and restoreState() runs after both, because Qt matches the stored layout to
// the docks and tool bars that exist at that moment. openFile() comes after all of them, and the
// closing fitWidth() does nothing if the load failed.
PdfViewer::PdfViewer(const QString &file, const QString &externalViewerCommand_, const QString &ghostscriptCommand_,
                     const QString &printOptions_, const QKeySequence &toggleFocusKey_, const QString &language_,
                     qreal startScale, QWidget *parent)
    : QMainWindow(parent)
{
    documentPath = file;
    rememberedScale = startScale;
    // Naming the file as remembered makes the first openFile() treat it as a reopened one, with
    // page 1 and startScale. When the load succeeds, fitWidth() then replaces that scale.
    rememberedFile = file;
    setWindowTitle(tr("Zorvik --- pdf viewer"));
    setWindowIcon(resource_icon(QStringLiteral("IconZorvik.png")));
    apply_background_style(QStringLiteral("PdfViewer"), this);

    const ViewerSettings settings =
        read_viewer_settings(available_screen_size(parent), page_window_size(parent, kViewerChromeWidth));
    resize(settings.size);
    center_child(parent, this);
    fit_window_to_screen(this, parent);
    windowStateBytes = settings.window_state;

    // The command texts and the language are kept for the callers; the viewer
    // starts no outside program.
    externalViewerCommand = externalViewerCommand_;
    ghostscriptCommand = ghostscriptCommand_;
    printOptions = printOptions_;
    toggleFocusKey = toggleFocusKey_;
    language = language_;
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);

    createDock();

    auto *central = new QFrame(this);
    central->setFrameShape(QFrame::StyledPanel);
    central->setFrameShadow(QFrame::Plain);
    central->setLineWidth(0);
    central->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *central_layout = new QHBoxLayout(central);
    central_layout->setSpacing(0);
    central_layout->setContentsMargins(0, 0, 0, 0);
    documentView = new DocumentView(central);
    central_layout->addWidget(documentView);
    setCentralWidget(central);

    createActions();
    setViewControlsEnabled(false);
    restoreState(windowStateBytes, 0);

    openFile(documentPath, externalViewerCommand, ghostscriptCommand);
    fitWidth();
}

// Defined here, where SyncScanner is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
PdfViewer::~PdfViewer() = default;

void PdfViewer::createDock()
{
    structureDock = new QDockWidget(tr("Structure"), this);
    // saveState() and restoreState() know the dock by this name; with another name, a layout
    // stored earlier no longer applies to it.
    structureDock->setObjectName(QStringLiteral("StructureView"));
    structureDock->setAllowedAreas(Qt::AllDockWidgetAreas);
    // Closable alone means that the user can hide the dock but cannot drag it elsewhere or float
    // it.
    structureDock->setFeatures(QDockWidget::DockWidgetClosable);
    addDockWidget(Qt::LeftDockWidgetArea, structureDock);

    auto *frame = new QFrame(structureDock);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    frame->setMinimumWidth(100);
    auto *layout = new QHBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    dockToolBar = new QToolBar(QStringLiteral("StructureToolBar"), frame);
    dockToolBar->setOrientation(Qt::Vertical);
    dockToolBar->setFloatable(false);
    dockToolBar->setMovable(false);
    dockToolBar->setIconSize(QSize(16, 16));
    dockStack = new QStackedWidget(frame);
    pagesList = new QListWidget(dockStack);
    structureTree = new QTreeView(dockStack);
    structureTree->header()->hide();
    structureTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Together with the ResizeToContents mode set in openFile(), this lets the column grow past
    // the view, so that long outline titles scroll sideways instead of being cut.
    structureTree->header()->setStretchLastSection(false);
    structureTree->setIndentation(15);
    dockStack->addWidget(pagesList);
    dockStack->addWidget(structureTree);
    layout->addWidget(dockToolBar);
    layout->addWidget(dockStack);
    structureDock->setWidget(frame);

    pagesAct = dockToolBar->addAction(resource_icon(QStringLiteral("IconPages.png")), tr("Pages"));
    connect(pagesAct, &QAction::triggered, this, &PdfViewer::ShowListPages);
    dockToolBar->addSeparator();
    structureAct = dockToolBar->addAction(resource_icon(QStringLiteral("IconStructure.png")), tr("Structure"));
    connect(structureAct, &QAction::triggered, this, &PdfViewer::ShowStructure);
    // Uses dockStack, pagesList and structureDock, so it can run only after they are made.
    ShowListPages();
}

// Of the actions made here, only Exit gets its slot at once, so the window can be closed from the
// menu without a document. The others wait for connectActions().
void PdfViewer::createActions()
{
    QMenu *file_menu = menuBar()->addMenu(tr("&File"));
    QMenu *edit_menu = menuBar()->addMenu(tr("&Edit"));
    QMenu *view_menu = menuBar()->addMenu(tr("&View"));
    controls = new QToolBar(QStringLiteral("Pdf controls"), this);
    controls->setObjectName(QStringLiteral("Pdf controls"));
    addToolBar(Qt::TopToolBarArea, controls);

    // An empty icon name gives an action with text only, and an empty key sequence leaves the
    // shortcut unset.
    auto make = [this](const QString &text, const QString &icon, const QKeySequence &keys) {
        auto *a = icon.isEmpty() ? new QAction(text, this) : new QAction(resource_icon(icon), text, this);
        if (!keys.isEmpty())
            a->setShortcut(keys);
        return a;
    };
    exitAct = make(tr("Exit"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    file_menu->addAction(exitAct);
    connect(exitAct, &QAction::triggered, this, &QWidget::close);
    findMenuAct = make(tr("Find"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F));
    edit_menu->addAction(findMenuAct);

    previousAct = make(tr("Previous"), QStringLiteral("IconUp.png"), QKeySequence(QKeySequence::MoveToPreviousPage));
    nextAct = make(tr("Next"), QStringLiteral("IconDown.png"), QKeySequence(QKeySequence::MoveToNextPage));
    controls->addAction(previousAct);
    controls->addAction(nextAct);
    controls->addSeparator();
    fitWidthAct = make(tr("Fit Width"), QStringLiteral("IconZoomFitWidth2.png"), QKeySequence());
    fitPageAct = make(tr("Fit Page"), QStringLiteral("IconZoomFitBest.png"), QKeySequence());
    zoomInAct = make(tr("Zoom In"), QStringLiteral("IconZoom-in.png"), QKeySequence(QKeySequence::ZoomIn));
    zoomOutAct = make(tr("Zoom Out"), QStringLiteral("IconZoom-out.png"), QKeySequence(QKeySequence::ZoomOut));
    controls->addAction(fitWidthAct);
    controls->addAction(fitPageAct);
    controls->addAction(zoomInAct);
    controls->addAction(zoomOutAct);
    view_menu->addAction(zoomInAct);
    view_menu->addAction(zoomOutAct);

    zoomCombo = new QComboBox(controls);
    zoomCombo->setEditable(true);
    // NoInsert keeps a typed zoom such as 137% out of the list of presets.
    zoomCombo->setInsertPolicy(QComboBox::NoInsert);
    zoomEdit = zoomCombo->lineEdit();
    // Accepts up to three digits and an optional percent sign, so 999% can still be typed;
    // scaleDocumentZoom() applies the upper limit of 400.
    zoomEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}%?")), zoomEdit));
    zoomPresets = {"25%", "50%", "75%", "100%", "125%", "150%", "200%", "300%", "400%"};
    zoomCombo->addItems(zoomPresets);
    // Done before connectActions() listens to the index, so this choice starts no zoom.
    zoomCombo->setCurrentIndex(zoomPresets.indexOf(QStringLiteral("100%")));
    controls->addWidget(zoomCombo);
    controls->addSeparator();

    continuousAct = make(tr("Continuous"), QString(), QKeySequence());
    continuousAct->setCheckable(true);
    continuousAct->setChecked(true);
    twoPagesAct = make(tr("Two pages"), QString(), QKeySequence());
    twoPagesAct->setCheckable(true);
    rotateLeftAct = make(tr("Rotate left"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Left));
    rotateRightAct = make(tr("Rotate right"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Right));
    presentationAct = make(tr("Presentation..."), QString(), QKeySequence());
    view_menu->addAction(continuousAct);
    view_menu->addAction(twoPagesAct);
    view_menu->addAction(rotateLeftAct);
    view_menu->addAction(rotateRightAct);
    view_menu->addAction(presentationAct);
    view_menu->addSeparator();
    view_menu->addAction(structureDock->toggleViewAction());

    previousPositionAct =
        make(tr("Previous Position"), QStringLiteral("IconPositionBack.png"), QKeySequence(QKeySequence::Back));
    nextPositionAct =
        make(tr("Next Position"), QStringLiteral("IconPositionForward.png"), QKeySequence(QKeySequence::Forward));
    dockToolBar->addAction(previousPositionAct);
    dockToolBar->addAction(nextPositionAct);
    // Both position actions follow the history stacks through these signals, which
    // updateHistory(), historyBack(), historyForward() and clearHistory() emit. These connections
    // are not tied to a document and stay in place across loads.
    connect(this, &PdfViewer::backwardAvailable, previousPositionAct, &QAction::setEnabled);
    connect(this, &PdfViewer::forwardAvailable, nextPositionAct, &QAction::setEnabled);

    searchEdit = new QLineEdit(controls);
    controls->addWidget(searchEdit);
    findAct = make(tr("Find"), QStringLiteral("IconPdffind.png"), QKeySequence());
    controls->addAction(findAct);
    controls->addSeparator();
    auto *spacer = new QWidget(controls);
    // The expanding blank widget pushes Print to the far end of the bar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    controls->addWidget(spacer);
    printAct = make(tr("Print"), QStringLiteral("IconPrint.png"), QKeySequence());
    controls->addAction(printAct);
}

// Looks an action up by a fixed English key, not by its translated text. The key Find menu is the
// menu entry and Find is the tool bar button, since both show the same text. The match is case
// sensitive, and an unknown name gives nullptr.
QAction *PdfViewer::action(const QString &name) const
{
    const QList<QPair<QString, QAction *>> all = {
        {"Exit", exitAct}, {"Find menu", findMenuAct}, {"Previous", previousAct}, {"Next", nextAct},
        {"Fit Width", fitWidthAct}, {"Fit Page", fitPageAct}, {"Zoom In", zoomInAct}, {"Zoom Out", zoomOutAct},
        {"Continuous", continuousAct}, {"Two pages", twoPagesAct}, {"Rotate left", rotateLeftAct},
        {"Rotate right", rotateRightAct}, {"Presentation...", presentationAct},
        {"Previous Position", previousPositionAct}, {"Next Position", nextPositionAct}, {"Find", findAct},
        {"Print", printAct}, {"Pages", pagesAct}, {"Structure", structureAct}};
    for (const auto &a : all)
        if (a.first == name)
            return a.second;
    return nullptr;
}

QString PdfViewer::zoomText() const { return zoomEdit->text(); }

// Print and the menu's Find are not switched here; printPdf() checks for a loaded document itself.
void PdfViewer::setViewControlsEnabled(bool enabled)
{
    searchEdit->setEnabled(enabled);
    findAct->setEnabled(enabled);
    zoomCombo->setEnabled(enabled);
    for (QAction *a : {previousAct, nextAct, fitWidthAct, fitPageAct, zoomInAct, zoomOutAct, continuousAct,
                       twoPagesAct, rotateLeftAct, rotateRightAct, presentationAct})
        a->setEnabled(enabled);
}

// Each handle goes into documentConnections, so that disconnectActions() can cut just these and
// leave Exit, the dock buttons and the history signals alone. Call it only after
// disconnectActions(): connected twice, one click on Next would move two pages.
void PdfViewer::connectActions()
{
    auto &c = documentConnections;
    c << connect(findMenuAct, &QAction::triggered, this, &PdfViewer::enableSearch);
    c << connect(previousAct, &QAction::triggered, this, &PdfViewer::pageUp);
    c << connect(nextAct, &QAction::triggered, this, &PdfViewer::pageDown);
    c << connect(pagesList, &QListWidget::itemActivated, this, &PdfViewer::slotItemClicked);
    c << connect(pagesList, &QListWidget::itemClicked, this, &PdfViewer::slotItemClicked);
    c << connect(structureTree, &QTreeView::clicked, this, &PdfViewer::ClickedOnStructure);
    c << connect(fitWidthAct, &QAction::triggered, this, &PdfViewer::fitWidth);
    c << connect(fitPageAct, &QAction::triggered, this, &PdfViewer::fitPage);
    c << connect(zoomInAct, &QAction::triggered, this, &PdfViewer::zoomIn);
    c << connect(zoomOutAct, &QAction::triggered, this, &PdfViewer::zoomOut);
    c << connect(zoomEdit, &QLineEdit::returnPressed, this, &PdfViewer::userZoom);
    // Choosing a preset zooms at once, while typed text waits for Return and goes through
    // userZoom().
    c << connect(zoomCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                 [this](int i) { scaleDocumentZoom(zoomCombo->itemText(i)); });
    c << connect(searchEdit, &QLineEdit::returnPressed, this, &PdfViewer::searchDocument);
    c << connect(findAct, &QAction::triggered, this, &PdfViewer::searchDocument);
    c << connect(previousPositionAct, &QAction::triggered, this, &PdfViewer::historyBack);
    c << connect(nextPositionAct, &QAction::triggered, this, &PdfViewer::historyForward);
    c << connect(printAct, &QAction::triggered, this, &PdfViewer::printPdf);
    c << connect(documentView, &DocumentView::currentPageChanged, this, &PdfViewer::checkPage);
    c << connect(documentView, &DocumentView::gotoDest, this, &PdfViewer::jumpToDest);
    c << connect(documentView, &DocumentView::syncpage, this, &PdfViewer::jumpToEditor);
    c << connect(documentView, &DocumentView::requestZoomIn, this, &PdfViewer::zoomIn);
    c << connect(documentView, &DocumentView::requestZoomOut, this, &PdfViewer::zoomOut);
    c << connect(documentView, &DocumentView::continousModeChanged, this,
                 &PdfViewer::on_currentTab_continuousModeChanged);
    c << connect(documentView, &DocumentView::twoPagesModeChanged, this,
                 &PdfViewer::on_currentTab_twoPagesModeChanged);
    c << connect(documentView, &DocumentView::doHScroll, this, &PdfViewer::setHpos);
    c << connect(continuousAct, &QAction::triggered, this, &PdfViewer::on_continuousMode_triggered);
    c << connect(twoPagesAct, &QAction::triggered, this, &PdfViewer::on_twoPagesMode_triggered);
    c << connect(rotateLeftAct, &QAction::triggered, this, &PdfViewer::on_rotateLeft_triggered);
    c << connect(rotateRightAct, &QAction::triggered, this, &PdfViewer::on_rotateRight_triggered);
    c << connect(presentationAct, &QAction::triggered, this, &PdfViewer::on_presentation_triggered);
}

// Some handles may already be dead, because openFile(), goToPlace() and searchDocument() break a
// connection and append its replacement. disconnect() on a dead handle just returns false.
void PdfViewer::disconnectActions()
{
    for (const QMetaObject::Connection &c : documentConnections)
        disconnect(c);
    documentConnections.clear();
}

// Loads fn into the view and rebuilds what depends on it: outline, page list, sync data, history
// and connections. The file opened last comes back at its remembered page and scale, another one
// at page 1 fitted to the width. The two command texts are only stored.
void PdfViewer::openFile(const QString &fn, const QString &ec, const QString &pc)
{
    disconnectActions();
    show();
    // Clears the minimized bit alone, so a window that was maximized before comes back maximized.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    QApplication::setActiveWindow(this);
    activateWindow();

    highlightPath = QPainterPath();
    zoomScale = 1.0;
    documentPath = fn;
    externalViewerCommand = ec;
    ghostscriptCommand = pc;
    // The connections are already cut, so a page change reported by the view during the load
    // cannot reach checkPage() and overwrite rememberedPage.
    const int noted_page = rememberedPage;
    const qreal noted_scale = rememberedScale;
    syncScanner.reset();

    if (!documentView->open(fn)) {
        show_warning(this, tr("File not found"));
        // This flag is what keeps the other methods away from popplerDocument after a failed load.
        // rememberedFile is left as it was, so opening that earlier file again still returns to
        // its page.
        documentLoaded = false;
        setViewControlsEnabled(false);
        disconnectActions();
        structureTree->setModel(nullptr);
        pagesList->clear();
        documentView->clearView();
        return;
    }
    pagesList->clear();
    // Borrowed from the view: this class does not delete it, and fetches it again after each
    // successful open.
    popplerDocument = documentView->document();
    popplerDocument->setRenderHint(Poppler::Document::Antialiasing, true);
    popplerDocument->setRenderHint(Poppler::Document::TextAntialiasing, true);
    searchMatchRect = QRectF();
    // The old match belongs to the former document; without this reset a search for the same text
    // could go on from its coordinates.
    searchMatchPage = -1;

    setViewControlsEnabled(true);
    previousAct->setEnabled(false);
    // Carries the mode last reported by the view over to the new document. With the connections
    // still cut, the view's mode signal does not come back here.
    continuousAct->setChecked(continuousPreferred);
    documentView->setContinuousMode(continuousPreferred);
    documentView->show();
    structureTree->setModel(documentView->outlineModel());
    // The resize mode can be set only for an existing section, and the header has none when the
    // model is null or without columns.
    if (structureTree->header()->count() > 0)
        structureTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    // Kept only when valid, so jumpToEditor() needs no test beyond the null pointer.
    auto scanner = std::make_unique<SyncScanner>(fn);
    if (scanner->isValid())
        syncScanner = std::move(scanner);

    const int pages = popplerDocument->numPages();
    // The page range is checked because the file may have changed since. If page 8 of 10 was shown
    // and the file now has 5 pages, it opens like a new one, at page 1.
    if (fn == rememberedFile && noted_page >= 1 && noted_page <= pages) {
        shownPage = noted_page;
        zoomScale = noted_scale;
        // A remembered scale outside the zoom limits is not reused; the view fits the width and
        // reports the scale that results.
        if (zoomScale < zoom_steps::min_scale || zoomScale > zoom_steps::max_scale) {
            documentView->setScaleMode(DocumentView::FitToWidth);
            zoomScale = documentView->firstPageScale();
            zoomEdit->setText(zoom_steps::scale_text(zoomScale));
        } else {
            zoomEdit->setText(zoom_steps::scale_text(noted_scale));
            documentView->setScaleFactor(noted_scale);
        }
    } else {
        shownPage = 1;
        rememberedPage = 1;
        documentView->setScaleMode(DocumentView::FitToWidth);
        zoomScale = documentView->firstPageScale();
        zoomEdit->setText(zoom_steps::scale_text(zoomScale));
    }
    // slotItemClicked() reads the number after the last space, and updateCurrentPage() compares
    // the whole text, so a change of this format must be made in all three places.
    for (int i = 1; i <= pages; ++i)
        pagesList->addItem(tr("Page") + QLatin1Char(' ') + QString::number(i));

    // Must come before gotoPage() below, which returns at once while no document is loaded.
    documentLoaded = true;
    rememberedFile = fn;
    setWindowTitle(tr("Zorvik --- pdf viewer: ") + QFileInfo(fn).fileName());
    clearHistory();
    if (pagesListShown)
        ShowListPages();
    else
        ShowStructure();
    // All three fields start out equal, so none of them still holds a scale of the former
    // document.
    rememberedScale = scaleBeforeZoom = zoomScale;
    connectActions();
    gotoPage(shownPage);

    disconnect(documentView, &DocumentView::doHScroll, this, &PdfViewer::setHpos);
    // Half a second later jumptoHpos() applies the horizontal position noted by then. The timer is
    // bound to this window and does not fire once the window is deleted.
    if (documentView->horizontalScrollBar()->isVisible())
        QTimer::singleShot(500, this, &PdfViewer::jumptoHpos);
    documentConnections << connect(documentView, &DocumentView::doHScroll, this, &PdfViewer::setHpos);
    emit sendFocusToEditor();
}

// Stores the layout and accepts the close, unless a print is running. In that case it cancels the
// progress dialog, refuses the event and leaves it to printPdf() to call close() again.
void PdfViewer::closeEvent(QCloseEvent *event)
{
    if (printing) {
        // The print loop still runs on this window: stop it, and close once it returns.
        closeWhenPrinted = true;
        if (auto *progress = documentView->findChild<QProgressDialog *>())
            progress->cancel();
        event->ignore();
        return;
    }
    ViewerSettings s;
    s.window_state = saveState(0);
    // geometry() leaves out the window frame, which is also the size that resize() takes in the
    // constructor.
    s.size = geometry().size();
    s.position = pos();
    write_viewer_settings(s);
    event->accept();
}

void PdfViewer::keyPressEvent(QKeyEvent *event)
{
    // Drops modifiers such as the keypad bit, which would otherwise keep the pressed key from
    // matching toggleFocusKey exactly.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence keys(QKeyCombination(mods, Qt::Key(event->key())));
    if (keys.matches(toggleFocusKey) == QKeySequence::ExactMatch) {
        emit sendFocusToEditor();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Does nothing without a document, during another print or when the file is gone from disk. The
// callback given to print_with_dialog() either copies the file or lets the view draw the pages,
// and returns the number of pages or one of the kPrint codes.
void PdfViewer::printPdf()
{
    if (!documentLoaded || printing || !QFileInfo::exists(documentPath))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(documentPath).completeBaseName());
    const int pages = popplerDocument->numPages();
    print_with_dialog(this, printer, pages, [this, pages](QPrinter &p) {
        // Only a complete print to a PDF file is copied. For pages 2 to 5, or for a real printer,
        // the view has to draw.
        if (p.outputFormat() == QPrinter::PdfFormat && prints_every_page(p, pages))
            return copy_into_printer_file(documentPath, p, pages);
        // Set just around the view's print, the stretch in which closeEvent() must not let the
        // window go.
        printing = true;
        const bool printed = documentView->print(&p);
        printing = false;
        if (!printed)
            return documentView->lastPrintCancelled() ? kPrintCancelled : kPrintFailed;
        return documentView->lastPrintedPages();
    });
    // Runs after printing is false again, since closeEvent() would otherwise refuse this close
    // too. The flag is cleared first, so that one request leads to one close.
    if (closeWhenPrinted) {
        closeWhenPrinted = false;
        close();
    }
}

// Takes a page counted from 0, while sourceAt() wants it counted from 1: page 4 is looked up as 5.
// Nothing is emitted when there is no sync data or no source for the spot.
void PdfViewer::jumpToEditor(int page, const QPointF &pos)
{
    if (!syncScanner)
        return;
    QString file;
    int line = 0;
    if (syncScanner->sourceAt(page + 1, pos.x(), pos.y(), file, line))
        emit openDocAtLine(file, line, false);
}

// The constructor already loads and shows the file, so a viewer is returned even when the load
// failed; isDocumentLoaded() tells which. The pointer is good only until the window closes or its
// owner is deleted.
PdfViewer *open_pdf_preview(const QString &file, QWidget *owner)
{
    auto *viewer = new PdfViewer(file, QStringLiteral("Tools/Pdf"), QStringLiteral("Tools/Ghostscript"),
                                 QStringLiteral("Tools/LP"), QKeySequence(QStringLiteral("CTRL+SPACE")),
                                 QStringLiteral("es"), 1.0, owner);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->raise();
    viewer->show();
    return viewer;
}
