#pragma once
// The manual marks editor: one scanned sheet in a zoomable scene, on which
// the teacher paints the reference corners and the marks that the
// recognition missed, or rubs stains out; the marks are burnt into the scan,
// written over its file, checked, and the sheet corrected again.
#include "app/core/records.h"
#include "correction/image_marks.h"
#include "correction/run_notes.h"
#include "marks/diagram_items.h"
#include "ui_manual_mask_DLG.h"
#include <QCursor>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <vector>

class DiagramScene;
class ImageViewer;
class QAction;
class QButtonGroup;
class QGraphicsItem;
class QMenu;
class check_marks_log;
class correction_log;
class scan_list_window;

class manual_marks_detector : public QMainWindow, public Ui::manual_mask_DLG {
    Q_OBJECT
public:
    // From the correction summary, on one exam or survey sheet.
    manual_marks_detector(const QString &QS_path_image, const std::vector<permutations_answers> &vec_permutations,
                          const QString &QS_path_result_file, const exam_parameters &exam_params,
                          const std::vector<QString> &vec_corrected, const std::vector<QString> &vec_skipped,
                          const std::vector<struct_image_marks> &vec_marks, correction_log *summary);
    manual_marks_detector(const QString &QS_path_image, const std::vector<permutations_answers> &vec_permutations,
                          const QString &QS_path_result_file, const encuesta_parameters &encuesta_params,
                          const std::vector<QString> &vec_corrected, const std::vector<QString> &vec_skipped,
                          const std::vector<struct_image_marks> &vec_marks,
                          const struct_plantilla_texts &plantilla_texts, correction_log *summary);
    // From the reference-marks check window.
    manual_marks_detector(const QString &QS_path_image, const std::vector<QString> &vec_detected,
                          const std::vector<QString> &vec_errors, const std::vector<struct_image_marks> &vec_marks,
                          check_marks_log *check);
    // Stand-alone, on a list of scans.
    explicit manual_marks_detector(QWidget *parent_window);
    ~manual_marks_detector() override;

    // Zone 0..5 of a point of the working image.
    int get_cuadrant(int x, int y) const;
    bool has_unburnt_marks() const;
    // Whether a sheet is shown (image commands do nothing otherwise).
    bool test_shown() const;
    // Whether the working image differs from what was loaded or last written.
    bool image_changed() const;

    // The parts the tests look at.
    DiagramScene *scene() const { return _DiagramScene_scene; }
    QGraphicsView *view() const { return _QGraphicsView_view; }
    QButtonGroup *tool_buttons() const { return _QButtonGroup_tools; }
    QButtonGroup *dock_buttons() const { return _QButtonGroup_dock; }
    QAction *zoom_in_action() const { return _QAction_zoom_in; }
    QAction *zoom_out_action() const { return _QAction_zoom_out; }
    QAction *normal_size_action() const { return _QAction_normal_size; }
    QAction *fit_action() const { return _QAction_fit_to_window; }
    QMenu *item_menu() const { return _QMenu_item; }
    double scale_factor() const { return _d_scale_factor; }
    int kind_of_cursor() const { return _i32_kind_of_cursor; }
    int size_mark() const { return _i32_size_mark; }
    int size_cursor() const { return _i32_size_cursor; }
    int offset_x() const { return _i32_offset_x; }
    int offset_y() const { return _i32_offset_y; }
    int kind_of_test() const { return _i32_kind_of_test; }
    bool is_for_check_marks() const { return _b_is_for_check_marks; }
    const QImage &working_image() const { return _QIm_image_padding; }
    const QImage &test_image() const { return _QIm_original; }
    const QString &path_test() const { return _QS_path_test; }
    const QString &path_output() const { return _QS_path_output; }
    const std::vector<QPoint> &corner_marks() const { return _vec_corner_marks; }
    const std::vector<int> &x_limits() const { return _vec_x_limits; }
    const std::vector<int> &y_limits() const { return _vec_y_limits; }
    const std::vector<QString> &corrected_tests() const { return _vec_corrected_tests; }
    const std::vector<QString> &skipped_tests() const { return _vec_skipped_tests; }
    const std::vector<struct_image_marks> &detected_corner_marks() const { return _vec_detected_corner_marks; }
    int selected_test() const { return _i32_selected_test; }
    const QFileInfoList &opened_files() const { return _QFileInfoList_opened_files; }
    ImageViewer *corrected_viewer() const;
    // The corrected image the viewer was opened on.
    const QImage &corrected_image() const { return _QIm_corrected; }

public slots:
    // Marks (scene signals, Item menu, buttons).
    void itemInserted(DiagramItem_rounded_corner *item);
    void itemInserted(DiagramItem_rect_corner *item);
    void save_marks_in_vector(QGraphicsItem *item);
    void selectNoneItems();
    void selectAllItems();
    void deleteItem();
    void clear_marks();
    void undo_modifications();
    void change_size_mark(int value);
    // Burning, saving, re-correction, the corner check.
    void print_marks();
    void save_image();
    void correct_test();
    void check_corner_marks_from_image();
    // Tools, view and cursors.
    void buttonGroupClicked(int id);
    void zoomIn();
    void zoomOut();
    void normalSize();
    void fit_in_view2();
    void fit_to_width();
    void fit_to_window();
    void rotate_90_degrees_left();
    void rotate_90_degrees_right();
    void change_cursor_moving_mouse();
    void mouse_is_over_item();
    void about();
    // The tests list of the stand-alone editor.
    void buttonGroupDockClicked(int id);
    void open_folder();
    void open_file();
    void close_all();
    void close_selected();
    void open_test_image();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum class fit_mode { width, window };

