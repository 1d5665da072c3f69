// The inspector's view: its tool panel, cursors, zoom and fits.
#include "app/window_helpers.h"
#include "results/correction_results.h"
#include "results/inspector_scene.h"
#include "results/results_layout.h"
#include <QButtonGroup>
#include <QGraphicsView>
#include <QGridLayout>
#include <QToolButton>

namespace {
// Fills the inspector's tool panel, turns a click into a one-time action or a lasting tool, and
// keeps fl64_scale_inspector in step with the view's scale. The click handler receives nothing but
// a button's id, so the ids in the table and the cases in the handler must agree. Cursor kinds are
// a separate numbering from tool ids. Zooming hands the scale member to the window helpers by
// reference, while the fits work on a copy and store it afterwards.
struct inspector_tool {
    const char *tool_tip;
    const char *icon;
    int id;
};
// In the panel's column order.
const inspector_tool kTools[] = {
    {QT_TRANSLATE_NOOP("correction_results", "Pdf viewer"), ":/myresources/IconPdfPreview.png", 8},
    {QT_TRANSLATE_NOOP("correction_results", "Pointer"), ":/myresources/IconPointer.png", 0},
    {QT_TRANSLATE_NOOP("correction_results", "Grabber"), ":/myresources/IconHand.png", 6},
    {QT_TRANSLATE_NOOP("correction_results", "Zoom in"), ":/myresources/IconZoomIn.png", 4},
    {QT_TRANSLATE_NOOP("correction_results", "Zoom out"), ":/myresources/IconZoomOut.png", 5},
    {QT_TRANSLATE_NOOP("correction_results", "Fit window"), ":/myresources/IconZoomFitWindow.png", 3},
    {QT_TRANSLATE_NOOP("correction_results", "Original size"), ":/myresources/IconZoomFitNormal.png", 7},
    {QT_TRANSLATE_NOOP("correction_results", "Edit box detection"), ":/myresources/IconEditPermutations.png", 9},
};
}  // namespace

void correction_results::create_inspector_toolbar()
{
    // Needed before the loop, as create_inspector_tool_button registers its button in this group.
    buttonGroupInspector = new QButtonGroup(this);
    // The handler does the exclusion itself: an exclusive group would refuse to uncheck its
    // checked button, and button 9 has to toggle apart from the others.
    buttonGroupInspector->setExclusive(false);
    int column = 0;
    for (const inspector_tool &t : kTools)
        gridLayout_inspector->addWidget(create_inspector_tool_button(tr(t.tool_tip), QString::fromLatin1(t.icon), t.id),
                                        0, column++);
    connect(buttonGroupInspector, &QButtonGroup::idClicked, this, &correction_results::buttonGroupInspectorClicked);
}

QWidget *correction_results::create_inspector_tool_button(const QString &tool_tip, const QString &icon, int id)
{
    auto *button = new QToolButton;
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(37, 28));
    button->setCheckable(true);
    button->setToolTip(tool_tip);
    button->setFixedSize(37, 28);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    buttonGroupInspector->addButton(button, id);
    // The layout makes the wrapper the button's parent, so deleting the wrapper deletes the
    // button; the group owns neither.
    auto *wrapper = new QWidget;
    auto *layout = new QGridLayout(wrapper);
    layout->addWidget(button, 0, 0, Qt::AlignHCenter);
    return wrapper;
}

void correction_results::buttonGroupInspectorClicked(int id)
{
    if (!buttonGroupInspector)
        return;
    // One-time actions: the click has already checked the button, so it is released again, and the
    // tool in use keeps its cursor and its id.
    if (id == 3 || id == 7 || id == 8) {
        if (QAbstractButton *b = buttonGroupInspector->button(id))
            b->setChecked(false);
        if (id == 3)
            fit_to_window_inspector();
        else if (id == 7)
            normalSize_inspector();
        else
            image_viewer_inspector();
        return;
    }
    // Keeps the checked state the click gave it and leaves the current tool alone.
    if (id == 9) {
        edit_res();
        return;
    }
    // Clicking the active tool again has just unchecked it, and this checks it back. With 4
    // active, a click on 6 leaves 6 checked, 4 unchecked and 9 as it was. setChecked does not emit
    // idClicked, so the handler is not entered again.
    for (QAbstractButton *b : buttonGroupInspector->buttons()) {
        const int other = buttonGroupInspector->id(b);
        if (other != 9)
            b->setChecked(other == id);
    }
    // Comes before the cursor is set, because leaving ScrollHandDrag makes Qt drop the viewport's
    // cursor.
    view_inspector->setDragMode(QGraphicsView::NoDrag);
    switch (id) {
    case 0: drawCursorInspector(4); break;
    case 4: drawCursorInspector(2); break;
    case 5: drawCursorInspector(5); break;
    case 6:
        drawCursorInspector(6);
        view_inspector->setDragMode(QGraphicsView::ScrollHandDrag);
        break;
    default: break;
    }
    i32_inspector_tool = id;
}

