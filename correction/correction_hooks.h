#pragma once
// The windows a correction leads to but does not build: the results window,
// the manual marks editor and the image viewer, and the writing of the user
// configuration. Their owners fill these hooks; an empty hook opens nothing.
#include "app/core/records.h"
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class QWidget;
class correction_log;
class check_marks_log;

struct correction_window_hooks {
    // The results window on a new result file (flag 0: the user's results
    // preferences win over the file's header).
    std::function<void(const std::vector<permutations_answers> &, const QString &result_file,
                       const exam_parameters &, const std::vector<struct_student> &, int flag, QWidget *main_window)>
        open_results_exam;
    std::function<void(const std::vector<permutations_answers> &, const QString &result_file,
                       const encuesta_parameters &, const std::vector<struct_student> &, int flag,
                       QWidget *main_window)>
        open_results_survey;
    // The manual marks editor on one scan; it reads the window's records and
    // writes its outcome back through the window's update operation.
    std::function<void(correction_log *summary, const QString &scan_path)> open_manual_marks_for_summary;
    std::function<void(check_marks_log *check, const QString &scan_path)> open_manual_marks_for_check;
    // A zoomable viewer of an image, owned by `owner`.
    std::function<void(const QImage &image, QWidget *owner)> open_image_viewer;
    // Rewrites the logged-in user's configuration file.
    std::function<void(QWidget *main_window)> write_user_config;
};

correction_window_hooks &correction_hooks();
