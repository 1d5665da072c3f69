#pragma once
// The correction runs as the main window starts them: under a modal
// progress dialog with Cancel, ending in a message and the summary window.
#include "app/core/records.h"
#include "correction/folder_run.h"
#include "correction/run_notes.h"
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <opencv2/core.hpp>
#include <vector>

class QWidget;

// Asks, before a run of the test `code` from `input` into `output` where a
// result file of it is, what may become of that file: replaced (the
// earlier record), or, when a correction is still writing it, added to;
// false when the teacher chose another folder. `agreed` receives what she
// agreed to replace (result_start): the file as it is now, or nothing.
// With `changed_since`, she is told that the record changed since she was last asked.
bool ask_result_replacing(const QString &input, const QString &output, const QString &code,
                          std::optional<QByteArray> &agreed, bool changed_since = false);

// A run as the teacher starts it: she is asked first (ask_result_replacing),
// then `run` runs with what she agreed to; while the record she agreed to
// replace changed before the run began, she is asked again and it runs
// again. Nothing when she chose another folder.
using agreed_run = std::function<folder_run_outcome(const std::optional<QByteArray> &agreed)>;
std::optional<folder_run_outcome> run_as_agreed(const QString &input, const QString &output, const QString &code,
                                                const agreed_run &run);

// 0 when the run ended (or the input folder is missing), -1 when cancelled.
int correct_exams(const QString &QS_path_input, const exam_parameters &exam_params, const QString &path_output,
                  qint32 &i32_corrected_count, const std::vector<permutations_answers> &vec_permutations,
                  const std::array<double, 3> &d_score_weights, const std::vector<struct_student> &vec_students,
                  bool b_draw_scores, QWidget *main_window);
int correct_encuesta(const QString &QS_path_input, const encuesta_parameters &encuesta_params,
                     const QString &path_output, const struct_plantilla_texts &plantilla_texts, bool b_alt_cell_order,
                     qint32 &i32_corrected_count, const std::vector<permutations_answers> &vec_permutations,
                     const std::array<double, 3> &d_score_weights, const std::vector<struct_student> &vec_students,
                     bool b_draw_scores, QWidget *main_window);

// 1 corrected (nothing shown), -2 not corrected (a warning was shown), -1
// cancelled. `unwritten` (may be null) gets the note of a sheet read but not
// written, with why. `next_step`, when given, ends the warning of marks not
// found: what the teacher can do next, asked only then.
int recorrect_exam_test(const QString &QS_image_path, const exam_parameters &exam_params, const QString &path_output,
                        qint32 &i32_corrected_count, const QString &QS_File_zorvik, bool b_skip_header,
                        std::vector<QString> &vec_corrected, std::vector<QString> &vec_skipped,
                        std::vector<cv::Point> &vec_points, std::vector<unwritten_sheet> *unwritten = nullptr,
                        const std::function<QString()> &next_step = {});
int recorrect_encuesta_test(const QString &QS_image_path, const encuesta_parameters &encuesta_params,
                            const struct_plantilla_texts &plantilla_texts, const QString &path_output,
                            qint32 &i32_corrected_count, const QString &QS_File_zorvik, bool b_skip_header,
                            std::vector<QString> &vec_corrected, std::vector<QString> &vec_skipped,
                            std::vector<cv::Point> &vec_points, std::vector<unwritten_sheet> *unwritten = nullptr,
                            const std::function<QString()> &next_step = {});