    void set_up_window();
    // The exam and survey openings: the sheet, and what the summary hands over.
    void open_for_correction(const QString &QS_path_image, int kind_of_test,
                             const std::vector<permutations_answers> &vec_permutations,
                             const QString &QS_path_result_file, const std::vector<QString> &vec_corrected,
                             const std::vector<QString> &vec_skipped, const std::vector<struct_image_marks> &vec_marks,
                             correction_log *summary);
    void open_on_image(const QString &QS_path_image);
    void connect_commands(bool with_correct);
    void create_actions();
    void create_menus();
    void enable_view_actions();
    void create_tool_box();
    void create_file_buttons();
    void apply_editor_style();
    QWidget *create_tool_button(const QString &label, const QString &tooltip, const QString &icon, int id);
    QWidget *create_file_button(const QString &label, const QString &tooltip, const QString &icon, int id);
    void scale_view(double factor);
    void fit_view(fit_mode mode);
    void drawCursor(int kind);
    int cursor_kind_for_tool(int tool) const;
    void turn_image(int degrees);
    void load_image_in_scene(bool turn_landscape);
    void connect_scene();
    void report_save_error(const QString &informative = QString());
    // The reference marks a failed check did not find, named for the teacher.
    static QString marks_not_found_text(const std::vector<cv::Point> &points);
    // The corner check's own work, which a Correct that did not find the
    // marks does too, to say what was found: the marks burnt,
    // the reference marks looked for on the sheet as it is saved and drawn
    // where found; the detection's status (negative: not all found).
    int find_corners_on_saved_sheet(std::vector<cv::Point> &points);
    // What the teacher can do when Correct does not read the sheet, from
    // what the check found on it.
    QString next_step_when_not_read(int status, const std::vector<cv::Point> &points) const;
    // Writes `image` over the scan at `path`, its original kept first; false,
    // said to the teacher, when either could not be done.
    bool write_over_scan(const QImage &image, const QString &path);
    // Burns the marks and writes the sheet over its file; false when it could not.
    bool write_test_image();
    // Writes the shown sheet back only when it changed; false when that failed.
    bool write_back_if_changed();
    void show_corrected_image(const QImage &image);
    // `notes`: why the scan, read again, was not written.
    void write_lists_back(const std::vector<unwritten_sheet> &notes = {});
    bool close_previous_scene();
    bool open_row(int row);
    void show_no_test();
    void set_list_commands_enabled(bool enabled);
    bool ask_marks_not_written(const QString &informative) const;

    // View and scene.
    QPointer<QGraphicsView> _QGraphicsView_view;
    DiagramScene *_DiagramScene_scene = nullptr;
    double _d_scale_factor = 1.0;
    QCursor _QCursor_current;
    int _i32_kind_of_cursor = -1000;
    bool _b_image_loaded = false;
    bool _b_fitted_on_show = false;

    // Images.
    QString _QS_path_test;
    QImage _QIm_original;
    QImage _QIm_image_padding;
    QImage _QIm_image_padding_backup;
    // The working image as loaded or last written; a turn since then is a change too.
    QImage _QIm_image_written;
    bool _b_turned_since_written = false;
    int _i32_offset_x = 0;
    int _i32_offset_y = 0;
    QImage _QIm_corrected;
    QPointer<ImageViewer> _ImageViewer_corrected;

    // Mark geometry and zones.
    int _i32_size_mark = 0;
    int _i32_size_cursor = 0;
    std::vector<QPoint> _vec_corner_marks = std::vector<QPoint>(6, QPoint(-1000, -1000));
    std::vector<int> _vec_x_limits;
    std::vector<int> _vec_y_limits;

    // Test context of the correction openings.
    int _i32_kind_of_test = 0;
    std::vector<permutations_answers> _vec_permutations;
    QString _QS_path_result_file;
    QString _QS_path_output;
    exam_parameters _exam_parameters;
    encuesta_parameters _encuesta_parameters;
    struct_plantilla_texts _plantilla_texts;
    QPointer<correction_log> _correction_log;

    // Lists shared with the opener.
    std::vector<QString> _vec_corrected_tests;
    std::vector<QString> _vec_skipped_tests;
    std::vector<struct_image_marks> _vec_detected_corner_marks;

    // Openers.
    bool _b_is_for_check_marks = false;
    QPointer<check_marks_log> _check_marks_log;
    QPointer<QWidget> _QWidget_parent;

    // Stand-alone editor.
    QButtonGroup *_QButtonGroup_dock = nullptr;
    QFileInfoList _QFileInfoList_opened_files;
    QFileInfo _QFileInfo_test;
    int _i32_selected_test = -1000;
    QString _QS_path_last_folder;

    // Menus and tools.
    QButtonGroup *_QButtonGroup_tools = nullptr;
    QAction *_QAction_save = nullptr;
    QAction *_QAction_close = nullptr;
    QAction *_QAction_zoom_in = nullptr;
    QAction *_QAction_zoom_out = nullptr;
    QAction *_QAction_normal_size = nullptr;
    QAction *_QAction_fit_to_window = nullptr;
    QAction *_QAction_about = nullptr;
    QAction *_QAction_delete = nullptr;
    QAction *_QAction_select_all = nullptr;
    QAction *_QAction_select_none = nullptr;
    QMenu *_QMenu_file = nullptr;
    QMenu *_QMenu_view = nullptr;
    QMenu *_QMenu_item = nullptr;
    QMenu *_QMenu_help = nullptr;
};
