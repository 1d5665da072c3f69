/*
 * Helpers that windows call to place themselves, zoom graphics views, paint PDF sheets and size
 * item-view columns. Placement rests on one measure of a window's frame, taken from its native
 * window where there is one. The zoom functions keep no state: the caller owns the scale and
 * passes it to each call, and most of them go through one function that rebuilds the view's
 * transform from it. Sheet text and background style also depend on global settings, a font size
 * offset and a colour theme. Null checks differ from function to function, so callers cannot count
 * on them everywhere.
 */
#include "app/window_helpers.h"
#include "app/core/globals.h"
#include "app/core/own_fonts.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QFont>
#include <QFontMetrics>
#include <QAbstractItemView>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPageSize>
#include <QPixmap>
#include <QPrinter>
#include <algorithm>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

// Puts the middle of the child's frame, not of its contents, over the middle of the parent's
// geometry. Both must use the same coordinates, as two top-level windows do.
void center_child(QWidget *parent, QWidget *child)
{
    if (!parent || !child)
        return;
    const QRect p = parent->geometry();
    const QRect f = frame_geometry(child);
    child->move(p.x() + p.width() / 2 - f.width() / 2, p.y() + p.height() / 2 - f.height() / 2);
}

QRect frame_geometry(const QWidget *window)
{
    // Child widgets and windows with no native window yet have no frame margins to ask for, so
    // Qt's own record answers.
    if (!window->isWindow() || !window->windowHandle())
        return window->frameGeometry();
    return window->geometry().marginsAdded(window->windowHandle()->frameMargins());
}

QMargins window_frame(const QWidget *window, const QWidget *near)
{
    const auto margins = [](const QWidget *w) {
        const QRect inner = w->geometry();
        const QRect outer = frame_geometry(w);
        // QRect's right and bottom are inclusive, but on both rectangles alike, so the differences
        // are still the true border widths.
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    if (window && window->windowHandle()) {
        const QMargins own = margins(window);
        // A native window can exist before its frame is known; null margins then lead on to the
        // opener's frame.
        if (!own.isNull())
            return own;
    }
    // Not shown yet: the frame that the same window manager drew around the opener.
    const QWidget *opener = near ? near->window() : nullptr;
    return opener && opener->windowHandle() ? margins(opener) : QMargins();
}

// Returns at once, without waiting for the window to close. As closing deletes the window, it must
// come from new, and the caller must not use the pointer after that.
void show_modal_window(QWidget *window, bool maximised)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Changing the flags hides a widget, so this has to come before it is shown. Qt::Window makes
    // a top-level window even of a widget that has a parent.
    window->setWindowFlags(window->windowFlags() | Qt::Window);
    window->setWindowModality(Qt::ApplicationModal);
    if (maximised)
        window->showMaximized();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

QSize page_window_size(const QWidget *near, int extra_width)
{
    const QScreen *screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    // On an available area of 1920 by 1080 the height is 972 and the page 687 wide, before the
    // extra width is added. The width is also capped at nine tenths of the screen.
    const int height = available.height() * 9 / 10;
    // An A4 page is 210 wide for 297 high.
    const int width = std::min(available.width() * 9 / 10, height * 210 / 297 + extra_width);
    return QSize(width, height);
}

void center_on_screen(QWidget *window)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!window || screens.isEmpty())
        return;
    // Screen 0's available area, so that the window is never under a panel.
    const QRect area = screens.first()->availableGeometry();
    const QRect f = frame_geometry(window);
    window->move(area.x() + (area.width() - f.width()) / 2, area.y() + (area.height() - f.height()) / 2);
}

const QString &background_style_body(quint32 theme)
{
    switch (theme) {
    case 1: return __QS_style_gray;
    case 2: return __QS_style_black;
    case 3: return __QS_style_blue;
    case 4: return __QS_style_brown;
    default: return __QS_style_silver;
    }
}

void apply_background_style(const QString &selector, QWidget *widget)
{
    // Replaces any style sheet the widget had. Only the opening brace is added here; whatever else
    // the rule needs has to be in the body.
    widget->setStyleSheet(selector + QStringLiteral("{") + background_style_body(__ui32_bg_color));
}

// Multiplies the caller's running scale and rebuilds the transform from that total, so `scale`
// must match what the view shows. Of the old transform only the translation survives; set before
// the scaling, it is not itself scaled.
void set_view_scale(QGraphicsView *view, double &scale, double factor)
{
    scale = scale * factor;
    const QTransform old = view->transform();
    QTransform t;
    t.translate(old.dx(), old.dy());
    t.scale(scale, scale);
    view->setTransform(t);
}

// 1.25 and 0.8 are reciprocal, so one step in and one step out bring the scale back to where it
// was.
void zoom_in_view(QGraphicsView *view, double &scale) { set_view_scale(view, scale, 1.25); }
void zoom_out_view(QGraphicsView *view, double &scale) { set_view_scale(view, scale, 0.8); }

