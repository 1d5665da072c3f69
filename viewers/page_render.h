#pragma once
// Rendering on Qt's global thread pool under the document lock, shared by the
// page items and the presentation view.
#include <QFuture>
#include <QImage>
#include <QMutex>
#include <QRect>
#include <functional>
#include <poppler-qt6.h>

// Renders page (or, when rect is valid, the pixel rectangle of it) holding mutex
// (when not null) for the call only.
QImage render_locked(QMutex *mutex, const Poppler::Page *page, double xres, double yres,
                     Poppler::Page::Rotation rotation, const QRect &rect = QRect());

// A render job: holds mutex for its whole run; when skip_if_cancelled, it checks
// the future's cancellation before and after rendering and then delivers nothing.
// render() runs on the worker thread; deliver() receives the image there too.
QFuture<void> start_render_job(QMutex *mutex, bool skip_if_cancelled, std::function<QImage()> render,
                               std::function<void(const QImage &)> deliver);
