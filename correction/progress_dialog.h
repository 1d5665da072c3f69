#pragma once
// The modal progress dialog of a correction, as the runs see it.
#include "correction/correction_progress.h"
#include <QProgressDialog>

class correction_progress_dialog : public CorrectionProgress {
public:
    correction_progress_dialog(const QString &label, int maximum);
    void set_range(int maximum) override;
    void set_value(int value) override;
    void process_events() override;
    bool was_canceled() const override;
    // The wait is the event loop's: a ready sheet posts an event to wake it.
    void sheets_ready() override;
    void wait_for_sheets() override;

private:
    QProgressDialog dialog_;
};
