// Zoom, fits, tools and cursors of the version sheet preview.
#include "app/editor_scene.h"
#include "app/window_helpers.h"
#include "versions/permutations_scene.h"
#include "versions/set_permutations.h"
#include <QGraphicsView>

void set_permutations::scaleImage(double factor) { set_view_scale(_view, _fl64_scale_factor, factor); }
// The two zoom factors multiply to 1 (1.25 × 0.8), so a step in followed by a step out asks for
// the starting scale again. Change them together.
void set_permutations::zoomIn() { scaleImage(1.25); }
void set_permutations::zoomOut() { scaleImage(0.8); }
void set_permutations::normalSize() { reset_view_zoom(_view, _fl64_scale_factor); }

void set_permutations::fit_in_view(QRectF rect, Qt::AspectRatioMode aspectRatioMode, double &fl64_scale_factor)
{
    fit_view_to_scene(_view, rect, int(aspectRatioMode), fl64_scale_factor);
}

void set_permutations::fit_to_window()
{
    fit_in_view(_scene->sceneRect(), Qt::KeepAspectRatio, _fl64_scale_factor);
    // Centring on the scene origin scrolls as near to the top left corner as the scroll range
    // allows, so the sheet shows from its beginning.
    _view->centerOn(0, 0);
}

void set_permutations::fit_to_width()
{
    // The rectangle has the scene's full width but a height of only 10, so the real height of the
    // sheet plays no part in this fit.
    fit_in_view(QRectF(0, 0, _scene->sceneRect().width(), 10), Qt::IgnoreAspectRatio, _fl64_scale_factor);
    _view->centerOn(0, 0);
}

// Here kind 4 is the arrow: the pointing hand means "this box can be clicked".
void set_permutations::drawCursor(int ui32_kind_of_cursor)
{
    // Kind 4 is dealt with here and returns early, so the shared helper doesn't see it.
    if (ui32_kind_of_cursor == 4) {
        _cursor = QCursor(Qt::ArrowCursor);
        _view->viewport()->setCursor(_cursor);
        return;
    }
    set_view_cursor(_view, _cursor, ui32_kind_of_cursor);
}

void set_permutations::actionGroupClicked(QAction *action)
{
    action_group_clicked<set_permutations>(_view, _scene, _cursor, _ui32_kind_of_cursor, _fl64_scale_factor, action);
    // This must follow the shared handler, so that the arrow is the last cursor set for the
    // pointer tool.
    if (action->objectName() == QLatin1String("actionPointer"))
        drawCursor(4);
}
