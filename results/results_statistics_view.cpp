// The statistics view: the page shown as the scene's one pixmap, its tool
// panel, cursors, zoom and fits, and the page opened in the image viewer.
#include "app/window_helpers.h"
#include "results/correction_results.h"
#include "results/statistics_pages.h"
#include "results/statistics_scene.h"
#include "viewers/image_viewer.h"
#include <QButtonGroup>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {
// Ties a button's grid place to its group id; the two are unrelated, and so is the order of the
// table. "Fit width" is the third entry made, stands in row 4 and answers to id 2. The caption
// stays an untranslated key here, only marked for extraction; create_statistics_toolbar translates
// it when the button is built.
struct statistics_tool {
    int row;
    const char *icon;
    const char *caption;
    int id;
};
// In the order they are made.
const statistics_tool kTools[] = {
    {0, ":/myresources/IconPointer.png", QT_TRANSLATE_NOOP("correction_results", "Pointer selector"), 0},
    {1, ":/myresources/IconHand.png", QT_TRANSLATE_NOOP("correction_results", "Scroll grabber"), 6},
    {4, ":/myresources/IconZoomFitWidth.png", QT_TRANSLATE_NOOP("correction_results", "Fit width"), 2},
    {5, ":/myresources/IconZoomFitWindow.png", QT_TRANSLATE_NOOP("correction_results", "Fit window"), 3},
    {2, ":/myresources/IconZoomIn.png", QT_TRANSLATE_NOOP("correction_results", "Zoom in"), 4},
    {3, ":/myresources/IconZoomOut.png", QT_TRANSLATE_NOOP("correction_results", "Zoom out"), 5},
};
}  // namespace

// Renders the page, then swaps it into the scene. An index past the stored pages yields a null
// image, which empties the view instead of leaving the previous page up.
void correction_results::paint_graphs_label(quint32 index)
{
    setCursor(Qt::WaitCursor);
    QImage image = render_statistics_page_of(index);
    reset_background_statistics_view(image);
    setCursor(Qt::ArrowCursor);
}

// Renders once and uses the same image twice, for the window's own view and for the separate
// viewer, so both show the same page.
void correction_results::paint_graphs_label_visor(quint32 index)
{
    QImage image = render_statistics_page_of(index);
    reset_background_statistics_view(image);
    image_viewer = open_image_viewer(image, this);
}

void correction_results::show_image_viewer_slot() { paint_graphs_label_visor(ui32_current_page); }

// The three vectors run in parallel, entry k of each describing page k, so the index is checked
// against all of them. With no pages, even index 0 fails the check.
QImage correction_results::render_statistics_page_of(quint32 index) const
{
    // No page (a file not read whole builds none): nothing is shown.
    if (index >= vec_vec_str_graph_res.size() || index >= vec_page_width.size() || index >= vec_page_height.size())
        return QImage();
    return render_statistics_page(vec_vec_str_graph_res[index], vec_page_width[index], vec_page_height[index]);
}

void correction_results::reset_background_statistics_view(QImage &Qim_in)
{
    // items() hands back a list of its own, so removing from the scene inside the loop does not
    // upset the iteration. removeItem gives ownership to the caller, hence the delete.
    const QList<QGraphicsItem *> items = scene_statistics->items();
    for (QGraphicsItem *item : items) {
        scene_statistics->removeItem(item);
        delete item;
    }
    // Tested after the clearing, so a null image still removes the old page. The view's scene rect
    // then keeps its last value.
    if (Qim_in.isNull())
        return;
    // Limits scrolling to exactly this page. It is set on the view; the fits below read the
    // scene's own rect instead.
    view_statistics->setSceneRect(0, 0, Qim_in.width(), Qim_in.height());
    QGraphicsPixmapItem *item = scene_statistics->addPixmap(QPixmap::fromImage(Qim_in));
    item->setPos(0, 0);
    item->setTransformationMode(Qt::SmoothTransformation);
}

void correction_results::create_statistics_toolbar()
{
    // The group has to exist before the loop, because create_statistics_tool_button adds each
    // button to it.
    buttonGroupStatistics = new QButtonGroup(this);
    // An exclusive group would uncheck the tool in use as soon as a fit was clicked, so
    // buttonGroupClicked keeps the checks itself.
    buttonGroupStatistics->setExclusive(false);
    auto *grid = new QGridLayout;
    for (const statistics_tool &t : kTools)
        grid->addWidget(create_statistics_tool_button(tr(t.caption), QString::fromLatin1(t.icon), t.id), t.row, 0);
    grid->setRowStretch(3, 10);
    grid->setColumnStretch(2, 10);
    auto *panel = new QWidget;
    panel->setLayout(grid);
    gridLayout->addWidget(panel, 0, 0, Qt::AlignCenter);
    // idClicked comes from clicks and not from setChecked, so the handler can change checks
    // without calling itself again.
    connect(buttonGroupStatistics, &QButtonGroup::idClicked, this, &correction_results::buttonGroupClicked);
}

