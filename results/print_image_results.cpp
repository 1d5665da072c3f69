/*
 * Offers the export of all sheet images or of the selected one and passes the request to the
 * results window, which does the work. Closing the dialog by any route brings that window back to
 * the front.
 */
#include "results/print_image_results.h"
#include "app/core/globals.h"
#include "app/window_helpers.h"
#include "results/correction_results.h"
#include <QCloseEvent>

print_image_results::print_image_results(correction_results *owner) : QWidget(nullptr), w_parent(owner)
{
    setupUi(this);
    center_child(owner, this);
    apply_background_style(QStringLiteral("print_image_results"), this);
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    // A dialog never outlives its results window.
    connect(owner, &QObject::destroyed, this, &QObject::deleteLater);
    connect(pushButton_export_images, &QPushButton::clicked, this, &print_image_results::export_results);
    connect(pushButton_cancel, &QPushButton::clicked, this, &print_image_results::cancel);
}

print_image_results::~print_image_results() = default;

void print_image_results::export_results()
{
    // The first checked box wins; with neither checked nothing is exported.
    if (checkBox_export_all->isChecked())
        w_parent->export_all_sheet_images();
    else if (checkBox_export_selected_file->isChecked())
        w_parent->export_selected_sheet_image();
}

void print_image_results::cancel() { close(); }

// The cancel button arrives here too, through close(), so the owner is activated in one place. A
// forced close skips that step.
void print_image_results::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!__b_forced_closed && w_parent)
        w_parent->activateWindow();
}
