#pragma once
// The preview window's settings file: user-scope INI, application
// "quiltrakpdfview", group "pdfviewer".
#include <QByteArray>
#include <QPoint>
#include <QSize>

struct ViewerSettings {
    QSize size;
    QPoint position;
    QByteArray window_state;
};

// Width and height, `fallback` when none is stored, each at most the
// screen's `available` size; the stored layout.
ViewerSettings read_viewer_settings(const QSize &available, const QSize &fallback);
void write_viewer_settings(const ViewerSettings &settings);
