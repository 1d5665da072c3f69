/*
 * Declares the preview window and the state that its loading, navigation, zoom and search code
 * share. openFile() sets popplerDocument and documentLoaded, and the slots that use the document
 * check that flag first. User actions change the DocumentView, whose signals come back to slots
 * here and keep fields and buttons in step with it. Pages are counted from 1 in shownPage and
 * gotoPage(), but from 0 in searchMatchPage and jumpToEditor().
 */
#pragma once
// The preview window of every PDF the program draws: the page view, a dock
// with the pages list or the outline, a tool bar and three menus.
#include "viewers/document_view.h"
#include <QKeySequence>
#include <QMainWindow>
#include <QPainterPath>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QDockWidget;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QToolBar;
class QTreeView;
class SyncScanner;

class PdfViewer : public QMainWindow {
    Q_OBJECT
public:
    PdfViewer(const QString &file, const QString &externalViewerCommand, const QString &ghostscriptCommand,
              const QString &printOptions, const QKeySequence &toggleFocusKey, const QString &language,
              qreal startScale, QWidget *parent = nullptr);
    ~PdfViewer() override;

    // Read by the openers' tests and by the navigation code.
    DocumentView *view() const { return documentView; }
    bool isDocumentLoaded() const { return documentLoaded; }
    int currentShownPage() const { return shownPage; }
    qreal currentZoomScale() const { return zoomScale; }
    QString zoomText() const;
    QLineEdit *zoomLineEdit() const { return zoomEdit; }
    QComboBox *zoomComboBox() const { return zoomCombo; }
    QLineEdit *searchLineEdit() const { return searchEdit; }
    QListWidget *pages() const { return pagesList; }
    QTreeView *structure() const { return structureTree; }
    QDockWidget *dock() const { return structureDock; }
    QAction *action(const QString &name) const;
    QRectF lastMatchRect() const { return searchMatchRect; }
    QPainterPath lastHighlight() const { return highlightPath; }
    bool isPrinting() const { return printing; }

public slots:
    void openFile(const QString &fn, const QString &ec, const QString &pc);
    void printPdf();
    void jumpToEditor(int page, const QPointF &pos);

    // Navigation, history, zoom, modes and search.
    void updateCurrentPage();
    void checkPage(int value);
    void gotoPage(int page);
    void jumpToDest(int page, qreal left, qreal top);
    void pageUp();
    void pageDown();
    void slotItemClicked(QListWidgetItem *item);
    void ClickedOnStructure(const QModelIndex &index);
    void ShowListPages();
    void ShowStructure();
    void updateHistory(int pos);
    void historyBack();
    void historyForward();
    void clearHistory();
    void setHpos(int pos);
    void jumptoHpos();
    void zoomIn();
    void zoomOut();
    void userZoom();
    void scaleDocumentZoom(const QString &zoom);
    void fitWidth();
    void fitPage();
    void on_continuousMode_triggered(bool checked);
    void on_twoPagesMode_triggered(bool checked);
    void on_rotateLeft_triggered();
    void on_rotateRight_triggered();
    void on_presentation_triggered();
    void on_currentTab_continuousModeChanged(bool continuousMode);
    void on_currentTab_twoPagesModeChanged(bool twoPagesMode);
    void enableSearch();
    void searchDocument();
    void searchForwards(const QString &text);

signals:
    // Sent by jumpToEditor() with the source place behind a spot in the PDF; mark is passed as
    // false there.
    void openDocAtLine(QString file, int line, bool mark);
    // Sent after a successful open and when toggleFocusKey is pressed in this window.
    void sendFocusToEditor();
    void backwardAvailable(bool available);
    void forwardAvailable(bool available);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createDock();
    void createActions();
    void connectActions();
    void disconnectActions();
    void setViewControlsEnabled(bool enabled);
    void fitWith(DocumentView::ScaleMode mode);
    void goToPlace(int page, qreal left, qreal top);

    QString documentPath;
    QKeySequence toggleFocusKey;
    QByteArray windowStateBytes;
    DocumentView *documentView = nullptr;
    // Borrowed from documentView; use it only while documentLoaded is true.
    Poppler::Document *popplerDocument = nullptr;
    QString externalViewerCommand, ghostscriptCommand, printOptions, language;
    int shownPage = 1;
    qreal zoomScale = 1.0;
    // The scale that openFile() restores when the same file is opened again.
    qreal rememberedScale = 1.0;
    qreal scaleBeforeZoom = 1.0;
    bool documentLoaded = false;
    // The last file that opened, or at first the constructor's file. rememberedPage and
    // rememberedScale are reused for this file only.
    QString rememberedFile;
    int rememberedPage = 1;
    // Null when the open PDF has no valid sync data, which turns jumpToEditor() into a no-op.
    std::unique_ptr<SyncScanner> syncScanner;
    QStringList zoomPresets;
    // Null when there is no match. With searchMatchPage and searchedText it decides whether a
    // search goes on from the last match or starts afresh.
    QRectF searchMatchRect;
    // Left, top, right and bottom of the last match. Poppler reads them as the starting point for
    // the next result and writes the new match into them, so they must last between searches.
    qreal searchPosition[4] = {0, 0, 0, 0};
    // Counted from 0, unlike shownPage; -1 means that there is no match.
    int searchMatchPage = -1;
    QString searchedText;
    QPainterPath highlightPath;
    // Values of the vertical scroll bar, not page numbers. The last entry of backStack stands for
    // the current place, so going back needs at least two.
    std::vector<int> backStack, forwardStack;
    bool pagesListShown = true;
    // Noted by setHpos() while the view scrolls and applied by jumptoHpos().
    int horizontalPosition = 0;
    bool continuousPreferred = true;
    // True only while the view prints; it blocks a second print and makes closeEvent() put off the
    // close.
    bool printing = false;
    bool closeWhenPrinted = false;
    // Connections that last for one loaded document. One that is broken and made again in between
    // must be appended here, or the next disconnectActions() would miss it.
    QList<QMetaObject::Connection> documentConnections;

    QDockWidget *structureDock = nullptr;
    QToolBar *dockToolBar = nullptr;
    QStackedWidget *dockStack = nullptr;
    QListWidget *pagesList = nullptr;
    QTreeView *structureTree = nullptr;
    QToolBar *controls = nullptr;
    QComboBox *zoomCombo = nullptr;
    QLineEdit *zoomEdit = nullptr;
    QLineEdit *searchEdit = nullptr;
    QAction *exitAct = nullptr, *findMenuAct = nullptr, *previousAct = nullptr, *nextAct = nullptr;
    QAction *fitWidthAct = nullptr, *fitPageAct = nullptr, *zoomInAct = nullptr, *zoomOutAct = nullptr;
    QAction *continuousAct = nullptr, *twoPagesAct = nullptr, *rotateLeftAct = nullptr, *rotateRightAct = nullptr;
    QAction *presentationAct = nullptr, *previousPositionAct = nullptr, *nextPositionAct = nullptr;
    QAction *findAct = nullptr, *printAct = nullptr, *pagesAct = nullptr, *structureAct = nullptr;
};

// The viewer on a preview file the program just wrote, as a window of the
// owner's own that is deleted on close.
PdfViewer *open_pdf_preview(const QString &file, QWidget *owner);
