#include "results/results_layout.h"
#include <algorithm>
#include <cmath>

// The painting's colours are defined with the painting (sheet_painting.cpp).
const unsigned char __ui8_alert_test_rgb[3] = {255, 232, 138};
const unsigned char __ui8_alert_cell_rgb[3] = {255, 100, 24};
const QBrush __QB_alert_test(QColor(255, 232, 138, 120), Qt::SolidPattern);
const QBrush __QB_alert_cell(QColor(255, 100, 24, 120), Qt::SolidPattern);
const QBrush __QB_alert_current(QColor(151, 196, 220, 180), Qt::SolidPattern);
const QBrush __QB_plain(QColor(255, 255, 255, 255), Qt::SolidPattern);
const QString __QS_csv_separator = QStringLiteral(";");

my_QScrollArea_corr_res::my_QScrollArea_corr_res(QWidget *parent) : QScrollArea(parent) { setWidgetResizable(true); }

my_QScrollArea_corr_res::~my_QScrollArea_corr_res() = default;

void my_QScrollArea_corr_res::enterEvent(QEnterEvent *event)
{
    b_mouse_inside = true;
    QScrollArea::enterEvent(event);
}

void my_QScrollArea_corr_res::leaveEvent(QEvent *event)
{
    b_mouse_inside = false;
    QScrollArea::leaveEvent(event);
}

inspector_geometry compute_inspector_geometry(const inspector_geometry_in &in)
{
    inspector_geometry out;
    // The tool menu runs down the right of the tab widget.
    out.tool_box = QRect(in.tab_widget.width() - 300, 2, 290, in.tool_box.height());
    out.tree = QRect(in.tree.x(), in.tree.y(), in.tree.width(), in.tab_widget.height() - 30 - in.tree.y());
    // The inspector keeps the form's width for a frame of 1110 x 711.
    const int w = std::min(in.window_frame.height() * 421 / 711, in.window_frame.width() * 421 / 1110);
    const int tree_height = out.tree.height();
    const int left = in.menu_shown ? out.tool_box.x() - w - 5 : in.tab_widget.width() - 10 - w;
    out.tree.setWidth(left - 5 - out.tree.x());
    // The form's aspect ratio, 421 by 541, caps the height at one and a half pages.
    const double cap = 1.5 * (w / 0.7781885397412199);
    int h = tree_height > cap ? int(std::trunc(cap)) : tree_height;
    const int top = in.inspector.y();
    if (top + h > out.tree.height())
        h = out.tree.height();
    out.inspector = QRect(left, top, w, h);
    out.zoom_frame = QPoint(left + w / 2 - in.zoom_frame.width() / 2, top - in.zoom_frame.height());
    out.tool_box.setHeight(out.tree.y() + out.tree.height());
    out.alert_button_x = out.tree.x() + out.tree.width() - in.alert_button_width;
    return out;
}
