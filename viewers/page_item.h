/*
 * Declares the graphics item that shows a page and reports clicks on it as signals. Images travel
 * from a render job through imageReady into either the pending slot or the cache, and paint()
 * picks them up there. Three coordinate systems meet here: page points for highlights, fractions
 * of the page for links, and item coordinates for mouse positions and bands. The two transforms
 * lead from the first two to the third.
 */
#pragma once
// One page of an open PDF document as an item of the document view's scene.
// It renders on Qt's global thread pool, under the document lock, into the
// shared page-image cache.
#include <QFutureWatcher>
#include <QGraphicsObject>
#include <QImage>
#include <QMutex>
#include <QPainterPath>
#include <QTimer>
#include <QTransform>
#include <memory>
#include <poppler-qt6.h>
#include <vector>

class PageItem : public QGraphicsObject {
    Q_OBJECT
public:
    // Takes ownership of page, which may be null. The mutex is borrowed and must outlive the item,
    // because its render jobs and text lookups use it.
    PageItem(QMutex *mutex, Poppler::Page *page, int index, QGraphicsItem *parent = nullptr);
    ~PageItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    int index() const { return index_; }
    void setResolution(int dpiX, int dpiY);
    void setScaleFactor(qreal factor);
    void setPageRotation(Poppler::Page::Rotation rotation);
    QSizeF pageSize() const { return size_; }
    qreal scaleFactor() const { return scale_; }
    Poppler::Page::Rotation pageRotation() const { return rotation_; }
    QTransform pageTransform() const { return page_transform_; }
    QTransform linkTransform() const { return link_transform_; }

    void setHighlight(const QPainterPath &path);
    void setSearchHighlight(const QPainterPath &path);
    void clearAllHighlights();
    QPainterPath highlight() const { return highlight_; }
    QPainterPath searchHighlight() const { return search_highlight_; }
    bool isRendering() const { return watcher_->isRunning(); }
    bool hasPendingImage() const { return !pending_image_.isNull(); }
    // Copy text and Copy image of the copy menu, for a band in item coordinates.
    QString textInBand(const QRectF &band) const;
    QImage imageInBand(const QRectF &band) const;

public slots:
    void refresh();
    void clearHighlight();
    void startRender(bool prefetch);
    void startRender() { startRender(false); }
    void cancelRender();

signals:
    void imageReady(QImage image, bool prefetch);
    // left and top are fractions of the page, 0 where the destination leaves them unset.
    void linkClicked(int page, qreal left, qreal top);
    void linkClicked(QString url);
    void wantNumWords();
    void wantPngExport(int index);
    void syncpage(int index, const QPointF &pos);
    void wantNumPageWords(int index);
    void wantOpenLocation();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

protected slots:
    void on_render_finished();
    void on_imageReady(QImage image, bool prefetch);

private slots:
    void jumpToSourceFromPdf();
    void requestNumWords();
    void requestPngExport();
    void requestPageWords();
    void requestOpenLocation();

private:
    void rebuildGeometry();
    const Poppler::Link *linkAt(const QPointF &pos) const;
    void showCopyMenu(const QPoint &screen_pos);

    QMutex *mutex_ = nullptr;
    std::unique_ptr<Poppler::Page> page_;
    int index_ = -1;
    QSizeF size_;
    // Holds just Goto links within the document and Browse links; linkAt() hands out pointers that
    // this list owns.
    std::vector<std::unique_ptr<Poppler::Link>> links_;
    // In item coordinates; null means that no Shift drag is in progress.
    QRectF rubber_band_;
    int dpi_x_ = 72;
    int dpi_y_ = 72;
    qreal scale_ = 1.0;
    Poppler::Page::Rotation rotation_ = Poppler::Page::Rotate0;
    QTransform page_transform_;
    QTransform link_transform_;
    QRectF bounding_rect_;
    // A finished image waiting for the next paint, which moves it to the cache.
    QImage pending_image_;
    // Keeps paint() from asking again for a page that gave a null image, until refresh() resets
    // it.
    bool render_failed_ = false;
    QFutureWatcher<void> *watcher_ = nullptr;
    // In page points, like search_highlight_. This one goes out by itself two seconds after it was
    // set; the other stays until it is replaced or cleared.
    QPainterPath highlight_;
    QPainterPath search_highlight_;
    QTimer highlight_timer_;
};
