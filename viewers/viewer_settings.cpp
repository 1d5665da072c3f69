/*
 * Loads and stores the window's size, position and layout bytes in an INI file. Reader and writer
 * must agree on format, scope, names, group and keys, or saved values are not found again.
 */
#include "viewers/viewer_settings.h"
#include <QSettings>
#include <algorithm>

namespace {
const char *const organisation = "Zorvik";
const char *const application = "quiltrakpdfview";
}  // namespace

ViewerSettings read_viewer_settings(const QSize &available, const QSize &fallback)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, organisation, application);
    s.beginGroup("pdfviewer");
    ViewerSettings v;
    // Each dimension falls back separately when its key is absent. A stored width of 3000 on a
    // 1920 wide screen is cut to 1920, while the position below is taken as stored.
    const int w = s.value("Geometries/MainwindowWidth", fallback.width()).toInt();
    const int h = s.value("Geometries/MainwindowHeight", fallback.height()).toInt();
    // The window may be as large as the screen: a page needs the height.
    v.size = QSize(std::min(w, available.width()), std::min(h, available.height()));
    v.position = QPoint(s.value("Geometries/MainwindowX", 0).toInt(), s.value("Geometries/MainwindowY", 0).toInt());
    v.window_state = s.value("MainWindowState", QByteArray()).toByteArray();
    s.endGroup();
    return v;
}

void write_viewer_settings(const ViewerSettings &v)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, organisation, application);
    s.beginGroup("pdfviewer");
    // The state is an opaque byte array, passed through unchanged.
    s.setValue("MainWindowState", v.window_state);
    s.setValue("Geometries/MainwindowWidth", v.size.width());
    s.setValue("Geometries/MainwindowHeight", v.size.height());
    s.setValue("Geometries/MainwindowX", v.position.x());
    s.setValue("Geometries/MainwindowY", v.position.y());
    s.endGroup();
}