// Returns a widget without a parent: the caller must place it in a layout, which gives it an
// owner. The button group refers to the button but does not own it.
QWidget *correction_results::create_statistics_tool_button(const QString &caption, const QString &icon, int id)
{
    auto *button = new QToolButton;
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(30, 30));
    button->setCheckable(true);
    // The explicit id is what buttonGroupClicked switches on. Without it Qt would hand out
    // negative ids, which match no case there.
    buttonGroupStatistics->addButton(button, id);
    auto *layout = new QGridLayout;
    layout->addWidget(button, 0, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(caption), 1, 0, Qt::AlignCenter);
    auto *widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

// Separates one-shot actions (ids 2 and 3) from tools that stay selected (0, 4, 5 and 6). Button
// ids are not cursor kinds: zoom in has id 4 but passes kind 2, while the pointer has id 0 and
// passes kind 4.
void correction_results::buttonGroupClicked(int id)
{
    if (!buttonGroupStatistics)
        return;
    // The fits act once; the tool in use stays.
    if (id == 2 || id == 3) {
        // The click has already checked the fit's button, so it is released here; the other
        // buttons are not touched.
        if (QAbstractButton *b = buttonGroupStatistics->button(id))
            b->setChecked(false);
        id == 2 ? fit_to_width() : fit_to_window();
        return;
    }
    // Clicking the tool already in use has just toggled it off; this loop checks it again, so a
    // tool stays selected.
    for (QAbstractButton *b : buttonGroupStatistics->buttons())
        b->setChecked(buttonGroupStatistics->id(b) == id);
    // Dragging is switched off for every tool first, so leaving the grabber ends it and only case
    // 6 turns it back on.
    view_statistics->setDragMode(QGraphicsView::NoDrag);
    switch (id) {
    case 0: drawCursor(4); break;
    case 6:
        drawCursor(6);
        view_statistics->setDragMode(QGraphicsView::ScrollHandDrag);
        break;
    case 4: drawCursor(2); break;
    case 5: drawCursor(5); break;
    default: break;
    }
}

void correction_results::drawCursor(int ui32_kind_of_cursor)
{
    // The grabber's hand is the one scroll-hand-drag shows.
    if (ui32_kind_of_cursor == 2 || ui32_kind_of_cursor == 4 || ui32_kind_of_cursor == 5)
        set_view_cursor(view_statistics, cursor_statistics, ui32_kind_of_cursor);
    // Recorded for the grabber's kind 6 too, although no cursor is set for it above.
    i32_statistics_tool = ui32_kind_of_cursor;
}

// The zooms and the fits share fl64_scale_statistics as the view's current scale, so a change to
// the view's scale must go through it as well.
void correction_results::zoomIn() { zoom_in_view(view_statistics, fl64_scale_statistics); }
void correction_results::zoomOut() { zoom_out_view(view_statistics, fl64_scale_statistics); }
void correction_results::scaleImage(double factor) { set_view_scale(view_statistics, fl64_scale_statistics, factor); }

void correction_results::fit_in_view(QRectF rect, Qt::AspectRatioMode aspectRatioMode, double &fl64_scale_factor)
{
    // Both sides must be zero to stop here. With a scene width of 0, fit_to_window's square stops,
    // but fit_to_width's strip is still 10 high and goes on.
    if (rect.width() == 0 && rect.height() == 0)
        return;
    // Past the first step the view is back at scale 1, which a fit that stops keeps.
    fl64_scale_factor = 1.0;
    fit_view_to_scene(view_statistics, rect, int(aspectRatioMode), fl64_scale_factor);
}

void correction_results::fit_to_width()
{
    // The strip spans the full width with a fixed height of 10, so the page's height plays no part
    // in the fit.
    fit_in_view(QRectF(0, 0, scene_statistics->sceneRect().width(), 10), Qt::IgnoreAspectRatio,
                fl64_scale_statistics);
    // Scrolling is held within the view's scene rect, so centring on the corner brings the top
    // left of the page into view.
    view_statistics->centerOn(0, 0);
}

void correction_results::fit_to_window()
{
    const double w = scene_statistics->sceneRect().width();
    // The square is built from the width alone: a page 800 wide and 1200 high asks for 800 by 800,
    // and the rest is reached by scrolling.
    fit_in_view(QRectF(0, 0, w, w), Qt::KeepAspectRatio, fl64_scale_statistics);
    view_statistics->centerOn(0, 0);
}
