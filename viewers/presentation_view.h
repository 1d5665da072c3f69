#pragma once
// The pages of the open document one at a time, full screen on black, turned
// by keys and by the page's internal links.
#include <QFutureWatcher>
#include <QImage>
#include <QMutex>
#include <QTransform>
#include <QWidget>
#include <memory>
#include <poppler-qt6.h>
#include <vector>

class PresentationView : public QWidget {
    Q_OBJECT
public:
    PresentationView(QMutex *mutex, Poppler::Document *document);
    ~PresentationView() override;

    int currentPage() const { return current_page_; }
    int returnPage() const { return return_page_; }
    QRectF pageRect() const { return page_rect_; }
    QImage image() const { return image_; }
    bool isRendering() const { return watcher_->isRunning(); }
    // Finishes the running render, if any (before the document goes away).
    void waitForRender();

public slots:
    void previousPage();
    void nextPage();
    void firstPage();
    void lastPage();
    void jumpToPage(int page, bool returnTo);
    void jumpToPage(int page) { jumpToPage(page, true); }
    void startRender();
    void cancelRender();

signals:
    void imageReady(QImage image);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

protected slots:
    void on_render_finished();
    void on_imageReady(QImage image);

private:
    void layoutPage();

    QMutex *mutex_ = nullptr;
    Poppler::Document *document_ = nullptr;
    int number_of_pages_ = -1;
    int current_page_ = -1;
    int return_page_ = -1;
    std::vector<std::unique_ptr<Poppler::Link>> links_;
    qreal scale_ = 1.0;
    QTransform link_transform_;
    QRectF page_rect_;
    QImage image_;
    QFutureWatcher<void> *watcher_ = nullptr;
    bool render_failed_ = false;
};