void correction_results::drawCursorInspector(int ui32_kind_of_cursor)
{
    // The view helpers' cursors, but the pointer's is the arrow here.
    if (ui32_kind_of_cursor == 4) {
        cursor_inspector = QCursor(Qt::ArrowCursor);
        view_inspector->viewport()->setCursor(cursor_inspector);
        return;
    }
    set_view_cursor(view_inspector, cursor_inspector, ui32_kind_of_cursor);
}

void correction_results::scaleImage_inspector(double factor)
{
    set_view_scale(view_inspector, fl64_scale_inspector, factor);
}

void correction_results::zoomIn_inspector() { zoom_in_view(view_inspector, fl64_scale_inspector); }

void correction_results::zoomOut_inspector() { zoom_out_view(view_inspector, fl64_scale_inspector); }

void correction_results::normalSize_inspector() { reset_view_zoom(view_inspector, fl64_scale_inspector); }

void correction_results::fit_in_view_inspector(QRectF rect, Qt::AspectRatioMode aspectRatioMode,
                                               double &fl64_scale_factor)
{
    if (rect.width() == 0 && rect.height() == 0)
        return;
    const QRectF unity = view_inspector->transform().mapRect(QRectF(0, 0, 1, 1));
    // Written as a negation so that NaN is refused along with zero; the division below needs both
    // sides positive.
    if (!(unity.width() > 0) || !(unity.height() > 0))
        return;
    // Undoes the present scale: at 2x the unit square maps to 2 by 2, and scaling by 0.5 restores
    // 1:1.
    view_inspector->scale(1 / unity.width(), 1 / unity.height());
    // Once back at 1:1, a fit that stops keeps that scale.
    fl64_scale_factor = 1.0;
    const QRect viewport = view_inspector->viewport()->rect();
    if (viewport.width() <= 0 || viewport.height() <= 0)
        return;
    const QRectF scene = view_inspector->sceneRect();
    if (!(scene.width() > 0) || !(scene.height() > 0))
        return;
    double x_ratio = viewport.width() / scene.width();
    double y_ratio = viewport.height() / scene.height();
    if (aspectRatioMode == Qt::KeepAspectRatio)
        x_ratio = y_ratio = std::min(x_ratio, y_ratio);
    else if (aspectRatioMode == Qt::KeepAspectRatioByExpanding)
        x_ratio = y_ratio = std::max(x_ratio, y_ratio);
    // A 400 by 300 viewport and an 800 by 1200 scene give ratios 0.5 and 0.25. Keeping the aspect
    // uses 0.25 for both, expanding uses 0.5 for both, and ignoring it scales each axis by its
    // own; the caller gets the horizontal one.
    view_inspector->scale(x_ratio, y_ratio);
    fl64_scale_factor = x_ratio;
}

void correction_results::fit_to_window_inspector()
{
    double factor = fl64_scale_inspector;
    fit_in_view_inspector(scene_inspector->sceneRect(), Qt::IgnoreAspectRatio, factor);
    fl64_scale_inspector = factor;
    view_inspector->centerOn(0, 0);
}

void correction_results::fit_to_width_inspector()
{
    double factor = fl64_scale_inspector;
    fit_in_view_inspector(QRectF(0, 0, scene_inspector->sceneRect().width(), 10), Qt::KeepAspectRatio, factor);
    fl64_scale_inspector = factor;
    view_inspector->centerOn(0, 0);
}
