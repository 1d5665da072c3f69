#include "app/screen_fit.h"
#include "app/window_helpers.h"
#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>

namespace {
// Set on the scroll areas the fit made, and on a window it made able to fit.
constexpr const char *kMadeByFit = "scrolls_to_fit";
// Set on a view that scrolls by itself and gave up some of its least size.
constexpr const char *kGaveWay = "gave_way_to_fit";

bool fitted_kind(const QWidget *w)
{
    if (!w || !w->isWindow())
        return false;
    // Menus, lists of a box, tooltips and splash screens place themselves.
    const Qt::WindowType t = w->windowType();
    return t == Qt::Window || t == Qt::Dialog || t == Qt::Sheet || t == Qt::Drawer || t == Qt::Tool;
}

bool fits(const QSize &size, const QSize &room) { return size.width() <= room.width() && size.height() <= room.height(); }

qint64 area_of(const QSize &s) { return qint64(std::max(0, s.width())) * std::max(0, s.height()); }

// Asks for its content's whole size: it takes less only where the screen
// leaves less.
class fitting_area : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        return widget()->sizeHint().expandedTo(widget()->minimumSize()) + QSize(f, f);
    }
};

// A scroll area of `parent` that shows through to the window's background.
QScrollArea *new_area(QWidget *parent, const QString &name)
{
    auto *area = new fitting_area(parent);
    area->setObjectName(name + QStringLiteral("_scrolled"));
    area->setProperty(kMadeByFit, true);
    // Tab goes to its fields, and it scrolls to them: no stop of its own.
    area->setFocusPolicy(Qt::NoFocus);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

// `content` scrolls in `area`, hidden or not as given (taking a widget out
// of its place hides it); a content laid out by hand keeps its whole size.
QScrollArea *put_in(QScrollArea *area, QWidget *content, bool hidden)
{
    area->setSizePolicy(content->sizePolicy());
    if (!content->layout())
        content->setMinimumSize(content->size()
                                    .expandedTo(content->minimumSize())
                                    .expandedTo(QSize(content->childrenRect().right() + 1,
                                                      content->childrenRect().bottom() + 1)));
    // A scroll area fills its content's background: the window's shows no more.
    const bool fills = content->autoFillBackground();
    area->setWidget(content);
    content->setAutoFillBackground(fills);
    content->setVisible(!hidden);
    return area;
}

QScrollArea *scrolling(QWidget *content, QWidget *parent, bool hidden)
{
    return put_in(new_area(parent, content->objectName()), content, hidden);
}

// A main window's central widget in a scroll area, shown as it was; moved
// within the window, its fields keep their place in the tab order.
QScrollArea *scrolling_central(QMainWindow *window)
{
    QWidget *central = window->centralWidget();
    return scrolling(central, window, central->isHidden());
}

bool holds_button_box(QLayoutItem *item)
{
    if (const QWidget *w = item->widget())
        return qobject_cast<const QDialogButtonBox *>(w) || w->findChild<QDialogButtonBox *>();
    if (QLayout *l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (holds_button_box(l->itemAt(i)))
                return true;
    return false;
}

bool may_scroll(QLayoutItem *item)
{
    if (item->spacerItem() || item->isEmpty())
        return false;
    if (const QWidget *w = item->widget())
        return !qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QDialogButtonBox *>(w) &&
               !w->property(kMadeByFit).toBool() && !w->property(kGaveWay).toBool();
    return item->layout() != nullptr;
}

struct place {
    QLayout *layout = nullptr;
    int index = -1;
};

// The item of `layout` that needs most room and may scroll; into one that
// holds the window's buttons, or that is all its layout holds, the search
// goes on, so that the buttons stay out of the scroll.
place largest_item(QLayout *layout)
{
    place best;
    qint64 best_area = 0;
    int shown = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (!item->spacerItem() && !item->isEmpty())
            ++shown;
        if (!may_scroll(item))
            continue;
        const qint64 a = area_of(item->minimumSize());
        if (a > best_area) {
            best_area = a;
            best = {layout, i};
        }
    }
    if (!best.layout)
        return best;
    QLayoutItem *item = layout->itemAt(best.index);
    QLayout *inner = item->widget() ? item->widget()->layout() : item->layout();
    if (inner && (holds_button_box(item) || shown == 1)) {
        const place deeper = largest_item(inner);
        if (deeper.layout)
            return deeper;
        if (holds_button_box(item))
            return {};
    }
    return best;
}

// Puts `by` where the item at `index` of `layout` is, and gives back that item.
QLayoutItem *take_into(QLayout *layout, int index, QWidget *by)
{
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rows = 1, columns = 1;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        QLayoutItem *taken = grid->takeAt(index);
        grid->addWidget(by, row, column, rows, columns, taken->alignment());
        return taken;
    }
    if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        const int stretch = box->stretch(index);
        QLayoutItem *taken = box->takeAt(index);
        box->insertWidget(index, by, stretch, taken->alignment());
        return taken;
    }
    return nullptr;
}

