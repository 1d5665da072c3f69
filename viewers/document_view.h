/*
 * Declares the graphics view that owns one Poppler document and shows its pages as PageItem
 * objects in a scene. open() loads a document and hands it to takeDocument(), which drops the old
 * items and presentations before it builds new items; layoutPages() and placeView() follow. Page
 * items and presentations get a pointer to lock_, and text reading, export and printing hold that
 * mutex around their page calls. The current page counts from 1, while positions in page_items_
 * count from 0, so code that goes from one to the other must convert.
 */
#pragma once
// The page area of the PDF preview window: one page item per page of one
// document, laid out in one column or in pairs, continuous or page by page,
// scaled by a factor or fitted, in quarter turns.
#include "viewers/page_layout.h"
#include <QGraphicsView>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPainterPath>
#include <QPointer>
#include <QStandardItemModel>
#include <memory>
#include <poppler-qt6.h>

class PageItem;
class PresentationView;
class QPrinter;

class DocumentView : public QGraphicsView {
    Q_OBJECT
public:
    // The values come from page_layout's constants, so a mode has the same number on both sides.
    enum ScaleMode { ByScaleFactor = page_layout::ByScaleFactor, FitToWidth = page_layout::FitToWidth,
                     FitToPage = page_layout::FitToPage };
    Q_ENUM(ScaleMode)

    explicit DocumentView(QWidget *parent = nullptr);
    ~DocumentView() override;

    void setContinuousMode(bool on);
    void setTwoPagesMode(bool on);
    void setScaleMode(ScaleMode mode);
    void setScaleFactor(qreal factor);
    void setRotation(Poppler::Page::Rotation rotation);

    bool continuousMode() const { return continuous_; }
    bool twoPagesMode() const { return two_pages_; }
    ScaleMode scaleMode() const { return scale_mode_; }
    qreal scaleFactor() const { return scale_factor_; }
    Poppler::Page::Rotation rotation() const { return rotation_; }
    qreal firstPageScale() const;
    // Still owned by the view: a successful open() destroys the document it replaces, so a pointer
    // kept across that call dangles.
    Poppler::Document *document() const { return document_.get(); }
    QStandardItemModel *outlineModel() const { return outline_model_; }
    // Code outside the view that works on the document's pages has to hold this too, or it can run
    // alongside a page item or a presentation.
    QMutex *documentLock() { return &lock_; }
    QString filePath() const { return file_path_; }
    int numberOfPages() const { return number_of_pages_; }
    int currentPage() const { return current_page_; }
    int returnPage() const { return return_page_; }
    const QList<PageItem *> &pageItems() const { return page_items_; }
    QRectF pageSceneRect(int index) const;
    void currentOffsets(qreal &left, qreal &top) const;
    QList<PresentationView *> presentations() const;
    void clearView();

    // Search results shown by the window.
    void showPageRect(int pageIndex, const QRectF &rect);
    void setPageSearchHighlight(int pageIndex, const QPainterPath &path);
    void setPageHighlight(int pageIndex, const QPainterPath &path);
    void clearPageHighlights(int pageIndex);

public slots:
    void show();
    bool open(const QString &filePath);
    void jumpToPage(int page, qreal changeLeft = 0.0, qreal changeTop = 0.0, bool returnTo = true);
    void nextPage();
    void previousPage();
    void rotateLeft();
    void rotateRight();
    bool print(QPrinter *printer);
    // What the last print did: the pages it printed, and whether it was cancelled.
    int lastPrintedPages() const { return last_printed_pages_; }
    // print() returns false for a failure as well as for a cancelled job; this tells the two
    // apart.
    bool lastPrintCancelled() const { return last_print_cancelled_; }
    void presentation();
    void countWords();
    // The page counts from 0 here and in pngExport(), but from 1 in jumpToPage().
    void countPageWords(int page);
    void pngExport(int page);
    void openFileBrowser();
    void on_syncpage(int index, const QPointF &pagePos);
    void on_pages_linkClicked(int page, qreal left, qreal top);
    void on_pages_linkClicked(const QString &url);
    void on_verticalScrollBar_valueChanged(int value);
    void on_horizontalScrollBar_valueChanged(int value);

signals:
    void filePathChanged(QString filePath);
    void numberOfPagesChanged(int numberOfPages);
    void currentPageChanged(int currentPage);
    void continousModeChanged(bool continousMode);
    void twoPagesModeChanged(bool twoPagesMode);
    void scaleModeChanged(DocumentView::ScaleMode scaleMode);
    void scaleFactorChanged(qreal scaleFactor);
    void rotationChanged(Poppler::Page::Rotation rotation);
    void doHScroll(int value);
    void gotoDest(int page, qreal left, qreal top);
    void syncpage(int page, QPointF position);
    void requestZoomIn();
    void requestZoomOut();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPages();
    void placeView(qreal changeLeft, qreal changeTop);
    void relayoutKeepingPlace();
    QString pageText(int index);
    void connectScrollBars();
    void disconnectScrollBars();
    void takeDocument(std::unique_ptr<Poppler::Document> document);
    void deletePageItems();
    void closePresentations();
    void createPageItems();
    void buildOutline();
    // Tests against the items and not number_of_pages_, so before the first open() the empty list
    // refuses every index.
    bool validIndex(int pageIndex) const { return pageIndex >= 0 && pageIndex < page_items_.size(); }
    int lastPage() const { return page_layout::last_current_page(number_of_pages_, two_pages_); }
    QString existingFileFolder() const;

    QMutex lock_;
    std::unique_ptr<Poppler::Document> document_;
    QString file_path_;
    int number_of_pages_ = -1;
    int last_printed_pages_ = 0;
    bool last_print_cancelled_ = false;
    // Starts at -1; open() sets it to 1, the first page.
    int current_page_ = -1;
    int return_page_ = -1;
    qreal return_left_ = 0;
    qreal return_top_ = 0;
    bool continuous_ = false;
    bool two_pages_ = false;
    ScaleMode scale_mode_ = ByScaleFactor;
    // Relative to the screen's physical resolution: at 1.5 and 96 dpi, a page 600 points wide is
    // exported 600 * 1.5 * 96 / 72 = 1200 pixels wide.
    qreal scale_factor_ = 1.0;
    Poppler::Page::Rotation rotation_ = Poppler::Page::Rotate0;
    QGraphicsScene *scene_ = nullptr;
    QList<PageItem *> page_items_;
    QMap<qreal, int> page_tops_;
    QStandardItemModel *outline_model_ = nullptr;
    // A presentation is deleted when it closes, which turns its entry null, so check an entry
    // before using it.
    QList<QPointer<PresentationView>> presentations_;
};
