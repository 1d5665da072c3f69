/*
 * Offers three ways to export a results window's sheets as CSV and hands the chosen one to that
 * window, which does the writing. The check boxes are read only when the export button is clicked.
 */
#include "results/print_excel_results.h"
#include "app/window_helpers.h"
#include "results/correction_results.h"

// The widget has no Qt parent, so the destroyed connection below is what ties its life to the
// owner.
print_excel_results::print_excel_results(correction_results *owner) : QWidget(nullptr), w_parent(owner)
{
    setupUi(this);
    center_child(owner, this);
    apply_background_style(QStringLiteral("print_excel_results"), this);
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    // A dialog never outlives its results window.
    connect(owner, &QObject::destroyed, this, &QObject::deleteLater);
    connect(pushButton_export_toExcel, &QPushButton::clicked, this, &print_excel_results::export_results);
    connect(pushButton_cancel, &QPushButton::clicked, this, &print_excel_results::cancel);
}

print_excel_results::~print_excel_results() = default;

void print_excel_results::export_results()
{
    // The first checked box in this order wins; with none checked the click does nothing.
    if (checkBox_export_all_one_file->isChecked())
        w_parent->print_csv_results_one_file();
    else if (checkBox_export_all_several_files->isChecked())
        w_parent->print_csv_results_per_test();
    else if (checkBox_export_selected_file->isChecked())
        w_parent->print_csv_results_selected();
}

void print_excel_results::cancel()
{
    close();
    w_parent->activateWindow();
}
