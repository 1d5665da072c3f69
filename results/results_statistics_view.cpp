// The statistics view: its tool panel, zoom and fits. The tool panel and the
// fits come with the exam statistics; zooming scales the view.
#include "app/window_helpers.h"
#include "results/correction_results.h"

void correction_results::create_statistics_toolbar() {}
void correction_results::buttonGroupClicked(int) {}
void correction_results::show_image_viewer_slot() {}
void correction_results::zoomIn() { zoom_in_view(view_statistics, fl64_scale_statistics); }
void correction_results::zoomOut() { zoom_out_view(view_statistics, fl64_scale_statistics); }
void correction_results::fit_to_width() {}
