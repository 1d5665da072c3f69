#pragma once
// The reference-marks check window: the scans of a folder whose marks were
// found and those where they were not, each shown with the marks found.
#include "correction/scan_list_window.h"

namespace Ui {
class check_marks_DLG;
}
class ImageViewer;

class check_marks_log : public scan_list_window {
    Q_OBJECT
public:
    check_marks_log(const std::vector<QString> &detected, const std::vector<QString> &skipped,
                    const std::vector<struct_image_marks> &marks, const QString &folder, QWidget *main_window);
    ~check_marks_log() override;

    Ui::check_marks_DLG *ui = nullptr;
    ImageViewer *image_viewer = nullptr;
    const std::vector<QString> &vec_detected() const { return vec_first; }

    summary_layout layout_for(const QSize &frame) const;

public slots:
    void open_manual_marks() override;
    void open_help();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
