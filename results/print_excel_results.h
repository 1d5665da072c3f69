#pragma once
// The CSV reports dialog of a results window: every sheet in one file, one
// file per sheet, or the selected sheet.
#include "ui_print_excel_results_DLG.h"
#include <QWidget>

class correction_results;

class print_excel_results : public QWidget, public Ui::print_excel_results_DLG {
    Q_OBJECT
public:
    explicit print_excel_results(correction_results *owner);
    ~print_excel_results() override;

public slots:
    void cancel();
    void export_results();

private:
    correction_results *w_parent;
};
