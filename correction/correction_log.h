#pragma once
// The correction summary window: the corrected and the skipped scans of a
// run, the selected scan with its marks beside its corrected image, and the
// way on to the results ("correction_info.txt" is written on closing).
#include "app/core/records.h"
#include "correction/scan_list_window.h"
#include <memory>

namespace Ui {
class corr_log_DLG;
}

class correction_log : public scan_list_window {
    Q_OBJECT
public:
    correction_log(const std::vector<permutations_answers> &vec_permutations, const QString &QS_path_result_file,
                   const exam_parameters &exam_params, const std::vector<struct_student> &vec_students,
                   int i32_editor_flag, const std::vector<QString> &vec_corrected,
                   const std::vector<QString> &vec_skipped, const QString &QS_path_output,
                   const QString &QS_path_input, const std::vector<struct_image_marks> &vec_image_marks,
                   QWidget *main_window);
    correction_log(const std::vector<permutations_answers> &vec_permutations, const QString &QS_path_result_file,
                   const encuesta_parameters &encuesta_params, const std::vector<struct_student> &vec_students,
                   int i32_editor_flag, const std::vector<QString> &vec_corrected,
                   const std::vector<QString> &vec_skipped, const QString &QS_path_output,
                   const QString &QS_path_input, const std::vector<struct_image_marks> &vec_image_marks,
                   const struct_plantilla_texts &plantilla_texts, QWidget *main_window);
    ~correction_log() override;

    Ui::corr_log_DLG *ui = nullptr;
    QString QS_path_output;
    QImage image_corrected;
    my_QScrollArea *area_image_corrected = nullptr;
    QLabel *label_image_corrected = nullptr;
    std::vector<permutations_answers> vec_permutations;
    QString QS_path_result_file;
    exam_parameters exam_params;
    std::vector<struct_student> vec_students;
    int i32_editor_flag = 0;
    encuesta_parameters encuesta_params;
    int i32_test_kind = 1;
    struct_plantilla_texts plantilla_texts;

    const std::vector<QString> &vec_corrected() const { return vec_first; }

    // What the run tells beyond its lists: the scans it renamed and the
    // sheets it read but could not write, said above the lists.
    void set_run_notes(const std::vector<renamed_scan> &renamed, const std::vector<unwritten_sheet> &unwritten,
                       const std::vector<unread_file> &unread = {});
    // The skipped lines of "correction_info.txt": the skipped scans, then
    // every file not read with its reason.
    std::vector<QString> skipped_lines() const;
    static std::vector<QString> skipped_lines_of(const std::vector<QString> &skipped,
                                                 const std::vector<unread_file> &unread);
    std::vector<renamed_scan> vec_renamed;
    QLabel *label_notes = nullptr;

    // Where the widgets go for a frame size.
    summary_layout layout_for(const QSize &frame) const;

public slots:
    void load_exam_at_label(QString QS_image_path) override;
    void load_exam_at_label_results(QString &QS_image_path);
    void show_mask_results();
    void open_manual_marks() override;
    void open_help();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void lists_refilled() override;

private:
    void set_up(const std::vector<QString> &corrected, const std::vector<QString> &skipped,
                const std::vector<struct_image_marks> &marks, const QString &input_folder);
    void open_results();
};
