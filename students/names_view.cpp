// The preview of the current person's sheet: the picture, zoom, fits, tools,
// the Ctrl+wheel zoom, and the previews in windows of their own.
#include "app/core/globals.h"
#include "app/message_box.h"
#include "app/pdf_export.h"
#include "app/window_helpers.h"
#include "students/set_names.h"
#include "viewers/image_viewer.h"
#include "viewers/pdf_viewer.h"
#include <QGraphicsView>
#include <QGuiApplication>
#include <QWheelEvent>

void set_names::reset_background_view(QImage &Qim_in) { set_scene_image(_view, _scene, Qim_in); }

void set_names::scaleImage(double factor) { set_view_scale(_view, _fl64_scale_factor, factor); }
// One step out undoes one step in, since 1.25 times 0.8 is 1, so the scale does not creep after
// pairs of clicks or wheel notches.
void set_names::zoomIn() { scaleImage(1.25); }
void set_names::zoomOut() { scaleImage(0.8); }
void set_names::normalSize() { reset_view_zoom(_view, _fl64_scale_factor); }

void set_names::fit_in_view(QRectF rect, Qt::AspectRatioMode aspectRatioMode, double &fl64_scale_factor)
{
    fit_view_to_scene(_view, rect, int(aspectRatioMode), fl64_scale_factor);
}

void set_names::fit_to_width()
{
    // The strip is as wide as the scene but only 10 high, so the sheet's height does not limit the
    // zoom. centerOn() then goes as near the top left corner as the scroll range allows.
    fit_in_view(QRectF(0, 0, _scene->sceneRect().width(), 10), Qt::IgnoreAspectRatio, _fl64_scale_factor);
    _view->centerOn(0, 0);
}

void set_names::fit_to_window()
{
    const double side = _scene->sceneRect().width();
    fit_in_view(QRectF(0, 0, side, side), Qt::KeepAspectRatio, _fl64_scale_factor);
    _view->centerOn(0, 0);
}

void set_names::drawCursor(int ui32_kind_of_cursor) { set_view_cursor(_view, _cursor, ui32_kind_of_cursor); }

void set_names::actionGroupClicked(QAction *action)
{
    action_group_clicked<set_names>(_view, _scene, _cursor, _ui32_kind_of_cursor, _fl64_scale_factor, action);
}

bool set_names::eventFilter(QObject *obj, QEvent *event)
{
    // A false result lets the event go on to the view, so a plain wheel turn still scrolls.
    if (!_view || obj != _view->viewport() || event->type() != QEvent::Wheel)
        return false;
    // The test is for equality: Ctrl+Shift with the wheel does not zoom.
    if (QGuiApplication::keyboardModifiers() != Qt::ControlModifier)
        return false;
    // angleDelta() counts eighths of a degree and a usual notch is 15 degrees: 120 / 8 / 15 = 1.
    // Only the sign is used, so 240 still zooms once, and 60 gives 0 and no zoom.
    const int steps = static_cast<QWheelEvent *>(event)->angleDelta().y() / 8 / 15;
    if (steps > 0)
        zoomIn();
    else if (steps < 0)
        zoomOut();
    // The event ends here even when steps is 0, so the view does not scroll while Ctrl is held.
    return true;
}

void set_names::preview_row_pdf()
{
    if (_row_index < 0)
        return;
    // Each preview uses this same path, whichever row is current.
    QString file = __QS_path_user + QStringLiteral("pdf_aux.pdf");
    // On failure no viewer is opened and _pdf_viewer keeps its former value.
    if (!save_mask_image_label_pdf(file))
        return;
    _pdf_viewer = open_pdf_preview(file, this);
}

void set_names::filePrintPreview()
{
    // The switch decides what is previewed: off, the answer sheet of the current row; on, the
    // document held by the statement page.
    if (!actionSwitch_view_boxes_statement->isChecked()) {
        preview_row_pdf();
        return;
    }
    preview_document_pages(this, *_textedit_statement_page.document(),
                           [this](QPrinter *printer) { printPreview(printer); });
}

void set_names::printPreview(QPrinter *printer)
{
    const QString file = __QS_path_user + QStringLiteral("statements.pdf");
    QString error;
    if (!print_preview_pages(*_textedit_statement_page.document(), printer, file, &error))
        show_warning(this, tr("The file %1 could not be written.").arg(file), error);
}

void set_names::show_mask()
{
    _image_viewer = open_image_viewer(_QIm_template_personalized, this);
}
