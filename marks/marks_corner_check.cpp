// Whether the reference marks are found on the sheet as it would be saved,
// with the marks found drawn over it.
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "marks/core/corner_overlay.h"
#include "marks/core/sheet_lists.h"
#include "marks/core/working_image.h"
#include "marks/diagram_scene.h"
#include "marks/manual_marks_detector.h"
#include "recognition/bilevel_scan.h"
#include "recognition/sheet_alignment.h"
#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>

namespace {
// Looks for the reference marks on the sheet as it would be saved, marks burnt in, and draws those
// found over the scene. check_corner_marks_from_image runs find_corners_on_saved_sheet, which gets
// its points from detect_marks_safely, and turns the status into a message. A negative status
// means the marks were not all found, and a point whose x is kNoValue is one that is missing. For
// the check window the outcome also goes into the lists shared with it.
int detect_marks_safely(const QImage &cut, std::vector<cv::Point> &points)
{
    cv::Mat scan = qimage_to_ipl(cut);
    try {
        if (!scan.empty()) {
            // As the correction will read it: a black-and-white sheet in grey.
            grey_if_black_and_white(scan);
            return detect_corner_roi(scan, points);
        }
    } catch (const std::exception &) {
    }
    // Counted as marks not found.
    points = no_marks_found();
    // Any negative value would do for the callers here, which test only status < 0; an empty scan
    // ends here just as an exception does.
    return -2;
}
}  // namespace

QString manual_marks_detector::marks_not_found_text(const std::vector<cv::Point> &points)
{
    // The names follow the order of the points, 0 to 3, so they must change together.
    const QString corners[4] = {tr("the top-left circle"), tr("the top-right circle"), tr("the bottom-left circle"),
                                tr("the bottom-right circle")};
    QStringList missing;
    for (size_t i = 0; i < 4 && i < points.size(); ++i)
        if (points[i].x == kNoValue)
            missing << corners[i];
    // The middle mark is looked for only once the four circles are found.
    if (missing.isEmpty() && points.size() == 5 && points[4].x == kNoValue)
        missing << tr("the middle mark");
    // Nothing is missing, so what is left to blame is how the circles lie.
    if (missing.isEmpty())
        return tr("The four circles were found, but they do not lie as the corners of a sheet.");
    // With points 1 and 2 missing this reads "Not found: the top-right circle, the bottom-left
    // circle."
    return tr("Not found: %1.").arg(missing.join(QStringLiteral(", ")));
}

QString manual_marks_detector::next_step_when_not_read(int status, const std::vector<cv::Point> &points) const
{
    // The caption comes from the button itself, so the message matches the screen in any language;
    // the ampersand only marks the shortcut key.
    const QString button = pushButton_check_corners->text().remove(QLatin1Char('&'));
    if (status < 0)
        return marks_not_found_text(points) + QLatin1Char(' ') +
               tr("Paint each with the Corner tool centred on its printed circle; \"%1\" shows the corners found.")
                   .arg(button);
    return tr("The corners are found (drawn in red), but the printed squares do not lie where they place the sheet: "
              "a painted corner may lie off its circle. Paint it again centred on the printed circle; \"%1\" shows "
              "the corners found.")
        .arg(button);
}

int manual_marks_detector::find_corners_on_saved_sheet(std::vector<cv::Point> &points)
{
    // The marks must be in the working image before it is cropped, or the detection would not see
    // what was just painted.
    print_marks();
    QImage cut;
    QPoint origin;
    crop_padded_image(_QIm_original, _QIm_image_padding, cut, _i32_offset_x, _i32_offset_y, &origin);
    // Scales with the image: a width of 2000 gives a pen of 5.
    const double pen_width = 0.0025 * _QIm_image_padding.width();
    const int status = detect_marks_safely(cut, points);
    std::vector<QPoint> in_scene;
    // Points are found in the cut, but drawn in the padded scene: with origin (100, 80), (40, 50)
    // becomes (140, 130). A missing point is passed on unshifted, or it would no longer equal
    // kNoValue.
    for (const cv::Point &p : points)
        in_scene.push_back(p.x == kNoValue ? QPoint(kNoValue, kNoValue) : QPoint(p.x + origin.x(), p.y + origin.y()));

    const int S = _DiagramScene_scene->size_mark();
    const corner_overlay overlay = corner_overlay_for(in_scene, S, _DiagramScene_scene->sceneRect().width());
    const QPen edge_pen(QBrush(QColor(0, 0, 255, 180), Qt::SolidPattern), pen_width, Qt::DashDotLine, Qt::SquareCap,
                        Qt::BevelJoin);
    const QPen arm_pen(QBrush(QColor(255, 0, 0, 180), Qt::SolidPattern), pen_width, Qt::SolidLine, Qt::SquareCap,
                       Qt::BevelJoin);
    const QBrush red(QColor(255, 0, 0, 180), Qt::SolidPattern);
    for (const QLineF &l : overlay.edges)
        _DiagramScene_scene->addLine(l, edge_pen);
    for (size_t i = 0; i < overlay.discs.size(); ++i) {
        // Each disc has two arms, stored in pairs: disc 2 uses arms 4 and 5.
        _DiagramScene_scene->addLine(overlay.arms[2 * i], arm_pen);
        _DiagramScene_scene->addLine(overlay.arms[2 * i + 1], arm_pen);
        _DiagramScene_scene->addEllipse(overlay.discs[i], QPen(), red);
    }
    for (const QRectF &r : overlay.squares)
        _DiagramScene_scene->addRect(r, QPen(), red);
    return status;
}

void manual_marks_detector::check_corner_marks_from_image()
{
    if (!test_shown())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString name = QFileInfo(_QS_path_test).fileName();
    if (_b_is_for_check_marks)
        take_sheet_name(name, _vec_corrected_tests, _vec_skipped_tests);
    std::vector<cv::Point> points;
    const int status = find_corners_on_saved_sheet(points);
    if (_b_is_for_check_marks) {
        (status < 0 ? _vec_skipped_tests : _vec_corrected_tests).push_back(name);
        // These points are in the coordinates of the cut sheet, not shifted into the scene.
        set_sheet_points(_vec_detected_corner_marks, name, points);
        write_lists_back();
    }
    // Restored before the message, so that the teacher does not answer it under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (status < 0)
        show_warning(nullptr, tr("There are errors in corner marks detection. Please, use the painting tool to correct it!!!"),
                     marks_not_found_text(points));
    else
        show_success(nullptr, tr("Congratulations, corner marks are correctly detected!!!"));
}
