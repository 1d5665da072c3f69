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

// Width and height with their defaults (half the primary screen's width, its
// height less 150), each capped (1000, 500); the stored layout.
ViewerSettings read_viewer_settings(const QSize &primary_screen);
void write_viewer_settings(const ViewerSettings &settings);
