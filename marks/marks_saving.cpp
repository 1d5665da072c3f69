// Burning the marks into the working image, writing the sheet over its scan,
// and having the sheet corrected again by the correction run that opened it.
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "correction/check_marks_log.h"
#include "correction/correction_log.h"
#include "correction/correction_runs.h"
#include "marks/core/mark_shapes.h"
#include "marks/core/sheet_lists.h"
#include "marks/core/working_image.h"
#include "marks/diagram_items.h"
#include "marks/diagram_scene.h"
#include "marks/manual_marks_detector.h"
#include "results/survey_sheet_drawing.h"
#include "viewers/image_viewer.h"
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <optional>

bool manual_marks_detector::test_shown() const { return _b_image_loaded && !_QIm_image_padding.isNull(); }

bool manual_marks_detector::image_changed() const
{
    return _b_turned_since_written || _QIm_image_padding != _QIm_image_written;
}

void manual_marks_detector::print_marks()
{
    if (!test_shown())
        return;
    const busy_cursor waiting;
    std::vector<burnt_mark> marks;
    for (const QGraphicsItem *item : _DiagramScene_scene->items()) {
        if (!is_unburnt_mark(item))
            continue;
        const bool round = mark_kind_of(item) == kRoundCorner;
        const QRectF shape = round ? static_cast<const QGraphicsEllipseItem *>(item)->rect()
                                   : static_cast<const QGraphicsRectItem *>(item)->rect();
        const QPointF at = item->scenePos();
        marks.push_back({round, QRectF(at.x() - shape.width() / 2, at.y() - shape.height() / 2, shape.width(),
                                       shape.height())});
    }
    burn_marks(_QIm_image_padding, marks);
    _DiagramScene_scene->clear();
    _DiagramScene_scene->addPixmap(QPixmap::fromImage(_QIm_image_padding));
}

bool manual_marks_detector::write_test_image()
{
    if (!test_shown())
        return false;
    QImage cut;
    {
        const busy_cursor waiting;
        print_marks();
        crop_padded_image(_QIm_original, _QIm_image_padding, cut, _i32_offset_x, _i32_offset_y);
    }
    if (!write_over_scan(cut, _QS_path_test))
        return false;
    _QIm_image_written = _QIm_image_padding;
    _b_turned_since_written = false;
    return true;
}

bool manual_marks_detector::write_back_if_changed()
{
    if (!test_shown() || _QS_path_test.isEmpty() || !image_changed())
        return true;
    return write_test_image();
}

void manual_marks_detector::save_image() { write_test_image(); }

void manual_marks_detector::write_lists_back(const std::vector<unwritten_sheet> &notes)
{
    scan_list_window *opener = nullptr;
    if (_b_is_for_check_marks)
        opener = _check_marks_log.data();
    else
        opener = _correction_log.data();
    if (opener)
        opener->apply_manual_marks_update(_vec_detected_corner_marks, _vec_corrected_tests, _vec_skipped_tests,
                                          QFileInfo(_QS_path_test).fileName(), notes);
}

void manual_marks_detector::correct_test()
{
    if (!test_shown() || (_i32_kind_of_test != 1 && _i32_kind_of_test != 2))
        return;
    // Writing the scan and correcting it take seconds with nothing new on
    // screen; the boxes shown meanwhile have their own pointer.
    std::optional<busy_cursor> waiting(std::in_place);
    // Correcting the unedited scan would only repeat the failure.
    if (!write_test_image())
        return;
    const QString name = QFileInfo(_QS_path_test).fileName();
    const sheet_list_place came_from = take_sheet_name(name, _vec_corrected_tests, _vec_skipped_tests);
    // Only a sheet whose marks were not found has the check's own work done
    // on it, so that the teacher is told what was found; a sheet read is
    // neither delayed nor drawn over.
    const auto next_step = [this] {
        std::vector<cv::Point> found;
        const int found_status = find_corners_on_saved_sheet(found);
        return next_step_when_not_read(found_status, found);
    };

    std::vector<cv::Point> points;
    qint32 corrected_count = 0;
    int result = kNoValue;
    std::vector<unwritten_sheet> notes;
    if (_i32_kind_of_test == 1)
        result = recorrect_exam_test(_QS_path_test, _exam_parameters, _QS_path_output, corrected_count,
                                     _QS_path_result_file, true, _vec_corrected_tests, _vec_skipped_tests, points,
                                     &notes, next_step);
    else
        result = recorrect_encuesta_test(_QS_path_test, _encuesta_parameters, _plantilla_texts, _QS_path_output,
                                         corrected_count, _QS_path_result_file, true, _vec_corrected_tests,
                                         _vec_skipped_tests, points, &notes, next_step);

    // A sheet that neither list holds now kept its old row: it goes back where it was.
    return_unlisted_name(name, came_from, _vec_corrected_tests, _vec_skipped_tests);
    set_sheet_points(_vec_detected_corner_marks, name, points);
    write_lists_back(notes);
    if (result < 0)
        return;
    waiting.reset();
    show_success(nullptr, tr("Test corrected!!!"));
    const busy_cursor opening;
    const QString corrected = _QS_path_output + name + QStringLiteral("_corrected.jpg");
    _QIm_corrected = QImage(corrected);
    // A survey's answers as every other view of the sheet shows them.
    if (_i32_kind_of_test == 2)
        paint_corrected_survey_sheet(_QIm_corrected, corrected, _QS_path_result_file,
                                     _encuesta_parameters.QS_num_boxes.toInt());
    show_corrected_image(_QIm_corrected);
}

void manual_marks_detector::show_corrected_image(const QImage &image)
{
    _ImageViewer_corrected = open_image_viewer(image, this);
}
