#pragma once
// The image exports dialog of a results window: every sheet into a folder,
// or the selected sheet to a file, painted as the inspector shows them.
#include "ui_print_image_results_DLG.h"
#include <QWidget>

class correction_results;

class print_image_results : public QWidget, public Ui::print_image_results_DLG {
    Q_OBJECT
public:
    explicit print_image_results(correction_results *owner);
    ~print_image_results() override;

public slots:
    void cancel();
    void export_results();

private slots:
    void closeEvent(QCloseEvent *event) override;

private:
    correction_results *w_parent;
};
