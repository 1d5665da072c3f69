/*
 * Holds back windows with unsaved work when a forced close reaches them, and puts a notice with a
 * login button in each. lost_connection_close decides and registers the window, kept_windows and
 * holds_kept_window answer from that register, and connection_back removes the notices and empties
 * it. The register holds QPointers, which turn null when a widget is destroyed elsewhere.
 */
#include "app/lost_connection_windows.h"
#include "app/core/globals.h"
#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace {
struct kept_state {
    QList<QPointer<QWidget>> windows;
    // What each notice added to its window (a tool bar, or the notice itself).
    QList<QPointer<QWidget>> notices;
    // Not cleared by connection_back, so one offer serves later losses too; while it is empty,
    // offer_reconnect does nothing.
    std::function<void()> offer;
};

kept_state &state()
{
    static kept_state s;
    return s;
}

QString tr_lost(const char *text) { return QCoreApplication::translate("lost_connection", text); }

QFrame *make_notice(QWidget *parent)
{
    auto *notice = new QFrame(parent);
    // The style sheet selects by this name, so the colours reach the frame and its labels but not
    // the rest of the window.
    notice->setObjectName(QStringLiteral("lost_connection_notice"));
    notice->setStyleSheet(QStringLiteral("#lost_connection_notice { background: #fff1c2; border: 1px solid #b8860b; "
                                         "border-radius: 3px; } #lost_connection_notice QLabel { color: #3a2a00; }"));
    auto *row = new QHBoxLayout(notice);
    row->setContentsMargins(8, 4, 8, 4);
    auto *icon = new QLabel(notice);
    icon->setPixmap(notice->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    auto *text = new QLabel(tr_lost("The connection with the server has been lost. This window stays open with "
                                    "its changes: log in again, then save them."),
                            notice);
    text->setObjectName(QStringLiteral("lost_connection_text"));
    text->setWordWrap(true);
    auto *button = new QPushButton(tr_lost("Log in again"), notice);
    button->setObjectName(QStringLiteral("lost_connection_login"));
    // The offer is looked up at the click, so one installed after the notice was made is used.
    QObject::connect(button, &QPushButton::clicked, notice, [] { offer_reconnect(); });
    row->addWidget(icon);
    row->addWidget(text, 1);
    row->addWidget(button);
    return notice;
}

// Above the window's own widgets where its layout allows, below them in a grid.
QWidget *place_notice(QWidget *window, QFrame *notice)
{
    // A main window lays out its own areas, so the notice goes in a tool bar. The bar is what is
    // returned: deleting it deletes the notice inside.
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        auto *bar = new QToolBar(main);
        bar->setObjectName(QStringLiteral("lost_connection_bar"));
        bar->setMovable(false);
        bar->setFloatable(false);
        // Takes the bar out of the main window's context menu, where the notice could be switched
        // off.
        bar->toggleViewAction()->setVisible(false);
        bar->addWidget(notice);
        main->addToolBarBreak(Qt::TopToolBarArea);
        main->addToolBar(Qt::TopToolBarArea, bar);
        bar->show();
        return bar;
    }
    if (auto *box = qobject_cast<QBoxLayout *>(window->layout())) {
        box->insertWidget(0, notice);
    } else if (auto *grid = qobject_cast<QGridLayout *>(window->layout())) {
        // rowCount() is the first row past the existing ones, and a column span of -1 reaches the
        // right edge.
        grid->addWidget(notice, grid->rowCount(), 0, 1, -1);
    } else {
        // With neither a box nor a grid layout, the notice lies over the window's top edge and is
        // raised above the widgets there.
        notice->setGeometry(0, 0, window->width(), notice->sizeHint().height());
        notice->raise();
    }
    notice->show();
    return notice;
}

void keep(QWidget *window)
{
    // A window may be asked to close several times during one loss; it is registered once and gets
    // one notice.
    kept_state &s = state();
    for (const QPointer<QWidget> &w : s.windows)
        if (w == window)
            return;
    s.windows << window;
    s.notices << place_notice(window, make_notice(window));
}
}  // namespace

bool lost_connection_close(QWidget *window, QCloseEvent *event, bool unsaved)
{
    if (!__b_forced_closed)
        return false;
    if (!unsaved) {
        event->accept();
        return true;
    }
    event->ignore();
    keep(window);
    return true;
}

// Hidden windows are skipped though still registered: closing a window may only hide it.
QList<QWidget *> kept_windows()
{
    QList<QWidget *> open;
    for (const QPointer<QWidget> &w : state().windows)
        if (w && !w->isHidden())
            open << w.data();
    return open;
}

bool holds_kept_window(const QWidget *window)
{
    // Climbs from each kept window through its parents, so a kept dialog makes the main window it
    // belongs to count as well.
    for (const QWidget *kept : kept_windows())
        for (const QWidget *w = kept; w; w = w->parentWidget())
            if (w == window)
                return true;
    return false;
}

void connection_back()
{
    kept_state &s = state();
    // A notice already destroyed with its window is null here, and deleting null does nothing.
    for (const QPointer<QWidget> &n : s.notices)
        delete n.data();
    s.notices.clear();
    s.windows.clear();
}

void set_reconnect_offer(std::function<void()> offer) { state().offer = std::move(offer); }

void offer_reconnect()
{
    if (state().offer)
        state().offer();
}
