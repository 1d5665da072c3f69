/*
 * Puts a modal QProgressDialog behind the interface the correction runs use. A run sets its value,
 * polls for cancelling and waits in the event loop.
 */
#include "correction/progress_dialog.h"
#include "app/window_helpers.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QIcon>

correction_progress_dialog::correction_progress_dialog(const QString &label, int maximum)
    : dialog_(label, QStringLiteral("Cancel correction"), 0, maximum)
{
    dialog_.setMinimumWidth(300);
    dialog_.setWindowTitle(QStringLiteral("Zorvik"));
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    // Without this Qt would hold the dialog back for a few seconds.
    dialog_.setMinimumDuration(0);
    dialog_.setValue(0);
    show_drawn(&dialog_);
}

void correction_progress_dialog::set_range(int maximum) { dialog_.setRange(0, maximum); }
void correction_progress_dialog::set_value(int value) { dialog_.setValue(value); }
void correction_progress_dialog::process_events() { QCoreApplication::processEvents(); }
bool correction_progress_dialog::was_canceled() const { return dialog_.wasCanceled(); }

void correction_progress_dialog::sheets_ready()
{
    // The empty call is queued, not run here, so it can come from another thread, and one posted
    // before the wait still ends it.
    QMetaObject::invokeMethod(&dialog_, [] {}, Qt::QueuedConnection);
}

void correction_progress_dialog::wait_for_sheets()
{
    // Any event ends the wait, a repaint too, so returning does not prove that a sheet is ready.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
