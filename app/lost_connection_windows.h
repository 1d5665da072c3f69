#pragma once
// The windows a lost connection leaves open. The program then closes every
// window itself (with __b_forced_closed set); a window that holds unsaved
// work refuses, stays open and says that the server is gone, until the
// teacher has logged in again and its Save reaches the server once more.
#include <QList>
#include <functional>

class QCloseEvent;
class QWidget;

// The first step of every close handler: true when this is the forced close
// after a lost connection, which the handler then leaves at once. The event
// is accepted, or ignored when the window holds unsaved work (`unsaved`): the
// window then shows the notice and counts as kept.
bool lost_connection_close(QWidget *window, QCloseEvent *event, bool unsaved);

// The windows still open that the last lost connection kept.
QList<QWidget *> kept_windows();
// True when `window` is a kept window or one of their parents: closing it
// would take a kept window with it.
bool holds_kept_window(const QWidget *window);
// Logged in again: the notices go and no window counts as kept.
void connection_back();

// The program's offer to log in again, installed by the main window; the
// notices' button and the saves refused for want of a login call it.
void set_reconnect_offer(std::function<void()> offer);
void offer_reconnect();
