/*
 * Turns Poppler pages into images under an optional mutex, either at once in the caller's thread
 * or as a job on Qt's global pool. A null mutex means running unlocked. The job renders and
 * delivers on its worker thread, and its future finishes only after the lock is released.
 */
#include "viewers/page_render.h"
#include <QPromise>
#include <QRunnable>
#include <QThreadPool>
#include <memory>

QImage render_locked(QMutex *mutex, const Poppler::Page *page, double xres, double yres,
                     Poppler::Page::Rotation rotation, const QRect &rect)
{
    if (!page)
        return QImage();
    std::unique_ptr<QMutexLocker<QMutex>> lock;
    if (mutex)
        lock = std::make_unique<QMutexLocker<QMutex>>(mutex);
    // A QRect is valid only when its width and height are at least 1. The default QRect() is not,
    // so it renders the whole page through Poppler's -1 values.
    if (rect.isValid())
        return page->renderToImage(xres, yres, rect.x(), rect.y(), rect.width(), rect.height(), rotation);
    return page->renderToImage(xres, yres, -1, -1, -1, -1, rotation);
}

namespace {
class RenderJob : public QRunnable {
public:
    RenderJob(QMutex *mutex, bool skip, std::function<QImage()> render, std::function<void(const QImage &)> deliver)
        : mutex_(mutex), skip_(skip), render_(std::move(render)), deliver_(std::move(deliver))
    {
        promise_.start();
    }
    QFuture<void> future() { return promise_.future(); }
    void run() override
    {
        {
            std::unique_ptr<QMutexLocker<QMutex>> lock;
            if (mutex_)
                lock = std::make_unique<QMutexLocker<QMutex>>(mutex_);
            if (!(skip_ && promise_.isCanceled())) {
                const QImage image = render_();
                if (!(skip_ && promise_.isCanceled()))
                    deliver_(image);
            }
        }
        promise_.finish();
    }

private:
    QMutex *mutex_;
    bool skip_;
    std::function<QImage()> render_;
    std::function<void(const QImage &)> deliver_;
    QPromise<void> promise_;
};
}  // namespace

QFuture<void> start_render_job(QMutex *mutex, bool skip_if_cancelled, std::function<QImage()> render,
                               std::function<void(const QImage &)> deliver)
{
    auto *job = new RenderJob(mutex, skip_if_cancelled, std::move(render), std::move(deliver));
    // Taken before start(): the pool deletes the job after run(), perhaps before start() even
    // returns.
    QFuture<void> f = job->future();
    QThreadPool::globalInstance()->start(job);
    return f;
}
