/*
 * Opens the marks editor in one of several set-ups and connects its widgets. Constructors given an
 * image path load that sheet at once, either for correction or for checking marks; the one given
 * only a parent window starts with a hidden placeholder view and opens tests from the list. In
 * each case the widgets are created first, then a scene, then the command connections. The sheet
 * is fitted again on the first show, when the window has its real size.
 */
#include "marks/manual_marks_detector.h"
#include "app/image_helpers.h"
#include "app/window_helpers.h"
#include "correction/check_marks_log.h"
#include "correction/correction_log.h"
#include "marks/core/working_image.h"
#include "marks/diagram_scene.h"
#include "viewers/image_viewer.h"
#include <QDir>
#include <QGraphicsView>

manual_marks_detector::manual_marks_detector(const QString &QS_path_image,
                                             const std::vector<permutations_answers> &vec_permutations,
                                             const QString &QS_path_result_file, const exam_parameters &exam_params,
                                             const std::vector<QString> &vec_corrected,
                                             const std::vector<QString> &vec_skipped,
                                             const std::vector<struct_image_marks> &vec_marks,
                                             correction_log *summary)
    : QMainWindow(nullptr)
{
    open_for_correction(QS_path_image, 1, vec_permutations, QS_path_result_file, vec_corrected, vec_skipped, vec_marks,
                        summary);
    // Stored only after the image has been opened, so nothing called from open_for_correction()
    // may rely on these parameters.
    _exam_parameters = exam_params;
}

manual_marks_detector::manual_marks_detector(const QString &QS_path_image,
                                             const std::vector<permutations_answers> &vec_permutations,
                                             const QString &QS_path_result_file,
                                             const encuesta_parameters &encuesta_params,
                                             const std::vector<QString> &vec_corrected,
                                             const std::vector<QString> &vec_skipped,
                                             const std::vector<struct_image_marks> &vec_marks,
                                             const struct_plantilla_texts &plantilla_texts, correction_log *summary)
    : QMainWindow(nullptr)
{
    // The 2 records that this window works with encuesta_parameters and the texts; the constructor
    // taking exam_parameters passes 1.
    open_for_correction(QS_path_image, 2, vec_permutations, QS_path_result_file, vec_corrected, vec_skipped, vec_marks,
                        summary);
    _encuesta_parameters = encuesta_params;
    _plantilla_texts = plantilla_texts;
}

void manual_marks_detector::open_for_correction(const QString &QS_path_image, int kind_of_test,
                                                const std::vector<permutations_answers> &vec_permutations,
                                                const QString &QS_path_result_file,
                                                const std::vector<QString> &vec_corrected,
                                                const std::vector<QString> &vec_skipped,
                                                const std::vector<struct_image_marks> &vec_marks,
                                                correction_log *summary)
{
    // Must be set before set_up_window(), which hands it to center_child(). The QMainWindow base
    // gets a null parent, so this is a window of its own and Qt does not delete it together with
    // the summary.
    _QWidget_parent = summary;
    set_up_window();
    open_on_image(QS_path_image);
    connect_commands(true);
    // From here on the members are filled after the first load, so load_image_in_scene() cannot
    // count on them during construction.
    _i32_kind_of_test = kind_of_test;
    _correction_log = summary;
    _vec_permutations = vec_permutations;
    _QS_path_result_file = QS_path_result_file;
    // absolutePath() gives a directory without a closing slash, so one is added to let file names
    // be appended: /data/run/results.txt gives /data/run/.
    _QS_path_output = QFileInfo(QS_path_result_file).absolutePath() + QLatin1Char('/');
    _vec_corrected_tests = vec_corrected;
    _vec_skipped_tests = vec_skipped;
    _vec_detected_corner_marks = vec_marks;
}

manual_marks_detector::manual_marks_detector(const QString &QS_path_image, const std::vector<QString> &vec_detected,
                                             const std::vector<QString> &vec_errors,
                                             const std::vector<struct_image_marks> &vec_marks,
                                             check_marks_log *check)
    : QMainWindow(nullptr)
{
    _QWidget_parent = check;
    // Must be set before open_on_image(), which reads it to decide whether the correct button is
    // hidden.
    _b_is_for_check_marks = true;
    set_up_window();
    open_on_image(QS_path_image);
    connect_commands(false);
    _check_marks_log = check;
    // The detected and error lists take the places of the corrected and skipped ones, so the same
    // two members serve both uses of the editor.
    _vec_corrected_tests = vec_detected;
    _vec_skipped_tests = vec_errors;
    _vec_detected_corner_marks = vec_marks;
}

