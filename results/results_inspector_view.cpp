// The inspector's view: its tool panel, cursors, zoom and fits. The tool
// panel and the fits come with the inspector tools; zooming scales the view.
#include "app/window_helpers.h"
#include "results/correction_results.h"

void correction_results::create_inspector_toolbar() {}
void correction_results::buttonGroupInspectorClicked(int) {}
void correction_results::drawCursorInspector(int) {}
void correction_results::scaleImage_inspector(double factor)
{
    set_view_scale(view_inspector, fl64_scale_inspector, factor);
}
void correction_results::zoomIn_inspector() { zoom_in_view(view_inspector, fl64_scale_inspector); }
void correction_results::zoomOut_inspector() { zoom_out_view(view_inspector, fl64_scale_inspector); }
void correction_results::normalSize_inspector() {}
void correction_results::fit_in_view_inspector(QRectF, Qt::AspectRatioMode, double &) {}
void correction_results::fit_to_window_inspector() {}
void correction_results::fit_to_width_inspector() {}