void reset_view_zoom(QGraphicsView *view, double &scale)
{
    scale = 1.0;
    set_view_scale(view, scale, 1.0);
    view->centerOn(0, 0);
}

void fit_view_to_scene(QGraphicsView *view, const QRectF &rect, int mode, double &scale)
{
    if (rect.width() == 0 && rect.height() == 0)
        return;
    // The mapped unit square measures the scale now in force. Dividing it out first makes the new
    // factor absolute; otherwise each fit would multiply the one before.
    const QRectF unity = view->transform().mapRect(QRectF(0, 0, 1, 1));
    if (!(unity.width() > 0) || !(unity.height() > 0))
        return;
    view->scale(1 / unity.width(), 1 / unity.height());
    const QRect vp = view->viewport()->rect();
    if (vp.width() <= 0 || vp.height() <= 0)
        return;
    const QRectF scene = view->sceneRect();
    if (!(scene.width() > 0) || !(scene.height() > 0))
        return;
    const double rx = vp.width() / scene.width();
    const double ry = vp.height() / scene.height();
    // 0 ignores the aspect ratio (width), 1 keeps it, 2 keeps it by expanding.
    if (mode < 0 || mode > 2) {
        scale = rx;
        return;
    }
    // With a viewport of 800 by 600 and a scene of 400 by 600 the ratios are 2 and 1: modes 0 and
    // 2 take 2, and mode 1 takes 1, which shows the whole scene.
    const double s = mode == 0 ? rx : mode == 1 ? qMin(rx, ry) : qMax(rx, ry);
    view->scale(s, s);
    scale = s;
}

void set_view_cursor(QGraphicsView *view, QCursor &cursor, int kind)
{
    auto pixmap_cursor = [](const char *path) {
        QPixmap pm(QString::fromLatin1(path));
        // The hot spot is the middle of the picture.
        return QCursor(pm, pm.width() / 2, pm.height() / 2);
    };
    switch (kind) {
    case 0: cursor = pixmap_cursor(":/myresources/IconZoomFitWidth.png"); break;
    case 1: cursor = pixmap_cursor(":/myresources/IconZoomFitWindow.png"); break;
    case 2: cursor = pixmap_cursor(":/myresources/IconZoomIn.png"); break;
    case 5: cursor = pixmap_cursor(":/myresources/IconZoomOut.png"); break;
    case 3: cursor = QCursor(Qt::SizeAllCursor); break;
    case 4:
    case 6: cursor = QCursor(Qt::PointingHandCursor); break;
    // An unknown kind changes neither the caller's cursor nor the view's.
    default: return;
    }
    // The viewport is the widget under the mouse, so the cursor is set there and not on the view.
    view->viewport()->setCursor(cursor);
}

// Leaves the painter active on success: the caller draws, then ends it while the printer still
// exists. The printer is set up in full before begin(), since the page and resolution must be
// known when painting starts.
bool setup_pdf_printer(QPrinter &printer, QPainter &painter, const QString &file_name,
                       const quint32 &use_margins)
{
    printer.setOutputFileName(file_name);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Puts the origin at the paper's corner, so that the only margins are those the painter's
    // transform adds.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFontEmbeddingEnabled(true);
    printer.setResolution(120);
    if (!painter.begin(&printer))
        return false;
    apply_pdf_margins(painter, use_margins);
    return true;
}

void apply_pdf_margins(QPainter &painter, quint32 use_margins)
{
    // At 120 dots an inch A4 is about 992 by 1403 units. Scaled by 0.933 and moved by 32 and 46,
    // the sheet ends near 958 and 1355, which leaves similar margins on the far sides.
    if (use_margins == 1) {
        painter.translate(32, 46);
        painter.scale(0.933, 0.933);
    }
}

namespace {
// Draws the text centred and wrapped in the rectangle. The string is itself the translation key,
// shown as it stands when no translation is found. The painter keeps this font and pen afterwards.
void draw_text(QPainter &painter, const std::string &text, const QRectF &r, int point_size,
               const QColor &color, bool bold)
{
    QFont font(own_family(QStringLiteral("Arial")));
    // QFont refuses sizes of zero or less, which a negative offset could otherwise produce.
    font.setPointSize(qMax(1, point_size));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    painter.setFont(font);
    painter.setPen(QPen(color));
    painter.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     QCoreApplication::translate("", text.c_str()));
}
}  // namespace

void draw_text_in_rectf(QPainter &painter, const std::string &text, double x1, double y1, double x2,
                        double y2, int point_size, const QColor &color, bool bold)
{
    // Four points smaller than draw_text_in_rect for the same arguments: with an offset of 0, size
    // 12 is drawn at 8 here and at 12 there.
    draw_text(painter, text, QRectF(x1, y1, x2 - x1, y2 - y1), point_size + __i32_font_size_offset - 4,
              color, bold);
}

void draw_text_in_rect(QPainter &painter, const std::string &text, int x1, int y1, int x2, int y2,
                       int point_size, const QColor &color, bool bold)
{
    // A QRect built from two points includes both corners; taking one off makes the width exactly
    // x2 - x1, as in draw_text_in_rectf.
    draw_text(painter, text, QRectF(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1))),
              point_size + __i32_font_size_offset, color, bold);
}

