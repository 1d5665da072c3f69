#pragma once
// Every window within the screen it opens on, however it was opened and
// whatever the screen's size and scale.
#include <QRect>

class QScreen;
class QWidget;

// The screen `window` opens on: the one under its middle, else its
// opener's (`near`, else its parent's), else its own.
QScreen *opening_screen(const QWidget *window, const QWidget *near);

// What `window` may take of that screen: its available area less the
// frame the window manager draws around the window.
QRect window_room(const QWidget *window, const QWidget *near);

// Makes `window` fit the available area of the screen it opens on, frame
// included. A window that fits keeps its size and layout and is only moved
// into the area where it stands out of it. One that does not is made as
// large as the area allows: the parts of it that need more room (a form, a
// page of tabs, a dock's fields) scroll, its buttons stay outside them, in
// view. A maximised or full-screen window is only made able to fit.
void fit_window_to_screen(QWidget *window, const QWidget *near = nullptr);

// From now on every top-level window and dialog of the program fits the
// screen it opens on when it shows (fit_window_to_screen), whichever way it
// is opened; the program calls it once at start-up, a test as the program.
void fit_windows_to_screens();

// The size `window` would have with its scrolled parts at their whole
// size: what a window that lays its panels out itself lays them out for.
QSize unscrolled_size(const QWidget *window);