QWidget *owner_of(QLayout *layout)
{
    for (QObject *p = layout; p; p = p->parent())
        if (auto *w = qobject_cast<QWidget *>(p))
            return w;
    return nullptr;
}

// The item at `at` scrolls, in its place.
bool scroll_at(const place &at)
{
    QWidget *owner = owner_of(at.layout);
    QLayoutItem *item = at.layout->itemAt(at.index);
    if (QWidget *content = item->widget()) {
        const bool hidden = content->isHidden();
        QScrollArea *area = new_area(owner, content->objectName());
        delete at.layout->replaceWidget(content, area);
        put_in(area, content, hidden);
        // In a window already shown (a message box sized at its show), the layout counts it from now on.
        if (!hidden)
            area->show();
        return true;
    }
    QLayout *inner = item->layout();
    if (!inner)
        return false;
    QScrollArea *area = new_area(owner, inner->objectName());
    QLayoutItem *taken = take_into(at.layout, at.index, area);
    if (!taken) {
        delete area;
        return false;
    }
    // A child of the window, not a window of its own: its fields keep their place in the tab order.
    auto *holder = new QWidget(owner);
    holder->setObjectName(inner->objectName());
    inner->setParent(nullptr);
    holder->setLayout(inner);
    put_in(area, holder, false);
    return true;
}

// A main window's central widget and docks scroll, the largest first.
bool scroll_main_window_part(QMainWindow *window)
{
    QWidget *best = nullptr;
    qint64 best_area = 0;
    const auto consider = [&](QWidget *w) {
        if (!w || w->isHidden() || w->property(kMadeByFit).toBool() || qobject_cast<QAbstractScrollArea *>(w))
            return;
        // A part that holds nothing (a window yet to open its document) has nothing to scroll.
        if (!w->layout() && w->childrenRect().isEmpty())
            return;
        // A part laid out by hand needs the size it is laid out at.
        const QSize least = w->layout() ? w->minimumSizeHint().expandedTo(w->minimumSize()) : w->size();
        const qint64 a = area_of(least);
        if (a > best_area) {
            best_area = a;
            best = w;
        }
    };
    consider(window->centralWidget());
    const QList<QDockWidget *> docks = window->findChildren<QDockWidget *>(Qt::FindDirectChildrenOnly);
    for (QDockWidget *dock : docks)
        if (!dock->isFloating())
            consider(dock->widget());
    if (!best)
        return false;
    if (best == window->centralWidget()) {
        window->setCentralWidget(scrolling_central(window));
        return true;
    }
    for (QDockWidget *dock : docks) {
        if (dock->widget() != best)
            continue;
        // The dock's own least size gives way to its scrolling fields.
        dock->setMinimumSize(QSize(0, 0));
        QScrollArea *made = scrolling(best, dock, best->isHidden());
        dock->setWidget(made);
        return true;
    }
    return false;
}

// The push buttons of a window laid out by hand that stand below all else
// in it: its bottom row.
QList<QWidget *> bottom_row(const QList<QWidget *> &children)
{
    int content_bottom = 0;
    for (QWidget *c : children)
        if (!qobject_cast<QAbstractButton *>(c) && !c->isHidden())
            content_bottom = std::max(content_bottom, c->geometry().bottom());
    QList<QWidget *> row;
    for (QWidget *c : children)
        if (qobject_cast<QAbstractButton *>(c) && c->y() >= content_bottom - 2)
            row << c;
    std::sort(row.begin(), row.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    return row;
}

// A window laid out by hand: all it shows scrolls but for its bottom row of
// buttons, which keeps its place at the window's bottom, left or right.
bool scroll_hand_laid(QWidget *window)
{
    QList<QWidget *> children;
    for (QWidget *c : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow())
            children << c;
    if (children.isEmpty())
        return false;
    const QList<QWidget *> row = bottom_row(children);
    auto *content = new QWidget(window);
    content->setObjectName(window->objectName() + QStringLiteral("_content"));
    int row_top = window->height();
    for (QWidget *b : row)
        row_top = std::min(row_top, b->y());
    content->resize(window->width(), row.isEmpty() ? window->height() : row_top);
    for (QWidget *c : children) {
        if (row.contains(c))
            continue;
        const bool hidden = c->isHidden();
        c->setParent(content);
        c->setVisible(!hidden);
    }
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scrolling(content, window, false), 1);
    if (!row.isEmpty()) {
        auto *buttons = new QHBoxLayout;
        int row_bottom = 0;
        bool stretched = false;
        for (QWidget *b : row) {
            row_bottom = std::max(row_bottom, b->geometry().bottom() + 1);
            b->setFixedSize(b->size());
            const bool on_right = b->geometry().center().x() > window->width() / 2;
            if (on_right && !stretched) {
                buttons->addStretch(1);
                stretched = true;
            }
            buttons->addWidget(b);
        }
        if (!stretched)
            buttons->addStretch(1);
        const int right = window->width() - (row.last()->geometry().right() + 1);
        const bool first_on_left = row.first()->geometry().center().x() <= window->width() / 2;
        const int left = first_on_left ? row.first()->x() : right;
        buttons->setContentsMargins(std::max(0, left), 4, std::max(0, right), std::max(0, window->height() - row_bottom));
        layout->addLayout(buttons);
    }
    return true;
}