void make_color_swatch(const QColor &color, QPixmap &pixmap)
{
    pixmap = QPixmap(100, 100);
    pixmap.fill(color);
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(50, 50, 50), 5));
    p.drawRect(0, 0, 98, 98);
}

// 120 gives 15 and then 1, -240 gives -2, and a small turn such as 60 gives 0.
int wheel_notches(int angle_delta) { return (angle_delta / 8) / 15; }

std::optional<int> ctrl_wheel_steps(const QObject *watched, const QEvent *event, const QWidget *viewport)
{
    if (!viewport || watched != viewport || event->type() != QEvent::Wheel)
        return std::nullopt;
    const auto *wheel = static_cast<const QWheelEvent *>(event);
    if (wheel->modifiers() != Qt::ControlModifier)
        return std::nullopt;
    // Zero is still a value: the event was a Ctrl+wheel turn, only less than a notch.
    return wheel_notches(wheel->angleDelta().y());
}

namespace {
// Paints cells that cross the viewport's right edge as if they ended there, so the base class
// elides their text at the visible edge. It can also swap in another text.
class edge_eliding_delegate : public QStyledItemDelegate {
public:
    edge_eliding_delegate(QObject *parent, std::function<QString(const QModelIndex &)> shown)
        : QStyledItemDelegate(parent), shown_(std::move(shown))
    {
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        if (!view || option.rect.right() <= view->viewport()->rect().right()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The part on screen is the cell the text is laid out in, and elided to.
        QStyleOptionViewItem shown(option);
        shown.rect.setRight(view->viewport()->rect().right());
        QStyledItemDelegate::paint(painter, shown, index);
    }

protected:
    // The base class calls this while painting and when working out size hints, so a replaced text
    // counts in both.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!shown_)
            return;
        // Only a null text keeps the cell's own; an empty but non-null one blanks the cell.
        if (const QString text = shown_(index); !text.isNull())
            option->text = text;
    }

private:
    std::function<QString(const QModelIndex &)> shown_;
};
}  // namespace

void elide_at_view_edge(QAbstractItemView *view, std::function<QString(const QModelIndex &)> shown)
{
    if (!view)
        return;
    // A view does not own its delegate; making the view its parent has it deleted along with the
    // view.
    view->setItemDelegate(new edge_eliding_delegate(view, std::move(shown)));
    view->setProperty("elides_at_edge", true);
}

int section_title_width(const QHeaderView *header, int section)
{
    QFont bold = header->font();
    bold.setBold(true);  // the current column's title may be drawn bold
    const QString title = header->model()->headerData(section, header->orientation()).toString();
    if (title.isEmpty())
        return 0;
    // Only the sorted column shows the sort mark beside its title.
    const bool marked = header->isSortIndicatorShown() && header->sortIndicatorSection() == section;
    // A title 50 wide with a header margin of 4 needs 50 + 8 + 4 = 62, plus the mark's size on the
    // sorted column.
    return QFontMetrics(bold).horizontalAdvance(title) +
           2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4 +
           (marked ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) : 0);
}

void fit_section_titles(QHeaderView *header)
{
    if (!header || !header->model() || header->orientation() != Qt::Horizontal)
        return;
    for (int i = 0; i < header->count(); ++i) {
        const int needed = section_title_width(header, i);
        if (!header->isSectionHidden(i) && header->sectionSize(i) < needed)
            header->resizeSection(i, needed);
    }
}

// Sets the width outright, so a column can shrink as well as grow. Only top-level items are
// measured, and column numbers that are hidden or out of range are skipped.
void fit_columns_to_texts(QTreeWidget *tree, const QList<int> &columns)
{
    const QFontMetrics metrics(tree->font());
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1) + 4;
    for (int c : columns) {
        if (c < 0 || c >= tree->columnCount() || tree->isColumnHidden(c))
            continue;
        int widest = section_title_width(tree->header(), c);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(tree->topLevelItem(i)->text(c)) + margin);
        tree->header()->resizeSection(c, widest);
    }
}

void show_drawn(QWidget *window)
{
    if (!window)
        return;
    window->show();
    // The window system maps the window in its own time: wait a little for it, never long.
    QElapsedTimer waited;
    waited.start();
    // Ends as soon as the window is exposed, is hidden again, or 300 ms have passed.
    while (window->isVisible() && !(window->windowHandle() && window->windowHandle()->isExposed()) &&
           waited.elapsed() < 300) {
        // Clicks and keys stay queued, so no user action runs in the middle of this wait.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    // repaint() draws at once, where update() would wait for an event loop that the coming work
    // holds up.
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Qt stacks override cursors, so these objects may nest: each one's end removes one entry, and the
// wait cursor stays until the outermost is gone.
busy_cursor::busy_cursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
busy_cursor::~busy_cursor() { QGuiApplication::restoreOverrideCursor(); }
