// Turning a scan into the editor's working image and showing it in a new scene.
#include "app/core/scan_originals.h"
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "marks/core/working_image.h"
#include "marks/diagram_scene.h"
#include "marks/manual_marks_detector.h"
#include <QDir>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QHBoxLayout>

// Prepares the scan already held in _QIm_original, whose file is _QFileInfo_test, and shows it in
// a scene and view built anew for each sheet. load_image_in_scene first corrects the scan on disk
// through write_over_scan, then trims and pads the image in memory, resets the state of the
// previous sheet, and connects the new scene. Failed writes are reported to the teacher, and
// loading goes on.
void manual_marks_detector::report_save_error(const QString &informative)
{
    show_warning(nullptr, tr("Error when saving the test image. Please, try again."), informative);
}

bool manual_marks_detector::write_over_scan(const QImage &image, const QString &path)
{
    QByteArray bytes;
    // Encoded in memory first, so a failure here leaves the file untouched.
    if (!encode_qimage(image, path, -1, bytes)) {
        report_save_error();
        return false;
    }
    QString why;
    // The leading colons pick the free function; without them the member would be found instead.
    switch (::write_over_scan(path, bytes, &why)) {
    case scan_write::written:
        return true;
    case scan_write::original_not_kept:
        report_save_error(tr("Its original could not be kept in the folder %1, so the scan was not changed: %2")
                              .arg(QDir::toNativeSeparators(original_scans_folder(QFileInfo(path).absolutePath())),
                                   why));
        return false;
    case scan_write::not_written:
        break;
    }
    report_save_error(why);
    return false;
}

void manual_marks_detector::connect_scene()
{
    connect(_DiagramScene_scene, &DiagramScene::mouseMove_in_scene, this,
            &manual_marks_detector::change_cursor_moving_mouse);
    // Both the signal and the slot have two overloads, so qOverload must name the one that is
    // meant.
    connect(_DiagramScene_scene, qOverload<DiagramItem_rounded_corner *>(&DiagramScene::itemInserted), this,
            qOverload<DiagramItem_rounded_corner *>(&manual_marks_detector::itemInserted));
    connect(_DiagramScene_scene, qOverload<DiagramItem_rect_corner *>(&DiagramScene::itemInserted), this,
            qOverload<DiagramItem_rect_corner *>(&manual_marks_detector::itemInserted));
    connect(_DiagramScene_scene, &DiagramScene::mouseOverItem, this, &manual_marks_detector::mouse_is_over_item);
}

void manual_marks_detector::load_image_in_scene(bool turn_landscape)
{
    const QString path = QDir::fromNativeSeparators(_QFileInfo_test.absoluteFilePath());
    // The scan itself is turned upright and limited in width, through a
    // temporary file, so that a failed write leaves the old scan whole; the
    // image in memory is turned and limited all the same.
    if (turn_landscape && _QIm_original.width() > _QIm_original.height()) {
        // Only a sheet wider than it is high is turned: 3508 by 2480 becomes 2480 by 3508, and a
        // square one stays.
        rotate_image(_QIm_original, 90);
        write_over_scan(_QIm_original, path);
    }
    if (limit_image_width(_QIm_original))
        write_over_scan(_QIm_original, path);

    _b_image_loaded = false;
    _QS_path_test = path;
    _vec_corner_marks.assign(6, QPoint(kNoValue, kNoValue));
    // Trimmed only after the writes above, so the file keeps its margins. The geometry that
    // follows is worked out from the trimmed size.
    trim_white_margins(_QIm_original);
    const working_geometry g = working_geometry_for(_QIm_original.size());
    _i32_offset_x = g.offset_x;
    _i32_offset_y = g.offset_y;
    _QIm_image_padding = padded_image(_QIm_original, g.offset_x, g.offset_y);
    // The backup is what undo_modifications restores; the next copy is the state last written,
    // against which changes are judged.
    _QIm_image_padding_backup = _QIm_image_padding;
    _QIm_image_written = _QIm_image_padding;
    _b_turned_since_written = false;
    _i32_size_cursor = g.size_cursor;
    _i32_size_mark = g.size_mark;
    _vec_x_limits = g.x_limits;
    _vec_y_limits = g.y_limits;
    horizontalSlider->setValue(_i32_size_mark);

    // A new scene and view; the old ones go once control is back in the event loop.
    if (_DiagramScene_scene) {
        _DiagramScene_scene->clear();
        // Cut off now, because the old scene lives on until the event loop deletes it and must not
        // reach this window meanwhile.
        _DiagramScene_scene->disconnect(this);
        _DiagramScene_scene->deleteLater();
    }
    if (_QGraphicsView_view)
        _QGraphicsView_view->deleteLater();
    // The scene gets the addresses of the cursor kind and the working image, so both members must
    // outlive it.
    _DiagramScene_scene =
        new DiagramScene(_QMenu_item, &_i32_kind_of_cursor, 0, 0, g.width, g.height, &_QIm_image_padding, this);
    auto *view = new QGraphicsView(_DiagramScene_scene);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    view->setBackgroundBrush(QBrush(QColor(173, 193, 220, 255), Qt::SolidPattern));
    _QGraphicsView_view = view;
    connect_scene();
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(view);
    // takeCentralWidget gives up ownership, so the old widget must be deleted here.
    if (QWidget *old = takeCentralWidget())
        old->deleteLater();
    setCentralWidget(central);
    if (isVisible()) {
        // The fit below needs the view at its size in the window.
        central->show();
        // Lays the window out now rather than at the next event, so the view has its real size.
        if (QLayout *window_layout = QMainWindow::layout())
            window_layout->activate();
    }

    _d_scale_factor = 1.0;
    enable_view_actions();
    _DiagramScene_scene->addPixmap(QPixmap::fromImage(_QIm_image_padding));
    // Wheel events arrive at the viewport, not the view, and each new view needs the filter again.
    view->viewport()->installEventFilter(this);
    _DiagramScene_scene->setMode(DiagramScene::InsertItem);
    _DiagramScene_scene->setActionPaint(0);
    view->setMouseTracking(true);
    setMouseTracking(true);
    _b_image_loaded = true;
    _i32_kind_of_cursor = kNoValue;
    // The slider was set before this scene existed, so the size is given to it directly.
    _DiagramScene_scene->set_size_mark(_i32_size_mark);
    buttonGroupClicked(0);
    // Comes last, once the view is in the window and the scene holds its image.
    fit_in_view2();
}