QList<QScrollArea *> made_areas(QWidget *window)
{
    QList<QScrollArea *> made;
    for (QScrollArea *area : window->findChildren<QScrollArea *>())
        if (area->property(kMadeByFit).toBool())
            made << area;
    return made;
}

// What a window laid out by hand needs to show all it holds; nothing for one a layout places.
QSize hand_laid_least(QWidget *window)
{
    const auto extent = [](const QWidget *w) {
        const QRect r = w->childrenRect();
        return r.isEmpty() ? QSize() : QSize(r.right() + 1, r.bottom() + 1);
    };
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        const QWidget *central = main->centralWidget();
        if (!central || central->layout() || qobject_cast<const QAbstractScrollArea *>(central) ||
            central->property(kMadeByFit).toBool() || extent(central).isEmpty())
            return {};
        return extent(central).expandedTo(central->size()) + (main->size() - central->size());
    }
    return window->layout() ? QSize() : extent(window);
}

// The least size the window's layout allows it, or that its hand-placed children need.
QSize least_size(QWidget *window)
{
    if (QLayout *l = window->layout()) {
        l->invalidate();
        l->activate();
    }
    return window->minimumSizeHint().expandedTo(window->minimumSize()).expandedTo(hand_laid_least(window));
}

// Scrolls parts of `window` until its least size fits `room`, or nothing more can scroll.
// A message box sizes itself at every layout, to the screen's width and
// its text's height: a text taller than the screen scrolls, the box sized
// anew around it.
void scroll_message_text(QMessageBox *box, const QSize &room)
{
    const int lacking = box->height() - room.height();
    QLayout *layout = box->layout();
    if (lacking <= 0 || !layout)
        return;
    if (box->property(kMadeByFit).toBool())
        return;
    QLabel *text = nullptr;
    for (const char *name : {"qt_msgbox_informativelabel", "qt_msgbox_label"})
        if (auto *label = box->findChild<QLabel *>(QLatin1String(name)); label && label->height() > lacking) {
            text = label;
            break;
        }
    const int index = text ? layout->indexOf(text) : -1;
    if (index < 0)
        return;
    const QSize shown = text->size();
    if (!scroll_at({layout, index}))
        return;
    box->setProperty(kMadeByFit, true);
    auto *area = qobject_cast<QScrollArea *>(text->parentWidget()->parentWidget());
    area->setFixedSize(shown.width() + area->verticalScrollBar()->sizeHint().width(), shown.height() - lacking);
}

