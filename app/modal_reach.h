#pragma once
// A window that blocks the others (application-modal) never goes out of
// reach: minimised, it takes the windows it blocks down with it, and comes
// back with the first of them restored (from the task bar); a blocked
// window brought to the front brings it back up, restored, in front.
class QWidget;

// Installed once on the application, as fit_windows_to_screens is.
void keep_modal_windows_in_reach();

// The application-modal window that blocks `window`, if any.
QWidget *modal_window_blocking(const QWidget *window);