manual_marks_detector::manual_marks_detector(QWidget *parent_window) : QMainWindow(nullptr)
{
    _QWidget_parent = parent_window;
    set_up_window();
    // No test is open yet, so the editing options start disabled and the correct button is hidden.
    dockWidget->setEnabled(false);
    create_file_buttons();
    dockWidget->setWindowTitle(tr("Test Edition options"));
    dockWidget_list_names->setWindowTitle(tr("Tests List"));
    set_list_commands_enabled(false);
    pushButton_correct->hide();
    _b_image_loaded = false;

    // A placeholder scene and view; the first test shown replaces them.
    _DiagramScene_scene = new DiagramScene(_QMenu_item, &_i32_kind_of_cursor, 0, 0, 0, 0, &_QIm_image_padding, this);
    // The window is the parent of both scene and view, so Qt deletes them with it. The scene keeps
    // pointers to the cursor kind and the padded image, not copies, and so sees each later change
    // to these members.
    _QGraphicsView_view = new QGraphicsView(_DiagramScene_scene, this);
    _QGraphicsView_view->hide();
    // Needs the scene to exist, so it follows the creation above.
    connect_scene();
    connect_commands(false);
    // Connected after the set-up above, so selection changes during that set-up do not open a
    // test.
    connect(listWidget, &QListWidget::itemSelectionChanged, this, &manual_marks_detector::open_test_image);
    // The value of kNoValue, which can never be a list row.
    _i32_selected_test = -1000;
}

manual_marks_detector::~manual_marks_detector() = default;

void manual_marks_detector::set_up_window()
{
    // Creates the widgets that the rest of the class uses, so it has to come before any access to
    // them.
    setupUi(this);
    center_child(_QWidget_parent, this);
    create_actions();
    create_menus();
    create_tool_box();
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    apply_editor_style();
    setWindowTitle(tr("Zorvik Test Image Editor"));
}

void manual_marks_detector::open_on_image(const QString &QS_path_image)
{
    dockWidget_list_names->hide();
    dockWidget_list_names->setEnabled(false);
    _QFileInfo_test = QFileInfo(QS_path_image);
    // The file info and the original image are stored before the load, which is given no path or
    // image of its own.
    _QIm_original = read_image_file(QS_path_image);
    load_image_in_scene(true);
    // Comes after the load, so the button ends up hidden even if loading shows it.
    if (_b_is_for_check_marks)
        pushButton_correct->hide();
}

void manual_marks_detector::connect_commands(bool with_correct)
{
    // Call this once per window: Qt adds a new connection each time, so a second call would run
    // every slot twice per click.
    connect(horizontalSlider, &QSlider::valueChanged, this, &manual_marks_detector::change_size_mark);
    connect(pushButton_clear_marks, &QPushButton::clicked, this, &manual_marks_detector::clear_marks);
    connect(pushButton_undo, &QPushButton::clicked, this, &manual_marks_detector::undo_modifications);
    connect(pushButton_print_marks, &QPushButton::clicked, this, &manual_marks_detector::print_marks);
    connect(pushButton_save, &QPushButton::clicked, this, &manual_marks_detector::save_image);
    connect(pushButton_check_corners, &QPushButton::clicked, this,
            &manual_marks_detector::check_corner_marks_from_image);
    // Left out for checking marks and for the test list, where the button is hidden as well.
    if (with_correct)
        connect(pushButton_correct, &QPushButton::clicked, this, &manual_marks_detector::correct_test);
}

// The result is one of six zones, 0 to 5, not a quarter of the sheet. It is also 0 while the
// limits are empty.
int manual_marks_detector::get_cuadrant(int x, int y) const { return zone_of_point(_vec_x_limits, _vec_y_limits, x, y); }

ImageViewer *manual_marks_detector::corrected_viewer() const { return _ImageViewer_corrected.data(); }

void manual_marks_detector::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The sheet was fitted before the window had its size.
    if (!_b_fitted_on_show && test_shown()) {
        // Set only when a test is shown, so a window first shown empty still gets its fit at a
        // later show. After that, hiding and showing the window does not fit the sheet again.
        _b_fitted_on_show = true;
        fit_in_view2();
    }
}