void make_able_to_fit(QWidget *window, const QSize &room)
{
    if (auto *box = qobject_cast<QMessageBox *>(window)) {
        scroll_message_text(box, room);
        return;
    }
    // A field moved into a scroll loses the focus the window gave it.
    const QPointer<QWidget> focused = window->focusWidget();
    const QSize drawn_for = window->minimumSize();
    window->setMinimumSize(drawn_for.boundedTo(room));
    const bool hand_laid = !hand_laid_least(window).isEmpty();
    if (hand_laid && !fits(drawn_for.expandedTo(hand_laid_least(window)), room) &&
        !window->property(kMadeByFit).toBool() && window->isVisible() &&
        !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // A window that places its children by its own size may find room for them in the screen's.
        window->resize(window->size().boundedTo(room));
    }
    if (hand_laid && !fits(drawn_for.expandedTo(hand_laid_least(window)), room) && !window->property(kMadeByFit).toBool()) {
        // What is laid out by hand keeps inside its scroll the size the window was drawn for.
        auto *main = qobject_cast<QMainWindow *>(window);
        QWidget *central = main ? main->centralWidget() : nullptr;
        if (central && !central->layout() && !qobject_cast<QAbstractScrollArea *>(central)) {
            main->setCentralWidget(scrolling_central(main));
            window->setProperty(kMadeByFit, true);
        } else if (!main && !window->layout() && scroll_hand_laid(window)) {
            window->setProperty(kMadeByFit, true);
        }
    }
    for (int step = 0; step < 16; ++step) {
        const QSize least = least_size(window);
        if (fits(least, room))
            break;
        const QList<QScrollArea *> before = made_areas(window);
        bool scrolled = false;
        // The new scroll gives up exactly what the screen lacks, no more.
        const QSize lacking(std::max(0, least.width() - room.width()), std::max(0, least.height() - room.height()));
        if (auto *main = qobject_cast<QMainWindow *>(window))
            scrolled = scroll_main_window_part(main);
        else if (QLayout *l = window->layout()) {
            const place at = largest_item(l);
            // A view that scrolls by itself only gives up some of its least size.
            auto *view = at.layout ? qobject_cast<QAbstractScrollArea *>(at.layout->itemAt(at.index)->widget()) : nullptr;
            if (view) {
                view->setMinimumSize((view->minimumSize() - lacking).expandedTo(QSize(0, 0)));
                view->setProperty(kGaveWay, true);
                scrolled = true;
            } else {
                scrolled = at.layout && scroll_at(at);
            }
        } else if (!window->property(kMadeByFit).toBool())
            scrolled = scroll_hand_laid(window);
        if (!scrolled)
            break;
        window->setProperty(kMadeByFit, true);
        for (QScrollArea *area : made_areas(window))
            if (!before.contains(area) && area->widget()) {
                const QWidget *content = area->widget();
                const QSize whole = content->layout() ? content->minimumSizeHint().expandedTo(content->minimumSize())
                                                      : content->minimumSize();
                area->setMinimumSize((whole - lacking).expandedTo(QSize(0, 0)));
            }
    }
    if (focused && window->focusWidget() != focused)
        focused->setFocus();
}

// Set on a window shown before the window manager framed it.
constexpr const char *kFrameUnknown = "fit_before_its_frame";
// Set on a window back from maximised until the window system gives it
// its size (and its place) again.
constexpr const char *kSizeToCome = "fit_at_restored_size";
constexpr const char *kPlaceToCome = "fit_at_restored_place";

bool framed(const QWidget *w)
{
    const QRect inner = w->geometry();
    return w->windowHandle() && frame_geometry(w) != inner;
}

// The widget a scroll area scrolls, laid out by a layout.
bool scrolled_content(const QWidget *w)
{
    const QWidget *viewport = w->parentWidget();
    const auto *area = viewport ? qobject_cast<const QScrollArea *>(viewport->parentWidget()) : nullptr;
    return area && area->widget() == w && w->layout();
}

// Larger than its room on the screen, or, framed, partly off the screen.
bool stands_out(const QWidget *w)
{
    if (!fits(w->size(), window_room(w, w->parentWidget()).size()))
        return true;
    const QScreen *screen = opening_screen(w, w->parentWidget());
    return screen && framed(w) && !screen->availableGeometry().contains(frame_geometry(w));
}

class screen_fitter : public QObject {
    // While a fit resizes a window, its own resizes are not fitted again.
    bool fitting = false;

public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && scrolled_content(w))
            // Resized while hidden (a page behind its tab), its layout may
            // still place its fields for its old size, past its own bottom,
            // where no scrolling reaches: laid out anew for the size it has.
            w->layout()->invalidate();
        // Before the window maps, and again once its own show handling (a
        // message box sizing itself) is done.
        const bool showing = event->type() == QEvent::Show || event->type() == QEvent::ShowToParent;
        if (showing && !event->spontaneous() && fitted_kind(w)) {
            fit_window_to_screen(w, w->parentWidget());
            w->setProperty(kFrameUnknown, !framed(w));
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && event->spontaneous() &&
                   w->property(kFrameUnknown).toBool() && framed(w)) {
            // The frame the window manager drew, once: a window the teacher
            // moves later stays where she puts it.
            w->setProperty(kFrameUnknown, false);
            fit_window_to_screen(w, w->parentWidget());
        } else if (event->type() == QEvent::Resize && !event->spontaneous() && !fitting && fitted_kind(w) &&
                   w->isVisible() && framed(w) && !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
                   stands_out(w)) {
            // Grown after it was shown (a notice added, rows filled) past the screen: fitted again.
            fitting = true;
            fit_window_to_screen(w, w->parentWidget());
            fitting = false;
        } else if (event->type() == QEvent::WindowStateChange && fitted_kind(w)) {
            // Restored from maximised, it takes again the size it was drawn at, which the screen may not hold.
            const Qt::WindowStates whole_screen = Qt::WindowMaximized | Qt::WindowFullScreen;
            const bool restored = (static_cast<QWindowStateChangeEvent *>(event)->oldState() & whole_screen) &&
                                  !(w->windowState() & whole_screen);
            w->setProperty(kSizeToCome, restored);
            w->setProperty(kPlaceToCome, restored);
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && event->spontaneous() &&
                   w->property(event->type() == QEvent::Resize ? kSizeToCome : kPlaceToCome).toBool()) {
            // Its size and its place come back one after the other: it is fitted at each.
            w->setProperty(event->type() == QEvent::Resize ? kSizeToCome : kPlaceToCome, false);
            fit_window_to_screen(w, w->parentWidget());
        }
        return false;
    }
};
}  // namespace

