// The dialogs of the menu buttons: display settings, CSV reports, image
// exports. Each click makes a new one, top-level and application-modal.
#include "results/correction_results.h"
#include "results/print_excel_results.h"
#include "results/print_image_results.h"
#include "results/setting_results.h"

namespace {
void show_dialog(QWidget *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Window);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
}  // namespace

void correction_results::open_settings_form() { show_dialog(new setting_results(this)); }

void correction_results::export_results_excel() { show_dialog(new print_excel_results(this)); }

void correction_results::open_export_images_form() { show_dialog(new print_image_results(this)); }