QScreen *opening_screen(const QWidget *window, const QWidget *near)
{
    if (!near && window)
        near = window->parentWidget();
    if (window && window->testAttribute(Qt::WA_Moved))
        if (QScreen *under = QGuiApplication::screenAt(frame_geometry(window).center()))
            return under;
    if (near && near->window()->screen())
        return near->window()->screen();
    if (window && window->screen())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

QRect window_room(const QWidget *window, const QWidget *near)
{
    const QScreen *screen = opening_screen(window, near);
    if (!screen)
        return {};
    QMargins frame = window_frame(window, near);
    if (frame.isNull() && !(window && window->windowHandle() && window->isVisible()))
        // The first window shown has no opener: the frame of any window the
        // same window manager framed.
        for (const QWidget *other : QApplication::topLevelWidgets())
            if (other != window && other->isVisible() && other->windowHandle() &&
                !(frame = window_frame(other, nullptr)).isNull())
                break;
    return screen->availableGeometry().marginsRemoved(frame);
}

void fit_window_to_screen(QWidget *window, const QWidget *near)
{
    if (!fitted_kind(window))
        return;
    const QScreen *screen = opening_screen(window, near);
    if (!screen)
        return;
    const QRect room = window_room(window, near);
    const QRect area = screen->availableGeometry();
    const QMargins frame(room.left() - area.left(), room.top() - area.top(), area.right() - room.right(),
                         area.bottom() - room.bottom());
    const bool placed_by_system = window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (placed_by_system) {
        if (!fits(least_size(window), room.size()))
            make_able_to_fit(window, room.size());
        return;
    }
    if (!fits(window->size(), room.size())) {
        if (!fits(least_size(window), room.size()))
            make_able_to_fit(window, room.size());
        window->resize(window->size().boundedTo(room.size()));
    } else if (!window->testAttribute(Qt::WA_Moved) && (!framed(window) || area.contains(frame_geometry(window)))) {
        // Fits, and the window system places it (within the screen).
        return;
    }
    // A window's position is its frame's; before the window manager framed
    // it, its own, the frame to come around it.
    const QSize outer = window->size().grownBy(frame);
    const bool frame_to_come = !framed(window) && window->windowHandle() && window->isVisible();
    const QRect frame_room = frame_to_come ? area.marginsRemoved(QMargins(frame.left(), frame.top(), 0, 0)) : area;
    const QSize above = frame_to_come ? window->size().grownBy(QMargins(0, 0, frame.right(), frame.bottom())) : outer;
    const int x = std::clamp(window->x(), frame_room.left(),
                             std::max(frame_room.left(), frame_room.left() + frame_room.width() - above.width()));
    const int y = std::clamp(window->y(), frame_room.top(),
                             std::max(frame_room.top(), frame_room.top() + frame_room.height() - above.height()));
    if (x != window->x() || y != window->y())
        window->move(x, y);
}

void fit_windows_to_screens()
{
    static screen_fitter *fitter = nullptr;
    if (fitter || !qApp)
        return;
    fitter = new screen_fitter(qApp);
    qApp->installEventFilter(fitter);
}

QSize unscrolled_size(const QWidget *window)
{
    QSize size = window->size();
    for (const QScrollArea *area : window->findChildren<QScrollArea *>()) {
        const QWidget *content = area->widget();
        if (!area->property(kMadeByFit).toBool() || !content || area->window() != window)
            continue;
        const QSize whole = content->minimumSizeHint().expandedTo(content->minimumSize());
        size += QSize(std::max(0, whole.width() - area->width()), std::max(0, whole.height() - area->height()));
    }
    return size;
}
